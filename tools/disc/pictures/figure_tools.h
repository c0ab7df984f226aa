#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The tools of the workshop, each about `size` pixels long, lying aslant with its middle at
// `middle`; the ladder stands on the ground at its foot.
namespace varendal::disc::pictures::figures {

void DrawHammer(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A hand saw, its toothed blade and its wooden grip.
void DrawSaw(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A pair of scissors, opened a little, with red handles.
void DrawScissors(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
void DrawAxe(gfx::Bitmap& picture, Vec middle, double size, const Look& look);
// A wooden ladder standing upright, `size` pixels tall, its feet at `foot`.
void DrawLadder(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
