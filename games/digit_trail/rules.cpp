/*
 * Holds the rules of the trail: a marker, the digits of one layout and the state of each cell. A
 * move is judged by finding the direction of the chosen cell, taking its digit as the run length
 * and testing the run for eaten cells and for the edges; state changes only after both tests pass.
 * The end test and the pointer test use the same two run tests, so a change to either affects all
 * three.
 */
#include "games/digit_trail/rules.h"

#include <stdexcept>
#include <utility>

namespace varendal::games::digit_trail {
namespace {

// Offsets of 19 to 21 change the row and 1 stays in it. A diagonal passes two of these four tests:
// -21 goes both up and left.
bool GoesUp(int direction) { return direction <= -19; }
bool GoesDown(int direction) { return direction >= 19; }
bool GoesLeft(int direction) { return direction == -21 || direction == +19 || direction == -1; }
bool GoesRight(int direction) { return direction == -19 || direction == +21 || direction == +1; }

}  // namespace

int ClosingMessage(int score) {
  if (score <= 99) return 15;
  if (score <= 149) return 14;
  return 13;
}

DigitTrail::DigitTrail(std::shared_ptr<const DigitLayouts> layouts) : layouts_(std::move(layouts)) {
  if (!layouts_ || layouts_->empty()) throw std::invalid_argument("the digit trail needs at least one layout");
}

void DigitTrail::NewGame(sys::RandomSource& random) {
  const int layout = random.Between(0, layout_count() - 1);
  const int marker = random.Between(1, kCells);
  NewGame(layout, marker);
}

void DigitTrail::NewGame(int layout, int marker) {
  // Checked before anything changes, so a refused call leaves the current game as it was.
  if (layout < 0 || layout >= layout_count() || !OnGrid(marker)) throw std::out_of_range("no such layout or cell");
  layout_ = layout;
  digits_ = (*layouts_)[static_cast<std::size_t>(layout)];
  states_.fill(CellState::kDigit);
  marker_ = marker;
  states_[Index(marker)] = CellState::kMarker;
  score_ = 0;
  running_ = true;
}

int DigitTrail::DirectionTo(int cell) const {
  for (int direction : kDirections) {
    if (cell == marker_ + direction) return direction;
  }
  return 0;
}

bool DigitTrail::StaysOnBoard(int direction, int length) const {
  const int end = marker_ + length * direction;
  if (GoesUp(direction) && end < 1) return false;
  if (GoesDown(direction) && end > kCells) return false;
  // A run to the left wraps when one of its cells falls in column 20 (or is cell 0), which
  // happens exactly when it is at least as long as the marker's column; to the right when
  // one falls in column 1 (or is cell 401), exactly when it reaches past column 20.
  const int column = (marker_ - 1) % kSide + 1;
  // Marker 43 is in column 3: a run of 2 to the left ends at 41 and stays, a run of 3 would end at
  // 40, column 20 of the row above.
  if (GoesLeft(direction) && length >= column) return false;
  if (GoesRight(direction) && column + length > kSide) return false;
  return true;
}

bool DigitTrail::RunClear(int direction, int length) const {
  // The count starts at 1 because the marker's own cell is no obstacle. Cells off the grid are
  // skipped, so a clear run may still leave it.
  for (int i = 1; i <= length; ++i) {
    const int cell = marker_ + i * direction;
    if (OnGrid(cell) && state(cell) == CellState::kEaten) return false;
  }
  return true;
}

DigitTrail::MoveResult DigitTrail::Move(int cell) {
  MoveResult result;
  if (!running_ || !OnGrid(cell) || state(cell) != CellState::kDigit) return result;
  const int direction = DirectionTo(cell);
  if (direction == 0) return result;
  const int length = digit(cell);
  // This test must come first: a run that meets an eaten cell is refused without an end test, even
  // if it would also leave the grid.
  if (!RunClear(direction, length)) return result;
  result.evaluate = true;
  if (!StaysOnBoard(direction, length)) return result;

  result.moved = true;
  // From marker 45 to the right by 3, cells 45, 46 and 47 are eaten, the marker lands on 48 and
  // the score grows by 3.
  for (int i = 0; i < length; ++i) {
    const int left = marker_ + i * direction;
    states_[Index(left)] = CellState::kEaten;
    result.eaten.push_back(left);
  }
  marker_ += length * direction;
  states_[Index(marker_)] = CellState::kMarker;
  score_ += length;
  return result;
}

DigitTrail::Evaluation DigitTrail::Evaluate() const {
  if (!running_) return {};
  for (int direction : kDirections) {
    const int cell = marker_ + direction;
    if (!OnGrid(cell)) continue;
    // Eaten cells keep their digits, so this neighbour may be eaten; RunClear then refuses the run
    // at its first cell.
    const int length = digit(cell);
    if (StaysOnBoard(direction, length) && RunClear(direction, length)) return {};
  }
  return {true, ClosingMessage(score_)};
}

bool DigitTrail::PointerTest(int cell) const {
  if (!running_ || !OnGrid(cell) || state(cell) != CellState::kDigit) return false;
  const int direction = DirectionTo(cell);
  if (direction == 0) return false;
  const int length = digit(cell);
  return RunClear(direction, length) && StaysOnBoard(direction, length);
}

int DigitTrail::ArrowTarget(Arrow arrow) const {
  if (!running_) return 0;
  int cell = marker_;
  switch (arrow) {
    case Arrow::kUp: cell -= kSide; break;
    case Arrow::kDown: cell += kSide; break;
    case Arrow::kLeft: cell -= 1; break;
    case Arrow::kRight: cell += 1; break;
  }
  // Cells count from 1, so 0 can mean none: Up from 5 gives -15 and thus 0.
  return OnGrid(cell) ? cell : 0;
}

}  // namespace varendal::games::digit_trail
