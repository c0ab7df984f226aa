/*
 * Writes the sliding puzzle's grid as three number tables, walking the slots once in ascending
 * order so that the tables stay in step.
 */
#include "tools/disc/sliding_tables.h"

#include "tools/disc/table_writer.h"

namespace varendal::disc {

std::vector<int> SlidingNeighbours(int s) {
  const int row = (s - 1) / 4, column = (s - 1) % 4;
  std::vector<int> around;
  if (row > 0) around.push_back(s - 4);
  if (column > 0) around.push_back(s - 1);
  if (column < 3) around.push_back(s + 1);
  if (row < 3) around.push_back(s + 4);
  return around;
}

void BuildSlidingTables(const std::filesystem::path& disc) {
  TableWriter positions, lists, ranges;
  int next = 0;
  for (int s = 1; s <= 16; ++s) {
    positions.Record({SlidingSlot(s).left, SlidingSlot(s).top});
    const std::vector<int> around = SlidingNeighbours(s);
    for (int slot : around) lists.Field(slot);
    // Both ends are inclusive. Slot 1 has neighbours 2 and 5 and gets 0 to 1; slot 2 has 1, 3 and
    // 6 and gets 2 to 4.
    ranges.Record({next, next + static_cast<int>(around.size()) - 1});
    next += static_cast<int>(around.size());
  }
  positions.WriteTo(disc / "data2" / "data004");
  lists.WriteTo(disc / "data2" / "data005");
  ranges.WriteTo(disc / "data2" / "data006");
}

}  // namespace varendal::disc
