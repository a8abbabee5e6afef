// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

// A push button whose face is a picture: one for its normal state, one while it is held down.
// The text is drawn over the picture by the style, as on any push button.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PictureButton(const QString &text = {}, QWidget *parent = nullptr);

    void setNormalPicture(const QString &path);
    QString normalPicture() const { return m_normalPath; }

    void setPressedPicture(const QString &path);
    QString pressedPicture() const { return m_pressedPath; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap &face(bool pressed) const;

    QString m_normalPath;
    QString m_pressedPath;
    mutable QPixmap m_normal;
    mutable QPixmap m_pressed;
};
