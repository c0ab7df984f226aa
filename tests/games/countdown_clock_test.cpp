/*
 * Runs a countdown clock on a form of its own, with a one-second timer and two labels whose
 * captions together make the time. Each test plays timed steps through h.ui.Run, keeping readings
 * from the middle of the run where it needs them, and then checks captions, clock state and logged
 * effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/frame/countdown_clock.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"

namespace varendal::games {
namespace {

class CountdownClockTest : public ::testing::Test {
 protected:
  CountdownClockTest() : form(h.ui.app.CreateForm<ui::Form>("Tclock")) {
    timer = &ui::Create<ui::Timer>(form, "Timer1", 1000, false);
    tl1 = &ui::Create<ui::Label>(form, "tl1");
    tl2 = &ui::Create<ui::Label>(form, "tl2");
    clock = std::make_unique<CountdownClock>(h.shell, *timer, *tl1, *tl2);
    clock->OnTimeOut = [this] { ++timeouts; };
  }
  std::string Shown() const { return tl1->caption() + tl2->caption(); }
  // The log is not cleared during a test, so a later reading also holds the effects of the earlier
  // ones, in order.
  std::vector<std::string> Effects() {
    std::vector<std::string> effects;
    for (const std::string& e : h.Events())
      if (e.rfind("effect ", 0) == 0) effects.push_back(e);
    return effects;
  }

  // Must stay ahead of form, whose initialiser uses it; clock, declared later, is destroyed before
  // it.
  testing::ScreenHarness h;
  ui::Form& form;
  ui::Timer* timer;
  ui::Label* tl1;
  ui::Label* tl2;
  std::unique_ptr<CountdownClock> clock;
  int timeouts = 0;
};

TEST_F(CountdownClockTest, ShowsMinutesAndSecondsWithoutLeadingZeros) {
  std::string at_start, after_one, after_sixteen;
  h.ui.Run({[&] {
              clock->Start(75);
              at_start = Shown();
            },
            h.ui.Wait(1000), [&] { after_one = Shown(); }, h.ui.Wait(15000), [&] { after_sixteen = Shown(); }});
  EXPECT_EQ(at_start, "1:15");
  EXPECT_EQ(after_one, "1:14");
  EXPECT_EQ(after_sixteen, "0:59");
}

TEST_F(CountdownClockTest, WarnsAtTenAndOneAndLosesTheGameBelowOne) {
  std::vector<std::string> at_ten, at_one;
  // 12 - 2 = 10 brings the first warning and 12 - 11 = 1 the second; one more second loses the
  // game.
  h.ui.Run({[&] { clock->Start(12); }, h.ui.Wait(2000), [&] { at_ten = Effects(); }, h.ui.Wait(9000),
            [&] { at_one = Effects(); }, h.ui.Wait(1000), h.ui.Wait(5000)});
  EXPECT_EQ(at_ten, std::vector<std::string>{"effect 4"});
  EXPECT_EQ(at_one, (std::vector<std::string>{"effect 4", "effect 5"}));
  const auto all = Effects();
  ASSERT_EQ(all.size(), 3u) << "nothing more once the clock has stopped";
  // "effect " is seven characters long, so the rest is the number.
  const int failure = std::stoi(all[2].substr(7));
  EXPECT_GE(failure, 16);
  EXPECT_LE(failure, 25);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(clock->running());
  EXPECT_FALSE(timer->enabled());
  EXPECT_EQ(Shown(), "0:0");
}

TEST_F(CountdownClockTest, AStoppedClockDoesNotCount) {
  h.ui.Run({[&] { clock->Start(30); }, h.ui.Wait(3000), [&] { clock->Stop(); }, h.ui.Wait(5000)});
  EXPECT_EQ(Shown(), "0:27");
  EXPECT_EQ(clock->seconds(), 27);
}

}  // namespace
}  // namespace varendal::games
