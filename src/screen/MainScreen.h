// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gra.h"
#include "LevelChoice.h"
#include "SceneBackground.h"
#include "SwitchSettings.h"
#include "scene.h"

#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class Announcer;
class LevelButton;
class MarkupLabel;
class NumberPad;
class PlatformKeyboard;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class ScanGroup;
class SceneScale;
class WindowFit;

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
    // Starts at choice.start, and only the levels it allows can be chosen: the others' tiles are
    // disabled, so that nothing presses them (a click, a key, a touch, Alt+digit, a screen reader).
    MainScreen(tivelo::Silnik &silnik, tivelo::Gra::Ujscie ujscie, const LevelChoice &choice,
               QWidget *parent = nullptr);

    // The level in play, for tests to read.
    tivelo::Zakres level() const { return gra.poziom(); }
    // Whether the level can be chosen; a tile of a level that cannot is disabled, and is to be
    // passed over by whatever moves from tile to tile.
    bool level_allowed(int val) const { return levels.allows(val); }

    // Puts the number pad beside the scene (below it on a portrait screen), for a player with no
    // keyboard; the window grows by it, shown or not, and is fitted to its screen as at start.
    void show_pad();
    // Shows the pad once touch comes after the start (FirstTouch), at the end of the touch that brings it.
    void show_pad_at_first_touch();
    // The size the window is laid out for at scale 1: the scene, and the pad where it shows.
    QSize scene_size() const;
    // Plays with switches (SwitchScanner), on the number pad, which shows.
    void use_switches(const tivelo::SwitchSettings &settings);

public Q_SLOTS:
    // Full screen, the scene scaled to fill it; otherwise the window at its own size.
    void set_full_screen(bool on);
    void toggle_full_screen();
    // For a classroom board or a library's machine: full screen, kept so; F11, Ctrl+Q and the
    // window manager's close do nothing. A signal still ends the program (QuitSignals).
    void set_kiosk(bool on);

Q_SIGNALS:
    // The window has closed: the game is over.
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void show_keyboard();
    void ustaw_poziom(QAbstractButton *button);
    void sprawdzenie_wyniku();
    void place_pad(tivelo::PadPlace place);
    void keep_full_screen();

private:
    // Shows the equation in play, as text and as the entry's spoken name.
    void tekst_rownania();
    LevelButton *make_level_button(int val, QWidget *parent);
    void mark_level(int val);
    void show_feedback(const tivelo::Outcome &outcome);
    QString spoken_equation() const;
    // Puts the pad where pad_place says, at scale 1.
    void lay_out_pad();

    const LevelChoice levels;
    // The game, which the screen only shows.
    tivelo::Gra gra;
    SceneBackground background{QStringLiteral("images/rec833.png")};

    ScanGroup *poziomy = nullptr;
    QLabel *label_level = nullptr;
    LevelButton *b1 = nullptr;
    LevelButton *b2 = nullptr;
    LevelButton *b3 = nullptr;
    QButtonGroup *level_group = nullptr;
    QWidget *srodek = nullptr;
    QLabel *text_rownania = nullptr;
    QLineEdit *wynik = nullptr;
    QWidget *dol = nullptr;
    MarkupLabel *komunikat = nullptr;
    // The outcome picture; a label, since it is pressed by nobody.
    QLabel *komunikat_button = nullptr;
    QPushButton *b4 = nullptr;
    Announcer *announcer = nullptr;
    NumberPad *pad = nullptr;
    PlatformKeyboard *platform_keyboard = nullptr;
    SceneScale *scale = nullptr;
    WindowFit *window_fit = nullptr;
    tivelo::PadPlace pad_place = tivelo::PadPlace::Beside;
    // The keys that leave the game or its full screen, which a kiosk turns off.
    std::vector<QShortcut *> leave_shortcuts;
    bool kiosk = false;
    // The big texts set smaller than their size to fit their boxes, each with the texts it holds.
    std::vector<std::pair<QWidget *, QStringList>> shrunk;
    // What the outcome picture shows, drawn again when the scene changes size.
    const tivelo::Outcome *feedback = nullptr;
};
