/*
 * Keeps the quiz's state and reports each step as a struct for the caller to act on. NewGame and
 * Answer both go through NextName, which either draws a name or ends the game, and Tick feeds a
 * time-out into Answer as a wrong one. Answer, Tick and Hover change nothing unless a game runs.
 */
#include "games/sorting_quiz/rules.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace varendal::games::sorting_quiz {

SortingQuiz::SortingQuiz(std::vector<int> groups)
    : groups_(std::move(groups)), pool_(static_cast<int>(groups_.size())) {
  if (groups_.empty()) throw std::invalid_argument("a sorting quiz needs at least one name");
  if (std::any_of(groups_.begin(), groups_.end(), [](int g) { return g < 1 || g > 3; })) {
    throw std::invalid_argument("a name's group is 1, 2 or 3");
  }
}

SortingQuiz::Asked SortingQuiz::NewGame(sys::RandomSource& random) {
  // The timer flag and the lit button are left alone, so a restart in mid-game keeps the blink's
  // schedule.
  right_ = 0;
  wrong_ = 0;
  running_ = true;
  return NextName(random);
}

SortingQuiz::Asked SortingQuiz::NextName(sys::RandomSource& random) {
  Asked asked;
  ticks_ = 0;
  if (right_ >= kAnswersToEnd || wrong_ >= kAnswersToEnd) {
    // Checked before the draw, so that the game's end takes no name from the pool.
    running_ = false;
    timer_running_ = false;
    shown_ = false;
    name_ = 0;
    asked.ending = right_ >= kAnswersToEnd ? Ending::kWon : Ending::kLost;
    asked.darken = std::exchange(lit_, 0);
    return asked;
  }
  name_ = pool_.Draw(random);
  expected_ = groups_[static_cast<std::size_t>(name_ - 1)];
  shown_ = true;
  asked.name = name_;
  // True for a game's first name, false for those after it, as the exchange returns the old flag.
  asked.start_timer = !std::exchange(timer_running_, true);
  return asked;
}

SortingQuiz::Answered SortingQuiz::Answer(int group, sys::RandomSource& random) {
  Answered answered;
  if (!running_) return answered;
  answered.counted = true;
  answered.right = group == expected_;
  if (answered.right) {
    ++right_;
    answered.effect = kRightEffect;
    answered.lamp = RightLamp(right_);
  } else {
    ++wrong_;
    answered.effect = kWrongEffect;
    answered.lamp = WrongLamp(wrong_);
  }
  answered.next = NextName(random);
  return answered;
}

SortingQuiz::Ticked SortingQuiz::Tick(sys::RandomSource& random) {
  Ticked ticked;
  if (!running_) return ticked;
  ticked.counted = true;
  // Each name starts shown, so odd ticks hide it and even ones show it. With a fresh timer, tick
  // 31 comes after 16 shown and 15 hidden spells: 16000 + 1500 = 17500 ms.
  shown_ = !shown_;
  ticked.name_shown = shown_;
  ticked.interval_ms = shown_ ? kShownMs : kHiddenMs;
  ++ticks_;
  if (ticks_ == kWarningTick) ticked.effect = kWarningEffect;
  if (ticks_ == kTimeUpTick) {
    // No button has this group, so the 1 passed to Answer counts as wrong even for a name of group
    // 1.
    expected_ = kTimeUpGroup;
    ticked.timed_out = true;
    ticked.answer = Answer(1, random);
  }
  return ticked;
}

SortingQuiz::Hovered SortingQuiz::Hover(int group) {
  Hovered hovered;
  if (!running_) return hovered;
  hovered.cursor = kButtonCursor;
  if (lit_ == group) return hovered;
  hovered.darken = lit_;
  hovered.light = group;
  lit_ = group;
  return hovered;
}

int SortingQuiz::Unhover() { return std::exchange(lit_, 0); }

}  // namespace varendal::games::sorting_quiz
