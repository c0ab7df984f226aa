#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The vegetables of the market, each lying or standing on the table at `rest` (the middle
// of where it touches), about `size` pixels long.
namespace varendal::disc::pictures::figures {

void DrawCarrot(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
void DrawEggplant(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// An ear of maize, its husk opened back.
void DrawCorn(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
void DrawOnion(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A red sweet pepper.
void DrawPepper(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
void DrawCucumber(gfx::Bitmap& picture, Vec rest, double size, const Look& look);
// A red toadstool spotted white, growing from the ground at `rest`.
void DrawMushroom(gfx::Bitmap& picture, Vec rest, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
