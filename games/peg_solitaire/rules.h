#pragma once

#include <array>
#include <optional>
#include <string>

#include "games/frame/board_positions.h"

namespace varendal::games::peg_solitaire {

// The two ways a piece may jump: over a diagonal neighbour (rule 1) or over a neighbour in
// its row or column (rule 2). kNone before the first choice.
enum class JumpRule { kNone = 0, kDiagonal = 1, kStraight = 2 };

// What a square holds.
inline constexpr int kPiece = 0;
inline constexpr int kOpen = 1;

// The squares a round opens, in the order it opens them.
inline constexpr std::array<int, 4> kCentre = {28, 29, 36, 37};

// One way of jumping: the landing square lies `offset` from the moving piece, the jumped
// square half way. A landing square in the columns `barred` would have wrapped round the
// left or right edge of the board.
enum class Columns { kNone, k12, k78 };
struct Direction {
  int offset;
  Columns barred;
};
// The four directions of a rule, in the order they are tried.
const std::array<Direction, 4>& DirectionsOf(JumpRule rule);

// The closing message by the pieces left: 13 for up to 9, 14 for 10 to 19, 15 for 20 or more.
int ClosingMessage(int pieces_left);

struct Jump {
  int from = 0;
  int over = 0;
  int to = 0;
};

// Peg solitaire on the 8x8 board without its screen: 60 pieces round the four open centre
// squares; a piece jumps over a neighbour into an open square and the jumped piece goes.
// The round ends when no piece can jump; a clock counts its seconds meanwhile.
class PegGame {
 public:
  struct DropResult {
    std::optional<Jump> jump;  // empty: refused, the board is as it was
    bool ended = false;        // no jump is left: the clock has stopped
    int message = 0;           // the closing message when ended
  };

  explicit PegGame(const BoardPositions& positions) : positions_(positions) {}

  JumpRule rule() const { return rule_; }
  // The rule and a new round; false, and nothing done, when it is the rule already.
  bool SelectRule(JumpRule rule);
  // Every square a piece but the centre's, nothing in the hand, the clock at 0 and
  // running. The first round ends the silent set-up.
  void NewRound();

  // True from creation until the first round has been set up: the screen's set-up then
  // plays no effect.
  bool silent_setup() const { return silent_setup_; }

  int square(int n) const { return squares_.at(static_cast<std::size_t>(n - 1)); }
  // Sets up a position of a running round square by square.
  void SetSquare(int n, int state) { squares_.at(static_cast<std::size_t>(n - 1)) = state; }
  // True from a round's set-up until its closing message has been closed.
  bool running() const { return round_running_; }
  bool dragging() const { return dragging_; }
  int picked_square() const { return picked_; }

  // Takes the piece on `square` into the hand: only while a round runs and only a piece.
  bool PickUp(int square);
  // Ends the drag at `point` (board panel coordinates): the jump of the rule from the
  // picked square whose landing tile holds the point strictly inside, if it is legal.
  DropResult Drop(gfx::Point point);
  // After the closing message: the board ignores the mouse until a new round.
  void CloseRound() { round_running_ = false; }

  bool IsLegal(int from, const Direction& direction) const;
  // Whether some piece still has a legal jump (squares in order, the rule's directions in
  // order; the search stops at the first).
  bool HasLegalJump() const;
  int PiecesLeft() const;

  // A second of the round: true when the clock runs and has moved on. After "60:" and "0"
  // the clock starts again from nought.
  bool Tick();
  bool clock_running() const { return clock_running_; }
  int elapsed_seconds() const { return elapsed_; }
  // What the clock labels show after a tick: minutes followed by ":", and seconds.
  const std::string& minutes_text() const { return minutes_text_; }
  const std::string& seconds_text() const { return seconds_text_; }

 private:
  bool Inside(gfx::Point point, int square) const;

  BoardPositions positions_;
  std::array<int, 64> squares_{};
  JumpRule rule_ = JumpRule::kNone;
  bool silent_setup_ = true;
  bool round_running_ = false;
  bool dragging_ = false;
  int picked_ = 0;
  bool clock_running_ = false;
  int elapsed_ = 0;
  std::string minutes_text_;
  std::string seconds_text_;
};

}  // namespace varendal::games::peg_solitaire
