// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelButton.h"

LevelButton::LevelButton(int val, QWidget *parent)
    : PictureButton(QString::number(val), parent)
    , m_val(val)
{
}
