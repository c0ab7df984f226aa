#pragma once

#include <functional>

namespace varendal::shell {
class Shell;
}
namespace varendal::ui {
class Label;
class Timer;
}

namespace varendal::games {

// The clock of the games with a time limit: every second of a running game the seconds
// left go down by one and show as minutes followed by ":" in `tl1` and seconds in `tl2`.
// Effect 4 sounds at 10 seconds left and effect 5 at 1; below 1 the game is lost by time:
// the clock and its timer stop, a failure effect plays and OnTimeOut runs.
class CountdownClock {
 public:
  // `timer` is the screen's 1000 ms timer; the clock takes over its tick.
  CountdownClock(shell::Shell& shell, ui::Timer& timer, ui::Label& tl1, ui::Label& tl2);

  void Start(int seconds);
  void Stop();
  bool running() const { return running_; }
  int seconds() const { return seconds_; }
  // Shows the seconds left without counting.
  void Show();

  std::function<void()> OnTimeOut;

 private:
  void Tick();

  shell::Shell& shell_;
  ui::Timer& timer_;
  ui::Label& tl1_;
  ui::Label& tl2_;
  int seconds_ = 0;
  bool running_ = false;
};

}  // namespace varendal::games
