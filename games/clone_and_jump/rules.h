#pragma once

#include <array>
#include <vector>

#include "games/frame/board_positions.h"

namespace varendal::games::clone_and_jump {

// The clone-and-jump duel without its screen: two players drag pieces on the 8x8 board. A
// piece moved one step leaves a copy behind, one moved two steps jumps; the opponent's
// pieces around the landing square change sides. The side with more pieces wins when the
// board is full, a side has no pieces, or the player to move cannot move.
class CloneAndJump {
 public:
  static constexpr int kEmpty = 0;

  enum class MoveKind { kNone, kClone, kJump };
  struct Move {
    MoveKind kind = MoveKind::kNone;
    int from = 0;
    int to = 0;                  // 0 when no square qualified
    std::vector<int> converted;  // in the order they were turned
  };
  struct Evaluation {
    int red = 0;     // squares of player 1
    int yellow = 0;  // squares of player 2
    bool ended = false;
    bool no_move = false;  // ended because the player to move cannot move
    int message = 0;       // 5, 6 or 18 when ended
  };

  explicit CloneAndJump(const BoardPositions& positions) : positions_(positions) {}

  // Empty board, start pieces 1 and 64 for player 1 and 8 and 57 for player 2; player 1 to
  // move; running.
  void NewGame();

  int owner(int square) const { return board_.at(static_cast<std::size_t>(square - 1)); }
  void set_owner(int square, int player) { board_.at(static_cast<std::size_t>(square - 1)) = player; }
  int current_player() const { return current_; }
  bool running() const { return running_; }
  const BoardPositions& positions() const { return positions_; }

  // Whether the current player may lift the piece on `square`.
  bool CanLift(int square) const { return running_ && owner(square) == current_; }

  // Drops the piece lifted from `from` at `point` (board panel coordinates): the first
  // square whose tile holds the point strictly inside, is empty, is not across the left or
  // right edge and lies one or two steps away. A move hands the turn over and converts the
  // neighbours; without one nothing changes.
  Move Drop(int from, gfx::Point point);

  // Counts both sides and ends the game when the board is full, a side is gone or the
  // player to move has no move.
  Evaluation Evaluate();

  // Whether the current player has any move (the search order of the end test).
  bool CurrentPlayerCanMove() const;

  // Distances |from - to| of the two kinds of move.
  static bool IsOneStep(int distance);
  static bool IsTwoStep(int distance);

 private:
  bool Wraps(int from, int to) const;
  bool TargetUsable(int square, int offset) const;
  std::vector<int> ConvertNeighbours(int landing);

  BoardPositions positions_;
  std::array<int, 64> board_{};
  int current_ = 1;
  bool running_ = false;
};

}  // namespace varendal::games::clone_and_jump
