/*
 * Turns the 64 two-number records of a number table into pixel points, one per board square.
 */
#include "games/frame/board_positions.h"

namespace varendal::games {

BoardPositions ReadBoardPositions(const content::NumberTable& table, bool swapped) {
  BoardPositions positions{};
  for (int n = 1; n <= 64; ++n) {
    const int first = table.RecordField(16, n, 1);
    const int second = table.RecordField(16, n, 2);
    // A record holding 10 and 58 gives the point (10, 58), or (58, 10) when swapped.
    positions[static_cast<std::size_t>(n - 1)] = swapped ? gfx::Point{second, first} : gfx::Point{first, second};
  }
  return positions;
}

BoardPositions LoadBoardPositions(const content::ContentStore& store, bool swapped) {
  return ReadBoardPositions(store.LoadNumberTable(kBoardPositionsTable), swapped);
}

}  // namespace varendal::games
