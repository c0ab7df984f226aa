#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Plants of the field and the desert that the gardens do not grow.
namespace varendal::disc::pictures::figures {

// A sunflower on its tall stem from the ground at `base`, `size` pixels high.
void DrawSunflower(gfx::Bitmap& picture, Vec base, double size, const Look& look);
// A column cactus with two arms from the ground at `base`, `size` pixels high.
void DrawCactus(gfx::Bitmap& picture, Vec base, double size, const Look& look);
// A green tree leaf with its veins, its stalk at `base`, `size` pixels long.
void DrawLeaf(gfx::Bitmap& picture, Vec base, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
