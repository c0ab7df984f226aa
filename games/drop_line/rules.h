#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The drop games without their screens: two players take turns dropping pieces into the
// eight columns of the picture board; a piece falls to the lowest open square of its
// column, one square a tick. The first to own a line of `line_length` squares across, down
// or diagonally wins; a full board without one is a draw. Four-in-a-row and three-in-a-row
// differ only in the line's length, their effects, messages and what the end uncovers.
//
// On these boards the squares run column by column: square n lies in column (n - 1) / 8 + 1
// and row (n - 1) % 8 + 1, row 1 at the top; +1 is the square below, +8 the one to the right.
namespace varendal::games::drop_line {

inline constexpr int kNobody = 3;  // the current player when no drop may be made

constexpr int ColumnOf(int square) { return (square - 1) / 8 + 1; }
constexpr int RowOf(int square) { return (square - 1) % 8 + 1; }
// The top square of a column (the one its button and its digit key drop into).
constexpr int TopOf(int column) { return 8 * (column - 1) + 1; }

// What a round's end does besides its message.
enum class Reveal {
  kNothing,
  kOpenSquares,   // every open square shows its part of the picture, the pieces keep theirs
  kWholePicture,  // after the message the whole picture covers the board
};
enum class EndEffect { kSuccess, kFailure };

struct Ending {
  EndEffect effect;
  int message_player1;  // the message when player 1 dropped the last piece
  int message_player2;
  Reveal reveal;
  bool picture_button;  // shown before the message
};

// What tells the two games apart.
struct Variant {
  int line_length;
  int drop_effect;  // a drop into a column with room
  int full_effect;  // a click on a full column
  Ending win;
  Ending draw;
};

inline constexpr Variant kFourInARow{4, 80, 81,
                                     {EndEffect::kSuccess, 5, 6, Reveal::kOpenSquares, true},
                                     {EndEffect::kFailure, 18, 18, Reveal::kNothing, true}};
inline constexpr Variant kThreeInARow{3, 83, 84,
                                      {EndEffect::kFailure, 20, 20, Reveal::kNothing, true},
                                      {EndEffect::kSuccess, 19, 19, Reveal::kWholePicture, false}};

class DropGame {
 public:
  static constexpr int kOpen = 0;

  enum class DropResult { kRefused, kFull, kFalls };
  struct Drop {
    DropResult result = DropResult::kRefused;
    int target = 0;  // the square the piece lands on (kFalls)
    int player = 0;  // who dropped it
  };
  // One tick of a fall: the square the piece now stands on, the square it has left (0 for
  // none: the first step), and whether it has arrived on its target.
  struct FallStep {
    int shown = 0;
    int left = 0;
    bool arrived = false;
  };
  enum class Outcome { kGoOn, kWin, kDraw };
  struct Evaluation {
    Outcome outcome = Outcome::kGoOn;
    int player = 0;         // who dropped the piece
    std::vector<int> line;  // the winning line's squares, first square first
    Ending ending{};  // a win's or a draw's
    int message = 0;
  };

  explicit DropGame(const Variant& variant) : variant_(variant) {}

  const Variant& variant() const { return variant_; }
  int line_length() const { return variant_.line_length; }

  // Empties the board, player 1 to drop; a fall in progress stops where it is.
  void NewRound();

  // A click on a column: refused while no round runs or a piece falls, full when the column
  // has no open square (the turn does not pass), else the piece's target square, which is
  // the player's at once; the fall starts from the column's top square.
  Drop DropInColumn(int column);
  // The next square of the fall.
  FallStep StepFall();
  // After the fall: a line of the player who dropped wins (even on the last square), a full
  // board without one is a draw; either way the board takes no further drops. Otherwise
  // the turn passes.
  Evaluation Evaluate();

  // The first line of line_length squares all owned by `player`, searched from square 1 to
  // 64, each square trying across, diagonally down, down, diagonally up where the line fits.
  std::optional<std::vector<int>> FindLine(int player) const;
  bool BoardFull() const;
  static int NextPlayer(int player) { return player == 1 ? 2 : 1; }

  int owner(int square) const { return squares_.at(static_cast<std::size_t>(square - 1)); }
  void set_owner(int square, int player) { squares_.at(static_cast<std::size_t>(square - 1)) = player; }
  int current_player() const { return current_; }
  bool running() const { return running_; }  // RoundRunning: from a new round until a win
  bool busy() const { return busy_; }
  bool falling() const { return fall_pos_ != 0; }
  int fall_target() const { return fall_target_; }

 private:
  bool LineFrom(int square, int step, int player) const;

  Variant variant_;
  std::array<int, 64> squares_{};
  int current_ = kNobody;
  bool running_ = false;
  bool busy_ = false;
  int fall_first_ = 0;
  int fall_target_ = 0;
  int fall_pos_ = 0;  // the square the piece is shown on next; 0 when nothing falls
  int fall_prev_ = 0;
};

}  // namespace varendal::games::drop_line
