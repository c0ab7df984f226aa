/*
 * Runs the TFgame4 screen through simulated mouse, keyboard and clock steps, then checks its
 * captions, lamps, logged effects and message boxes. A test hands Play a list of steps; whatever a
 * later step would change is saved by a lambda placed between the steps, and the rest is read from
 * the screen and the log once Play returns. Sounds and message boxes appear in the log as text
 * lines such as "effect 63", so counting lines and looking at their order is how outcomes are
 * checked. Elapsed time is the sum of the waits, which is why their exact values matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/sorting_quiz/game4.h"
#include "games/sorting_quiz/game4_layout.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"

namespace varendal::games::sorting_quiz {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// Integer halves round down: left 10 with width 5 gives x = 12, still inside the rectangle.
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
// Groups count from 1 and the table from 0, so group 3 reads entry 2. A group of 0 would wrap to a
// huge index.
const gfx::Rect& ButtonRect(int group) { return layout::kGroupButtons[static_cast<std::size_t>(group - 1)]; }

// Answer and MoveTo return steps for Play to run later. The other helpers read the screen or the
// log at once, so they belong inside a step's lambda or after Play.
class Game4Test : public ::testing::Test, protected testing::ScreenSession<TFgame4> {
 protected:
  // Whether a control shows its rectangle of a lit sheet.
  bool LitFrom(const ui::Image& control, const char* sheet_name) {
    // The difference of the two positions is the control's offset within the sheet: a control 30
    // to the right of and 10 below the sheet's corner is compared with the sheet's pixels from
    // (30, 10), over the control's own size. A control without a picture is unlit, and its pixels
    // are not read.
    const ui::Image& sheet = Get<ui::Image>(sheet_name);
    return control.has_picture() && SamePixels(control.picture(), {0, 0, control.width(), control.height()},
                                               sheet.picture(), {control.left() - sheet.left(), control.top() - sheet.top()});
  }
  std::vector<int> LitLamps() {
    std::vector<int> lit;
    // Numbers are collected in ascending order, so a result compares directly with a list such as
    // {1, 11}. A lamp whose picture does not match the sheet fails the test but is still listed.
    for (int n = 1; n <= kLamps; ++n) {
      if (screen->lamp(n).has_picture()) {
        EXPECT_TRUE(LitFrom(screen->lamp(n), "m22")) << "lamp " << n;
        lit.push_back(n);
      }
    }
    return lit;
  }
  // A click on the button of the current name's group, or on another one.
  Step Answer(bool right) {
    // The group is looked up when the step runs, not when the list is built: the list is made
    // before Play opens the screen, and the name changes after an answer.
    return [this, right] {
      const int expected = screen->game().expected_group();
      // A wrong answer takes the next group round: 1 gives 2, 2 gives 3 and 3 gives 1, so it
      // cannot hit the expected one.
      const int group = right ? expected : expected % 3 + 1;
      const gfx::Point at = Middle(ButtonRect(group));
      // Click only builds a step; the second pair of parentheses runs it here, inside the current
      // step.
      h.ui.Click(at.x, at.y)();
    };
  }
  Step MoveTo(const gfx::Rect& r) {
    const gfx::Point at = Middle(r);
    return h.ui.Move(at.x, at.y);
  }
  // The game numbers names from 1, so name 1 is entry 0. The number must not be 0 when this is
  // called.
  std::string ShownName() { return screen->names()[static_cast<std::size_t>(screen->game().name() - 1)].text; }
  int SuccessOrFailure(int first) {
    int count = 0;
    // Ten numbers in a row form one family of effects: 6 covers 6 to 15 and 16 covers 16 to 25. A
    // result of 1 means that a single one of them sounded.
    for (int e = first; e < first + 10; ++e) count += Count("effect " + std::to_string(e));
    return count;
  }
};

TEST_F(Game4Test, TheScreenOpensSilentlyAskingANameOfTheTable) {
  Play({h.ui.Wait(10)});
  EXPECT_EQ(Count("open TFgame4"), 1);
  EXPECT_TRUE(Effects().empty()) << "the first game is silent";
  EXPECT_EQ(screen->names().size(), 200u) << "the sample disc's names";
  // An ASSERT, because ShownName subtracts 1 from this number and a 0 must not reach its index.
  ASSERT_NE(screen->game().name(), 0);
  EXPECT_EQ(Caption("Label1"), ShownName());
  EXPECT_EQ(Caption("Label2"), ShownName());
  EXPECT_FALSE(Get("Label2").visible());
  EXPECT_TRUE(LitLamps().empty());
  const ui::Timer& timer = Get<ui::Timer>("Timer2");
  EXPECT_TRUE(timer.running());
  EXPECT_EQ(timer.interval(), 1000u);
  EXPECT_EQ(screen->FindAs<ui::Control>("out3"), nullptr) << "no help button";
  EXPECT_EQ(screen->FindAs<ui::Control>("out4"), nullptr);
  for (int group = 1; group <= 3; ++group) EXPECT_FALSE(screen->group_button(group).has_picture()) << group;
}

TEST_F(Game4Test, TheNameBlinksASecondShownAndATenthHiddenEachChangeOneSmallRepaint) {
  std::vector<std::string> captions;
  std::vector<std::uint64_t> composed;
  std::uint64_t between_changes = 0;
  std::uint64_t line = 0;
  // The pixel counter keeps adding up, so the difference across one Screen call is what that
  // repaint composed. Zero means that nothing had to be redrawn since the previous call.
  const auto look = [&] {
    const std::uint64_t before = h.ui.app.composition_stats().pixels;
    h.Screen();
    composed.push_back(h.ui.app.composition_stats().pixels - before);
    captions.push_back(Caption("Label1"));
  };
  // The repaint at 10 ms takes the cost of the opening, so that it does not fall on the first
  // look. The looks then come at 999, 1000, 1099, 1100 and 2100 ms, around the changes: hidden at
  // 1000, shown at 1100, hidden again at 2100. The extra measurement at 1600 ms lies in the middle
  // of a shown second.
  Play({h.ui.Wait(10), [&] { h.Screen(); }, h.ui.Wait(989), look, h.ui.Wait(1), look, h.ui.Wait(99), look,
        h.ui.Wait(1), look, h.ui.Wait(500),
        [&] {
          const std::uint64_t before = h.ui.app.composition_stats().pixels;
          h.Screen();
          between_changes = h.ui.app.composition_stats().pixels - before;
        },
        h.ui.Wait(500), look,
        [&] {
          // What a repaint of the name line alone composes.
          h.ui.app.InvalidateArea(layout::kNameLine);
          const std::uint64_t before = h.ui.app.composition_stats().pixels;
          h.Screen();
          line = h.ui.app.composition_stats().pixels - before;
        }});
  const std::string name = ShownName();
  const std::vector<std::string> want = {name, "", "", name, ""};
  EXPECT_EQ(captions, want);
  EXPECT_EQ(composed[0], 0u) << "nothing changes while the name is shown";
  EXPECT_EQ(composed[2], 0u);
  // Looks 1, 3 and 4 are those at 1000, 1100 and 2100 ms, where the caption differs from the look
  // before.
  for (std::size_t change : {1u, 3u, 4u}) {
    EXPECT_GT(composed[change], 0u) << change;
    EXPECT_LE(composed[change], line) << "no more than the name line: " << change;
  }
  EXPECT_EQ(between_changes, 0u);
}

TEST_F(Game4Test, ARightAnswerLightsTheFirstRightLampAndAWrongOneTheFirstWrongLamp) {
  std::string first_name, second_name;
  std::vector<int> after_right;
  Play({h.ui.Wait(10), [&] { first_name = ShownName(); }, Answer(true),
        [&] {
          // Saved here, since the wrong answer that follows lights another lamp and replaces the
          // name.
          after_right = LitLamps();
          second_name = ShownName();
        },
        Answer(false)});
  EXPECT_EQ(after_right, std::vector<int>{1});
  EXPECT_NE(second_name, first_name) << "a new name at once";
  EXPECT_EQ(LitLamps(), (std::vector<int>{1, 11}));
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 63", "effect 64"}));
  EXPECT_EQ(Caption("Label1"), ShownName());
  // The first lamps stand where the counters' reading starts: on the right of the upper rows.
  EXPECT_EQ(screen->lamp(1).left(), layout::kLampsLeft + 4 * layout::kLampStep);
  EXPECT_EQ(screen->lamp(1).top(), layout::kRightLampsTop);
  EXPECT_EQ(screen->lamp(11).top(), layout::kWrongLampsTop);
}

TEST_F(Game4Test, ANameLeftUnansweredWarnsAtTheTwentyFifthTickAndCountsWrongAtTheThirtyFirst) {
  int warnings_before = 0, warnings_at = 0, wrong_before = 0;
  // Intervals of 1000 and 100 ms alternate, so tick 2k + 1 comes at 1000 + 1100k ms: tick 25 (k =
  // 12) at 14200 and tick 31 (k = 15) at 17500. The waits stop 1 ms short of each and then step
  // onto it. An extra opening wait would shift both sums.
  Play({h.ui.Wait(14199), [&] { warnings_before = Count("effect 4"); }, h.ui.Wait(1),
        [&] { warnings_at = Count("effect 4"); }, h.ui.Wait(3299), [&] { wrong_before = Count("effect 64"); },
        h.ui.Wait(1)});
  EXPECT_EQ(warnings_before, 0);
  EXPECT_EQ(warnings_at, 1) << "14.2 s in: the 25th tick";
  EXPECT_EQ(wrong_before, 0);
  EXPECT_EQ(Count("effect 64"), 1) << "17.5 s in: the 31st tick";
  EXPECT_EQ(LitLamps(), std::vector<int>{11});
  EXPECT_EQ(screen->game().wrong(), 1);
  EXPECT_EQ(Caption("Label1"), ShownName()) << "the next name shows";
}

TEST_F(Game4Test, TenRightAnswersWinAndThenTheButtonsNeitherLightNorCount) {
  std::vector<Step> steps{h.ui.Wait(10)};
  // Nine wrong answers stay one short of the ten that end a game, so the right ones decide it and
  // 10 + 9 = 19 lamps are lit.
  for (int i = 0; i < 9; ++i) steps.push_back(Answer(false));
  for (int i = 0; i < 10; ++i) steps.push_back(Answer(true));
  bool boxed = false;
  steps.push_back([&] { boxed = CloseMessageBox(); });
  // Cleared once the box is closed, so the check for no events covers only what happens after the
  // win.
  steps.push_back([&] { h.ClearLog(); });
  steps.push_back(MoveTo(ButtonRect(2)));
  steps.push_back(h.ui.Click(Middle(ButtonRect(2)).x, Middle(ButtonRect(2)).y));
  // Longer than the 17.5 s after which an unanswered name counts as wrong, so a timer still
  // running would leave a trace.
  steps.push_back(h.ui.Wait(20000));
  Play(steps);
  EXPECT_TRUE(boxed);
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(screen->game().right(), 10);
  EXPECT_EQ(screen->game().wrong(), 9);
  EXPECT_EQ(LitLamps().size(), 19u) << "the lamps stay lit";
  EXPECT_EQ(Caption("Label1"), "") << "the name line is empty";
  EXPECT_FALSE(Get<ui::Timer>("Timer2").running());
  EXPECT_TRUE(h.Events().empty()) << "nothing sounds, shows or counts after the end";
  EXPECT_FALSE(screen->group_button(2).has_picture()) << "nothing lights";
  EXPECT_EQ(screen->group_button(2).cursor(), 1);
}

TEST_F(Game4Test, TheTenthAnswerEndsWithItsEffectThenTheOutcomeAndItsMessage) {
  std::vector<Step> steps{h.ui.Wait(10)};
  for (int i = 0; i < 10; ++i) steps.push_back(Answer(true));
  std::vector<std::string> won;
  int won_effects = 0;
  steps.push_back([&] {
    // Read before the log is cleared below. The counts at the end of the test therefore belong to
    // the second game alone.
    won = h.Events();
    won_effects = SuccessOrFailure(6);
    CloseMessageBox();
    h.ClearLog();
  });
  steps.push_back(MoveTo(layout::kNewGameArea));
  steps.push_back(h.ui.Click(Middle(layout::kNewGameArea).x, Middle(layout::kNewGameArea).y));
  std::vector<int> lamps_after_new_game;
  steps.push_back([&] { lamps_after_new_game = LitLamps(); });
  for (int i = 0; i < 10; ++i) steps.push_back(Answer(false));
  Play(steps);
  // The tenth answer's effect, then the success effect, then the message box.
  const auto box = std::find(won.begin(), won.end(), "message1 11");
  // The next checks read the two entries before the box, so both must exist.
  ASSERT_GE(box - won.begin(), 2);
  EXPECT_EQ(*(box - 2), "effect 63");
  // The word "effect" and its space take seven characters: "effect 12" leaves 12.
  const int success = std::stoi((box - 1)->substr(7));
  EXPECT_GE(success, 6);
  EXPECT_LE(success, 15);
  EXPECT_EQ(won_effects, 1);
  EXPECT_EQ(Count("effect 3"), 1) << "a later new game sounds";
  EXPECT_TRUE(lamps_after_new_game.empty());
  EXPECT_EQ(Count("message1 12"), 1);
  EXPECT_EQ(SuccessOrFailure(16), 1);
  EXPECT_EQ(Count("effect 64"), 10);
}

TEST_F(Game4Test, AGroupButtonLightsFromTheSheetOneAtATimeAndTheBackgroundDarksIt) {
  bool first_lit = false, second_lit = false, first_dark = false;
  int cursor = 0;
  // The pointer jumps from button 1 straight to button 3, so button 1 must go dark because another
  // one lights, not because the background was crossed.
  Play({h.ui.Wait(10), MoveTo(ButtonRect(1)),
        [&] {
          first_lit = LitFrom(screen->group_button(1), "m23");
          cursor = screen->group_button(1).cursor();
        },
        MoveTo(ButtonRect(3)),
        [&] {
          second_lit = LitFrom(screen->group_button(3), "m23");
          first_dark = !screen->group_button(1).has_picture();
        },
        h.ui.Move(320, 100)});
  EXPECT_TRUE(first_lit);
  EXPECT_EQ(cursor, 2);
  EXPECT_TRUE(second_lit);
  EXPECT_TRUE(first_dark) << "one button lit at a time";
  EXPECT_FALSE(screen->group_button(3).has_picture()) << "the background darkens it";
}

TEST_F(Game4Test, EscapeLeavesThroughTheExit) {
  Play({h.ui.Wait(10), h.ui.Key(ui::keys::kEscape), h.ui.Wait(10)});
  // The screen is closed by now, so only the log is consulted.
  EXPECT_EQ(Count("effect 1"), 1);
  EXPECT_EQ(Count("close TFgame4"), 1);
}

}  // namespace
}  // namespace varendal::games::sorting_quiz
