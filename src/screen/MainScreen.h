// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"
#include "SceneBackground.h"
#include "screenfit.h"

#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class Announcer;
class LevelButton;
class MarkupLabel;
class NumberPad;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QTimer;
class SceneScale;

namespace tivelo {
struct Outcome;
}

// The game's one screen: the level row, the equation row and the message-and-check panel
// over a background picture, showing the game (tivelo::Gra) that the handlers of its controls play.
class MainScreen : public QWidget
{
    Q_OBJECT

public:
    // The game's diagnostic lines go to the sink.
    explicit MainScreen(tivelo::Gra::Ujscie ujscie, QWidget *parent = nullptr);
    // Plays with the given random source instead of the process's, so a test can replay a game.
    MainScreen(tivelo::Silnik &silnik, tivelo::Gra::Ujscie ujscie, QWidget *parent = nullptr);

    // The level in play, for tests to read.
    tivelo::Zakres level() const { return gra.poziom(); }

    // Puts the number pad beside the scene (below it on a portrait screen), for a player with no
    // keyboard; the window grows by it, shown or not, and is fitted to its screen as at start.
    void showKeypad();
    // Shows the pad once touch comes after the start (FirstTouch), at the end of the touch that brings it.
    void showKeypadAtFirstTouch();
    // The size the window is laid out for at scale 1: the scene, and the pad where it shows.
    QSize sceneSize() const;
    // Fits the window to the screen it stands on: in a window, fixed at the size laid out where
    // that fits the screen's free area with the frame, else scaled down to fit; full screen,
    // covering the screen. The pad goes below the scene where the screen is portrait.
    void fitToScreen();

    // The face the screen asks for by family, so that its look does not depend on the desktop's.
    static QString fontFamily();

public Q_SLOTS:
    // Full screen, the scene scaled to fill it; otherwise the window at its own size.
    void setFullScreen(bool on);
    void toggleFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void show_keyboard();
    void askPlatformKeyboard();
    void keepPlatformKeyboardClosed();
    void ustaw_poziom(int val);
    void sprawdzenie_wyniku();
    void fitSoon();
    void watchScreen(QScreen *shown);

private:
    // Shows the equation in play, as text and as the entry's spoken description.
    void tekst_rownania();
    LevelButton *makeLevelButton(int val, QWidget *parent);
    void markLevel(int val);
    void showFeedback(const tivelo::Outcome &outcome);
    QString spokenEquation() const;
    QScreen *shownScreen() const;
    void placePad(tivelo::PadPlace place);
    // Puts the pad where padPlace says, at scale 1.
    void layOutPad();

    // The game, which the screen only shows.
    tivelo::Gra gra;
    SceneBackground tlo{QStringLiteral("images/rec833.png")};

    QWidget *poziomy = nullptr;
    QLabel *label_level = nullptr;
    LevelButton *b1 = nullptr;
    LevelButton *b2 = nullptr;
    LevelButton *b3 = nullptr;
    QButtonGroup *grupa_poziomow = nullptr;
    QWidget *srodek = nullptr;
    QLabel *text_rownania = nullptr;
    QLineEdit *wynik = nullptr;
    QWidget *dol = nullptr;
    MarkupLabel *komunikat = nullptr;
    QLabel *komunikat_button = nullptr;
    QPushButton *b4 = nullptr;
    Announcer *lektor = nullptr;
    NumberPad *klawiatura = nullptr;
    SceneScale *skala = nullptr;
    tivelo::PadPlace padPlace = tivelo::PadPlace::Beside;
    // Fits the window again once its screens have settled.
    QTimer *refit = nullptr;
    // The window manager's frame as last fitted with.
    QSize framedBy;
    // The big texts set smaller than their size to fit their boxes, each with the texts it holds.
    std::vector<std::pair<QWidget *, QStringList>> shrunk;
    // What the feedback picture shows, drawn again when the scene changes size.
    const tivelo::Outcome *feedback = nullptr;
};
