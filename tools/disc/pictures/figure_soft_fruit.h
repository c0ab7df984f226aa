#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Fruit for the naming quiz, lying on the table: those the still lifes' ten lack (a banana, a
// strawberry, a watermelon with its slice) and some of theirs drawn so that they cannot be taken for another (a fig cut
// open beside a whole one, a lemon with its leaf, dates in a dish).
namespace varendal::disc::pictures::figures {

// A banana lying on its side, the middle of its underside at `rest`, `size` pixels long.
void DrawBanana(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A strawberry standing on its shoulder at `rest`, `size` pixels tall with its leaves.
void DrawStrawberry(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A whole fig and a half one showing its seeds, `size` pixels across both.
void DrawFigs(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A lemon with a leaf at its stalk, `size` pixels long.
void DrawLemon(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A whole watermelon with a slice cut from it lying in front, `size` pixels across.
void DrawWatermelon(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A dish heaped with dates, `size` pixels across.
void DrawDates(gfx::Bitmap& picture, Vec rest, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
