#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// What a child sees in the sky and on the land's edge: the sun, the crescent moon, a star,
// a cloud, a rainbow, a mountain.
namespace varendal::disc::pictures::figures {

// The sun with its rays, `size` pixels across them.
void DrawSun(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// The new moon's crescent, its horns to the right, `size` pixels tall.
void DrawCrescent(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// A five-pointed golden star, `size` pixels across.
void DrawStar(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// A white heaped cloud, flat underneath, `size` pixels wide.
void DrawCloud(gfx::Bitmap& picture, Vec centre, double size, const Look& look);
// A rainbow's arch standing on two clouds at `feet` (the middle between them), `size` pixels wide.
void DrawRainbow(gfx::Bitmap& picture, Vec feet, double size, const Look& look);
// A mountain with a snowy peak rising from `foot`, `size` pixels wide at its foot.
void DrawMountain(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
