/*
 * Keeps the quiz's state apart from the screen, as a cycle of phases. NextQuestion sets up, Arm
 * opens the question, and then either Answer leads to the pause or Tick times out straight back to
 * setting up; PauseTick ends the pause. Calls that do not fit the phase return an empty result and
 * change nothing, so late clicks and timer ticks do no harm.
 */
#include "games/picture_naming/rules.h"

#include <algorithm>
#include <stdexcept>

namespace varendal::games::picture_naming {

// The pool is built before the body can throw, so a negative count is raised to 0 for it first.
NamingQuiz::NamingQuiz(int item_count) : pool_(std::max(item_count, 0)) {
  if (item_count < kSlots) throw std::invalid_argument("a naming quiz needs at least four items");
}

Question NamingQuiz::NextQuestion(sys::RandomSource& random) {
  phase_ = Phase::kSettingUp;
  Question question;
  question.item = pool_.Draw(random);
  question.correct_slot = random.Between(1, kSlots);
  // The right item goes in before the wrong ones are drawn, so `taken` rejects it as well; a slot
  // of 0 is still unfilled.
  question.slots[static_cast<std::size_t>(question.correct_slot - 1)] = question.item;
  auto taken = [&](int item) { return std::find(question.slots.begin(), question.slots.end(), item) != question.slots.end(); };
  for (int& slot : question.slots) {
    if (slot != 0) continue;
    int wrong = 0;
    // Redraws until the item is new to the question. At most three items are taken at this point,
    // so the constructor's minimum of four leaves one to find.
    do {
      wrong = random.Between(1, item_count());
    } while (taken(wrong));
    slot = wrong;
  }
  question_ = question;
  return question_;
}

void NamingQuiz::Arm() {
  phase_ = Phase::kArmed;
  seconds_left_ = kSeconds;
  pause_ticks_ = 0;
}

NamingQuiz::AnswerResult NamingQuiz::Answer(int slot) {
  AnswerResult result;
  if (phase_ != Phase::kArmed || slot < 1 || slot > kSlots) return result;
  result.accepted = true;
  phase_ = Phase::kPausing;
  pause_ticks_ = 0;
  ++counters_.asked;
  result.right = slot == question_.correct_slot;
  marks_.fill(Mark::kNone);
  if (result.right) {
    ++counters_.right;
    marks_[static_cast<std::size_t>(slot - 1)] = Mark::kRight;
    result.effect = kRightEffect;
  } else {
    ++counters_.wrong;
    marks_[static_cast<std::size_t>(question_.correct_slot - 1)] = Mark::kCorrect;
    marks_[static_cast<std::size_t>(slot - 1)] = Mark::kWrong;
    result.effect = kWrongEffect;
  }
  result.marks = marks_;
  result.counters = counters_;
  return result;
}

NamingQuiz::TickResult NamingQuiz::Tick() {
  TickResult result;
  if (phase_ != Phase::kArmed) return result;
  result.counted = true;
  // Shows the value before the decrement. The last seconds show 2 with the two-left effect, then
  // 1, then 0, and showing 0 is what times the question out.
  result.shown = seconds_left_;
  --seconds_left_;
  if (result.shown == 8) result.effect = kEightLeftEffect;
  if (seconds_left_ == 1) result.effect = kTwoLeftEffect;
  if (seconds_left_ < 0) {
    TimeOut();
    result.timed_out = true;
    result.effect = kTimeOutEffect;
  }
  result.counters = counters_;
  return result;
}

void NamingQuiz::TimeOut() {
  if (phase_ != Phase::kArmed) return;
  // Goes back to setting up without a pause, and counts as asked and wrong so that asked stays the
  // sum of right and wrong.
  phase_ = Phase::kSettingUp;
  ++counters_.asked;
  ++counters_.wrong;
}

NamingQuiz::PauseResult NamingQuiz::PauseTick() {
  PauseResult result;
  if (phase_ != Phase::kPausing) return result;
  result.counted = true;
  if (++pause_ticks_ < kPauseSeconds) return result;
  // Marks are emptied before the result returns, so the screen can read them at once to clear its
  // boxes.
  marks_.fill(Mark::kNone);
  phase_ = Phase::kSettingUp;
  result.next_question = true;
  result.effect = kNextQuestionEffect;
  return result;
}

std::string WrapCaption(std::string_view text, int width, const competition::TextMeasure& measure) {
  return competition::WrapLabel(text, width, measure);
}

}  // namespace varendal::games::picture_naming
