// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for any Qt Widgets program: one window, one big label, nothing else.
// The startup benchmark sets the game against it.
//
// Usage: baseline [--fullscreen]
// In full screen the window covers its screen and the label's text grows by the factor the
// game scales its 800x600 scene by on that screen, so that both draw text of the same size.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    qreal factor = 1.0;
    if (fullScreen) {
        const QSize shown = window.screen()->geometry().size();
        factor = std::min(shown.width() / 800.0, shown.height() / 600.0);
    } else {
        window.setFixedSize(800, 600);
    }

    auto *label = new QLabel(QStringLiteral("7+3="), &window);
    QFont font = label->font();
    font.setPixelSize(qRound(70 * factor));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);

    if (fullScreen) {
        window.setWindowState(Qt::WindowFullScreen);
        // With no window manager to do it, the window covers its screen itself, as the game's does.
        window.setGeometry(window.screen()->geometry());
    }
    window.show();
    return app.exec();
}
