/*
 * Keeps the board, the turn and the falling piece for both drop games, without drawing or timing.
 * In each turn DropInColumn fixes the landing square, StepFall is called until it reports the
 * arrival, and Evaluate then ends the round or passes the turn. From the drop until Evaluate
 * passes the turn, busy_ refuses further drops.
 */
#include "games/drop_line/rules.h"

namespace varendal::games::drop_line {

void DropGame::NewRound() {
  squares_.fill(kOpen);
  current_ = 1;
  running_ = true;
  busy_ = false;
  fall_first_ = fall_target_ = fall_pos_ = fall_prev_ = 0;
}

DropGame::Drop DropGame::DropInColumn(int column) {
  Drop drop;
  if (!running_ || busy_ || column < 1 || column > 8) return drop;
  const int first = TopOf(column);
  // The search climbs from the bottom: in column 3 (squares 17 to 24) with 24 and 23 taken, target
  // ends at 22.
  int target = first + 7;
  while (target >= first && owner(target) != kOpen) --target;
  if (target < first) {
    drop.result = DropResult::kFull;
    return drop;
  }
  busy_ = true;
  fall_first_ = first;
  fall_target_ = target;
  fall_pos_ = first;
  fall_prev_ = 0;
  // The square is owned before the fall is shown, so a click during the fall finds the board
  // already up to date.
  set_owner(target, current_);
  drop.result = DropResult::kFalls;
  drop.target = target;
  drop.player = current_;
  return drop;
}

DropGame::FallStep DropGame::StepFall() {
  FallStep step;
  if (!falling()) return step;
  step.shown = fall_pos_;
  step.left = fall_prev_;
  fall_prev_ = fall_pos_;
  // A fall from 17 to 19 shows 17, 18 and 19 and leaves 0, 17 and 18. Then fall_pos_ is 0 and
  // falling() is false, but busy_ holds until Evaluate.
  if (fall_pos_ == fall_target_) {
    step.arrived = true;
    fall_pos_ = 0;
  } else {
    ++fall_pos_;
  }
  return step;
}

DropGame::Evaluation DropGame::Evaluate() {
  Evaluation e;
  e.player = current_;
  if (auto line = FindLine(current_)) {
    e.outcome = Outcome::kWin;
    e.line = std::move(*line);
    e.ending = variant_.win;
    running_ = false;
  } else if (BoardFull()) {
    e.outcome = Outcome::kDraw;
    e.ending = variant_.draw;
  } else {
    current_ = NextPlayer(current_);
    busy_ = false;
    return e;
  }
  // The round is over: the board stays busy and nobody is to drop until the next round.
  e.message = e.player == 1 ? e.ending.message_player1 : e.ending.message_player2;
  current_ = kNobody;
  return e;
}

bool DropGame::LineFrom(int square, int step, int player) const {
  for (int i = 0; i < line_length(); ++i) {
    if (owner(square + i * step) != player) return false;
  }
  return true;
}

std::optional<std::vector<int>> DropGame::FindLine(int player) const {
  // A line of four may start in column or row 5 at the latest, covering 5 to 8; a line of three in
  // 6.
  const int last_start = 9 - line_length();  // the last column or row a line may start in
  for (int s = 1; s <= 64; ++s) {
    if (owner(s) != player) continue;
    const int c = ColumnOf(s);
    const int r = RowOf(s);
    const bool across = c <= last_start;
    const bool down = r <= last_start;
    const bool up = r >= line_length();
    // Across, diagonally down, down, diagonally up.
    const std::pair<bool, int> directions[] = {{across, 8}, {across && down, 9}, {down, 1}, {across && up, 7}};
    // The fit test keeps a line from wrapping: 6, 7, 8 and 9 follow each other, but 9 is the top
    // of column 2.
    for (const auto& [fits, step] : directions) {
      if (!fits || !LineFrom(s, step, player)) continue;
      std::vector<int> line;
      for (int i = 0; i < line_length(); ++i) line.push_back(s + i * step);
      return line;
    }
  }
  return std::nullopt;
}

bool DropGame::BoardFull() const {
  for (int owner : squares_) {
    if (owner == kOpen) return false;
  }
  return true;
}

}  // namespace varendal::games::drop_line
