/*
 * Drives the puzzle's screen directly: Play opens it and runs a list of steps in order, such as
 * clicks, waits and lambdas that look at the screen. Where a test needs a known position it sets
 * one through Arrange instead of relying on the shuffle. The checks compare the slots held by the
 * rules with the places and pictures of the tiles, and both with the logged effects and messages.
 * Whatever must be seen midway is copied into a local by a step, because the code after Play sees
 * the final state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "games/sliding_puzzle/game8.h"
#include "games/sliding_puzzle/game8_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/sliding_tables.h"

namespace varendal::games::sliding_puzzle {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;
using Arrangement = std::array<int, kTiles>;

// The middle of slot s on the desktop (the screen covers the desktop).
gfx::Point SlotCentre(int s) {
  const gfx::Rect r = disc::SlidingSlot(s);
  return {layout::kBoardPanel.left + r.left + 49, layout::kBoardPanel.top + r.top + 49};
}
constexpr gfx::Point kShuffle{layout::kShuffleButton.left + 20, layout::kShuffleButton.top + 20};
constexpr gfx::Point kGround{60, 200};  // the background, between the new-game card and the button
constexpr gfx::Point kNewGame{layout::kNewGameArea.left + 18, layout::kNewGameArea.top + 26};

// Tile t stands in slot t, but for the changes given.
Arrangement Home(std::map<int, int> changes = {}) {
  // The changes must keep the slots a permutation: {15, 16} with {16, 15} puts tile 15 in slot 16
  // and the blank in slot 15, one slide from solved. Either half alone would leave two tiles in
  // one slot.
  Arrangement slots{};
  std::iota(slots.begin(), slots.end(), 1);
  for (const auto& [tile, slot] : changes) slots[static_cast<std::size_t>(tile - 1)] = slot;
  return slots;
}

// Gives 0 for a line that is not an effect, which falls outside the 6 to 15 that the callers
// accept.
int EffectNumber(const std::string& line) { return line.rfind("effect ", 0) == 0 ? std::stoi(line.substr(7)) : 0; }

class Game8Test : public ::testing::Test, protected testing::ScreenSession<TFgame8> {
 protected:
  const gfx::Bitmap& Picture(const char* image) { return Get<ui::Image>(image).picture(); }
  // Whether tile t shows its own part of the round's picture, or white for the blank.
  bool ShowsItsPart(int t) {
    // The part is looked up by the tile's own number, not by where it now stands, because the
    // picture is cut along the home slots. Slot offsets in the board therefore serve as offsets in
    // the picture too.
    const gfx::Bitmap& face = screen->tile(t).picture();
    if (face.width() != kTileSize || face.height() != kTileSize) return false;
    if (t == kBlank) return face == gfx::Bitmap(kTileSize, kTileSize, gfx::MakePixel(255, 255, 255));
    const gfx::Rect part = disc::SlidingSlot(t);
    return SamePixels(face, {0, 0, kTileSize, kTileSize}, Picture("m1"), {part.left, part.top});
  }
  // Whether every tile stands where the rules put it.
  bool TilesWhereTheRulesSay() {
    for (int t = 1; t <= kTiles; ++t) {
      const gfx::Rect slot = disc::SlidingSlot(screen->game().slot_of(t));
      if (screen->tile(t).left() != slot.left || screen->tile(t).top() != slot.top) return false;
    }
    return true;
  }
  Step ArrangeNow(Arrangement slots) {
    // The slots are copied into the step, because it runs later, inside Play, when the argument is
    // gone.
    return [this, slots] { screen->Arrange(slots); };
  }
  Step ClickSlot(int s) { return h.ui.Click(SlotCentre(s).x, SlotCentre(s).y); }
  void CloseMessage() {
    // Stays true once a box has been closed, so a test can assert after Play that the message did
    // appear.
    if (CloseMessageBox()) closed_message = true;
  }
  std::string Clock() { return Caption("tl1") + Caption("tl2"); }
  // Whether the shuffle button shows frame f (1 to 9) of the animation sheet.
  bool ShowsFrame(int f) {
    // The sheet has three frames to a row: frame 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so
    // its corner is at 80, 40.
    return Picture("ma1").width() == 40 &&
           SamePixels(Picture("ma1"), {0, 0, 40, 40}, Picture("ma2"), {40 * ((f - 1) % 3), 40 * ((f - 1) / 3)});
  }

  bool closed_message = false;
};

TEST_F(Game8Test, ARoundOpensSilentlyWithTheTilesCutFromThePictureAndShuffled) {
  // 50 ms is well short of the first one-second tick, so the clock must still read 0:0.
  Play({h.ui.Wait(50)});
  EXPECT_EQ(Count("open TFgame8"), 1);
  EXPECT_TRUE(Effects().empty()) << "neither the new round nor its shuffle sounds after the menu";
  EXPECT_FALSE(h.shell.OpenedFromMenu);
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_FALSE(m1.visible());
  EXPECT_EQ(m1.picture().width(), 400);
  EXPECT_EQ(Picture("m2"), m1.picture()) << "the preview shows the same picture";
  for (int t = 1; t <= kTiles; ++t) {
    EXPECT_TRUE(screen->tile(t).visible()) << t;
    EXPECT_TRUE(ShowsItsPart(t)) << t;
  }
  EXPECT_TRUE(TilesWhereTheRulesSay());
  EXPECT_TRUE(screen->game().running());
  EXPECT_EQ(Clock(), "0:0");
  EXPECT_TRUE(Get<ui::Timer>("Timer2").enabled());
  EXPECT_FALSE(Get<ui::Timer>("Timer1").enabled());
  EXPECT_EQ(Picture("ma1"), Picture("Image1")) << "the shuffle button's still look";
}

TEST_F(Game8Test, ATileBesideTheBlankSlidesIntoItAndNothingElseMoves) {
  // The blank in slot 6, tile 6 in slot 16.
  const Arrangement before = Home({{6, 16}, {16, 6}});
  struct Case {
    const char* what;
    int slot;
    int tile;
    bool slides;
  };
  // Slot 6 touches slots 2, 5, 7 and 10. Slot 1 meets it at a corner, which does not count as
  // beside.
  const Case cases[] = {
      {"the tile above", 2, 2, true},       {"the tile on the left", 5, 5, true}, {"the tile below", 10, 10, true},
      {"a tile at a corner", 1, 1, false}, {"the blank itself", 6, kBlank, false},
  };
  struct Seen {
    std::vector<std::string> effects;
    Arrangement slots{};
    bool where_the_rules_say = false;
  };
  // Sized before the steps are built, since the steps write into its entries by index through a
  // reference while Play runs.
  std::vector<Seen> seen(std::size(cases));
  std::vector<Step> steps{h.ui.Wait(50)};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    steps.push_back(ArrangeNow(before));
    // The log is cleared after the arranging, so the effects recorded next belong to the click
    // alone.
    steps.push_back([this] { h.ClearLog(); });
    steps.push_back(ClickSlot(cases[i].slot));
    steps.push_back([this, &seen, i] {
      seen[i].effects = Effects();
      for (int t = 1; t <= kTiles; ++t) seen[i].slots[static_cast<std::size_t>(t - 1)] = screen->game().slot_of(t);
      seen[i].where_the_rules_say = TilesWhereTheRulesSay();
    });
  }
  Play(std::move(steps));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    if (c.slides) {
      EXPECT_EQ(seen[i].effects, std::vector<std::string>{"effect 52"});
      EXPECT_EQ(seen[i].slots[static_cast<std::size_t>(c.tile - 1)], 6);
      EXPECT_EQ(seen[i].slots[kBlank - 1], c.slot);
    } else {
      EXPECT_TRUE(seen[i].effects.empty());
      EXPECT_EQ(seen[i].slots, before) << "nothing moves";
    }
    EXPECT_TRUE(seen[i].where_the_rules_say);
  }
  // Tile 6 stays in slot 16 in all the cases, so none of the slides can solve the board.
  EXPECT_TRUE(screen->game().running());
}

TEST_F(Game8Test, TheLastTileHomeShowsTheWholePictureAndStopsTheClock) {
  std::string clock_at_end;
  // 5050 ms hold five whole ticks, hence 0:5. The click on slot 16 sends tile 15 home and leaves
  // the blank in slot 16. The last two clicks, on the shuffle button and on slot 12 just above the
  // blank, would both act if the round were still running.
  Play({h.ui.Wait(5050), ArrangeNow(Home({{15, 16}, {16, 15}})), ClickSlot(16), [&] { CloseMessage(); },
        [&] { clock_at_end = Clock(); }, h.ui.Wait(3000), h.ui.Click(kShuffle.x, kShuffle.y), ClickSlot(12)});
  ASSERT_TRUE(closed_message);
  const auto events = h.Events();
  const auto message = std::find(events.begin(), events.end(), "message1 17");
  ASSERT_NE(message, events.end());
  ASSERT_GE(message - events.begin(), 2);
  EXPECT_EQ(*(message - 2), "effect 52");
  EXPECT_GE(EffectNumber(*(message - 1)), 6);
  EXPECT_LE(EffectNumber(*(message - 1)), 15) << "a success effect before the message";
  EXPECT_EQ(clock_at_end, "0:5");
  EXPECT_EQ(Clock(), "0:5") << "the clock stands still";
  EXPECT_FALSE(Get<ui::Timer>("Timer2").enabled());
  EXPECT_TRUE(Get("m1").visible());
  for (int t = 1; t <= kTiles; ++t) EXPECT_FALSE(screen->tile(t).visible()) << t;
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Count("effect 51"), 0) << "the shuffle button does nothing once solved";
  EXPECT_EQ(Count("message1 17"), 1);
}

TEST_F(Game8Test, ARoundSolvedByTheShuffleEndsAtTheNextClick) {
  bool shown_before_click = true;
  // Arrange completes the board without a click, and the solved board is not noticed until slot 1
  // is clicked, although tile 1 itself cannot move.
  Play({h.ui.Wait(50), ArrangeNow(Home()), h.ui.Wait(2000), [&] { shown_before_click = Get("m1").visible(); },
        ClickSlot(1), [&] { CloseMessage(); }});
  EXPECT_FALSE(shown_before_click) << "nothing is noticed before the click";
  ASSERT_TRUE(closed_message);
  EXPECT_EQ(Count("effect 52"), 0) << "tile 1 has no blank beside it";
  EXPECT_EQ(Count("message1 17"), 1);
  EXPECT_TRUE(Get("m1").visible());
  EXPECT_FALSE(Get<ui::Timer>("Timer2").enabled());
}

TEST_F(Game8Test, ShufflingMidRoundSoundsKeepsThePictureAndTheClock) {
  gfx::Bitmap picture;
  std::vector<int> before, after;
  auto slots = [this] {
    std::vector<int> s;
    for (int t = 1; t <= kTiles; ++t) s.push_back(screen->game().slot_of(t));
    return s;
  };
  // Five ticks pass before the shuffle and a sixth in the 1000 ms after it. A clock started again
  // by the shuffle would read 0:1 instead of 0:6.
  Play({h.ui.Wait(5050), [&] {
          picture = Picture("m1");
          before = slots();
          h.ClearLog();
        },
        h.ui.Click(kShuffle.x, kShuffle.y), [&] { after = slots(); }, h.ui.Wait(1000)});
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 51"});
  EXPECT_NE(after, before);
  EXPECT_TRUE(TilesWhereTheRulesSay());
  EXPECT_EQ(Picture("m1"), picture);
  for (int t = 1; t <= kTiles; ++t) EXPECT_TRUE(ShowsItsPart(t)) << t;
  EXPECT_EQ(Clock(), "0:6") << "the clock runs on";
}

TEST_F(Game8Test, TheShuffleButtonPlaysItsNineFramesUnderThePointer) {
  std::vector<bool> frames;
  bool animating = false, still_again = false, timer_after = true;
  std::vector<Step> steps{h.ui.Wait(50), h.ui.Move(kShuffle.x, kShuffle.y), [&] { animating = screen->animating(); }};
  for (int f = 1; f <= 10; ++f) {
    steps.push_back(h.ui.Wait(200));
    // Look f expects frame (f - 1) % 9 + 1, so the ninth finds frame 9 and the tenth frame 1
    // again. One 200 ms wait covers one change of frame.
    steps.push_back([&, f] { frames.push_back(ShowsFrame((f - 1) % 9 + 1)); });
  }
  steps.push_back(h.ui.Move(kShuffle.x + 3, kShuffle.y + 2));  // more movement keeps the cycle
  steps.push_back(h.ui.Wait(200));
  // The eleventh look expects frame 2; a cycle restarted by the small movement would show frame 1.
  steps.push_back([&] { frames.push_back(ShowsFrame(2)); });
  steps.push_back(h.ui.Move(kGround.x, kGround.y));
  steps.push_back([&] {
    still_again = Picture("ma1") == Picture("Image1");
    timer_after = Get<ui::Timer>("Timer1").enabled();
  });
  Play(std::move(steps));
  EXPECT_TRUE(animating);
  EXPECT_EQ(Get("ma1").cursor(), 2);
  EXPECT_EQ(frames, std::vector<bool>(11, true)) << "frames 1 to 9, then 1 and 2 again";
  EXPECT_TRUE(still_again);
  EXPECT_FALSE(timer_after);
  EXPECT_FALSE(screen->animating());
}

TEST_F(Game8Test, TheHandShowsOverWhatCanMoveAndNothingAnimatesOnceSolved) {
  int tile_cursor_running = 0, tile_cursor_stuck = 0;
  // Both tile cursors are read straight after the pointer arrives, before the solving click
  // changes what can move. Cursor 2 is the hand, and 1 is what shows where nothing can be done.
  Play({h.ui.Wait(50), ArrangeNow(Home({{15, 16}, {16, 15}})), h.ui.Move(SlotCentre(16).x, SlotCentre(16).y),
        [&] { tile_cursor_running = screen->tile(15).cursor(); }, h.ui.Move(SlotCentre(1).x, SlotCentre(1).y),
        [&] { tile_cursor_stuck = screen->tile(1).cursor(); }, ClickSlot(16), [&] { CloseMessage(); },
        h.ui.Move(kShuffle.x, kShuffle.y), h.ui.Wait(1000)});
  EXPECT_EQ(tile_cursor_running, 2);
  EXPECT_EQ(tile_cursor_stuck, 1);
  EXPECT_EQ(Get("ma1").cursor(), 1);
  EXPECT_FALSE(screen->animating());
  EXPECT_EQ(Picture("ma1"), Picture("Image1"));
}

TEST_F(Game8Test, TheClockShowsSixtyMinutesOnceAndStartsAgain) {
  std::string at_59_59, at_60, after;
  // 3599 ticks make 59 minutes and 59 seconds. The next tick reads 60:0 and the one after it 0:1,
  // so the full hour is shown in place of 0:0.
  Play({h.ui.Wait(50), h.ui.Wait(3599000), [&] { at_59_59 = Clock(); }, h.ui.Wait(1000), [&] { at_60 = Clock(); },
        h.ui.Wait(1000), [&] { after = Clock(); }});
  EXPECT_EQ(at_59_59, "59:59");
  EXPECT_EQ(at_60, "60:0");
  EXPECT_EQ(after, "0:1");
  EXPECT_TRUE(Effects().empty()) << "the clock has no sound";
}

TEST_F(Game8Test, ANewRoundSoundsTakesAnotherPictureAndStartsTheClockAgain) {
  int first_picture = 0;
  // The waits add up to 5050 ms, so a timer still keeping its beat from the opening would tick at
  // 5000, inside the last 500 ms. Reading 0:0 shows that the new round begins a fresh second.
  Play({h.ui.Wait(50), [&] { first_picture = screen->picture_number(); }, ArrangeNow(Home({{15, 16}, {16, 15}})),
        ClickSlot(16), [&] { CloseMessage(); }, h.ui.Wait(4500), [&] { h.ClearLog(); }, h.ui.Click(kNewGame.x, kNewGame.y),
        h.ui.Wait(500)});
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 3"}) << "the new round's shuffle is silent";
  EXPECT_NE(screen->picture_number(), first_picture);
  EXPECT_TRUE(screen->game().running());
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_EQ(Picture("m2"), Picture("m1"));
  for (int t = 1; t <= kTiles; ++t) {
    EXPECT_TRUE(screen->tile(t).visible()) << t;
    EXPECT_TRUE(ShowsItsPart(t)) << t;
  }
  EXPECT_TRUE(TilesWhereTheRulesSay());
  EXPECT_EQ(Clock(), "0:0") << "a whole second before the first tick";
  EXPECT_TRUE(Get<ui::Timer>("Timer2").enabled());
}

}  // namespace
}  // namespace varendal::games::sliding_puzzle
