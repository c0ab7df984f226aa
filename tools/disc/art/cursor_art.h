#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {

// A 32 x 32 cursor picture (transparent around the figure) and its hot spot.
struct CursorArt {
  gfx::Bitmap image;
  int hot_x = 0;
  int hot_y = 0;
};

CursorArt PointingHandCursor();                 // hot spot at the fingertip
CursorArt MoveCursor();                         // four arrows, hot spot in the middle
CursorArt TurnCursor(gfx::Pixel marker);        // the arrow with a player's piece beside it
CursorArt PieceCursor(gfx::Pixel piece);        // a round piece, hot spot in its centre

}  // namespace varendal::disc::art
