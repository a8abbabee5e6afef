// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFit.h"

#include "SceneScale.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

using tivelo::PadPlace;

namespace {

// A turned monitor may be told as one screen removed and another made; the window is fitted
// once such a change has settled, to the screen it then stands on.
constexpr int REFIT_DELAY_MS = 200;

} // namespace

WindowFit::WindowFit(QWidget *window, SceneScale *scale)
    : QObject(window)
    , m_window(window)
    , m_scale(scale)
    , m_refit(new QTimer(this))
{
    m_refit->setSingleShot(true);
    m_refit->setInterval(REFIT_DELAY_MS);
    connect(m_refit, &QTimer::timeout, this, &WindowFit::fit);
    window->installEventFilter(this);
}

void WindowFit::setFullScreen(bool on)
{
    if (on) {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    } else {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    }
    fit();
}

QScreen *WindowFit::shownScreen() const
{
    // Qt moves a window whose screen goes away to another one, where it does not stand; where
    // the screen comes back (a monitor turned), the window follows the one it stands on.
    if (m_window->isVisible()) {
        if (QScreen *under = QGuiApplication::screenAt(m_window->frameGeometry().center()))
            return under;
    }
    return m_window->screen();
}

void WindowFit::fit()
{
    QScreen *shown = shownScreen();
    if (!shown)
        return;
    const QRect whole = shown->geometry();
    Q_EMIT padPlaceWanted(tivelo::padPlaceFor(whole.size()));
    if (m_window->isFullScreen()) {
        // With no window manager to do it, the window covers its screen itself. Qt takes a
        // shown window so placed out of full screen, without a word: it is put back.
        if (m_window->geometry() != whole) {
            m_window->setGeometry(whole);
            m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
        }
        m_scale->fit(m_window->size());
        return;
    }
    const QRect area = shown->availableGeometry();
    // The frame is known once a window manager has put it round the shown window.
    const QSize frame = m_window->isVisible() ? m_window->frameGeometry().size() - m_window->size() : QSize(0, 0);
    const QSize laidOut = m_scale->sceneSize();
    const QSize fitted = tivelo::scaledSize(laidOut, tivelo::windowFactor(laidOut, area.size() - frame));
    const bool resized =
        fitted != m_window->size() || m_window->minimumSize() != fitted || m_window->maximumSize() != fitted;
    if (resized)
        m_window->setFixedSize(fitted);
    // Grown, shrunk or newly framed, the window moves no further than into the free area; where
    // the player has put it is left alone.
    if (m_window->isVisible() && (resized || frame != m_framedBy)) {
        QRect framed(m_window->frameGeometry().topLeft(), fitted + frame);
        framed.moveRight(std::min(framed.right(), area.right()));
        framed.moveBottom(std::min(framed.bottom(), area.bottom()));
        framed.moveLeft(std::max(framed.left(), area.left()));
        framed.moveTop(std::max(framed.top(), area.top()));
        if (framed.topLeft() != m_window->frameGeometry().topLeft())
            m_window->move(framed.topLeft());
    }
    m_framedBy = frame;
    m_scale->fit(m_window->size());
}

void WindowFit::fitSoon()
{
    m_refit->start();
}

void WindowFit::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &WindowFit::fitSoon);
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::fitSoon);
    fitSoon();
}

void WindowFit::startWatching()
{
    m_watching = true;
    connect(m_window->windowHandle(), &QWindow::screenChanged, this, &WindowFit::fitSoon);
    connect(qApp, &QGuiApplication::screenAdded, this, &WindowFit::watchScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &WindowFit::fitSoon);
    for (QScreen *each : QGuiApplication::screens())
        watchScreen(each);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            // The window has its platform window, and its screens, once shown.
            if (!m_watching)
                startWatching();
            fitSoon();
        } else if (event->type() == QEvent::Move && m_watching) {
            // A window manager's frame, or another screen under the window.
            fitSoon();
        }
    }
    return QObject::eventFilter(watched, event);
}
