// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureButton.h"

// A level tile: a picture button that knows the level it stands for and says so when clicked.
class LevelButton : public PictureButton
{
    Q_OBJECT

public:
    explicit LevelButton(int val, QWidget *parent = nullptr);

    int val() const { return m_val; }

Q_SIGNALS:
    void wybrany(const LevelButton *przycisk);

private:
    const int m_val;
};
