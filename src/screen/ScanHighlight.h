// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class SceneScale;

// Switch scanning's highlight: a thick frame around what the highlight is on (a group of
// buttons, or one), scaled with the scene. It lies over the scene and takes no clicks, so it
// moves nothing; only the frame itself is painted, and only it covers anything.
class ScanHighlight : public QWidget
{
    Q_OBJECT

public:
    ScanHighlight(const SceneScale *scale, QWidget *scene);

    // Frames the widgets together and shows the frame; none hides it.
    void frame(const QList<QWidget *> &widgets);

    // The frame's width as shown.
    int thickness() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Around the framed widgets, where they are shown now.
    void place();

    const SceneScale *m_scale;
    QList<QPointer<QWidget>> m_framed;
    // A placing is on its way, after the scene has been scaled.
    bool m_placing = false;
};
