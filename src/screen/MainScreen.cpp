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
#include "SceneScale.h"
#include "markup.h"
#include "pictures.h"
#include "spokenequation.h"
#include "textfit.h"
#include "window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStringEncoder>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

using namespace tivelo;

namespace tivelo {

// What the screen shows of an answer: the message, in the rules' mark-up, and the feedback
// picture with the name a screen reader gives it (a source text, translated where shown).
struct Outcome {
    std::string_view message;
    QString picture;
    const char *name;
};

} // namespace tivelo

namespace {

const QString FONT_FAMILY = QStringLiteral("Comic Neue");
constexpr int BIG_TEXT_PX = 70;
const QColor LIGHT_TEXT(0xf5, 0xf5, 0xf5);
// The check button's face is the style's own, tinted by this colour.
const QColor GREEN = QColor::fromRgbF(0, 1, 0, 1);
// A turned monitor may be told as one screen removed and another made; the window is fitted
// once such a change has settled, to the screen it then stands on.
constexpr int REFIT_DELAY_MS = 200;
// Around the scene where full screen leaves room: the background's darkest blue.
const QColor MARGIN_COLOUR(0x04, 0x12, 0x20);

QString fromRules(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

//: The screen reader's name for the picture beside the message after a right answer.
const Outcome RIGHT{DOBRZE, QStringLiteral("images/good.png"), QT_TRANSLATE_NOOP("MainScreen", "Right")};
//: The screen reader's name for the picture beside the message after a wrong answer.
const Outcome WRONG{ZLE, QStringLiteral("images/bad.png"), QT_TRANSLATE_NOOP("MainScreen", "Wrong")};
const Outcome NONE{std::string_view(), QStringLiteral("images/white.png"), ""};

// The words of the rules' messages (DOBRZE, ZLE), for the translators; the rules write the English
// ones on standard output whatever the language.
//: Shown in green after a right answer; keep the smiley.
[[maybe_unused]] constexpr const char *GOOD_TEXT = QT_TRANSLATE_NOOP("MainScreen", "Good :)");
//: Shown in red after a wrong answer; keep the smiley.
[[maybe_unused]] constexpr const char *BAD_TEXT = QT_TRANSLATE_NOOP("MainScreen", "Bad :(");

// The rules' message in its colours, its words translated.
QString shownMessage(const Outcome &outcome)
{
    QString markup = fromRules(outcome.message);
    for (const MarkupSpan &span : parseMarkup(markup)) {
        const QString words = MainScreen::tr(span.text.toUtf8().constData());
        markup.replace(QLatin1Char(']') + span.text + QLatin1Char('['), QLatin1Char(']') + words + QLatin1Char('['));
    }
    return markup;
}

// Level n's tile shows MARKED[n - 1] while the level is selected and PLAIN[n - 1] otherwise.
const std::array<QString, 3> PLAIN{QStringLiteral("images/green.png"), QStringLiteral("images/yelow.png"),
                                   QStringLiteral("images/red.png")};
const std::array<QString, 3> MARKED{QStringLiteral("images/green_p.png"), QStringLiteral("images/yellow_p.png"),
                                    QStringLiteral("images/red_p.png")};

// A panel is a fraction of the window, as the message and check button are of their panel.
QSize fraction(QSize whole, double width, double height)
{
    return QSize(qRound(whole.width() * width), qRound(whole.height() * height));
}

QWidget *gridPanel(int columns, QWidget *parent)
{
    auto *panel = new QWidget(parent);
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

// What a level practises, told from the rules' own tables.
QString levelDescription(int val)
{
    const Zakres poziom = zakres_poziomu(val);
    QStringList operations;
    for (const char s : symbole(poziom)) {
        const auto operation = static_cast<Dzialanie>(s);
        const Zakres operands = zakres_operandow(operation, poziom);
        switch (operation) {
        case Dzialanie::Dodawanie:
            operations << MainScreen::tr("addition");
            break;
        case Dzialanie::Odejmowanie:
            operations << MainScreen::tr("subtraction");
            break;
        case Dzialanie::Mnozenie:
            if (operands == poziom)
                operations << MainScreen::tr("multiplication");
            else
                //: In a level's tooltip: products whose factors run from %1 to %2.
                operations << MainScreen::tr("multiplication of %1 to %2").arg(operands.low).arg(operands.high);
            break;
        case Dzialanie::Dzielenie:
            //: In a level's tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.
            operations << MainScreen::tr("division of up to %1 by %2 to %3")
                              .arg(operands.high * operands.high)
                              .arg(operands.low)
                              .arg(operands.high);
            break;
        }
    }
    //: A level tile's tooltip: its number, the range of its numbers, then what it practises.
    return MainScreen::tr("Level %1: numbers %2 to %3; %4")
        .arg(val)
        .arg(poziom.low)
        .arg(poziom.high)
        //: Between the operations in a level's tooltip.
        .arg(operations.join(MainScreen::tr(", ")));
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
    : QWidget(parent)
    , gra(silnik, std::move(ujscie))
{
    // Asked for by family so that the look does not depend on the desktop's default font.
    QFont font = this->font();
    font.setFamily(FONT_FAMILY);
    setFont(font);

    const QSize panel = fraction(WINDOW_SIZE, 0.9, 0.3);

    poziomy = gridPanel(4, this);
    poziomy->setObjectName(QStringLiteral("poziomy"));
    poziomy->setGeometry(windowRect(40, 400, panel.width(), panel.height()));
    // One level is selected at a time; the group keeps the tiles' checked states, which a screen reader tells.
    grupa_poziomow = new QButtonGroup(this);
    connect(grupa_poziomow, &QButtonGroup::idClicked, this, &MainScreen::ustaw_poziom);
    //: Beside the three level tiles, in large letters.
    label_level = lightLabel(QStringLiteral("label_level"), tr("Level:"), poziomy);
    b1 = makeLevelButton(1, poziomy);
    b2 = makeLevelButton(2, poziomy);
    b3 = makeLevelButton(3, poziomy);
    for (QWidget *cell : {static_cast<QWidget *>(label_level), static_cast<QWidget *>(b1),
                          static_cast<QWidget *>(b2), static_cast<QWidget *>(b3)})
        addCell(poziomy, cell);
    gra.rozmiar_kafelka(b1->width(), b1->height());
    markLevel(1);
    new DigitRowShortcuts({b1, b2, b3}, this);

    srodek = gridPanel(2, this);
    srodek->setObjectName(QStringLiteral("srodek"));
    srodek->setGeometry(windowRect(40, 200, panel.width(), panel.height()));
    text_rownania = lightLabel(QStringLiteral("text_rownania"), QString(), srodek);
    addCell(srodek, text_rownania);
    wynik = new QLineEdit(srodek);
    wynik->setObjectName(QStringLiteral("wynik"));
    wynik->setFont(bigFont(font));
    //: The screen reader's name for the entry where the child types the result.
    wynik->setAccessibleName(tr("Answer"));
    // The description, read after the name, follows the equation when the entry takes the focus.
    wynik->installEventFilter(this);
    // An on-screen keyboard of the platform's brings its numbers, not letters. Asked for capitals,
    // GNOME Shell's looks for a shifted level that its numbers layout lacks, and shows no keys.
    wynik->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    addCell(srodek, wynik);
    tekst_rownania();
    connect(wynik, &QLineEdit::returnPressed, this, &MainScreen::sprawdzenie_wyniku);

    QTimer::singleShot(0, this, &MainScreen::show_keyboard);

    dol = new QWidget(this);
    dol->setObjectName(QStringLiteral("dol"));
    dol->setGeometry(windowRect(40, 20, panel.width(), panel.height()));
    const QSize box = fraction(panel, 0.4, 0.7);
    // The message starts at the window's left edge, left of the panel. A Qt child is clipped
    // to its parent, so the message is the screen's own child, beside the panel.
    komunikat = new MarkupLabel(this);
    komunikat->setObjectName(QStringLiteral("komunikat"));
    komunikat->setFont(bigFont(font));
    komunikat->setAlignment(Qt::AlignCenter);
    const QRect message = windowRect(0, 40, box.width(), box.height());
    const QRect check = windowRect(470, 40, box.width(), box.height());
    komunikat->setGeometry(message);
    // The outcome as a shape as well as a colour, in the gap between the message and the check button.
    komunikat_button = new QLabel(this);
    komunikat_button->setObjectName(QStringLiteral("komunikat_button"));
    komunikat_button->setAlignment(Qt::AlignCenter);
    komunikat_button->setScaledContents(true);
    QRect feedback(QPoint(), fraction(panel, 0.1, 0.4));
    feedback.moveCenter(QPoint((message.right() + check.left()) / 2, message.center().y()));
    komunikat_button->setGeometry(feedback);
    showFeedback(NONE);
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
    // Positions in the panel are window positions too.
    b4->setGeometry(check.translated(-dol->pos()));
    connect(b4, &QPushButton::clicked, this, &MainScreen::sprawdzenie_wyniku);

    lektor = new Announcer(this);
    lektor->setObjectName(QStringLiteral("lektor"));

    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &MainScreen::toggleFullScreen);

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
        tlo.keepUnder(widget);
    // The entry and the check button fill their boxes themselves, inside a thin frame.
    tlo.coveredBy(wynik, 4);
    tlo.coveredBy(b4, 4);

    // Everything above is laid out for scale 1; shown at another size, this scales it.
    skala = new SceneScale(this);
    skala->capture(this);
}

void MainScreen::showKeypad()
{
    if (klawiatura)
        return;
    klawiatura = new NumberPad(wynik, this);
    layOutPad();
    // A child made after its window was shown stays hidden until told.
    klawiatura->show();
    // A shown window grows by the pad as at start, or is fitted to its screen where it would not
    // fit; in full screen it keeps its size and fits the wider scene in.
    fitToScreen();
    // The platform keyboard is not asked for beside the pad, by the entry or by a tap in it. A tap
    // has Qt Virtual Keyboard build its keyboard, and on Qt 6.11 the window closed by Ctrl+Q while
    // that is under way left the game running with no window. Typed keys reach the entry all the same.
    wynik->setAttribute(Qt::WA_InputMethodEnabled, false);
    qApp->setAutoSipEnabled(false);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
            &MainScreen::keepPlatformKeyboardClosed);
    keepPlatformKeyboardClosed();
}

QString MainScreen::fontFamily()
{
    return FONT_FAMILY;
}

void MainScreen::showKeypadAtFirstTouch()
{
    // Queued, so that the touch is first delivered where it was meant, before the scene moves.
    connect(new FirstTouch(this), &FirstTouch::touched, this, &MainScreen::showKeypad, Qt::QueuedConnection);
}

QSize MainScreen::sceneSize() const
{
    return skala->sceneSize();
}

void MainScreen::setFullScreen(bool on)
{
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
    fitToScreen();
}

QScreen *MainScreen::shownScreen() const
{
    // Qt moves a window whose screen goes away to another one, where it does not stand; where
    // the screen comes back (a monitor turned), the window follows the one it stands on.
    if (isVisible()) {
        if (QScreen *under = QGuiApplication::screenAt(frameGeometry().center()))
            return under;
    }
    return screen();
}

void MainScreen::fitToScreen()
{
    QScreen *shown = shownScreen();
    if (!shown)
        return;
    const QRect whole = shown->geometry();
    placePad(padPlaceFor(whole.size()));
    if (isFullScreen()) {
        // With no window manager to do it, the window covers its screen itself. Qt takes a
        // shown window so placed out of full screen, without a word: it is put back.
        if (geometry() != whole) {
            setGeometry(whole);
            setWindowState(windowState() | Qt::WindowFullScreen);
        }
        skala->fit(size());
        return;
    }
    const QRect area = shown->availableGeometry();
    // The frame is known once a window manager has put it round the shown window.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize laidOut = sceneSize();
    const QSize fitted = scaledSize(laidOut, windowFactor(laidOut, area.size() - frame));
    const bool resized = fitted != size() || minimumSize() != fitted || maximumSize() != fitted;
    if (resized)
        setFixedSize(fitted);
    // Grown, shrunk or newly framed, the window moves no further than into the free area; where
    // the player has put it is left alone.
    if (isVisible() && (resized || frame != framedBy)) {
        QRect framed(frameGeometry().topLeft(), fitted + frame);
        framed.moveRight(std::min(framed.right(), area.right()));
        framed.moveBottom(std::min(framed.bottom(), area.bottom()));
        framed.moveLeft(std::max(framed.left(), area.left()));
        framed.moveTop(std::max(framed.top(), area.top()));
        if (framed.topLeft() != frameGeometry().topLeft())
            move(framed.topLeft());
    }
    framedBy = frame;
    skala->fit(size());
}

void MainScreen::placePad(PadPlace place)
{
    if (!klawiatura || place == padPlace)
        return;
    padPlace = place;
    layOutPad();
}

void MainScreen::layOutPad()
{
    // Laid out at scale 1 and taken so by the scale, which shows it at the size shown.
    klawiatura->place(padPlace);
    klawiatura->move(padPlace == PadPlace::Below ? QPoint(0, WINDOW_SIZE.height()) : QPoint(WINDOW_SIZE.width(), 0));
    skala->setSceneSize(laidOutSize(true, padPlace));
    skala->capture(klawiatura);
}

void MainScreen::fitSoon()
{
    refit->start();
}

void MainScreen::watchScreen(QScreen *shown)
{
    connect(shown, &QScreen::geometryChanged, this, &MainScreen::fitSoon);
    connect(shown, &QScreen::availableGeometryChanged, this, &MainScreen::fitSoon);
    fitSoon();
}

void MainScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!refit) {
        refit = new QTimer(this);
        refit->setSingleShot(true);
        refit->setInterval(REFIT_DELAY_MS);
        connect(refit, &QTimer::timeout, this, &MainScreen::fitToScreen);
        connect(windowHandle(), &QWindow::screenChanged, this, &MainScreen::fitSoon);
        connect(qApp, &QGuiApplication::screenAdded, this, &MainScreen::watchScreen);
        connect(qApp, &QGuiApplication::screenRemoved, this, &MainScreen::fitSoon);
        for (QScreen *each : QGuiApplication::screens())
            watchScreen(each);
    }
    fitSoon();
}

void MainScreen::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A window manager's frame, or another screen under the window.
    if (refit)
        fitSoon();
}

void MainScreen::toggleFullScreen()
{
    setFullScreen(!isFullScreen());
}

void MainScreen::resizeEvent(QResizeEvent *event)
{
    if (!skala)
        return;
    skala->fit(event->size());
    // A text set smaller to fit its box fills it, and glyphs do not widen in proportion to the
    // text size: scaled, it could overrun the box by a pixel.
    if (!shrunk.empty()) {
        poziomy->layout()->activate();
        srodek->layout()->activate();
        for (const auto &[widget, shown] : shrunk)
            widget->setFont(fittingFont(widget->font(), shown, textRoom(widget)));
    }
    showFeedback(*feedback);
}

LevelButton *MainScreen::makeLevelButton(int val, QWidget *parent)
{
    auto *button = new LevelButton(val, parent);
    button->setObjectName(QStringLiteral("b%1").arg(val));
    //: The screen reader's name for a level tile, also said when the level is chosen.
    button->setAccessibleName(tr("Level %1").arg(val));
    button->setToolTip(levelDescription(val));
    // A button's own shortcut clicks it without taking the focus from the entry.
    button->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + val)));
    button->setPressedPicture(MARKED[static_cast<std::size_t>(val - 1)]);
    button->setCheckable(true);
    grupa_poziomow->addButton(button, val);
    // The group keeps them exclusive already; Qt tells a screen reader that a tile is a radio
    // button only when it is auto-exclusive.
    button->setAutoExclusive(true);
    return button;
}

void MainScreen::markLevel(int val)
{
    for (LevelButton *button : {b1, b2, b3}) {
        const auto index = static_cast<std::size_t>(button->val() - 1);
        button->setNormalPicture(button->val() == val ? MARKED[index] : PLAIN[index]);
        // Qt keeps the tab stop on the tile that last had the focus; it belongs on the selected one.
        // Never a click focus: a click must not take the keyboard from the answer entry.
        button->setFocusPolicy(button->val() == val ? Qt::TabFocus : Qt::NoFocus);
    }
    QAbstractButton *selected = grupa_poziomow->button(val);
    selected->setChecked(true);
    // A tile that had the focus hands it on to the selected one, as radio buttons do, so that the
    // arrow keys go on selecting from there.
    if (const auto *focused = qobject_cast<const LevelButton *>(focusWidget()); focused && focused != selected)
        selected->setFocus(Qt::OtherFocusReason);
}

void MainScreen::tekst_rownania()
{
    text_rownania->setText(QString::fromStdString(zapis_rownania(gra.x(), gra.dzialanie(), gra.y())));
}

QString MainScreen::spokenEquation() const
{
    return tivelo::spokenEquation(gra.x(), gra.dzialanie(), gra.y());
}

void MainScreen::show_keyboard()
{
    wynik->setFocus(Qt::OtherFocusReason);
    askPlatformKeyboard();
}

void MainScreen::askPlatformKeyboard()
{
    // Where there is no platform keyboard, this does nothing. Qt 6.4's Wayland input method
    // dereferences the seat without looking: where a compositor offers none, there is no device.
    if (!klawiatura && wynik->hasFocus() && !QInputDevice::devices().isEmpty())
        QGuiApplication::inputMethod()->show();
}

void MainScreen::changeEvent(QEvent *event)
{
    // An input method shows its keyboard only for the active window's focused entry, which at
    // start the desktop makes this one a moment after the first answer is asked for. The entry
    // gets the focus after this event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &MainScreen::askPlatformKeyboard);
    QWidget::changeEvent(event);
}

// The pad is the keyboard while it shows; the platform's would cover the scene.
void MainScreen::keepPlatformKeyboardClosed()
{
    if (QGuiApplication::inputMethod()->isVisible())
        QGuiApplication::inputMethod()->hide();
}

void MainScreen::ustaw_poziom(int val)
{
    gra.ustaw_poziom(val);
    markLevel(val);
    tekst_rownania();
    wynik->clear();
    komunikat->setMarkupText(QString());
    showFeedback(NONE);
    lektor->say(QStringLiteral("%1. %2").arg(grupa_poziomow->button(val)->accessibleName(), spokenEquation()));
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
    showFeedback(outcome);
    lektor->say(QStringLiteral("%1 %2").arg(komunikat->shownText(), spokenEquation()));

    wynik->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, &MainScreen::show_keyboard);
}

void MainScreen::showFeedback(const Outcome &outcome)
{
    feedback = &outcome;
    // Made for the size shown, filling the label as the scene scales.
    komunikat_button->setPixmap(loadPicture(outcome.picture, komunikat_button->size()));
    komunikat_button->setAccessibleName(tr(outcome.name));
    // The blank picture is transparent. Hidden, it is nothing to a screen reader either: Qt tells
    // it invisible, and tells it when it shows again.
    komunikat_button->setVisible(*outcome.name != '\0');
}

// Brought up to date only as the entry takes the focus, when the screen reader reads it: it
// speaks a change to the description of the focused entry, and would say again the equation
// that the announcement of an answer or a level has just said.
bool MainScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == wynik && event->type() == QEvent::FocusIn)
        wynik->setAccessibleDescription(spokenEquation());
    return QWidget::eventFilter(watched, event);
}

void MainScreen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect scene = skala->map(windowRect(0, 0, WINDOW_SIZE.width(), WINDOW_SIZE.height()));
    // Only around the scene: the background covers the rest.
    for (const QRect &margin : QRegion(rect()).subtracted(scene))
        painter.fillRect(margin, MARGIN_COLOUR);
    tlo.paint(painter, event->region(), scene, *this);
}
