// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QObject>
#include <QSize>

class QScreen;
class QTimer;
class QWidget;
class SceneScale;

// Fits a window that shows a scene to the screen it stands on: in a window, fixed at the size
// laid out where that fits the screen's free area with the frame, else scaled down to fit; full
// screen, covering the screen. It fits again once the screens have settled after a change, and
// when the window moves. The pad's place follows the screen's shape.
class WindowFit : public QObject
{
    Q_OBJECT

public:
    WindowFit(QWidget *window, SceneScale *scale);

    void fit();
    // Full screen, the scene scaled to fill it; otherwise the window at its own size.
    void setFullScreen(bool on);

Q_SIGNALS:
    // The screen the window is fitted to wants the pad in this place; handled before the fit
    // goes on, with the scene's size as the pad's place makes it.
    void padPlaceWanted(tivelo::PadPlace place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void fitSoon();
    void watchScreen(QScreen *screen);

private:
    void startWatching();
    QScreen *shownScreen() const;

    QWidget *m_window;
    SceneScale *m_scale;
    QTimer *m_refit;
    bool m_watching = false;
    // The window manager's frame as last fitted with.
    QSize m_framedBy;
};
