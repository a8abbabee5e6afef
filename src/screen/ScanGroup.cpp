// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScanGroup.h"

ScanGroup::ScanGroup(QWidget *parent)
    : QWidget(parent)
{
}
