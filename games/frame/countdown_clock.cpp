/*
 * Counts a game's seconds down on a timer it borrows: Start arms it, each tick lowers and shows
 * the count, and the tick that reaches zero ends the count.
 */
#include "games/frame/countdown_clock.h"

#include <string>

#include "games/frame/outcome_effects.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "shell/shell.h"

namespace varendal::games {

CountdownClock::CountdownClock(shell::Shell& shell, ui::Timer& timer, ui::Label& tl1, ui::Label& tl2)
    : shell_(shell), timer_(timer), tl1_(tl1), tl2_(tl2) {
  timer_.SetInterval(1000);
  // The handler holds `this`, so the clock must stay in place for as long as the timer can fire.
  timer_.OnTimer = [this](ui::Timer&) { Tick(); };
}

void CountdownClock::Start(int seconds) {
  seconds_ = seconds;
  running_ = true;
  Show();
  timer_.Stop();
  timer_.Start();
}

void CountdownClock::Stop() {
  running_ = false;
  timer_.Stop();
}

void CountdownClock::Show() {
  tl1_.SetCaption(std::to_string(seconds_ / 60) + ":");
  // The seconds get no leading zero: 65 seconds left show as "1:" and "5".
  tl2_.SetCaption(std::to_string(seconds_ % 60));
}

void CountdownClock::Tick() {
  // A message box of the game may be up: the timer keeps firing, the clock does not count.
  if (!running_) return;
  --seconds_;
  Show();
  if (seconds_ == 10 && shell_.SoundOn) shell_.PlayEffect(4);
  if (seconds_ == 1 && shell_.SoundOn) shell_.PlayEffect(5);
  if (seconds_ < 1) {
    // Stopping comes before OnTimeOut, so a handler that calls Start keeps its new count running.
    Stop();
    FailureEffect(shell_);
    if (OnTimeOut) OnTimeOut();
  }
}

}  // namespace varendal::games
