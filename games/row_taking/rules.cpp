/*
 * Keeps one round as 64 covered flags, a selected run and the player to move, with no knowledge of
 * the screen. Select only proposes a run; Take is what clears its flags and passes the turn.
 * StripOf and Slide then turn the taken run into a rectangle and its positions on the way out.
 */
#include "games/row_taking/rules.h"

#include <algorithm>

#include "games/frame/board_columns.h"

namespace varendal::games::row_taking {

void TakeGame::NewRound() {
  covered_.fill(1);
  current_ = 1;
  // A selection of the round before would otherwise be taken by the next Enter.
  selection_ = {};
}

bool TakeGame::AllTaken() const {
  return std::none_of(covered_.begin(), covered_.end(), [](unsigned char c) { return c != 0; });
}

int TakeGame::CoveredInRow(int row) const {
  int count = 0;
  // Row 3, for example, is squares 17 to 24.
  for (int square = (row - 1) * 8 + 1; square <= row * 8; ++square) count += covered(square) ? 1 : 0;
  return count;
}

TakeGame::Run TakeGame::RunFrom(int square) const {
  if (!OnBoard(square) || !covered(square)) return {};
  Run run{square, 1};
  // From square 22 of a fully covered row this adds 23 and 24 and stops at 25, which starts the
  // next row: length 3.
  for (int next = square + 1; OnBoard(next) && !InColumn1(next) && covered(next); ++next) ++run.length;
  return run;
}

std::optional<TakeGame::Reselection> TakeGame::Select(int square) {
  if (!OnBoard(square) || !covered(square)) return std::nullopt;
  // The old selection is copied before it is overwritten, so the caller can still repaint its
  // squares.
  Reselection change{selection_, RunFrom(square)};
  selection_ = change.new_run;
  return change;
}

std::optional<TakeGame::Taken> TakeGame::Take() {
  if (!selection_active()) return std::nullopt;
  Taken taken{selection_, current_};
  for (int square = selection_.start; square <= selection_.last(); ++square) {
    covered_.at(static_cast<std::size_t>(square - 1)) = 0;
  }
  selection_ = {};
  taken.all_taken = AllTaken();
  if (taken.all_taken) {
    taken.message = taken.taker == 1 ? 23 : 24;
  } else {
    current_ = current_ == 1 ? 2 : 1;
  }
  return taken;
}

gfx::Rect StripOf(const TakeGame::Run& run, const BoardPositions& positions) {
  if (run.empty()) return {};
  const gfx::Point first = positions.at(static_cast<std::size_t>(run.start - 1));
  const gfx::Point last = positions.at(static_cast<std::size_t>(run.last() - 1));
  // A disc made by hand may put a row's squares out of order: the strip still covers the first.
  return {first.x, first.y, std::max(last.x + kBoardTile - first.x, kBoardTile), kBoardTile};
}

// In a panel 505 wide, a strip starting at 100 takes 405 / 20 + 1 = 21 steps and ends at 520;
// further calls return 520 again.
int Slide::Step() {
  if (!finished()) {
    ++done_;
    left_ += kStep;
  }
  return left_;
}

}  // namespace varendal::games::row_taking
