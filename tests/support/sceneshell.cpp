// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the scene's geometry as shell assignments, for the tests that click and sample the real
// window: where each part stands in the window at scale 1 (src/scene/scene.h, as the screen lays
// it out), the colour round the scene in full screen, and the patches inside those parts where a
// picture shows a colour the tests look for.
// Usage: sceneshell OUTPUT
// Every rectangle is "X Y WIDTH HEIGHT" from the window's top-left corner, every point "X Y".

#include "colours.h"
#include "scene.h"

#include <QRectF>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

using namespace tivelo;

namespace {

std::string rect(const QRect &r)
{
    return std::to_string(r.x()) + ' ' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + ' ' +
           std::to_string(r.height());
}

std::string point(QPoint p)
{
    return std::to_string(p.x()) + ' ' + std::to_string(p.y());
}

std::string size(QSize s)
{
    return std::to_string(s.width()) + ' ' + std::to_string(s.height());
}

QPoint centre(const QRect &r)
{
    return QPoint(r.x() + r.width() / 2, r.y() + r.height() / 2);
}

// A patch of a part, given as fractions of the part's size, so that it stays on the same place
// of a picture drawn at another size.
QRect patch(const QRect &part, const QRectF &fraction)
{
    return QRect(part.x() + qRound(part.width() * fraction.x()), part.y() + qRound(part.height() * fraction.y()),
                 qRound(part.width() * fraction.width()), qRound(part.height() * fraction.height()));
}

// The pad's layout as a player sees it: a phone's order, minus, 0 and erase below the digits,
// the check key across the bottom row.
struct PadKey {
    const char *name; // as in the key's object name, key_NAME
    int column;
    int row;
    int columns;
};
constexpr PadKey PAD_KEYS[] = {
    {"7", 0, 0, 1},     {"8", 1, 0, 1}, {"9", 2, 0, 1},
    {"4", 0, 1, 1},     {"5", 1, 1, 1}, {"6", 2, 1, 1},
    {"1", 0, 2, 1},     {"2", 1, 2, 1}, {"3", 2, 2, 1},
    {"minus", 0, 3, 1}, {"0", 1, 3, 1}, {"erase", 2, 3, 1},
    {"check", 0, 4, 3},
};

// Where the pictures show the colours the tests look for. A marked tile: its white ring, along
// the bottom edge, and its star badge at the top right; every tile: the middle of its disc, where
// its number is dark. The check button's green face, the entry's white one; on the pad, a digit
// key's white face above its digit, and the check key's green below its tick.
const QRectF RING_PATCH(20.0 / 180, 164.0 / 180, 140.0 / 180, 14.0 / 180);
const QRectF STAR_PATCH(128.0 / 180, 12.0 / 180, 40.0 / 180, 40.0 / 180);
const QRectF DISC_PATCH(78.0 / 180, 78.0 / 180, 24.0 / 180, 24.0 / 180);
const QRectF CHECK_FACE_PATCH(5.0 / 288, 6.0 / 126, 20.0 / 288, 20.0 / 126);
const QRectF ENTRY_FACE_PATCH(50.0 / 360, 40.0 / 180, 100.0 / 360, 40.0 / 180);
const QRectF DIGIT_KEY_FACE_PATCH(12.0 / 64, 8.0 / 80, 10.0 / 64, 8.0 / 80);
const QRectF CHECK_KEY_FACE_PATCH(29.0 / 208, 64.0 / 80, 150.0 / 208, 6.0 / 80);

const char *placeName(PadPlace place)
{
    return place == PadPlace::Below ? "below" : "beside";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: sceneshell OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# shellcheck shell=bash disable=SC2034\n"
           "# The scene's geometry at scale 1, written by tests/support/sceneshell.cpp from src/scene/scene.h.\n";
    out << "SCENE_SIZE=\"" << size(SCENE_SIZE) << "\"\n";
    // Round the scene where full screen leaves room.
    out << "DARKEST_BLUE=\"" << DARKEST_BLUE.name().toStdString() << "\"\n";
    out << "declare -gA LAID_OUT=([nopad]=\"" << size(laidOutSize(false, PadPlace::Beside)) << "\" [beside]=\""
        << size(laidOutSize(true, PadPlace::Beside)) << "\" [below]=\"" << size(laidOutSize(true, PadPlace::Below))
        << "\")\n";

    out << "LEVEL_LABEL=\"" << rect(levelCell(0)) << "\"\n";
    std::string tiles, tileCentres, rings, stars, discs;
    for (int level = 1; level <= 3; ++level) {
        const QRect tile = levelCell(level);
        const std::string index = " [" + std::to_string(level) + "]=\"";
        tiles += index + rect(tile) + '"';
        tileCentres += index + point(centre(tile)) + '"';
        rings += index + rect(patch(tile, RING_PATCH)) + '"';
        stars += index + rect(patch(tile, STAR_PATCH)) + '"';
        discs += index + rect(patch(tile, DISC_PATCH)) + '"';
    }
    out << "TILE=(" << tiles.substr(1) << ")\n";
    out << "TILE_CENTRE=(" << tileCentres.substr(1) << ")\n";
    out << "RING=(" << rings.substr(1) << ")\n";
    out << "STAR=(" << stars.substr(1) << ")\n";
    out << "DISC=(" << discs.substr(1) << ")\n";

    const QRect entry = equationCell(1);
    out << "EQUATION=\"" << rect(equationCell(0)) << "\"\n";
    out << "ENTRY=\"" << rect(entry) << "\"\n";
    out << "ENTRY_CENTRE=\"" << point(centre(entry)) << "\"\n";
    out << "ENTRY_FACE=\"" << rect(patch(entry, ENTRY_FACE_PATCH)) << "\"\n";
    out << "MESSAGE=\"" << rect(MESSAGE_BOX) << "\"\n";
    out << "FEEDBACK=\"" << rect(FEEDBACK_BOX) << "\"\n";
    out << "CHECK=\"" << rect(CHECK_BOX) << "\"\n";
    out << "CHECK_CENTRE=\"" << point(centre(CHECK_BOX)) << "\"\n";
    out << "CHECK_FACE=\"" << rect(patch(CHECK_BOX, CHECK_FACE_PATCH)) << "\"\n";

    // The pad's keys in the window, by place and name: KEY[beside:7], KEY_CENTRE[below:check].
    std::string keys, keyCentres, digitFaces, checkFaces;
    for (const PadPlace place : {PadPlace::Beside, PadPlace::Below}) {
        const QPoint origin = padOrigin(place);
        for (const PadKey &key : PAD_KEYS) {
            const QRect shown = padKeyRect(key.column, key.row, key.columns, place).translated(origin);
            const std::string index = std::string(" [") + placeName(place) + ':' + key.name + "]=\"";
            keys += index + rect(shown) + '"';
            keyCentres += index + point(centre(shown)) + '"';
            if (key.name == std::string("7"))
                digitFaces += std::string(" [") + placeName(place) + "]=\"" + rect(patch(shown, DIGIT_KEY_FACE_PATCH)) + '"';
            if (key.name == std::string("check"))
                checkFaces += std::string(" [") + placeName(place) + "]=\"" + rect(patch(shown, CHECK_KEY_FACE_PATCH)) + '"';
        }
    }
    out << "declare -gA KEY=(" << keys.substr(1) << ")\n";
    out << "declare -gA KEY_CENTRE=(" << keyCentres.substr(1) << ")\n";
    out << "declare -gA DIGIT_KEY_FACE=(" << digitFaces.substr(1) << ")\n";
    out << "declare -gA CHECK_KEY_FACE=(" << checkFaces.substr(1) << ")\n";

    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
