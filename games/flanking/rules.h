#pragma once

#include <array>
#include <vector>

namespace varendal::games::flanking {

// The flanking duel without its screen: two players in turn place a piece on an empty
// square so that straight lines of the opponent's pieces lie between it and a piece of
// their own; those pieces change sides. A player who cannot place passes; the game ends when
// the board is full, a side has no pieces, or neither player can place, and the side with
// more pieces wins.
//
// The pointer finds the legal squares: examining the square it enters marks it playable for
// the player to move when it flanks anything, and only a marked square can be played.
class Flanking {
 public:
  static constexpr int kEmpty = 0;
  // Up-left, left, down-left, up, down, up-right, right, down-right: the first three move
  // one column left, the last three one column right.
  static constexpr std::array<int, 8> kDirections = {-9, -1, +7, -8, +8, -7, +1, +9};
  // The opponent pieces a run from a square flanks, one count per direction (0: none).
  using Runs = std::array<int, 8>;

  enum class Outcome {
    kGoOn,  // the player to move can place
    kPass,  // the player to move cannot: they pass (PassTurn), then evaluate again
    kEnd,
  };
  struct Evaluation {
    int red = 0;     // squares of player 1
    int yellow = 0;  // squares of player 2
    Outcome outcome = Outcome::kGoOn;
    // kPass: 3 when player 1 passes, 4 when player 2 does; kEnd: 5, 6 or 18 by the counts.
    int message = 0;
  };
  struct Placement {
    int square = 0;
    int player = 0;
    std::vector<int> flipped;  // direction by direction, nearest first
  };
  // The squares whose playable mark may have changed (0: none).
  using Touched = std::array<int, 2>;

  // Empty board, start pieces 28 and 37 for player 1 and 29 and 36 for player 2; player 1
  // to move; no square pointed at or marked; no passes.
  void NewGame();

  int owner(int square) const { return board_.at(Index(square)); }
  void set_owner(int square, int player) { board_.at(Index(square)) = player; }
  int current_player() const { return current_; }
  void set_current_player(int player) { current_ = player; }
  int pass_count() const { return passes_; }

  // The opponent pieces between `square` and the first piece of `player` in direction
  // kDirections[direction]: 0 unless the neighbour is the opponent's and an own piece closes
  // the line before it leaves the board, wraps across the left or right edge or meets an
  // empty square.
  int RunLength(int square, int direction, int player) const;
  Runs RunsFrom(int square, int player) const;
  // An empty square with a run in some direction.
  bool CanPlaceAt(int square, int player) const;
  bool CanPlace(int player) const;

  // The pointer entered `square`. On an occupied square the pointed square is forgotten and
  // loses its mark. On the pointed square already nothing happens. Otherwise the pointed
  // square loses its mark, `square` is pointed at with its runs for the player to move, and
  // marked playable when it has any.
  Touched Examine(int square);
  // The pointer went over a background: nothing is pointed at, marks stay.
  void Forget() { pointed_ = 0; }
  // Whose playable mark `square` shows (0: none).
  int mark(int square) const { return marks_.at(Index(square)); }
  int pointed() const { return pointed_; }
  const Runs& runs() const { return runs_; }
  // Every mark goes: a square must be pointed at again before it can be played.
  void ClearMarks() { marks_.fill(kEmpty); }

  // Whether a click on `square` plays it: it shows the mark of the player to move and still
  // flanks something.
  bool Playable(int square) const;
  // A click plays `square`: the pointed square is forgotten, and it and `square` lose their
  // marks.
  Touched TakeMarks(int square);
  // The piece of the player to move on `square`, every run it flanks turned (the runs of the
  // board as it is now), the turn to the other player, no passes. Nothing changes where the
  // player cannot place (the placement's square is then 0).
  Placement Place(int square);

  // Counts both sides and decides what comes next; every evaluation since the last
  // placement counts as a pass, so the second one without a placement ends the game.
  Evaluation Evaluate();
  // The player who could not place hands the turn to the other.
  void PassTurn() { current_ = Other(current_); }

 private:
  static std::size_t Index(int square) { return static_cast<std::size_t>(square - 1); }
  static int Other(int player) { return player == 1 ? 2 : 1; }
  // The pointed square loses its mark and is forgotten; returns it (0: none).
  int ReleasePointed();

  std::array<int, 64> board_{};
  std::array<int, 64> marks_{};
  int current_ = 1;
  int passes_ = 0;
  int pointed_ = 0;
  Runs runs_{};
};

}  // namespace varendal::games::flanking
