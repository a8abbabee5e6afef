// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;

// A row of buttons that switch scanning highlights as one before its buttons one by one: the
// level tiles, a row of the number pad. It holds them, so that a screen reader finds the
// buttons inside the group it hears named.
class ScanGroup : public QWidget
{
    Q_OBJECT

public:
    explicit ScanGroup(QWidget *parent = nullptr);

    // The buttons scanned in the group, in order; the group may hold other widgets too.
    void setItems(const QList<QAbstractButton *> &items) { m_items = items; }
    QList<QAbstractButton *> items() const { return m_items; }

private:
    QList<QAbstractButton *> m_items;
};
