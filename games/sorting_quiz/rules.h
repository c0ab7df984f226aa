#pragma once

#include <vector>

#include "games/frame/picture_pool.h"
#include "platform/sys/random_source.h"

namespace varendal::games::sorting_quiz {

// Ten right answers win a game, ten wrong ones (time-outs included) lose it.
inline constexpr int kAnswersToEnd = 10;
// A name blinks: shown this long, then hidden this long.
inline constexpr int kShownMs = 1000;
inline constexpr int kHiddenMs = 100;
// The ticks of the blink since the name came: the warning, and the time-out that counts
// as a wrong answer (about 17 seconds in).
inline constexpr int kWarningTick = 25;
inline constexpr int kTimeUpTick = 31;

inline constexpr int kRightEffect = 63;
inline constexpr int kWrongEffect = 64;
inline constexpr int kWarningEffect = 4;
inline constexpr int kWonMessage = 11;
inline constexpr int kLostMessage = 12;
// The cursors over a group button: the hand while a game runs, the arrow after it.
inline constexpr int kButtonCursor = 2;
inline constexpr int kStoppedCursor = 1;

// The lamps: 1 to 10 count the right answers, 11 to 20 the wrong ones.
inline constexpr int kLamps = 2 * kAnswersToEnd;
constexpr int RightLamp(int count) { return count; }
constexpr int WrongLamp(int count) { return kAnswersToEnd + count; }

// How a game ended: the screen plays a random success or failure effect and shows the
// message.
enum class Ending { kNone, kWon, kLost };

// The sorting quiz without its screen: names come one at a time, blinking, and the player
// sorts each into its group (1 to 3) before its time runs out.
//
// The screen drives it so:
//   created            SortingQuiz quiz(groups); then NewGame (and its name line)
//   new-game area      NewGame: every lamp dark, then the first name
//   group button       Answer(its group): the effect, the lamp, then the next name
//   Timer2             Tick: the blink, the warning, the time-out
//   over a button      Hover(its group); over the background Unhover
class SortingQuiz {
 public:
  // What the name line and Timer2 do after a step that asks the next name or ends the game.
  struct Asked {
    int name = 0;  // the name now shown on the line and kept in Label2 (1 to W); 0: ended
    // Timer2 was stopped: it starts afresh with the shown interval. A timer that runs keeps
    // its schedule.
    bool start_timer = false;
    // With name 0: Timer2 stops, the name line is emptied, the lit group button (if any,
    // `darken`) goes dark, and the ending's effect and message follow.
    Ending ending = Ending::kNone;
    int darken = 0;
  };

  struct Answered {
    bool counted = false;  // false: no game runs; nothing changed
    bool right = false;
    int effect = 0;  // kRightEffect or kWrongEffect
    int lamp = 0;    // the lamp that lights: RightLamp or WrongLamp of the new count
    Asked next;
  };

  struct Ticked {
    bool counted = false;     // false: no game runs; nothing changed
    bool name_shown = false;  // the line shows the name now (true) or is empty
    int interval_ms = 0;      // Timer2's next interval: kShownMs or kHiddenMs
    int effect = 0;           // kWarningEffect on the 25th tick
    bool timed_out = false;   // the 31st tick: the name counts as a wrong answer
    Answered answer;          // with timed_out
  };

  // A group button lit by the crop copy, and the one darkened first.
  struct Hovered {
    int cursor = kStoppedCursor;
    int darken = 0;
    int light = 0;
  };

  // A quiz of the names whose groups (1 to 3) `groups` gives, name i at index i - 1;
  // std::invalid_argument without a name.
  explicit SortingQuiz(std::vector<int> groups);

  // Right and wrong counts 0, running; then NextName.
  Asked NewGame(sys::RandomSource& random);

  // After ten right or ten wrong answers the game ends (nothing is drawn); otherwise a name
  // is drawn from those not yet asked since the pool was last full (the pool fills again as
  // it empties, so the draw after the last may repeat it) and shown, and its tick count
  // starts from 0.
  Asked NextName(sys::RandomSource& random);

  // The player puts the current name into `group`; only while running.
  Answered Answer(int group, sys::RandomSource& random);

  // Timer2's tick (see Ticked).
  Ticked Tick(sys::RandomSource& random);

  // The pointer over group button `group`: while running the hand, and this button lit in
  // place of another (once a visit); after the game the arrow and nothing lights.
  Hovered Hover(int group);
  // The pointer over the background: the lit button, if any, goes dark (its group, or 0).
  int Unhover();

  bool running() const { return running_; }
  int right() const { return right_; }
  int wrong() const { return wrong_; }
  int ticks() const { return ticks_; }
  int name() const { return name_; }  // the name asked now, 0 before the first and after the end
  // The group the current name belongs in; kTimeUpGroup once its time is up.
  int expected_group() const { return expected_; }
  bool name_shown() const { return shown_; }
  int lit_button() const { return lit_; }
  int name_count() const { return static_cast<int>(groups_.size()); }
  const PicturePool& pool() const { return pool_; }

  // The expected group of a name whose time is up: no button has it.
  static constexpr int kTimeUpGroup = 10;

 private:
  std::vector<int> groups_;
  PicturePool pool_;
  bool running_ = false;
  bool timer_running_ = false;
  bool shown_ = false;
  int right_ = 0;
  int wrong_ = 0;
  int ticks_ = 0;
  int name_ = 0;
  int expected_ = 0;
  int lit_ = 0;
};

}  // namespace varendal::games::sorting_quiz
