// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class ScanGroup;

// A number pad for a player with no keyboard: the digits, minus, erase and a check key. Each
// key is sent to the target as the real key would be, so the entry edits, judges and reports
// as it does for typing. The keys never take the keyboard focus from it. Each row of keys is a
// group of its own, as switch scanning goes over them.
class NumberPad : public QWidget
{
    Q_OBJECT

public:
    explicit NumberPad(QWidget *target, QWidget *parent = nullptr);

    // Lays the keys out for the place, at scale 1.
    void place(tivelo::PadPlace place);

    // The rows from the top, the check key's last.
    QList<ScanGroup *> rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void press(int key);

private:
    QWidget *m_target;
    QButtonGroup *m_keys;
    QList<ScanGroup *> m_rows;
};
