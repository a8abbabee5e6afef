// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberPad.h"

#include "PictureButton.h"
#include "ScanGroup.h"
#include "colours.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int SIGN_PX = 52;

struct Key {
    Qt::Key key;
    const char *name; // the object's name, and the source text of the one a screen reader says
    const char *picture;
    int column;
    int row; // from the top
    int columns;
};

// A phone's order, 7 8 9 on top, so that 0 sits by minus and erase; check below, as wide as a row.
constexpr std::array<Key, 13> KEYS{{
    {Qt::Key_7, "7", "key", 0, 0, 1},
    {Qt::Key_8, "8", "key", 1, 0, 1},
    {Qt::Key_9, "9", "key", 2, 0, 1},
    {Qt::Key_4, "4", "key", 0, 1, 1},
    {Qt::Key_5, "5", "key", 1, 1, 1},
    {Qt::Key_6, "6", "key", 2, 1, 1},
    {Qt::Key_1, "1", "key", 0, 2, 1},
    {Qt::Key_2, "2", "key", 1, 2, 1},
    {Qt::Key_3, "3", "key", 2, 2, 1},
    //: A number pad key's name for the screen reader: it types a minus sign.
    {Qt::Key_Minus, QT_TRANSLATE_NOOP("NumberPad", "minus"), "key_minus", 0, 3, 1},
    {Qt::Key_0, "0", "key", 1, 3, 1},
    //: A number pad key's name for the screen reader: it erases the last character typed.
    {Qt::Key_Backspace, QT_TRANSLATE_NOOP("NumberPad", "erase"), "key_erase", 2, 3, 1},
    //: A number pad key's name for the screen reader: it checks the answer, as Enter does.
    {Qt::Key_Return, QT_TRANSLATE_NOOP("NumberPad", "check"), "key_check", 0, 4, 3},
}};

} // namespace

NumberPad::NumberPad(QWidget *target, QWidget *parent)
    : QWidget(parent)
    , m_target(target)
    , m_keys(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("pad"));
    m_keys->setExclusive(false);
    QFont font = this->font();
    font.setPixelSize(SIGN_PX);
    font.setBold(true);
    for (int row = 0; row < tivelo::PAD_ROWS; ++row) {
        m_rows << new ScanGroup(this);
        m_rows.back()->setObjectName(QStringLiteral("pad_row_%1").arg(row));
    }
    for (const Key &key : KEYS) {
        const QString name = QString::fromLatin1(key.name);
        ScanGroup *row = m_rows[key.row];
        // A digit's sign is text in the game's font; the others are drawn on their faces.
        auto *button = new PictureButton(name.size() == 1 ? name : QString(), row);
        button->setObjectName(QStringLiteral("key_") + name);
        button->setAccessibleName(QCoreApplication::translate("NumberPad", key.name));
        button->setNormalPicture(QStringLiteral("images/%1.png").arg(QLatin1String(key.picture)));
        button->setPressedPicture(QStringLiteral("images/%1_p.png").arg(QLatin1String(key.picture)));
        button->setFont(font);
        // The answer entry keeps the keyboard, for a real keyboard beside the pad.
        button->setFocusPolicy(Qt::NoFocus);
        m_keys->addButton(button, key.key);
        row->setItems(row->items() << button);
    }
    place(tivelo::PadPlace::Beside);
    connect(m_keys, &QButtonGroup::idClicked, this, &NumberPad::press);
}

void NumberPad::place(tivelo::PadPlace place)
{
    resize(tivelo::padSize(place));
    for (int row = 0; row < tivelo::PAD_ROWS; ++row)
        m_rows[row]->setGeometry(tivelo::padKeyRect(0, row, tivelo::PAD_COLUMNS, place));
    for (const Key &key : KEYS) {
        const QRect rect = tivelo::padKeyRect(key.column, key.row, key.columns, place);
        m_keys->button(key.key)->setGeometry(rect.translated(-m_rows[key.row]->pos()));
    }
}

void NumberPad::press(int key)
{
    const auto code = Qt::Key(key);
    const bool printable = code == Qt::Key_Minus || (code >= Qt::Key_0 && code <= Qt::Key_9);
    const QString text = printable ? QString(QChar(key)) : QString();
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_target, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_target, &up);
}

void NumberPad::paintEvent(QPaintEvent *)
{
    // The background picture's sky, carried on beside it.
    QPainter painter(this);
    painter.fillRect(rect(), tivelo::skyGradient(height()));
}
