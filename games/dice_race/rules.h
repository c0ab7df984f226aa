#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/board_tables.h"
#include "platform/sys/random_source.h"

namespace varendal::games::dice_race {

// The sounds and messages of the race.
inline constexpr int kChooseBoardEffect = 50;  // a board is picked in the chooser
inline constexpr int kThrowEffect = 46;
// A new game always sounds, also the first after the menu opened the board.
inline constexpr int kNewGameEffect = 3;
inline constexpr int kOvershootEffect = 96;    // the throw would pass square 100
inline constexpr int kJumpUpEffect = 48;
inline constexpr int kJumpDownEffect = 49;
inline constexpr int kPlayer1WonMessage = 5;
inline constexpr int kPlayer2WonMessage = 6;

// The two step timers: a throw moves one square every 500 ms, a jump one every 250 ms.
inline constexpr int kThrowStepMs = 500;
inline constexpr int kJumpStepMs = 250;
inline constexpr int kMarkerBlinkMs = 500;

// The dice race without its screen: two tokens start on square 1; the players throw a die
// in turn and move square by square. A throw that would pass square 100 is lost. A token
// that stops on a square with a jump then runs along the jump's path to its target. The
// first to stop on square 100 wins.
//
// The screen drives the moves with its two step timers: Throw starts the throw timer, and
// each tick calls ThrowStep or JumpStep, whose Step says what to show and sound and which
// timer runs next.
class DiceRace {
 public:
  enum class Timer { kNone, kThrow, kJump };

  // What a throw click does.
  struct ThrowStart {
    bool started = false;  // false: a move is under way or the game is over; only the beep
    int die = 0;           // the die shown, 1 to 6 (when started)
  };

  // What one tick of a step timer did, in the order the screen plays it.
  struct Step {
    // The token that moved now stands on `square` (player 0: nothing moved).
    int player = 0;
    int square = 0;
    bool beep = false;   // the short tone of every step (and of a lost throw)
    int effect = 0;      // kOvershootEffect, kJumpUpEffect or kJumpDownEffect; 0 for none
    // A jump starts from this square: show its picture ("hai" + square) and its arrow.
    int jump_from = 0;
    bool turn_passed = false;  // the other player throws next (the throw button's cursor)
    bool clear_die = false;    // the move is over: the die goes blank
    // The race is won: SuccessEffect, then this message (kPlayer1WonMessage or
    // kPlayer2WonMessage); from now on a throw only beeps and the turn marker stops.
    int message = 0;
    Timer next = Timer::kNone;  // the step timer that runs after this tick
  };

  explicit DiceRace(DiceBoard board) : board_(std::move(board)) {}

  const DiceBoard& board() const { return board_; }

  // A throw click (or Enter). While busy only the beep. Otherwise the throw sounds
  // (kThrowEffect), the die is drawn from 0 to 6 until it is at least 1, the jump shown
  // under the pointer is cleared (hide the arrow and the square's picture) and the throw
  // timer starts.
  ThrowStart Throw(sys::RandomSource& random);
  // The same with a given die (1 to 6).
  ThrowStart ThrowDie(int die);

  // The throw timer's tick. The first tick of a throw that would pass square 100 passes
  // the turn with the beep and kOvershootEffect, and the token stays. Otherwise the token
  // moves one square with a beep; on the die's last step it has landed: on a square
  // without a jump the turn passes (and stopping on 100 wins); on a jump's square the
  // jump begins with kJumpUpEffect or kJumpDownEffect and the beep, its arrow is drawn (and
  // is the shown square's, which ClearJump hides again), and the jump timer takes over.
  Step ThrowStep();

  // The jump timer's tick: the token moves to the path's next square with a beep; at the
  // path's end the turn passes, and a jump that ends on square 100 wins.
  Step JumpStep();

  // A new game (the screen plays kNewGameEffect first): both tokens on square 1, player 1 to
  // throw, nothing under way, and a finished game is over no longer, so the turn marker
  // blinks again. The screen stops both step timers and blanks the die.
  void NewGame();

  // The pointer enters square n: while not busy and when n is not the square already
  // shown, the arrow to draw (nullopt: nothing changes). An arrow with no parts, all
  // rectangles empty, hides the arrow (square n has no jump).
  std::optional<JumpArrow> ShowJump(int square);
  // The pointer is over the background: true when the shown arrow is to be hidden (not
  // busy and a square is shown).
  bool ClearJump();

  int position(int player) const { return player == 1 ? p1_ : p2_; }
  int current_player() const { return current_; }
  // A move is under way or the game is over: a throw only beeps and no arrow is drawn.
  bool busy() const { return busy_; }
  bool game_over() const { return game_over_; }
  // Whether the turn marker blinks (in the current player's colour).
  bool marker_blinks() const { return !game_over_; }
  int die() const { return die_; }
  // The square whose arrow is shown; 0 for none.
  int shown_square() const { return shown_; }

 private:
  int& mover() { return current_ == 1 ? p1_ : p2_; }
  void PassTurn(Step& step);
  void EndMove(Step& step);

  DiceBoard board_;
  int p1_ = 1;
  int p2_ = 1;
  int current_ = 1;
  int die_ = 0;
  int steps_ = 0;
  std::vector<int> jump_path_;
  std::size_t jump_index_ = 0;
  bool busy_ = false;
  bool game_over_ = false;
  Timer running_ = Timer::kNone;  // the step timer a move is waiting on
  int shown_ = 0;
};

}  // namespace varendal::games::dice_race
