/*
 * Plays the peg board by arithmetic on square numbers 1 to 64, eight to a row. A rule selects four
 * offsets; PickUp remembers a square, and Drop tests each landing square of that rule against the
 * board and the mouse point, moves the piece and looks for a further jump. NewRound resets the
 * board, drag and clock together, and Tick advances the clock until Drop finds no jump left.
 */
#include "games/peg_solitaire/rules.h"

#include "games/frame/board_columns.h"

namespace varendal::games::peg_solitaire {
namespace {

constexpr std::array<Direction, 4> kDiagonal = {{
    {+18, Columns::k12},  // down and right
    {-18, Columns::k78},  // up and left
    {+14, Columns::k78},  // down and left
    {-14, Columns::k12},  // up and right
}};
// The barred columns catch steps that run on into the next row: from 8 at the right edge, +2 gives
// 10, which is column 2 of the row below. A step of 16 keeps its column, so OnBoard is enough for
// it.
constexpr std::array<Direction, 4> kStraight = {{
    {+16, Columns::kNone},  // down: only the board's ends bound it
    {-16, Columns::kNone},  // up
    {+2, Columns::k12},     // right
    {-2, Columns::k78},     // left
}};
// Four zero offsets: IsLegal would need one square to be open and a piece at once, so no jump
// exists before a rule is chosen.
constexpr std::array<Direction, 4> kNoDirections = {{}};

bool InBarred(int square, Columns barred) {
  switch (barred) {
    case Columns::k12:
      return InColumns12(square);
    case Columns::k78:
      return InColumns78(square);
    case Columns::kNone:
      break;
  }
  return false;
}

}  // namespace

const std::array<Direction, 4>& DirectionsOf(JumpRule rule) {
  switch (rule) {
    case JumpRule::kDiagonal:
      return kDiagonal;
    case JumpRule::kStraight:
      return kStraight;
    case JumpRule::kNone:
      break;
  }
  return kNoDirections;
}

int ClosingMessage(int pieces_left) {
  if (pieces_left <= 9) return 13;
  if (pieces_left <= 19) return 14;
  return 15;
}

bool PegGame::SelectRule(JumpRule rule) {
  if (rule == rule_) return false;
  rule_ = rule;
  NewRound();
  return true;
}

void PegGame::NewRound() {
  silent_setup_ = false;
  squares_.fill(kPiece);
  for (int n : kCentre) SetSquare(n, kOpen);
  round_running_ = true;
  dragging_ = false;
  picked_ = 0;
  elapsed_ = 0;
  clock_running_ = true;
}

bool PegGame::PickUp(int n) {
  // OnBoard must come before square(n), whose at() throws for a number outside 1 to 64.
  if (!round_running_ || !OnBoard(n) || square(n) != kPiece) return false;
  picked_ = n;
  dragging_ = true;
  return true;
}

bool PegGame::Inside(gfx::Point p, int n) const {
  const gfx::Point corner = positions_[static_cast<std::size_t>(n - 1)];
  return corner.x < p.x && p.x < corner.x + kBoardTile && corner.y < p.y && p.y < corner.y + kBoardTile;
}

// Does not check that `from` holds a piece; PickUp and HasLegalJump do that. In a new round, 10
// with offset +18 lands on open 28 over the piece on 19, so it is legal.
bool PegGame::IsLegal(int from, const Direction& direction) const {
  const int to = from + direction.offset;
  if (!OnBoard(to) || InBarred(to, direction.barred)) return false;
  return square(to) == kOpen && square(from + direction.offset / 2) == kPiece;
}

PegGame::DropResult PegGame::Drop(gfx::Point point) {
  DropResult result;
  if (!round_running_ || !dragging_) return result;
  // Cleared before the jump is judged, so a refused drop ends the drag too.
  dragging_ = false;
  const int from = picked_;
  for (const Direction& direction : DirectionsOf(rule_)) {
    // IsLegal goes first because Inside indexes the positions with the landing square, which must
    // be on the board.
    if (IsLegal(from, direction) && Inside(point, from + direction.offset)) {
      result.jump = Jump{from, from + direction.offset / 2, from + direction.offset};
    }
  }
  if (!result.jump) return result;
  SetSquare(result.jump->over, kOpen);
  SetSquare(result.jump->from, kOpen);
  SetSquare(result.jump->to, kPiece);
  if (!HasLegalJump()) {
    result.ended = true;
    result.message = ClosingMessage(PiecesLeft());
    // Only the clock stops here; round_running_ stays true until CloseRound.
    clock_running_ = false;
  }
  return result;
}

bool PegGame::HasLegalJump() const {
  for (int n = 1; n <= 64; ++n) {
    if (square(n) != kPiece) continue;
    for (const Direction& direction : DirectionsOf(rule_)) {
      if (IsLegal(n, direction)) return true;
    }
  }
  return false;
}

int PegGame::PiecesLeft() const {
  int left = 0;
  for (int state : squares_) left += state == kPiece;
  return left;
}

bool PegGame::Tick() {
  if (!clock_running_) return false;
  ++elapsed_;
  // Neither part is padded: 65 seconds give "1:" and "5". The texts are made before the reset at
  // 3600.
  minutes_text_ = std::to_string(elapsed_ / 60);
  minutes_text_ += ':';
  seconds_text_ = std::to_string(elapsed_ % 60);
  if (elapsed_ / 60 == 60) elapsed_ = 0;
  return true;
}

}  // namespace varendal::games::peg_solitaire
