#pragma once

#include <filesystem>
#include <vector>

#include "platform/gfx/rect.h"

namespace varendal::disc {

// The sliding puzzle of the sample disc: slot s (1 to 16, row by row) is the 98x98 tile whose
// top-left corner is (1 + 100 x column, 1 + 100 x row), counting rows and columns from 0, on
// the board and in the 400x400 picture alike; a 2-pixel seam of the black panel shows
// between the tiles.
inline constexpr int kSlidingTile = 98;
inline constexpr int kSlidingPitch = 100;

constexpr gfx::Rect SlidingSlot(int s) {
  return {1 + kSlidingPitch * ((s - 1) % 4), 1 + kSlidingPitch * ((s - 1) / 4), kSlidingTile, kSlidingTile};
}

// The slots beside slot s on the grid (above, left, right, below), ascending.
std::vector<int> SlidingNeighbours(int s);

// Writes "data2\data004" (the slot positions), "data2\data005" (the neighbour lists one
// after another) and "data2\data006" (each slot's first and last index in those lists,
// counted from 0).
void BuildSlidingTables(const std::filesystem::path& disc);

}  // namespace varendal::disc
