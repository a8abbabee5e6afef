// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenfit.h"

#include <QSize>
#include <QWidget>

class QButtonGroup;

// A number pad for a player with no keyboard: the digits, minus, erase and a check key. Each
// key is sent to the target as the real key would be, so the entry edits, judges and reports
// as it does for typing. The keys never take the keyboard focus from it.
class NumberPad : public QWidget
{
    Q_OBJECT

public:
    // Its size at scale 1, beside the 800 x 600 scene.
    static constexpr QSize SIZE{224, 600};
    // Every key's size at scale 1; the check key is the width of the three columns.
    static constexpr QSize KEY{64, 80};
    // The same below the scene, on a portrait screen: as large as the scene, the keys a
    // quarter larger in both ways, so that their pictures keep their shape.
    static constexpr QSize SIZE_BELOW{800, 600};
    static constexpr QSize KEY_BELOW{80, 100};

    static QSize sizeFor(tivelo::PadPlace place);

    explicit NumberPad(QWidget *target, QWidget *parent = nullptr);

    // Lays the keys out for the place, at scale 1.
    void place(tivelo::PadPlace place);

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void press(int key);

private:
    QWidget *target;
    QButtonGroup *keys = nullptr;
};
