#pragma once

#include "games/frame/board_positions.h"
#include "platform/gfx/rect.h"

namespace varendal::disc {

// The 8x8 picture board of the sample disc: square n (1 to 64, row by row) is the 48x48
// tile whose top-left corner is (1 + 50 x column, 1 + 50 x row), counting rows and columns
// from 0, in the board panel and in the 400x400 picture alike. Between the tiles a 2-pixel
// seam of the panel's background shows.
using games::kBoardTile;
inline constexpr int kBoardPitch = 50;

constexpr gfx::Rect BoardSquare(int n) {
  return {1 + kBoardPitch * ((n - 1) % 8), 1 + kBoardPitch * ((n - 1) / 8), kBoardTile, kBoardTile};
}

}  // namespace varendal::disc
