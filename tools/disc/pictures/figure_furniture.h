#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Things of the house: a clock, a chair, a candle, a carpet, a glass of tea. Each stands (or lies) on the
// floor or the table at `foot`, about `size` pixels high (the carpet: wide).
namespace varendal::disc::pictures::figures {

// A round alarm clock with two bells, its hands at ten past ten.
void DrawClock(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A wooden chair turned a little to the left.
void DrawChair(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A lit candle in a brass holder.
void DrawCandle(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A woven carpet lying on the floor, seen from above its near end, fringed at both ends.
void DrawCarpet(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A waisted glass of tea on its saucer, gold at the rim.
void DrawGlassOfTea(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
