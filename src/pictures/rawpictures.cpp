// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stores a picture of images/ decoded, in the form it is shown from, for the program to show
// straight from its own pages (tivelo::storedImage). Run by the build for each picture.
// Usage: rawpictures IN.png OUT.raw

#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: rawpictures IN.png OUT.raw\n", stderr);
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QImage decoded = tivelo::decodeImage(in);
    if (decoded.isNull()) {
        std::fprintf(stderr, "rawpictures: cannot decode %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = tivelo::storedBytes(decoded);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "rawpictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
