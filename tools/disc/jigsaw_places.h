#pragma once

#include "platform/gfx/rect.h"

namespace varendal::disc {

// The jigsaw of the sample disc: place j (1 to 25, row by row) is the 78x78 piece whose
// top-left corner is (1 + 80 x column, 1 + 80 x row), counting rows and columns from 0, on
// the board and in the 400x400 picture alike. Between the places a 2-pixel seam of the
// board panel's background shows.
inline constexpr int kJigsawPiece = 78;
inline constexpr int kJigsawPitch = 80;

constexpr gfx::Rect JigsawPlace(int j) {
  return {1 + kJigsawPitch * ((j - 1) % 5), 1 + kJigsawPitch * ((j - 1) / 5), kJigsawPiece, kJigsawPiece};
}

}  // namespace varendal::disc
