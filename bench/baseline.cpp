// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for any Qt Widgets program: one fixed window, one big label, nothing else.
// The startup benchmark sets the game against it.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(800, 600);

    auto *label = new QLabel(QStringLiteral("7+3="), &window);
    QFont font = label->font();
    font.setPixelSize(70);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);

    window.show();
    return app.exec();
}
