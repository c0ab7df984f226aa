#include <gtest/gtest.h>

#include "platform/ui/timer.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

TEST(Timer, FiresEveryIntervalOnTheVirtualClock) {
  for (std::uint64_t interval : {1u, 5u, 10u, 80u, 250u, 1000u, 4000u}) {
    UiHarness ui;
    Form& form = ui.app.CreateForm<Form>("TForm");
    Timer& timer = Create<Timer>(form, "Timer1", interval);
    std::vector<std::uint64_t> times;
    timer.OnTimer = [&](Timer&) { times.push_back(ui.app.Now()); };
    ui.Run({ui.Wait(8000)});
    ASSERT_EQ(times.size(), 8000 / interval) << interval;
    EXPECT_EQ(times.front(), interval);
    EXPECT_EQ(times.back(), 8000 / interval * interval);
  }
}

TEST(Timer, OneShotsRestartsAndScheduleRules) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TForm");
  Timer& delay = Create<Timer>(form, "Timer1", 1000, false);
  std::vector<std::string> fired;
  delay.OnTimer = [&](Timer& t) {
    t.Stop();
    fired.push_back("delay " + std::to_string(ui.app.Now()));
  };
  Timer& blink = Create<Timer>(form, "Timer2", 1000);
  blink.OnTimer = [&](Timer&) { fired.push_back("blink " + std::to_string(ui.app.Now())); };
  ui.Run({
      ui.Wait(300), [&] { delay.Start(); },   // one shot at 1300
      ui.Wait(500), [&] { blink.Start(); },   // already running: keeps its schedule (1000)
      ui.Wait(500), [&] { blink.SetInterval(100); },  // at 1300: a new period, next at 1400
      ui.Wait(150), [&] { blink.Stop(); },
      ui.Wait(2000),
  });
  EXPECT_EQ(fired, (std::vector<std::string>{"blink 1000", "delay 1300", "blink 1400"}));
}

// The loop wakes a little after a deadline (the window's clock is real time): a periodic
// timer stays on its beat, its handler reads the time it was due, and what the handler starts
// is timed from there. Late by a whole interval or more, it starts a new beat.
TEST(Timer, APeriodicTimerFiredLateKeepsItsBeatAndItsHandlerReadsTheBeat) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TForm");
  Timer& beat = Create<Timer>(form, "Timer1", 100);
  Timer& delay = Create<Timer>(form, "Timer2", 50, false);
  std::vector<std::uint64_t> beats;
  std::vector<std::uint64_t> delays;
  beat.OnTimer = [&](Timer&) {
    beats.push_back(ui.app.Now());
    if (beats.size() == 1) delay.Start();
  };
  delay.OnTimer = [&](Timer& t) {
    t.Stop();
    delays.push_back(ui.app.Now());
  };
  for (std::uint64_t woke : {107u, 160u, 205u, 330u, 499u, 500u, 750u, 850u}) {
    ui.backend.Advance(woke - ui.backend.Now());
    ui.app.ProcessMessages();
    EXPECT_EQ(ui.app.Now(), woke) << "outside a handler the clock reads the real time";
  }
  EXPECT_EQ(beats, (std::vector<std::uint64_t>{100, 200, 300, 400, 500, 750, 850}));
  EXPECT_EQ(delays, (std::vector<std::uint64_t>{150}));
}

// An input that comes after a timer fell due, and before the loop woke for it, goes to the
// program after that timer's tick, as on the virtual clock.
TEST(Timer, TheTimersDueBeforeAnInputRunBeforeIt) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TForm");
  form.SetBounds(0, 0, 640, 480);
  form.Show();
  Timer& timer = Create<Timer>(form, "Timer1", 100);
  std::vector<std::string> order;
  timer.OnTimer = [&](Timer& t) {
    t.Stop();
    order.push_back("tick " + std::to_string(ui.app.Now()));
  };
  form.OnKeyDown = [&](Form&, int&, unsigned) { order.push_back("key " + std::to_string(ui.app.Now())); };
  ui.Run({ui.Wait(90), [&] {
            ui.backend.Advance(40);
            ui.Key('A')();
          }});
  EXPECT_EQ(order, (std::vector<std::string>{"tick 100", "key 130"}));
}

TEST(Timer, ALateTimerFiresOnceAndTimersOfAReleasedFormStop) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TForm");
  Timer& slow = Create<Timer>(form, "Timer1", 10);
  int ticks = 0;
  slow.OnTimer = [&](Timer&) {
    ++ticks;
    if (ticks == 1) ui.backend.Advance(95);  // the handler takes long: the clock moves on under it
  };
  Form& other = ui.app.CreateForm<Form>("TOther");
  Timer& doomed = Create<Timer>(other, "Timer1", 10);
  int doomed_ticks = 0;
  doomed.OnTimer = [&](Timer&) {
    if (++doomed_ticks == 3) other.Release();
  };
  ui.Run({ui.Wait(10), ui.Wait(200)});
  EXPECT_EQ(doomed_ticks, 3);
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 12) << "a late timer caught up on missed periods";
}

}  // namespace
}  // namespace varendal::ui
