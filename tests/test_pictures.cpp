// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// Each committed picture in images/ is what its drawing draws at its own size: a drawing changed
// without `make images` would show one face at scale 1 and another at every other size.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void committedAsDrawn_data();
    void committedAsDrawn();
};

namespace {

// The mean of each channel over a square of the picture.
std::array<double, 3> blockMean(const QImage &image, int left, int top, int side)
{
    std::array<double, 3> sum{};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }
    for (double &channel : sum)
        channel /= side * side;
    return sum;
}

} // namespace

void TestPictures::committedAsDrawn_data()
{
    QTest::addColumn<const tivelo::Drawing *>("drawing");
    for (const tivelo::Drawing &drawing : tivelo::drawings())
        QTest::newRow(qPrintable(drawing.name)) << &drawing;
}

void TestPictures::committedAsDrawn()
{
    QFETCH(const tivelo::Drawing *, drawing);
    const QString file = QStringLiteral(TIVELO_IMAGES "/%1.png").arg(drawing->name);
    const QImage committed = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!committed.isNull(), qPrintable(file));
    const QImage drawn = tivelo::drawnImage(*drawing, drawing->size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(committed.size(), drawn.size());

    if (committed.colorCount() == 0 && QImage(file).colorCount() == 0) {
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += committed.pixel(x, y) != drawn.pixel(x, y);
        QCOMPARE(differing, 0);
        return;
    }
    // Stored in 256 dithered colours (make images): each pixel is off, but no region's colour is.
    constexpr int side = 32;
    double worst = 0;
    for (int top = 0; top + side <= drawn.height(); top += side) {
        for (int left = 0; left + side <= drawn.width(); left += side) {
            const auto a = blockMean(committed, left, top, side);
            const auto b = blockMean(drawn, left, top, side);
            for (std::size_t channel = 0; channel < a.size(); ++channel)
                worst = std::max(worst, std::abs(a[channel] - b[channel]));
        }
    }
    QVERIFY2(worst <= 2.5, qPrintable(QStringLiteral("a block's mean is %1 off").arg(worst)));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
