/*
 * Keeps the owners of an 8x8 board, its squares numbered 1 to 64 row by row, and plays moves on
 * it. Drop finds the target square, copies or moves the piece, passes the turn and lets
 * ConvertNeighbours turn the opponent's pieces. It relies on the caller having checked the lifted
 * square with CanLift. The caller also runs Evaluate afterwards, which clears running_ at the end
 * of a game and so makes CanLift refuse further pieces.
 */
#include "games/clone_and_jump/rules.h"

#include <cstdlib>

#include "games/frame/board_columns.h"

namespace varendal::games::clone_and_jump {

void CloneAndJump::NewGame() {
  board_.fill(kEmpty);
  current_ = 1;
  running_ = true;
  set_owner(1, 1);
  set_owner(64, 1);
  set_owner(8, 2);
  set_owner(57, 2);
}

bool CloneAndJump::IsOneStep(int distance) {
  return distance == 1 || distance == 7 || distance == 8 || distance == 9;
}

// One row and two columns apart gives 6 or 10, two rows and one column 15 or 17, two rows and two
// columns 14 or 18.
bool CloneAndJump::IsTwoStep(int distance) {
  switch (distance) {
    case 2: case 6: case 10: case 14: case 15: case 16: case 17: case 18:
      return true;
    default:
      return false;
  }
}

// Distance alone cannot see the board's edge: squares 8 and 9 differ by 1 but lie at opposite ends
// of two rows.
bool CloneAndJump::Wraps(int from, int to) const {
  return (InColumns12(from) && InColumns78(to)) || (InColumns78(from) && InColumns12(to));
}

CloneAndJump::Move CloneAndJump::Drop(int from, gfx::Point point) {
  Move move;
  move.from = from;
  for (int t = 1; t <= 64; ++t) {
    const gfx::Point corner = positions_[static_cast<std::size_t>(t - 1)];
    const bool inside = corner.x < point.x && point.x < corner.x + kBoardTile && corner.y < point.y &&
                        point.y < corner.y + kBoardTile;
    // The starting square still has its owner here, so putting a piece back where it was is no
    // move.
    if (!inside || owner(t) != kEmpty || Wraps(from, t)) continue;
    const int distance = std::abs(from - t);
    if (IsOneStep(distance)) {
      move.kind = MoveKind::kClone;
    } else if (IsTwoStep(distance)) {
      move.kind = MoveKind::kJump;
    } else {
      continue;
    }
    move.to = t;
    break;
  }
  if (move.kind == MoveKind::kNone) return move;

  const int mover = current_;
  set_owner(move.to, mover);
  if (move.kind == MoveKind::kJump) set_owner(from, kEmpty);
  // The turn must change before ConvertNeighbours, which derives the mover from current_.
  current_ = mover == 1 ? 2 : 1;
  move.converted = ConvertNeighbours(move.to);
  return move;
}

std::vector<int> CloneAndJump::ConvertNeighbours(int landing) {
  // The mover is the player who has just handed over the turn.
  const int mover = current_ == 1 ? 2 : 1;
  const int other = current_;
  static constexpr int kOffsets[8] = {-9, -1, +7, -8, +8, -7, +1, +9};
  std::vector<int> converted;
  for (int i = 0; i < 8; ++i) {
    const int u = landing + kOffsets[i];
    if (!OnBoard(u)) continue;
    if (i < 3 && InColumn8(u)) continue;  // one column left of column 1 would wrap
    if (i >= 5 && InColumn1(u)) continue;
    if (owner(u) == other) {
      set_owner(u, mover);
      converted.push_back(u);
    }
  }
  return converted;
}

bool CloneAndJump::TargetUsable(int q, int offset) const {
  // OnBoard comes first because owner throws on a square outside 1 to 64.
  if (!OnBoard(q) || owner(q) != kEmpty) return false;
  switch (offset) {
    case -18: case -10: case -2: case 6: case 14:  // two columns left
      // Offset 6 from square 3 gives 9, in column 1, and passes; from square 1 it gives 7, in the
      // same row, and is refused.
      return !InColumns78(q);
    case -17: case -9: case -1: case 7: case 15:  // one column left
      return !InColumn8(q);
    case -15: case -7: case 1: case 9: case 17:  // one column right
      return !InColumn1(q);
    case -14: case -6: case 2: case 10: case 18:  // two columns right
      return !InColumns12(q);
    default:  // straight up or down
      return true;
  }
}

bool CloneAndJump::CurrentPlayerCanMove() const {
  static constexpr int kOffsets[24] = {-18, -17, -16, -15, -14, -6, +2, +10, +18, +17, +16, +15,
                                       +14, +6,  -2,  -10, -9,  -8, -7, +1,  +9,  +8,  +7,  -1};
  for (int n = 1; n <= 64; ++n) {
    if (owner(n) != current_) continue;
    for (int offset : kOffsets) {
      if (TargetUsable(n + offset, offset)) return true;
    }
  }
  return false;
}

CloneAndJump::Evaluation CloneAndJump::Evaluate() {
  Evaluation e;
  for (int n = 1; n <= 64; ++n) {
    if (owner(n) == 1) ++e.red;
    if (owner(n) == 2) ++e.yellow;
  }
  const bool decided = e.red + e.yellow == 64 || e.red == 0 || e.yellow == 0;
  e.no_move = !decided && !CurrentPlayerCanMove();
  e.ended = decided || e.no_move;
  if (e.ended) {
    // 40 to 24 gives 5, 24 to 40 gives 6 and a 32 to 32 tie gives 18.
    e.message = e.red > e.yellow ? 5 : e.yellow > e.red ? 6 : 18;
    running_ = false;
  }
  return e;
}

}  // namespace varendal::games::clone_and_jump
