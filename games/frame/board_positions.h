#pragma once

#include <array>

#include "content/content_store.h"
#include "platform/gfx/rect.h"

namespace varendal::games {

// The (left, top) of the 64 board squares, square n at index n - 1: record n of number
// table "data2\data016" (two 8-character fields). These are places in the board panel and
// in the 400x400 picture's own pixels alike.
using BoardPositions = std::array<gfx::Point, 64>;

// A board square's tile is kBoardTile x kBoardTile pixels.
inline constexpr int kBoardTile = 48;

inline constexpr const char* kBoardPositionsTable = "data2\\data016";

// `swapped` takes each record's two numbers the other way round, so that the squares run
// column by column (the four-in-a-row and three-in-a-row boards).
BoardPositions ReadBoardPositions(const content::NumberTable& table, bool swapped = false);
BoardPositions LoadBoardPositions(const content::ContentStore& store, bool swapped = false);

}  // namespace varendal::games
