// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureButton.h"

// The outcome of an answer as a picture. It is drawn as a picture button's face, but a screen
// reader finds a picture, never a button: named while it shows something, invisible while blank.
class FeedbackPicture : public PictureButton
{
    Q_OBJECT

public:
    explicit FeedbackPicture(QWidget *parent = nullptr);

    // An empty name stands for the blank picture.
    void showPicture(const QString &path, const QString &name);
};
