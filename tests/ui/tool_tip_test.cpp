#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/tool_tip.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

// A pointing hand as the screens' cursor 2 draws it: 32x32, the hot spot at the finger's
// tip (11,1), the hand and its cuff down to row 30.
gfx::CursorImage Hand() {
  gfx::CursorImage hand{gfx::Bitmap(32, 32, 0x00000000u), 11, 1};
  for (int y = 1; y <= 30; ++y)
    for (int x = y < 14 ? 9 : 5; x < (y < 14 ? 14 : 27); ++x) hand.image.set(x, y, gfx::MakePixel(255, 255, 255));
  return hand;
}

TEST(ToolTips, ReachBelowTheHotSpotIsTheCursorsVisibleRows) {
  gfx::CursorImage middle{gfx::Bitmap(32, 32, 0x00000000u), 16, 16};
  for (int y = 4; y <= 28; ++y) middle.image.set(16, y, gfx::MakePixel(0, 0, 0, 40));
  const gfx::CursorImage empty{gfx::Bitmap(32, 32, 0x00000000u), 0, 0};
  const gfx::CursorImage hand = Hand();
  EXPECT_EQ(ReachBelowHotSpot(nullptr), kArrowReach) << "the default arrow";
  EXPECT_EQ(ReachBelowHotSpot(&hand), 30);
  EXPECT_EQ(ReachBelowHotSpot(&middle), 13) << "a hot spot in the middle, faint pixels count";
  EXPECT_EQ(ReachBelowHotSpot(&empty), 0);
}

// The box tools: 7 pixels a letter, 12 a line, so a tip is 7n + 8 wide and 16 high.
TEST(ToolTips, JustBelowTheCursorAndWhollyOnTheDesktop) {
  const gfx::CursorImage hand = Hand();
  const struct {
    const char* what;
    gfx::Point pointer;
    const gfx::CursorImage* cursor;
    gfx::Rect expected;
  } cases[] = {
      {"the arrow in the middle", {300, 200}, nullptr, {300, 220, 36, 16}},
      {"the hand in the middle", {300, 200}, &hand, {300, 230, 36, 16}},
      {"at the right edge: moved left", {630, 120}, nullptr, {604, 140, 36, 16}},
      {"at the bottom: moved up", {300, 470}, nullptr, {300, 464, 36, 16}},
      {"in the bottom-right corner", {639, 479}, &hand, {604, 464, 36, 16}},
  };
  testing::BoxFonts fonts;
  for (const auto& c : cases) {
    const ToolTip tip = PlaceToolTip("exit", c.pointer, c.cursor, fonts, 640, 480);
    EXPECT_EQ(tip.rect, c.expected) << c.what;
    EXPECT_EQ(tip.text, "exit");
  }
}

// The screens' own cases: the menu's sound button at the right edge, and the name screen's
// start button, 51 pixels high, pointed at with the hand.
TEST(ToolTips, TheSoundButtonsTipStaysOnTheScreenAndTheStartButtonsLiesBelowIt) {
  const struct {
    const char* what;
    gfx::Rect button;
    int cursor;
    gfx::Point pointer;
  } cases[] = {
      {"sounds", {584, 104, 43, 47}, 0, {626, 141}},
      {"start", {353, 301, 124, 51}, 2, {415, 326}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UiHarness ui;
    ui.app.SetCursorSlot(2, Hand());
    Form& form = ui.app.CreateForm<Form>("TFfirst");
    Image& button = Create<Image>(form, "button");
    button.SetBounds(c.button.left, c.button.top, c.button.width, c.button.height);
    button.hint = c.what;
    button.SetCursor(c.cursor);
    form.Show();
    gfx::Rect tip;
    gfx::Bitmap shown;
    ui.Run({ui.Move(c.pointer.x, c.pointer.y), ui.Wait(600), [&] {
              tip = ui.app.hint_rect();
              shown = ui.app.Compose();
            }});
    ASSERT_EQ(ui.app.shown_hint(), c.what);
    EXPECT_GE(tip.left, 0);
    EXPECT_LE(tip.right(), 640);
    EXPECT_LE(tip.bottom(), 480);
    EXPECT_GE(tip.top, c.pointer.y + ReachBelowHotSpot(ui.app.CursorSlot(c.cursor))) << "below the cursor";
    if (c.cursor == 2) {
      EXPECT_GE(tip.top, c.button.bottom()) << "the tip covers the button";
    }
    // Drawn where it was placed: its frame's corners and its pale inside.
    EXPECT_EQ(shown.at(tip.left, tip.top), gfx::MakePixel(0, 0, 0));
    EXPECT_EQ(shown.at(tip.right() - 1, tip.bottom() - 1), gfx::MakePixel(0, 0, 0));
    EXPECT_EQ(shown.at(tip.left + 1, tip.top + 1), gfx::MakePixel(255, 255, 225));
  }
}

}  // namespace
}  // namespace varendal::ui
