// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawings.h"

#include "Gra.h"
#include "colours.h"
#include "scene.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

namespace tivelo {

namespace {

// The answer marks share the colours of the messages beside them.
const QColor kGoodColour = messageColour(DOBRZE);
const QColor kBadColour = messageColour(ZLE);

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// ---------------------------------------------------------------- background

void drawSoftBlob(QPainter &p, QPointF centre, qreal radius, QColor colour)
{
    // Radial fade to nothing so the shapes have no hard edge to distract.
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    QColor mid = colour;
    mid.setAlphaF(colour.alphaF() * 0.6);
    g.setColorAt(0.55, mid);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// A hill from the left edge at height `left`, along two curves (two control points and an end
// each), filled down to the bottom of the background.
using Curve = std::array<QPointF, 3>;

void drawHill(QPainter &p, qreal left, const Curve &first, const Curve &second, const QColor &colour)
{
    QPainterPath hill;
    hill.moveTo(0, left);
    hill.cubicTo(first[0], first[1], first[2]);
    hill.cubicTo(second[0], second[1], second[2]);
    hill.lineTo(SCENE_SIZE.width(), SCENE_SIZE.height());
    hill.lineTo(0, SCENE_SIZE.height());
    hill.closeSubpath();
    p.setBrush(colour);
    p.drawPath(hill);
}

void drawBackground(QPainter &p)
{
    const QRectF r{QPointF(), QSizeF(SCENE_SIZE)};

    // Deep teal at the top settling into navy at the bottom, where the green
    // and red messages sit and need the darkest ground.
    p.fillRect(r, skyGradient(r.height()));

    // A few large, barely-there bubbles: enough to feel friendly, too faint
    // to compete with the sums.
    drawSoftBlob(p, {700, 80}, 240, QColor(0x6a, 0xcc, 0xd0, 40));
    drawSoftBlob(p, {90, 20}, 180, QColor(0x80, 0xd4, 0xe4, 20));
    drawSoftBlob(p, {520, 330}, 210, QColor(0x4e, 0xa8, 0xc8, 26));
    drawSoftBlob(p, {330, 140}, 110, QColor(0x9a, 0xe0, 0xe0, 14));

    // Two gentle hills along the bottom, slightly darker than the sky so the
    // message area gets darker rather than lighter.
    p.setPen(Qt::NoPen);
    drawHill(p, 455, Curve{QPointF(200, 430), QPointF(360, 540), QPointF(560, 500)},
             Curve{QPointF(680, 472), QPointF(760, 490), QPointF(800, 500)}, QColor(0x06, 0x18, 0x28, 90));
    drawHill(p, 565, Curve{QPointF(220, 535), QPointF(420, 590), QPointF(620, 560)},
             Curve{QPointF(710, 547), QPointF(770, 552), QPointF(800, 558)}, withAlpha(DARKEST_BLUE, 110));
}

// --------------------------------------------------------------------- tiles

// The colours of a tile's or a key's body.
struct TileColours {
    QColor top;
    QColor bottom;
    QColor edge;   // thin outline, a darker shade of the body
};

// Plain tiles are softened versions; the selected face uses full colour.
const TileColours kGreenPlain {QColor(0x7c, 0xb8, 0x86), QColor(0x4f, 0x8e, 0x5e), QColor(0x3b, 0x6e, 0x48)};
const TileColours kYellowPlain{QColor(0xe4, 0xcc, 0x78), QColor(0xc2, 0xa2, 0x46), QColor(0x96, 0x7c, 0x34)};
const TileColours kRedPlain   {QColor(0xd9, 0x86, 0x80), QColor(0xb0, 0x55, 0x52), QColor(0x86, 0x3e, 0x3c)};

const TileColours kGreenMarked {QColor(0x5c, 0xee, 0x7a), QColor(0x12, 0xb0, 0x3e), QColor(0x0a, 0x7a, 0x2a)};
const TileColours kYellowMarked{QColor(0xff, 0xe8, 0x4a), QColor(0xff, 0xb3, 0x00), QColor(0xc0, 0x82, 0x00)};
const TileColours kRedMarked   {QColor(0xff, 0x74, 0x66), QColor(0xe8, 0x22, 0x22), QColor(0xa8, 0x14, 0x14)};

const QRectF kTileBody(16, 16, 148, 148);
const qreal kTileRadius = 30;
const QPointF kTileCentre(90, 90);

void drawTileShadow(QPainter &p)
{
    // Soft drop shadow built from a few widening translucent outlines.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        QPen pen(QColor(0, 0, 0, 18));
        pen.setWidthF(2.0 + i * 2.0);
        p.setPen(pen);
        p.drawRoundedRect(kTileBody.translated(0, 4), kTileRadius, kTileRadius);
    }
}

// A rounded body shaded from its top colour to its bottom one, with a thin edge: a tile or a key.
void drawShadedBody(QPainter &p, const QRectF &body, qreal radius, const TileColours &c)
{
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0.0, c.top);
    g.setColorAt(1.0, c.bottom);
    QPen edge(c.edge);
    edge.setWidthF(2.0);
    p.setPen(edge);
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
}

void drawTileBody(QPainter &p, const TileColours &c)
{
    drawShadedBody(p, kTileBody, kTileRadius, c);

    // Faint sheen on the upper part gives the tile a touchable, rounded feel.
    QPainterPath body;
    body.addRoundedRect(kTileBody.adjusted(4, 4, -4, -4), kTileRadius - 4, kTileRadius - 4);
    QPainterPath upper;
    upper.addRect(QRectF(kTileBody.left(), kTileBody.top(), kTileBody.width(), 56));
    QLinearGradient sheen(0, kTileBody.top(), 0, kTileBody.top() + 56);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(body.intersected(upper));
}

void drawNumberBadge(QPainter &p, const TileColours &c)
{
    // The game prints a small black number on the exact centre; this light
    // disc keeps it readable whatever the tile colour.
    const qreal radius = 31;
    QRadialGradient g(kTileCentre - QPointF(8, 10), radius * 1.6);
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1.0, QColor(0xf0, 0xee, 0xe4));
    QPen rim(c.edge);
    rim.setWidthF(2.0);
    p.setPen(rim);
    p.setBrush(g);
    p.drawEllipse(kTileCentre, radius, radius);
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawSelectedRing(QPainter &p)
{
    // Thick white ring around the whole tile: the selection shows by shape
    // and brightness, not only by colour.
    QPen ring(Qt::white);
    ring.setWidthF(8.0);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kTileBody.adjusted(-6, -6, 6, 6), kTileRadius + 6, kTileRadius + 6);

    // Thin dark line between ring and body so the ring stays crisp against
    // the light yellow.
    QPen inner(QColor(0x0a, 0x1e, 0x31, 120));
    inner.setWidthF(1.5);
    p.setPen(inner);
    p.drawRoundedRect(kTileBody.adjusted(-1.5, -1.5, 1.5, 1.5), kTileRadius + 1.5, kTileRadius + 1.5);
}

void drawStarBadge(QPainter &p)
{
    // Dark disc with a white star, sitting on the top-right corner.
    const QPointF c(148, 32);
    const qreal radius = 24;
    QPen rim(Qt::white);
    rim.setWidthF(4.0);
    p.setPen(rim);
    p.setBrush(QColor(0x14, 0x38, 0x52));
    p.drawEllipse(c, radius, radius);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(starPath(c + QPointF(0, 1), 15, 6.5));
}

void drawLevelDots(QPainter &p, int level)
{
    // One big dot per level under the number, like the pips of a die, so that a child who
    // cannot read the small digit yet can count the level. Dark on every tile colour, and
    // clear of the selection ring along the bottom edge.
    const qreal radius = 15;
    const qreal spacing = 36;
    QPen rim(Qt::white);
    rim.setWidthF(2.5);
    p.setPen(rim);
    p.setBrush(QColor(0x14, 0x38, 0x52));
    for (int i = 0; i < level; ++i) {
        const qreal x = kTileCentre.x() + (i - (level - 1) / 2.0) * spacing;
        p.drawEllipse(QPointF(x, 142.5), radius, radius);
    }
}

void drawPlainTile(QPainter &p, const TileColours &c, int level)
{
    drawTileShadow(p);
    drawTileBody(p, c);
    drawNumberBadge(p, c);
    drawLevelDots(p, level);
}

void drawMarkedTile(QPainter &p, const TileColours &c, int level)
{
    drawTileBody(p, c);
    drawSelectedRing(p);
    drawNumberBadge(p, c);
    drawLevelDots(p, level);
    drawStarBadge(p);
}

// ------------------------------------------------------------ answer marks

void drawMarkDisc(QPainter &p, QColor fill)
{
    const QPointF c(36, 36);
    const qreal radius = 33;
    QRadialGradient g(c - QPointF(8, 10), radius * 1.5);
    g.setColorAt(0.0, fill.lighter(118));
    g.setColorAt(1.0, fill.darker(108));
    QPen rim(Qt::white);
    rim.setWidthF(2.5);
    p.setPen(rim);
    p.setBrush(g);
    p.drawEllipse(c, radius - 1, radius - 1);
}

QPen markPen()
{
    QPen pen(Qt::white);
    pen.setWidthF(9.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawGood(QPainter &p)
{
    drawMarkDisc(p, kGoodColour);
    QPainterPath tick;
    tick.moveTo(20, 37);
    tick.lineTo(31, 48);
    tick.lineTo(52, 24);
    p.setPen(markPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawBad(QPainter &p)
{
    drawMarkDisc(p, kBadColour);
    p.setPen(markPen());
    p.drawLine(QPointF(24, 24), QPointF(48, 48));
    p.drawLine(QPointF(48, 24), QPointF(24, 48));
}

void drawBlank(QPainter &)
{
    // Shown before any answer: deliberately empty.
}

// ------------------------------------------------------------ number pad

// A pad key is a rounded cap on a darker base; held down, the cap sinks onto the base, so the
// press shows by shape and not only by colour. The game draws a digit key's sign as its text.
const TileColours kKeyPlain{QColor(0xff, 0xff, 0xff), QColor(0xe6, 0xe3, 0xd6), QColor(0x5a, 0x6e, 0x80)};
const TileColours kKeyHeld{QColor(0xc9, 0xd8, 0xe4), QColor(0xa9, 0xbe, 0xcf), QColor(0x2c, 0x44, 0x5a)};
const TileColours kCheckPlain{QColor(0x5c, 0xee, 0x7a), QColor(0x12, 0xb0, 0x3e), QColor(0x0a, 0x5e, 0x24)};
const TileColours kCheckHeld{QColor(0x2e, 0xb8, 0x4e), QColor(0x0a, 0x80, 0x2c), QColor(0x05, 0x40, 0x18)};

constexpr qreal kKeyRadius = 14;
constexpr qreal kKeySink = 5;

// The cap's rectangle in a key of the given size, raised or sunk.
QRectF keyCap(QSizeF size, bool held)
{
    const QRectF whole(QPointF(2, 2), size - QSizeF(4, 4 + kKeySink));
    return held ? whole.translated(0, kKeySink) : whole;
}

void drawKey(QPainter &p, QSizeF size, const TileColours &c, bool held)
{
    // The base, seen below the cap while it is up.
    const QRectF base(QPointF(2, 2 + kKeySink), size - QSizeF(4, 4 + kKeySink));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(DARKEST_BLUE, 170));
    p.drawRoundedRect(base, kKeyRadius, kKeyRadius);

    drawShadedBody(p, keyCap(size, held), kKeyRadius, c);
}

QPen signPen(const QColor &colour, qreal width)
{
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

const QColor kSignColour(0x14, 0x38, 0x52);

void drawMinusKey(QPainter &p, QSizeF size, bool held)
{
    drawKey(p, size, held ? kKeyHeld : kKeyPlain, held);
    const QPointF c = keyCap(size, held).center();
    p.setPen(signPen(kSignColour, 8.0));
    p.drawLine(c - QPointF(14, 0), c + QPointF(14, 0));
}

void drawEraseKey(QPainter &p, QSizeF size, bool held)
{
    drawKey(p, size, held ? kKeyHeld : kKeyPlain, held);
    // A key pointing left with a cross in it: the character before goes.
    const QPointF c = keyCap(size, held).center();
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-22, 0));
    arrow.lineTo(c + QPointF(-10, -14));
    arrow.lineTo(c + QPointF(20, -14));
    arrow.lineTo(c + QPointF(20, 14));
    arrow.lineTo(c + QPointF(-10, 14));
    arrow.closeSubpath();
    p.setPen(signPen(kSignColour, 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.setPen(signPen(kSignColour, 4.5));
    p.drawLine(c + QPointF(-1, -6), c + QPointF(11, 6));
    p.drawLine(c + QPointF(11, -6), c + QPointF(-1, 6));
}

void drawCheckKey(QPainter &p, QSizeF size, bool held)
{
    drawKey(p, size, held ? kCheckHeld : kCheckPlain, held);
    // The tick of a right answer, white on green as the check button is green.
    const QPointF c = keyCap(size, held).center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-20, 1));
    tick.lineTo(c + QPointF(-6, 15));
    tick.lineTo(c + QPointF(22, -15));
    p.setPen(signPen(Qt::white, 9.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// Each drawn in the coordinates of its size at scale 1.
constexpr QSize TILE = TILE_SIZE;
constexpr QSize MARK = FEEDBACK_SIZE;
constexpr QSize KEY = KEY_SIZE;
constexpr QSize WIDE_KEY = WIDE_KEY_SIZE;

const std::vector<Drawing> DRAWINGS{
    {QStringLiteral("rec833"), SCENE_SIZE, true, drawBackground},
    {QStringLiteral("green"), TILE, false, [](QPainter &p) { drawPlainTile(p, kGreenPlain, 1); }},
    {QStringLiteral("yelow"), TILE, false, [](QPainter &p) { drawPlainTile(p, kYellowPlain, 2); }},
    {QStringLiteral("red"), TILE, false, [](QPainter &p) { drawPlainTile(p, kRedPlain, 3); }},
    {QStringLiteral("green_p"), TILE, false, [](QPainter &p) { drawMarkedTile(p, kGreenMarked, 1); }},
    {QStringLiteral("yellow_p"), TILE, false, [](QPainter &p) { drawMarkedTile(p, kYellowMarked, 2); }},
    {QStringLiteral("red_p"), TILE, false, [](QPainter &p) { drawMarkedTile(p, kRedMarked, 3); }},
    {QStringLiteral("white"), MARK, false, drawBlank},
    {QStringLiteral("good"), MARK, false, drawGood},
    {QStringLiteral("bad"), MARK, false, drawBad},
    // The number pad's keys, each in its normal and held state.
    {QStringLiteral("key"), KEY, false, [](QPainter &p) { drawKey(p, KEY, kKeyPlain, false); }},
    {QStringLiteral("key_p"), KEY, false, [](QPainter &p) { drawKey(p, KEY, kKeyHeld, true); }},
    {QStringLiteral("key_minus"), KEY, false, [](QPainter &p) { drawMinusKey(p, KEY, false); }},
    {QStringLiteral("key_minus_p"), KEY, false, [](QPainter &p) { drawMinusKey(p, KEY, true); }},
    {QStringLiteral("key_erase"), KEY, false, [](QPainter &p) { drawEraseKey(p, KEY, false); }},
    {QStringLiteral("key_erase_p"), KEY, false, [](QPainter &p) { drawEraseKey(p, KEY, true); }},
    {QStringLiteral("key_check"), WIDE_KEY, false, [](QPainter &p) { drawCheckKey(p, WIDE_KEY, false); }},
    {QStringLiteral("key_check_p"), WIDE_KEY, false, [](QPainter &p) { drawCheckKey(p, WIDE_KEY, true); }},
};

} // namespace

const std::vector<Drawing> &drawings()
{
    return DRAWINGS;
}

const Drawing *findDrawing(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    const QStringView name = path.mid(slash, dot > slash ? dot - slash : -1);
    for (const Drawing &drawing : DRAWINGS)
        if (drawing.name == name)
            return &drawing;
    return nullptr;
}

void paintDrawing(QPainter &painter, const Drawing &drawing, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / drawing.size.width(), target.height() / drawing.size.height());
    drawing.draw(painter);
    painter.restore();
}

QImage drawnImage(const Drawing &drawing, QSize pixels)
{
    QImage image(pixels, drawing.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintDrawing(painter, drawing, QRectF(QPointF(), QSizeF(pixels)));
    return image;
}

} // namespace tivelo
