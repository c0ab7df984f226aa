/*
 * Holds the puzzle's rules, its clock and the frame counter of the button's animation, all without
 * a screen. The tables of slot positions and neighbours are read and checked first, and a bad one
 * throws ContentError before a SlideGame can be built from it. SlideGame then keeps one slot
 * number for each tile, and a slide swaps a tile's slot with the blank's. A round runs from
 * NewRound or Arrange until Slide finds every tile home.
 */
#include "games/sliding_puzzle/rules.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/sys/content_error.h"

namespace varendal::games::sliding_puzzle {
namespace {

constexpr int kRecord = 16;  // two 8-character fields

// Both tables of pairs hold one record a slot.
void RequireSlots(const content::NumberTable& table, const char* what) {
  // Records beyond the sixteenth are accepted but not read.
  const int records = table.RecordCount(kRecord);
  if (records >= kTiles) return;
  std::string cause = "holds ";
  cause += std::to_string(records);
  cause += " of the 16 ";
  cause += what;
  cause += " the sliding puzzle needs";
  throw sys::ContentError(table.name(), cause);
}

std::string SlotCause(int slot) {
  std::string cause = "the neighbour list of slot ";
  cause += std::to_string(slot);
  return cause;
}

}  // namespace

SlotPositions ReadSlotPositions(const content::NumberTable& positions) {
  RequireSlots(positions, "slot positions");
  SlotPositions read{};
  for (int s = 1; s <= kTiles; ++s) {
    read[static_cast<std::size_t>(s - 1)] = {positions.RecordField(kRecord, s, 1), positions.RecordField(kRecord, s, 2)};
  }
  return read;
}

SlotNeighbours ReadSlotNeighbours(const content::NumberTable& ranges, const content::NumberTable& lists) {
  RequireSlots(ranges, "neighbour ranges");
  // The same 8-character width as in the pairs, but here each field stands alone as one neighbour.
  const int fields = lists.RecordCount(8);
  SlotNeighbours read;
  for (int s = 1; s <= kTiles; ++s) {
    const int first = ranges.RecordField(kRecord, s, 1);
    const int last = ranges.RecordField(kRecord, s, 2);
    // Both ends belong to the range, so 5 to 5 is a list of one neighbour. An empty list cannot be
    // written and counts as an error.
    if (first < 0 || last < first) {
      std::string cause = SlotCause(s);
      cause += " runs from field ";
      cause += std::to_string(first);
      cause += " to field ";
      cause += std::to_string(last);
      throw sys::ContentError(ranges.name(), cause);
    }
    // Fields count from 0: of 48 fields the last is 47, so a range ending at 48 is refused.
    if (last >= fields) {
      std::string cause = SlotCause(s);
      cause += " ends at field ";
      cause += std::to_string(last);
      cause += ", past the ";
      cause += std::to_string(fields);
      cause += " fields of the lists";
      throw sys::ContentError(lists.name(), cause);
    }
    auto& list = read[static_cast<std::size_t>(s - 1)];
    for (int k = first; k <= last; ++k) {
      // Field k (from 0) is characters 8k + 1 to 8k + 8.
      const int slot = lists.NumberField(static_cast<std::size_t>(8 * k + 1));
      if (slot < 1 || slot > kTiles) {
        std::string cause = "field ";
        cause += std::to_string(k);
        cause += ", in ";
        cause += SlotCause(s);
        cause += ", names slot ";
        cause += std::to_string(slot);
        cause += " of a grid of 16";
        throw sys::ContentError(lists.name(), cause);
      }
      list.push_back(slot);
    }
  }
  return read;
}

PuzzleTables LoadPuzzleTables(const content::ContentStore& store) {
  PuzzleTables tables;
  tables.positions = ReadSlotPositions(store.LoadNumberTable(kSlotPositionsTable));
  tables.neighbours =
      ReadSlotNeighbours(store.LoadNumberTable(kNeighbourRangesTable), store.LoadNumberTable(kNeighbourListsTable));
  return tables;
}

SlideGame::SlideGame(PuzzleTables tables) : tables_(std::move(tables)) {
  // Until the first round every tile is home.
  std::iota(tile_slot_.begin(), tile_slot_.end(), 1);
}

gfx::Rect SlideGame::SlotRect(int slot) const {
  const gfx::Point corner = tables_.positions.at(Index(slot));
  return {corner.x, corner.y, kTileSize, kTileSize};
}

void SlideGame::NewRound(sys::RandomSource& random) {
  running_ = true;
  // Shuffle does nothing outside a round, so running_ has to be set before this call.
  Shuffle(random);
}

// Deals the slots out without putting any back, so each tile gets a different one. If the first
// two draws are both 3, tile 1 gets slot 3, the list closes up to 1, 2, 4 and so on, and tile 2
// gets slot 4.
bool SlideGame::Shuffle(sys::RandomSource& random) {
  if (!running_) return false;
  std::vector<int> free(kTiles);
  std::iota(free.begin(), free.end(), 1);
  for (int& slot : tile_slot_) {
    const int k = random.Between(1, static_cast<int>(free.size()));
    const auto at = free.begin() + (k - 1);
    slot = *at;
    free.erase(at);  // the others stay in ascending order
  }
  return true;
}

// The neighbour table alone decides what lies beside what; no row or column is worked out here.
// Whether a round is running is left to the caller.
bool SlideGame::CanSlide(int tile) const {
  if (tile == kBlank) return false;
  const std::vector<int>& around = neighbours(slot_of(tile));
  return std::find(around.begin(), around.end(), slot_of(kBlank)) != around.end();
}

SlideGame::Move SlideGame::Slide(int tile) {
  Move move;
  if (!running_) return move;
  if (CanSlide(tile)) {
    std::swap(tile_slot_[Index(tile)], tile_slot_[Index(kBlank)]);
    move.moved = true;
  }
  // Checked even when the tile could not move, so a shuffle that happens to bring every tile home
  // ends the round at the next click on a tile.
  if (Solved()) {
    move.solved = true;
    running_ = false;
  }
  return move;
}

bool SlideGame::Solved() const {
  for (int t = 1; t <= kTiles; ++t) {
    if (slot_of(t) != t) return false;
  }
  return true;
}

// The array leads from tile to slot, so the way back is a search. Index 0 is tile 1, hence the 1
// added; a slot that no tile holds would give 17.
int SlideGame::tile_in(int slot) const {
  const auto at = std::find(tile_slot_.begin(), tile_slot_.end(), slot);
  return static_cast<int>(at - tile_slot_.begin()) + 1;
}

// The slots are taken over unchecked: the caller must name each slot from 1 to 16 once, or two
// tiles would share a place.
void SlideGame::Arrange(const std::array<int, kTiles>& slots) {
  tile_slot_ = slots;
  running_ = true;
}

// Counts first and shows afterwards, so the first tick of a round reads 0 minutes 1 second. Tick
// 3600 reads 60 minutes 0 seconds, and the one after it 0 minutes 1 second again.
SlideClock::Reading SlideClock::Tick() {
  ++elapsed_;
  const Reading shown{elapsed_ / 60, elapsed_ % 60};
  // Sixty minutes show once; then the count starts again.
  if (shown.minutes == 60) elapsed_ = 0;
  return shown;
}

// Goes through the 3x3 sheet row by row. Frame 6 has remainder 0, so it is column 3, and (6 - 1) /
// 3 + 1 gives row 2: its corner is two frames across and one down. After frame 9 the counter
// returns to 0 and the next call gives frame 1.
gfx::Rect ShuffleAnimation::Next() {
  ++frame_;
  const int column = frame_ % 3 == 0 ? 3 : frame_ % 3;
  const int row = (frame_ - 1) / 3 + 1;
  if (frame_ > 8) frame_ = 0;
  return {(column - 1) * kFrameSize, (row - 1) * kFrameSize, kFrameSize, kFrameSize};
}

}  // namespace varendal::games::sliding_puzzle
