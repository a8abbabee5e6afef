// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenequation.h"

#include <QCoreApplication>

QString tivelo::spokenEquation(int x, Dzialanie dzialanie, int y)
{
    const char *phrase = nullptr;
    switch (dzialanie) {
    case Dzialanie::Dodawanie:
        //: Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.
        phrase = QT_TRANSLATE_NOOP("SpokenEquation", "%1 plus %2 equals");
        break;
    case Dzialanie::Odejmowanie:
        //: Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.
        phrase = QT_TRANSLATE_NOOP("SpokenEquation", "%1 minus %2 equals");
        break;
    case Dzialanie::Mnozenie:
        //: Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.
        phrase = QT_TRANSLATE_NOOP("SpokenEquation", "%1 times %2 equals");
        break;
    case Dzialanie::Dzielenie:
        //: Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.
        phrase = QT_TRANSLATE_NOOP("SpokenEquation", "%1 divided by %2 equals");
        break;
    }
    return QCoreApplication::translate("SpokenEquation", phrase).arg(x).arg(y);
}
