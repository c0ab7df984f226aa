#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The creatures of the sea floor and the open water, seen from the front.
namespace varendal::disc::pictures::figures {

// An octopus, its body's middle at `centre`, `size` pixels from the top of its head to the
// tips of its arms.
void DrawOctopus(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// A crab standing at `feet` with its claws raised, `size` pixels across its shell.
void DrawCrab(gfx::Bitmap& picture, Vec feet, double size, const Look& look);
// A scallop shell lying on its hinge at `hinge`, `size` pixels across.
void DrawSeashell(gfx::Bitmap& picture, Vec hinge, double size, const Look& look);
// A jellyfish drifting, the middle of its bell at `centre`, the bell `size` pixels across.
void DrawJellyfish(gfx::Bitmap& picture, Vec centre, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
