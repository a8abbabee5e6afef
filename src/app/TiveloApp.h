// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

class MainScreen;

class TiveloApp : public QApplication
{
    Q_OBJECT

public:
    TiveloApp(int &argc, char **argv);

    // The window: a new screen, titled and fixed at the size its layout is drawn for.
    std::unique_ptr<MainScreen> build() const;
};
