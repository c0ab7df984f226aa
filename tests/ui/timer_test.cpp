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
