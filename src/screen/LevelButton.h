// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureButton.h"

// A level tile: a picture button that knows the level it stands for.
class LevelButton : public PictureButton
{
    Q_OBJECT

public:
    explicit LevelButton(int val, QWidget *parent = nullptr);

    int val() const { return m_val; }

private:
    const int m_val;
};
