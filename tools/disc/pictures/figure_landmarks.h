#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Buildings as a child draws them, seen from the front and a little to the side, standing on
// the ground at `foot`, about `size` pixels wide.
namespace varendal::disc::pictures::figures {

// A mosque: a domed prayer hall with its arched door between two minarets.
void DrawMosque(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A house with a red tiled roof, a door, windows and a chimney.
void DrawHouse(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A striped tent on its poles, its door flap tied open, guy ropes pegged to the ground.
void DrawTent(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A pyramid of stone blocks, one face in the sun.
void DrawPyramid(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
// A castle: a battlemented wall with its gate between two towers, flags flying.
void DrawCastle(gfx::Bitmap& picture, Vec foot, double size, const Look& look);

}  // namespace varendal::disc::pictures::figures
