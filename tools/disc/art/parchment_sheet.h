#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {

// A sheet of parchment filling width x height, opaque: paper from #FBF1D6 to #E6CB93 in
// smooth clouds with fine horizontal fibres, burnt towards the edges, and a double gold rule
// 4 pixels in with an eight-pointed gold star on each corner. The background of the small
// screens that are shown over another one (the message boxes' look). A picture wider than
// what its window shows gets its burnt edge and rule at `seen_width`.
gfx::Bitmap DrawParchmentSheet(int width, int height, int seen_width = 0);

// A faint eight-pointed rosette pressed into the paper, centred on cx, cy.
void PressedRosette(gfx::Bitmap& target, double cx, double cy, double r);

}  // namespace varendal::disc::art
