#pragma once

#include <array>
#include <optional>

#include "games/frame/board_positions.h"
#include "platform/gfx/rect.h"

namespace varendal::games::row_taking {

// The row-taking game without its screen: two players take turns on the 8x8 board, all of
// whose squares start covered. A click on a covered square selects it and every covered
// square to its right in the same row, up to the first taken square or the row's end; the
// Enter key takes the selection, and the turn passes. Since a take always reaches the end
// of the covered run, each row keeps its covered squares as one run from its left end. The
// player who takes the last covered square wins.
class TakeGame {
 public:
  static constexpr int kSelectEffect = 67;
  static constexpr int kTakeEffect = 68;

  // Squares `start` to `start` + `length` - 1, all in one row; empty when length is 0.
  struct Run {
    int start = 0;
    int length = 0;
    bool empty() const { return length == 0; }
    int last() const { return start + length - 1; }
    bool contains(int square) const { return !empty() && square >= start && square <= last(); }
    friend bool operator==(const Run&, const Run&) = default;
  };
  // A selection that replaced another: the squares to cover again, then those to light.
  struct Reselection {
    Run old_run;
    Run new_run;
  };
  // What a take did: the squares taken, who took them, and whether they were the last.
  struct Taken {
    Run run;
    int taker = 1;
    bool all_taken = false;
    int message = 0;  // 23 when player 1 took the last square, 24 when player 2 did; else 0
  };

  // Every square covered, player 1 to move, nothing selected.
  void NewRound();

  bool covered(int square) const { return covered_.at(static_cast<std::size_t>(square - 1)) != 0; }
  int current_player() const { return current_; }
  bool selection_active() const { return !selection_.empty(); }
  const Run& selection() const { return selection_; }
  bool AllTaken() const;
  // A round is played while a covered square is left.
  bool running() const { return !AllTaken(); }
  // How many squares of row `row` (1 to 8) are covered: always the run from its left end.
  int CoveredInRow(int row) const;

  // Nothing for a taken square; otherwise the run from `square` replaces the selection.
  std::optional<Reselection> Select(int square);
  // With a selection: its squares taken, the selection cleared and the turn passed (after
  // the last square the taker stays to move, so the end shows who took it). Without one,
  // nothing.
  std::optional<Taken> Take();

  // The covered run that starts at `square`: it, and each next square while that is
  // covered and in the same row.
  Run RunFrom(int square) const;

 private:
  std::array<unsigned char, 64> covered_{};
  int current_ = 1;
  Run selection_;
};

// Where the strip that carries a take away lies in the board panel: from the left of the
// run's first tile to the right of its last, as high as a tile.
gfx::Rect StripOf(const TakeGame::Run& run, const BoardPositions& positions);

// The strip's slide off the board to the right, 20 pixels a step. The number of steps is
// (panel width - the strip's left) div 20 + 1, counted once at the start, so the strip's
// left ends past the panel's right edge.
class Slide {
 public:
  static constexpr int kStep = 20;

  Slide(int left, int panel_width) : left_(left), steps_((panel_width - left) / kStep + 1) {}

  int left() const { return left_; }
  int steps() const { return steps_; }
  int done() const { return done_; }
  bool finished() const { return done_ >= steps_; }
  // The next step: the strip's new left.
  int Step();

 private:
  int left_;
  int steps_;
  int done_ = 0;
};

}  // namespace varendal::games::row_taking
