#pragma once

#include <array>
#include <string>
#include <string_view>

#include "competition/quiz/line_breaking.h"
#include "games/frame/picture_pool.h"
#include "games/picture_naming/quiz_items.h"
#include "platform/sys/random_source.h"

namespace varendal::games::picture_naming {

inline constexpr int kSlots = 4;
inline constexpr int kSeconds = 30;      // the countdown shows 30 down to 0
inline constexpr int kPauseSeconds = 5;  // the answer picture and marks stay this long

// The sound effects of the quiz.
inline constexpr int kNextQuestionEffect = 56;  // the pause is over
inline constexpr int kRightEffect = 57;
inline constexpr int kWrongEffect = 58;
inline constexpr int kTimeOutEffect = 59;
inline constexpr int kEightLeftEffect = 4;  // as the countdown shows 8
inline constexpr int kTwoLeftEffect = 5;    // as the countdown shows 2

// What a mark box beside an answer shows: nothing, the "right" mark (sheet mm2), the
// "wrong" mark (sheet mm1), or the mark of the correct answer after a wrong one (sheet mm3).
enum class Mark { kNone, kRight, kWrong, kCorrect };
using Marks = std::array<Mark, kSlots>;

// The three counters of the visit: questions asked (ln1), wrong answers with time-outs
// (ln2), right answers (ln3). They start at 0 and are never reset while the screen is open.
struct Counters {
  int asked = 0;
  int wrong = 0;
  int right = 0;
};

// One question: the item to name, the items whose names stand in slots 1 to 4 (index 0 is
// slot 1), and the slot holding the item itself.
struct Question {
  int item = 0;
  std::array<int, kSlots> slots{};
  int correct_slot = 0;
};

// The picture naming quiz without its screen. It goes round three phases: setting up a
// question (answers not accepted), the question armed with the countdown running, and the
// pause after an answer. A time-out goes from armed straight to setting up.
//
// The screen drives it so:
//   created            NamingQuiz quiz; (setting up, counters 0)
//   each question      NextQuestion, then load the pictures and captions (processing
//                      pending events is safe: answers are refused), then Arm; start the
//                      countdown timer
//   countdown timer    Tick every second while armed
//   answer click       Answer(slot); if accepted: stop the countdown, start the pause timer
//   pause timer        PauseTick every second; on `next_question` stop it, set up the next
class NamingQuiz {
 public:
  enum class Phase { kSettingUp, kArmed, kPausing };

  struct AnswerResult {
    bool accepted = false;  // false: not armed (a second click, the pause): nothing changed
    bool right = false;
    int effect = 0;  // kRightEffect or kWrongEffect
    // The marks to show now: the right mark beside a right answer; beside a wrong one the
    // wrong mark and the correct mark beside the item's own slot. The question picture
    // gives way to the answer picture and the counters show the new values.
    Marks marks{};
    Counters counters;
  };

  struct TickResult {
    bool counted = false;  // false: not armed, nothing changed
    int shown = 0;         // the seconds the countdown shows now (30 first, 0 last)
    int effect = 0;        // kEightLeftEffect, kTwoLeftEffect, kTimeOutEffect or 0
    // The tick that shows 0 loses the question by time: a wrong answer is counted (show
    // asked and wrong), no mark and no answer picture, and the next question is set up at
    // once, without a pause.
    bool timed_out = false;
    Counters counters;
  };

  struct PauseResult {
    bool counted = false;  // false: not pausing
    // After five ticks: clear every mark, play kNextQuestionEffect, stop the pause timer
    // and set up the next question.
    bool next_question = false;
    int effect = 0;
  };

  // A quiz of items 1 to `item_count`; fewer than four raises std::invalid_argument, since a
  // question needs three wrong items.
  explicit NamingQuiz(int item_count = kItemCount);

  // Draws the next item from the item pool (every item once before any repeats; the draw
  // after the last of a round may repeat it) and fills the slots: the item goes into a
  // random slot, then three wrong items, each drawn from all items again until it is
  // neither the item nor a wrong item already drawn, into the empty slots in slot order.
  // The quiz is setting up until Arm; answers and ticks are refused meanwhile.
  Question NextQuestion(sys::RandomSource& random);

  // The question is ready: answers are taken and the countdown starts from 30 (its label
  // keeps its old text until the first tick).
  void Arm();

  // A click on the answer in `slot` (1 to 4), or on the mark box beside it. Taken only
  // while armed; it ends the countdown and starts the pause.
  AnswerResult Answer(int slot);

  // The countdown's second: shows the seconds left, then takes one off. Effect 4 as it
  // shows 8, effect 5 as it shows 2, and showing 0 is the time-out (TimeOut).
  TickResult Tick();

  // Loses the armed question by time: answers refused, one more question asked and one
  // more wrong answer. Does nothing when not armed.
  void TimeOut();

  // The pause's second (see PauseResult).
  PauseResult PauseTick();

  Phase phase() const { return phase_; }
  // True while answers are not accepted: from creation to the first Arm, and from an
  // answer or time-out to the next Arm.
  bool answered() const { return phase_ != Phase::kArmed; }
  const Question& question() const { return question_; }
  const Marks& marks() const { return marks_; }
  const Counters& counters() const { return counters_; }
  int seconds_left() const { return seconds_left_; }
  int pause_ticks() const { return pause_ticks_; }
  int item_count() const { return pool_.size(); }
  const PicturePool& pool() const { return pool_; }

 private:
  PicturePool pool_;
  Question question_;
  Marks marks_{};
  Counters counters_;
  Phase phase_ = Phase::kSettingUp;
  int seconds_left_ = kSeconds;
  int pause_ticks_ = 0;
};

// The caption of an answer label `width` pixels wide for `text`, measured in the label's
// font: a text no wider than the label stays; a wider one gives up words from its left end
// (its last words in reading order), each with the blank after it, until the rest is
// narrower than the label or has no blank left; the caption is the rest, CR LF, and the
// words given up. A name without a blank stays on one line however wide it is.
std::string WrapCaption(std::string_view text, int width, const competition::TextMeasure& measure);

}  // namespace varendal::games::picture_naming
