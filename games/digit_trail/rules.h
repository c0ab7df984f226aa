#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/digit_trail/digit_layouts.h"
#include "platform/sys/random_source.h"

namespace varendal::games::digit_trail {

// What a cell shows: its digit, the marker, or (eaten) its piece of the hidden picture.
enum class CellState : std::uint8_t { kDigit = 0, kMarker = 1, kEaten = 2 };

// The eight directions as cell offsets, in the order the end test tries them: up-left, up,
// up-right, right, down-right, down, down-left, left.
inline constexpr std::array<int, 8> kDirections = {-21, -20, -19, +1, +21, +20, +19, -1};

// The arrow keys move straight only; a diagonal needs the mouse.
enum class Arrow { kUp, kDown, kLeft, kRight };

inline constexpr int kMoveEffect = 94;     // a move made
inline constexpr int kNoMoveEffect = 95;   // no move is left: the game is over
inline constexpr int kRefusedEffect = 96;  // a move refused

// The closing message by the score: 15 up to 99, 14 from 100 to 149, 13 from 150.
int ClosingMessage(int score);

// The digit trail without its screen: a marker on a 20x20 grid of digits 1 to 7. A move
// goes from the marker towards one of its eight neighbours by as many cells as that
// neighbour's digit; the cells the marker leaves are eaten and score one each. A move must
// stay on the grid (never wrapping round an edge) and cross no eaten cell; the game is over
// when none is left. Copies are cheap: the layouts are shared.
class DigitTrail {
 public:
  struct MoveResult {
    bool moved = false;     // kMoveEffect; otherwise kRefusedEffect
    bool evaluate = false;  // the end test follows: after a move, and after a run refused
                            // because it would leave the grid
    std::vector<int> eaten; // the cells eaten, the marker's old cell first
  };
  struct Evaluation {
    bool ended = false;  // no move is left (kNoMoveEffect)
    int message = 0;     // the closing message when ended
  };

  explicit DigitTrail(std::shared_ptr<const DigitLayouts> layouts);

  int layout_count() const { return static_cast<int>(layouts_->size()); }

  // New game: a layout L drawn from 0 to 44 and the marker's cell from 1 to 400, in that
  // order; every other cell shows its digit, the score is 0 and the game runs.
  void NewGame(sys::RandomSource& random);
  void NewGame(int layout, int marker);

  int layout() const { return layout_; }
  int digit(int cell) const { return digits_.at(Index(cell)); }
  CellState state(int cell) const { return states_.at(Index(cell)); }
  int marker() const { return marker_; }
  int score() const { return score_; }
  // Set by the first new game and never cleared: the arrow keys act while it is set, also
  // after the end.
  bool running() const { return running_; }

  // The direction (an offset of kDirections) in which `cell` lies next to the marker's
  // number, or 0. Past the left or right edge this is a cell of the next or previous row,
  // which the run test then refuses.
  int DirectionTo(int cell) const;
  // The run of `length` cells from the marker in `direction` stays on the grid: it neither
  // leaves the top or bottom nor wraps round the left or right edge.
  bool StaysOnBoard(int direction, int length) const;
  // No cell of that run that lies on the grid is eaten.
  bool RunClear(int direction, int length) const;

  // Move(cell): a move towards `cell`, a neighbour of the marker showing its digit, by that
  // digit. Refused, nothing changed, when the cell is not such a neighbour, the run is not
  // clear or it would leave the grid (and then the end test follows).
  MoveResult Move(int cell);
  // Evaluate: whether any direction still has a move; without one the game is over (but
  // not locked: later clicks are still judged, and refused).
  Evaluation Evaluate() const;
  // PointerTest(cell): whether Move(cell) would be a move.
  bool PointerTest(int cell) const;

  // The cell an arrow key runs Move on, or 0 when the key does nothing (no cell beyond the
  // first or the last). Left from column 1 and Right from column 20 give a cell of the
  // neighbouring row, which Move refuses.
  int ArrowTarget(Arrow arrow) const;

 private:
  static std::size_t Index(int cell) { return static_cast<std::size_t>(cell - 1); }
  static bool OnGrid(int cell) { return cell >= 1 && cell <= kCells; }

  std::shared_ptr<const DigitLayouts> layouts_;
  DigitLayout digits_{};
  std::array<CellState, kCells> states_{};
  int layout_ = 0;
  int marker_ = 0;
  int score_ = 0;
  bool running_ = false;
};

}  // namespace varendal::games::digit_trail
