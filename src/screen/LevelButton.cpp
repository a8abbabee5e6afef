// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelButton.h"

LevelButton::LevelButton(int val, QWidget *parent)
    : PictureButton(QString::number(val), parent)
    , m_val(val)
{
    // A click must not take the keyboard away from the answer entry; Tab still reaches the tile.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT wybrany(this); });
}
