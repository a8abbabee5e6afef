// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture the game uses at its own size, from the drawings the game itself draws
// them from at any other size (src/pictures/drawings.cpp).
//
// Usage: drawimages <output-folder>
// Run with QT_QPA_PLATFORM=offscreen when there is no display.

#include "Gra.h"
#include "colours.h"
#include "drawings.h"
#include "scene.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// Window text colours; the background is checked against these.
bool savePicture(const QString &dir, const tivelo::Drawing &drawing)
{
    const QString file = dir + '/' + drawing.name + ".png";
    // The background never needs alpha; dropping it keeps the file small.
    if (!tivelo::drawnImage(drawing, drawing.size).save(file, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// ---------------------------------------------------------- contrast check

double channelToLinear(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channelToLinear(c.red())
         + 0.7152 * channelToLinear(c.green())
         + 0.0722 * channelToLinear(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Average colour of a region, plus its lightest pixel as the worst case.
void regionColours(const QImage &img, QRect r, QColor &average, QColor &lightest)
{
    double sr = 0, sg = 0, sb = 0, best = -1;
    long n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            sr += c.red();
            sg += c.green();
            sb += c.blue();
            ++n;
            const double l = luminance(c);
            if (l > best) {
                best = l;
                lightest = c;
            }
        }
    }
    average = QColor(qRound(sr / n), qRound(sg / n), qRound(sb / n));
}

void reportContrast(const QString &file)
{
    const QImage img(file);
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s back\n", qPrintable(file));
        return;
    }
    struct Region {
        const char *name;
        QRect rect;
        QColor text;
    };
    // Regions are where the game draws each text on the background.
    const QColor good = tivelo::messageColour(tivelo::DOBRZE);
    const QColor bad = tivelo::messageColour(tivelo::ZLE);
    const Region regions[] = {
        {"level    ", tivelo::levelCell(0), tivelo::LIGHT_TEXT},
        {"equation ", tivelo::equationCell(0), tivelo::LIGHT_TEXT},
        {"message  ", tivelo::MESSAGE_BOX, good},
        {"message  ", tivelo::MESSAGE_BOX, bad},
    };
    std::printf("contrast against %s (WCAG 2 ratio)\n", qPrintable(file));
    for (const Region &r : regions) {
        QColor avg, light;
        regionColours(img, r.rect, avg, light);
        std::printf("  %s %s on avg %s: %5.2f:1   (lightest pixel %s: %5.2f:1)\n",
                    r.name, qPrintable(r.text.name()), qPrintable(avg.name()), contrast(r.text, avg),
                    qPrintable(light.name()), contrast(r.text, light));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
        return 1;
    }

    bool ok = true;
    for (const tivelo::Drawing &drawing : tivelo::drawings())
        ok &= savePicture(dir, drawing);

    if (!ok)
        return 1;
    // The build compiles in the pictures it lists: one in the folder but not listed, or listed
    // but not drawn, would be missing from the game or stale in it.
    const QStringList listed = QStringLiteral(TIVELO_PICTURES).split(u' ');
    QSet<QString> found;
    for (QString file : QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files))
        found << file.remove(QStringLiteral(".png"));
    if (found != QSet<QString>(listed.begin(), listed.end())) {
        QStringList names = found.values();
        names.sort();
        std::fprintf(stderr, "%s holds %s, but the build lists %s (cmake/pictures.cmake)\n", qPrintable(dir),
                     qPrintable(names.join(u' ')), qPrintable(listed.join(u' ')));
        return 1;
    }
    reportContrast(dir + "/rec833.png");
    return 0;
}
