#pragma once

#include "tools/disc/art/design.h"

namespace varendal::disc::art {

// Pieces that several emblems share, in design units.

// A curved white arrow from `from` to `to` bending through `bend`, outlined in dark ink.
void CurvedArrow(Design& d, Vec from, Vec bend, Vec to, double width);
// A small landscape (sky, sun, dunes, a palm) painted over `box`, so that a picture cut into
// tiles or pieces still shows one scene; `dx`, `dy` shift it with a moved piece.
Paint Landscape(const Design& d, const Box& box, double dx = 0, double dy = 0);
// A wooden board: a dark frame and a lighter face.
void WoodBoard(Design& d, double left, double top, double right, double bottom, double radius);

}  // namespace varendal::disc::art
