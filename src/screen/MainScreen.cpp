// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainScreen.h"

#include "Announcer.h"
#include "DigitRowShortcuts.h"
#include "FirstTouch.h"
#include "LevelButton.h"
#include "MarkupLabel.h"
#include "NumberPad.h"
#include "PlatformKeyboard.h"
#include "ScanGroup.h"
#include "SceneScale.h"
#include "SwitchScanner.h"
#include "WindowFit.h"
#include "colours.h"
#include "markup.h"
#include "pictures.h"
#include "screentexts.h"
#include "spokenequation.h"
#include "textfit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcut>
#include <QStringEncoder>
#include <QTimer>

#include <array>
#include <utility>

using namespace tivelo;

namespace {

constexpr int BIG_TEXT_PX = 70;

// Level n's tile shows MARKED[n - 1] while the level is selected and PLAIN[n - 1] otherwise.
const std::array<QString, 3> PLAIN{QStringLiteral("images/green.png"), QStringLiteral("images/yelow.png"),
                                   QStringLiteral("images/red.png")};
const std::array<QString, 3> MARKED{QStringLiteral("images/green_p.png"), QStringLiteral("images/yellow_p.png"),
                                    QStringLiteral("images/red_p.png")};

template<typename Panel = QWidget>
Panel *gridPanel(int columns, QWidget *parent)
{
    auto *panel = new Panel(parent);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return panel;
}

// Cells share the panel equally, whatever their contents would like.
void addCell(QWidget *panel, QWidget *cell)
{
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *grid = static_cast<QGridLayout *>(panel->layout());
    grid->addWidget(cell, 0, grid->count());
}

QFont bigFont(QFont font)
{
    font.setPixelSize(BIG_TEXT_PX);
    return font;
}

// The large, light, centred text of the level and equation rows.
QLabel *lightLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(bigFont(parent->font()));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LIGHT_TEXT);
    label->setPalette(palette);
    return label;
}

// Texts as wide as any the equation label and the answer entry have to hold, from the rules'
// own tables: operands and results written with the widest digits, each symbol in play.
// Measuring every equation would take longer than the rest of the start.
struct WidestTexts {
    QStringList equations;
    QString answer;
};

WidestTexts widestTexts(const QFontMetrics &metrics)
{
    const Rozpietosc r = rozpietosc_rownan();
    WidestTexts widest;
    const int x = widestNumber(metrics, r.x.low, r.x.high);
    const int y = widestNumber(metrics, r.y.low, r.y.high);
    for (const char s : r.symbole)
        widest.equations << QString::fromStdString(zapis_rownania(x, static_cast<Dzialanie>(s), y));
    widest.answer = QString::number(widestNumber(metrics, r.wynik.low, r.wynik.high));
    return widest;
}

// The entry's text for the judge and the typed line, exactly: a unit that is half of no pair
// becomes the replacement character. QString::toUtf8 writes "?" for it in Qt 6.4 and drops it in
// Qt 6.11, which would judge such a unit before the right digits a right answer.
std::string utf8(const QString &text)
{
    // Stateless: a unit left waiting for its pair at the end is replaced too, not held back.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return QByteArray(encoder(text)).toStdString();
}

QColor tinted(const QColor &color, const QColor &tint)
{
    return QColor::fromRgbF(color.redF() * tint.redF(), color.greenF() * tint.greenF(), color.blueF() * tint.blueF(),
                            color.alphaF() * tint.alphaF());
}

} // namespace

MainScreen::MainScreen(Gra::Ujscie ujscie, QWidget *parent)
    : MainScreen(silnik_procesu(), std::move(ujscie), parent)
{
}

MainScreen::MainScreen(Silnik &silnik, Gra::Ujscie ujscie, QWidget *parent)
    : MainScreen(silnik, std::move(ujscie), LevelChoice(), parent)
{
}

MainScreen::MainScreen(Silnik &silnik, Gra::Ujscie ujscie, const LevelChoice &choice, QWidget *parent)
    : QWidget(parent)
    , levels(choice)
    , gra(silnik, std::move(ujscie), choice.start)
{
    // In the application's face, which TiveloApp chooses.
    const QFont font = this->font();

    // The tiles are one group to switch scanning.
    poziomy = gridPanel<ScanGroup>(4, this);
    poziomy->setObjectName(QStringLiteral("poziomy"));
    poziomy->setGeometry(LEVEL_ROW);
    // One level is selected at a time; the group keeps the tiles' checked states, which a screen reader tells.
    level_group = new QButtonGroup(this);
    connect(level_group, &QButtonGroup::buttonClicked, this, &MainScreen::ustaw_poziom);
    //: Beside the three level tiles, in large letters.
    label_level = lightLabel(QStringLiteral("label_level"), tr("Level:"), poziomy);
    b1 = make_level_button(1, poziomy);
    b2 = make_level_button(2, poziomy);
    b3 = make_level_button(3, poziomy);
    for (QWidget *cell : {static_cast<QWidget *>(label_level), static_cast<QWidget *>(b1),
                          static_cast<QWidget *>(b2), static_cast<QWidget *>(b3)})
        addCell(poziomy, cell);
    poziomy->setItems({b1, b2, b3});
    gra.rozmiar_kafelka(b1->width(), b1->height());
    mark_level(levels.start);
    new DigitRowShortcuts({b1, b2, b3}, this);

    srodek = gridPanel(2, this);
    srodek->setObjectName(QStringLiteral("srodek"));
    srodek->setGeometry(EQUATION_ROW);
    text_rownania = lightLabel(QStringLiteral("text_rownania"), QString(), srodek);
    addCell(srodek, text_rownania);
    wynik = new QLineEdit(srodek);
    wynik->setObjectName(QStringLiteral("wynik"));
    wynik->setFont(bigFont(font));
    // An on-screen keyboard of the platform's brings its numbers, not letters. Asked for capitals,
    // GNOME Shell's looks for a shifted level that its numbers layout lacks, and shows no keys.
    wynik->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    addCell(srodek, wynik);
    tekst_rownania();
    connect(wynik, &QLineEdit::returnPressed, this, &MainScreen::sprawdzenie_wyniku);
    platform_keyboard = new PlatformKeyboard(wynik);

    QTimer::singleShot(0, this, &MainScreen::show_keyboard);

    dol = new QWidget(this);
    dol->setObjectName(QStringLiteral("dol"));
    dol->setGeometry(BOTTOM_PANEL);
    // The message starts at the window's left edge, left of the panel. A Qt child is clipped
    // to its parent, so the message is the screen's own child, beside the panel.
    komunikat = new MarkupLabel(this);
    komunikat->setObjectName(QStringLiteral("komunikat"));
    komunikat->setFont(bigFont(font));
    komunikat->setAlignment(Qt::AlignCenter);
    komunikat->setGeometry(MESSAGE_BOX);
    // The outcome as a shape as well as a colour, in the gap between the message and the check button.
    komunikat_button = new QLabel(this);
    komunikat_button->setObjectName(QStringLiteral("komunikat_button"));
    komunikat_button->setAlignment(Qt::AlignCenter);
    komunikat_button->setScaledContents(true);
    komunikat_button->setGeometry(FEEDBACK_BOX);
    show_feedback(NONE);
    //: The button that checks the typed answer.
    b4 = new QPushButton(tr("Check ?"), dol);
    b4->setObjectName(QStringLiteral("b4"));
    b4->setFont(bigFont(font));
    //: The screen reader's name for the "Check ?" button.
    b4->setAccessibleName(tr("Check"));
    // Reached by Tab, but a click leaves the keyboard with the entry.
    b4->setFocusPolicy(Qt::TabFocus);
    QPalette palette = b4->palette();
    palette.setColor(QPalette::Button, tinted(palette.color(QPalette::Button), GREEN));
    b4->setPalette(palette);
    // Positions in the panel are scene positions too.
    b4->setGeometry(CHECK_BOX.translated(-dol->pos()));
    connect(b4, &QPushButton::clicked, this, &MainScreen::sprawdzenie_wyniku);

    announcer = new Announcer(this);
    announcer->setObjectName(QStringLiteral("announcer"));

    // Ctrl+Q on every Linux desktop; a platform with Windows' key scheme, the offscreen one
    // among them, binds Quit to nothing, and keeps Ctrl+Q so.
    QKeySequence quitKeys(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q);
    auto *quit = new QShortcut(quitKeys, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    // F11 on every desktop, and the desktop's own full-screen chord beside it where that is another.
    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &MainScreen::toggle_full_screen);
    leave_shortcuts = {quit, fullScreen};
    if (const QKeySequence platform(QKeySequence::FullScreen); !platform.isEmpty() && platform != QKeySequence(Qt::Key_F11)) {
        auto *platformFullScreen = new QShortcut(platform, this);
        connect(platformFullScreen, &QShortcut::activated, this, &MainScreen::toggle_full_screen);
        leave_shortcuts.push_back(platformFullScreen);
    }

    // Where fontconfig gives another, wider face, or a translation is longer, each big text shrinks
    // just enough to fit its box. The grids place their cells now, so that the boxes have their sizes.
    poziomy->layout()->activate();
    srodek->layout()->activate();
    const WidestTexts widest = widestTexts(QFontMetrics(bigFont(font)));
    const std::array<std::pair<QWidget *, QStringList>, 5> texts{{
        {label_level, {label_level->text()}},
        {text_rownania, widest.equations},
        {wynik, {widest.answer}},
        {komunikat, {plainText(parseMarkup(shownMessage(RIGHT))), plainText(parseMarkup(shownMessage(WRONG)))}},
        {b4, {b4->text()}},
    }};
    for (const auto &[widget, shown] : texts) {
        const QFont fitted = fittingFont(widget->font(), shown, textRoom(widget));
        if (fitted.pixelSize() < widget->font().pixelSize())
            shrunk.emplace_back(widget, shown);
        widget->setFont(fitted);
    }

    // What changes as the game is played repaints the background behind it.
    for (QWidget *widget : {static_cast<QWidget *>(text_rownania), static_cast<QWidget *>(wynik),
                            static_cast<QWidget *>(komunikat), static_cast<QWidget *>(komunikat_button)})
        background.keepUnder(widget);
    // The entry and the check button fill their boxes themselves, inside a thin frame.
    background.coveredBy(wynik, 4);
    background.coveredBy(b4, 4);

    // Everything above is laid out for scale 1; shown at another size, this scales it.
    scale = new SceneScale(this);
    scale->capture(this);
    window_fit = new WindowFit(this, scale);
    connect(window_fit, &WindowFit::padPlaceWanted, this, &MainScreen::place_pad);
}

void MainScreen::show_pad()
{
    if (pad)
        return;
    pad = new NumberPad(wynik, this);
    lay_out_pad();
    // A child made after its window was shown stays hidden until told.
    pad->show();
    // A shown window grows by the pad as at start, or is fitted to its screen where it would not
    // fit; in full screen it keeps its size and fits the wider scene in.
    window_fit->fit();
    platform_keyboard->giveWayToPad();
}

void MainScreen::use_switches(const SwitchSettings &settings)
{
    show_pad();
    new SwitchScanner(settings, QList<ScanGroup *>{poziomy} + pad->rows(), scale, announcer, this);
}

void MainScreen::show_pad_at_first_touch()
{
    // Queued, so that the touch is first delivered where it was meant, before the scene moves.
    connect(new FirstTouch(this), &FirstTouch::touched, this, &MainScreen::show_pad, Qt::QueuedConnection);
}

QSize MainScreen::scene_size() const
{
    return scale->sceneSize();
}

void MainScreen::set_full_screen(bool on)
{
    if (kiosk && !on)
        return;
    window_fit->setFullScreen(on);
}

void MainScreen::toggle_full_screen()
{
    set_full_screen(!isFullScreen());
}

void MainScreen::set_kiosk(bool on)
{
    kiosk = on;
    // Turned off rather than ignored, so that the keys reach the entry as any other key would.
    for (QShortcut *shortcut : leave_shortcuts)
        shortcut->setEnabled(!on);
    if (on)
        keep_full_screen();
}

void MainScreen::keep_full_screen()
{
    if (!kiosk || windowState() == Qt::WindowFullScreen)
        return;
    // Minimised by the window manager, or taken out of full screen by it: back, over the screen.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    set_full_screen(true);
}

void MainScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Put back once the change is done with, not from inside it.
    if (event->type() == QEvent::WindowStateChange && kiosk)
        QTimer::singleShot(0, this, &MainScreen::keep_full_screen);
}

void MainScreen::closeEvent(QCloseEvent *event)
{
    // A close that comes from outside the program is the window manager's (Alt+F4, the title
    // bar's button, wmctrl -c): in a kiosk the child's. Leaving is for the desktop, whose
    // log-out or launcher ends the game by a signal, and the main loop then closes the window
    // itself, which is no spontaneous close.
    if (kiosk && event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    emit closed();
}

void MainScreen::place_pad(PadPlace place)
{
    if (!pad || place == pad_place)
        return;
    pad_place = place;
    lay_out_pad();
}

void MainScreen::lay_out_pad()
{
    // Laid out at scale 1 and taken so by the scale, which shows it at the size shown.
    pad->place(pad_place);
    pad->move(padOrigin(pad_place));
    scale->setSceneSize(laidOutSize(true, pad_place));
    scale->capture(pad);
}

void MainScreen::resizeEvent(QResizeEvent *event)
{
    if (!scale)
        return;
    scale->fit(event->size());
    // A text set smaller to fit its box fills it, and glyphs do not widen in proportion to the
    // text size: scaled, it could overrun the box by a pixel.
    if (!shrunk.empty()) {
        poziomy->layout()->activate();
        srodek->layout()->activate();
        for (const auto &[widget, shown] : shrunk)
            widget->setFont(fittingFont(widget->font(), shown, textRoom(widget)));
    }
    show_feedback(*feedback);
}

LevelButton *MainScreen::make_level_button(int val, QWidget *parent)
{
    auto *button = new LevelButton(val, parent);
    button->setObjectName(QStringLiteral("b%1").arg(val));
    //: The screen reader's name for a level tile, also said when the level is chosen.
    const QString name = tr("Level %1").arg(val);
    //: The screen reader's name for a level tile that cannot be chosen today.
    const QString locked = tr("Level %1, not available").arg(val);
    // That a tile cannot be pressed a screen reader tells by its state only where it shows the
    // focus, which a disabled tile never takes; its flat review reads the name.
    button->setAccessibleName(level_allowed(val) ? name : locked);
    button->setToolTip(levelDescription(val));
    // A button's own shortcut clicks it without taking the focus from the entry.
    button->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + val)));
    button->setPressedPicture(MARKED[static_cast<std::size_t>(val - 1)]);
    button->setCheckable(true);
    // Dimmed, never pressed, and told to a screen reader as not available.
    button->setEnabled(level_allowed(val));
    level_group->addButton(button);
    // The group keeps them exclusive already; Qt tells a screen reader that a tile is a radio
    // button only when it is auto-exclusive.
    button->setAutoExclusive(true);
    return button;
}

void MainScreen::mark_level(int val)
{
    LevelButton *selected = nullptr;
    for (LevelButton *button : {b1, b2, b3}) {
        const auto index = static_cast<std::size_t>(button->val() - 1);
        const bool marked = button->val() == val;
        button->setNormalPicture(marked ? MARKED[index] : PLAIN[index]);
        // Qt keeps the tab stop on the tile that last had the focus; it belongs on the selected one.
        // Never a click focus: a click must not take the keyboard from the answer entry.
        button->setFocusPolicy(marked ? Qt::TabFocus : Qt::NoFocus);
        if (marked)
            selected = button;
    }
    selected->setChecked(true);
    // A tile that had the focus hands it on to the selected one, as radio buttons do, so that the
    // arrow keys go on selecting from there.
    if (const auto *focused = qobject_cast<const LevelButton *>(focusWidget()); focused && focused != selected)
        selected->setFocus(Qt::OtherFocusReason);
}

void MainScreen::tekst_rownania()
{
    text_rownania->setText(QString::fromStdString(zapis_rownania(gra.x(), gra.dzialanie(), gra.y())));
    // The entry is named by its equation, in words: a screen reader says the name as the entry
    // takes the focus, and a braille display shows it beside what is typed. A label relation
    // would say the same, but Orca 48 keeps the first label's text for as long as it runs.
    wynik->setAccessibleName(spoken_equation());
}

QString MainScreen::spoken_equation() const
{
    return spokenEquation(gra.x(), gra.dzialanie(), gra.y());
}

void MainScreen::show_keyboard()
{
    wynik->setFocus(Qt::OtherFocusReason);
    platform_keyboard->ask();
}

void MainScreen::ustaw_poziom(QAbstractButton *button)
{
    const int val = static_cast<LevelButton *>(button)->val();
    if (!level_allowed(val))
        return;
    gra.ustaw_poziom(val);
    mark_level(val);
    tekst_rownania();
    // A braille display shows the level's announcement for a while, then the entry's line as it
    // was before: an entry emptied already gets a change of its own, nothing drawn or spoken, so
    // that the line it shows again is the new equation's.
    if (wynik->text().isEmpty())
        wynik->setText(QStringLiteral(" "));
    wynik->clear();
    komunikat->setMarkupText(QString());
    show_feedback(NONE);
    announcer->say(QStringLiteral("%1. %2").arg(button->accessibleName(), spoken_equation()));
}

void MainScreen::sprawdzenie_wyniku()
{
    const bool dobrze = gra.sprawdzenie_wyniku(utf8(wynik->text()));
    const Outcome &outcome = dobrze ? RIGHT : WRONG;
    komunikat->setMarkup(true);
    komunikat->setMarkupText(shownMessage(outcome));
    if (dobrze)
        tekst_rownania();
    wynik->clear();
    show_feedback(outcome);
    announcer->say(QStringLiteral("%1 %2").arg(komunikat->shownText(), spoken_equation()));

    wynik->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, &MainScreen::show_keyboard);
}

void MainScreen::show_feedback(const Outcome &outcome)
{
    feedback = &outcome;
    // Made for the size shown, filling the label as the scene scales.
    komunikat_button->setPixmap(loadPicture(outcome.picture, komunikat_button->size()));
    komunikat_button->setAccessibleName(pictureName(outcome));
    // The blank picture is transparent. Hidden, it is nothing to a screen reader either: Qt tells
    // it invisible, and tells it when it shows again.
    komunikat_button->setVisible(*outcome.name != '\0');
}

void MainScreen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect scene = scale->map(QRect(QPoint(), SCENE_SIZE));
    // Only around the scene: the background covers the rest.
    for (const QRect &margin : QRegion(rect()).subtracted(scene))
        painter.fillRect(margin, DARKEST_BLUE);
    background.paint(painter, event->region(), scene, *this);
}
