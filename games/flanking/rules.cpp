#include "games/flanking/rules.h"

#include <algorithm>

#include "games/frame/board_columns.h"

namespace varendal::games::flanking {
namespace {

// Whether the step onto `square` in direction kDirections[direction] stays on the board
// and in the next column, not across the left or right edge.
bool StepLands(int square, int direction) {
  if (!OnBoard(square)) return false;
  if (direction < 3) return !InColumn8(square);   // one column left
  if (direction >= 5) return !InColumn1(square);  // one column right
  return true;
}

}  // namespace

void Flanking::NewGame() {
  board_.fill(kEmpty);
  marks_.fill(kEmpty);
  current_ = 1;
  passes_ = 0;
  pointed_ = 0;
  runs_.fill(0);
  set_owner(28, 1);
  set_owner(37, 1);
  set_owner(29, 2);
  set_owner(36, 2);
}

int Flanking::RunLength(int square, int direction, int player) const {
  const int d = kDirections.at(static_cast<std::size_t>(direction));
  const int opponent = Other(player);
  const int first = square + d;
  if (!StepLands(first, direction) || owner(first) != opponent) return 0;
  for (int m = 2;; ++m) {
    const int q = square + m * d;
    if (!StepLands(q, direction) || owner(q) == kEmpty) return 0;
    if (owner(q) == player) return m - 1;
  }
}

Flanking::Runs Flanking::RunsFrom(int square, int player) const {
  Runs runs{};
  for (int i = 0; i < 8; ++i) runs[static_cast<std::size_t>(i)] = RunLength(square, i, player);
  return runs;
}

bool Flanking::CanPlaceAt(int square, int player) const {
  if (owner(square) != kEmpty) return false;
  const Runs runs = RunsFrom(square, player);
  return std::any_of(runs.begin(), runs.end(), [](int length) { return length > 0; });
}

bool Flanking::CanPlace(int player) const {
  for (int n = 1; n <= 64; ++n) {
    if (CanPlaceAt(n, player)) return true;
  }
  return false;
}

Flanking::Touched Flanking::Examine(int square) {
  if (owner(square) != kEmpty) {
    const Touched touched{square, ReleasePointed()};
    marks_.at(Index(square)) = kEmpty;
    return touched;
  }
  if (square == pointed_) return {};
  const int previous = pointed_;
  if (previous) marks_.at(Index(previous)) = kEmpty;
  // The last square examined is the pointed one, playable or not, so that the pointer
  // coming back from it to a playable square marks that square again.
  pointed_ = square;
  runs_ = RunsFrom(square, current_);
  const bool any = std::any_of(runs_.begin(), runs_.end(), [](int length) { return length > 0; });
  marks_.at(Index(square)) = any ? current_ : kEmpty;
  return {previous, square};
}

int Flanking::ReleasePointed() {
  const int released = pointed_;
  if (released) marks_.at(Index(released)) = kEmpty;
  pointed_ = 0;
  return released;
}

bool Flanking::Playable(int square) const { return mark(square) == current_ && CanPlaceAt(square, current_); }

Flanking::Touched Flanking::TakeMarks(int square) {
  const Touched touched{ReleasePointed(), square};
  marks_.at(Index(square)) = kEmpty;
  return touched;
}

Flanking::Placement Flanking::Place(int square) {
  Placement placement;
  if (!CanPlaceAt(square, current_)) return placement;
  // The runs are taken from the board as it is now, whatever square was examined last.
  const Runs runs = RunsFrom(square, current_);
  marks_.at(Index(square)) = kEmpty;  // an occupied square is never playable
  if (pointed_ == square) pointed_ = 0;
  placement.square = square;
  placement.player = current_;
  set_owner(square, current_);
  for (std::size_t i = 0; i < 8; ++i) {
    for (int m = 1; m <= runs[i]; ++m) {
      const int turned = square + m * kDirections[i];
      set_owner(turned, current_);
      placement.flipped.push_back(turned);
    }
  }
  current_ = Other(current_);
  passes_ = 0;
  return placement;
}

Flanking::Evaluation Flanking::Evaluate() {
  ++passes_;
  Evaluation e;
  for (int n = 1; n <= 64; ++n) {
    if (owner(n) == 1) ++e.red;
    if (owner(n) == 2) ++e.yellow;
  }
  const bool decided = e.red + e.yellow == 64 || e.red == 0 || e.yellow == 0;
  if (!decided && CanPlace(current_)) return e;
  if (!decided && passes_ == 1) {
    e.outcome = Outcome::kPass;
    e.message = current_ == 1 ? 3 : 4;
    return e;
  }
  e.outcome = Outcome::kEnd;
  e.message = e.red > e.yellow ? 5 : e.yellow > e.red ? 6 : 18;
  return e;
}

}  // namespace varendal::games::flanking
