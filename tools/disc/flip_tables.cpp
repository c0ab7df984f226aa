/*
 * Works out the neighbours of each square of an 8x8 board and stores them as two tables, one flat
 * list and the range each square has in it.
 */
#include "tools/disc/flip_tables.h"

#include "tools/disc/table_writer.h"

namespace varendal::disc {

std::vector<int> FlipNeighbours(int n) {
  const int row = (n - 1) / 8, column = (n - 1) % 8;
  std::vector<int> around;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      const bool on_board = r >= 0 && r < 8 && c >= 0 && c < 8;
      if (on_board && (r != row || c != column)) around.push_back(8 * r + c + 1);
    }
  }
  return around;
}

void BuildFlipTables(const std::filesystem::path& disc) {
  TableWriter lists, ranges;
  int next = 0;
  for (int n = 1; n <= 64; ++n) {
    const std::vector<int> around = FlipNeighbours(n);
    for (int square : around) lists.Field(square);
    // The last index is inclusive: square 1 has 2, 9 and 10 and gets 0 to 2, square 2 has five
    // neighbours and gets 3 to 7.
    ranges.Record({next, next + static_cast<int>(around.size()) - 1});
    next += static_cast<int>(around.size());
  }
  lists.WriteTo(disc / "data2" / "data014");
  ranges.WriteTo(disc / "data2" / "data015");
}

}  // namespace varendal::disc
