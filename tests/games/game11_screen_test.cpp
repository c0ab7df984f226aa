/*
 * Plays four-in-a-row on its screen inside the test process. A case builds a list of steps
 * (clicks, keys, waits and small lambdas) and hands it to Play, and the expectations after that
 * call read the state the round ended in. Whatever has to be seen in mid-run is copied by a lambda
 * into locals of the test. Squares count down the columns, eight to a column, so column c runs
 * from 8(c-1)+1 at the top to 8c at the foot: column 3 is 17 to 24.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/drop_line/game11.h"
#include "games/drop_line/game11_layout.h"
#include "platform/ui/dirty_area.h"
#include "platform/ui/shape.h"
#include "tests/games/drop_line_session.h"
#include "tests/rules/drop_line_plays.h"

namespace varendal::games::drop_line {
namespace {

namespace layout = layout::game11;
using Step = testing::UiHarness::Step;

constexpr gfx::Pixel kRed = 0xFFFF0000u;
// Not pure yellow: the full-column case also counts (255, 255, 0) in a square of player 2's and
// expects none.
constexpr gfx::Pixel kPlayer2 = gfx::MakePixel(250, 244, 33);

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

class Game11Test : public ::testing::Test, public DropSession<TFgame11> {};

TEST_F(Game11Test, TheFirstRoundIsSilentWithTheBoardCoveredAndPlayerOnesBoxLit) {
  Play({h.ui.Wait(50)});
  EXPECT_EQ(Count("open TFgame11"), 1);
  EXPECT_EQ(Count("effect 3"), 0);
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_FALSE(Get("Image2").visible());
  for (int square = 1; square <= 64; ++square) {
    EXPECT_TRUE(Tile(square).visible()) << square;
    EXPECT_TRUE(Covered(square)) << square;
  }
  // Square 9 lies right of square 1, square 2 below it.
  EXPECT_EQ(Tile(9).left(), Tile(1).left() + 50);
  EXPECT_EQ(Tile(2).top(), Tile(1).top() + 50);
  const ui::Image& mm1 = Get<ui::Image>("mm1");
  const ui::Image& mm3 = Get<ui::Image>("mm3");
  ASSERT_TRUE(mm1.has_picture());
  // A lit box carries the part of mm3 that lies under it, so the offset into mm3 is the box's own
  // position less that of mm3. The assertion before this keeps an empty box from being compared.
  EXPECT_TRUE(testing::SamePixels(mm1.picture(), {0, 0, mm1.width(), mm1.height()}, mm3.picture(),
                                  {mm1.left() - mm3.left(), mm1.top() - mm3.top()}));
  EXPECT_FALSE(Get<ui::Image>("mm2").has_picture());
  EXPECT_EQ(Tile(20).cursor(), 5);
}

// Each case aims at column 3: tiles 17 and 21 lie in it, and the buttons count from 0, so index 2
// is its button. The piece has to land on 24, the column's foot, wherever in the column the click
// fell.
TEST_F(Game11Test, AnyTileOfAColumnItsButtonAndItsDigitDropIntoIt) {
  const struct {
    const char* what;
    Step (*input)(DropSession<TFgame11>&);
  } cases[] = {
      {"its top tile", [](DropSession<TFgame11>& t) { return t.ClickSquare(17); }},
      {"a tile half-way down", [](DropSession<TFgame11>& t) { return t.ClickSquare(21); }},
      {"its button", [](DropSession<TFgame11>& t) {
         const gfx::Point at = Middle(layout::kColumnButtons[2]);
         return t.h.ui.Click(at.x, at.y);
       }},
      {"its digit", [](DropSession<TFgame11>& t) { return t.h.ui.Key('3', '3'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A session of its own for each input keeps the drop the first of its round, so player 1 owns
    // the piece and the turn passes to player 2.
    DropSession<TFgame11> t;
    // A fall to the foot takes eight steps of 80 ms, 640 ms in all, so 700 ms sees it landed. The
    // log is cleared as a step, after the screen has opened.
    t.Play({[&t] { t.h.ClearLog(); }, c.input(t), t.h.ui.Wait(700)});
    EXPECT_EQ(t.Count("effect 80"), 1);
    EXPECT_EQ(t.screen->game().owner(24), 1);
    EXPECT_GT(t.PixelsOf(24, kRed), 10);
    EXPECT_TRUE(t.Revealed(24));
    EXPECT_EQ(t.screen->game().current_player(), 2);
    EXPECT_TRUE(t.Get<ui::Image>("mm2").has_picture());
    EXPECT_FALSE(t.Get<ui::Image>("mm1").has_picture());
  }
}

TEST_F(Game11Test, KeysThatAreNoColumnsDigitDropNothing) {
  Play({[&] { h.ClearLog(); }, h.ui.Key('9', '9'), h.ui.Key('0', '0'), h.ui.Key('a', 'a'),
        h.ui.Key(ui::keys::kF1 + 1), h.ui.Wait(700)});  // F2
  // The empty log also rules out the refusal effect 81: these keys are no drop at all, not a drop
  // that failed.
  EXPECT_TRUE(h.Events().empty());
  EXPECT_EQ(screen->game().current_player(), 1);
}

// The fall seen step by step: 80 ms after the click the piece shows in the column's top
// square, and every 80 ms a square lower, the cover coming back where it was; each step
// recomposes those two squares only.
TEST_F(Game11Test, APieceFallsASquareEvery80MsRecomposingOnlyTheSquaresItTouches) {
  h.ui.backend.SetShowsPictures(true);
  std::vector<int> shown;
  std::vector<std::int64_t> areas;
  std::vector<bool> inside;  // whether every recomposed rectangle lies on the two squares
  // Notes which square of column 5 is uncovered: 0 for none, its number for exactly one, and -1
  // for two or more, so a cover that comes back late shows up in the list.
  const auto note = [&] {
    int showing = 0;
    for (int square = 33; square <= 40; ++square) {
      if (!Covered(square)) showing = showing == 0 ? square : -1;
    }
    shown.push_back(showing);
  };
  // The repaint straight after the click takes up what is pending, so that the first one measured
  // below holds the changes of the first step.
  std::vector<Step> steps{h.ui.Wait(50), [&] { h.ClearLog(); }, ClickSquare(33), [&] { h.ui.app.Repaint(); }};
  // Waits of 79 and 1 ms put one look just before each step of the fall and one right on it.
  for (int tick = 1; tick <= 8; ++tick) {
    steps.push_back(h.ui.Wait(79));
    steps.push_back(note);
    steps.push_back(h.ui.Wait(1));
    steps.push_back(note);
    // The tick is captured by value because the step runs in Play, after the loop has ended. The
    // other captures are locals that outlive that call.
    steps.push_back([&, tick] {
      h.ui.app.Repaint();
      const auto on_desktop = [&](int square) {
        const gfx::Point at = Tile(square).DesktopOrigin();
        return gfx::Rect{at.x, at.y, 48, 48};
      };
      // The square left and the square entered: tick 3 gives 34 and 35. Tick 1 has no square
      // before it, so max makes both of them 33.
      const gfx::Rect touched = ui::BoundingBox(on_desktop(32 + std::max(tick - 1, 1)), on_desktop(32 + tick));
      std::int64_t area = 0;
      bool all_inside = true;
      for (const gfx::Rect& r : h.ui.backend.last_changed()) {
        area += static_cast<std::int64_t>(r.width) * r.height;
        // A rectangle lies within the touched area exactly when cutting it to that area leaves it
        // unchanged.
        all_inside = all_inside && touched.Intersect(r) == r;
      }
      areas.push_back(area);
      inside.push_back(all_inside);
    });
    // A click in the middle of the fall is ignored without an effect.
    if (tick == 3) steps.push_back(ClickSquare(9));
  }
  Play(std::move(steps));
  EXPECT_EQ(shown, (std::vector<int>{0, 33, 33, 34, 34, 35, 35, 36, 36, 37, 37, 38, 38, 39, 39, 40}));
  ASSERT_EQ(areas.size(), 8u);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // With no changed rectangle at all the inside check would hold trivially, so the area must be
    // above zero too.
    EXPECT_GT(areas[i], 0) << i;
    EXPECT_TRUE(inside[i]) << i;
  }
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 80"}));
  // Square 16 is the foot of column 2, where the click on square 9 in mid-fall would have dropped
  // a piece.
  EXPECT_EQ(screen->game().owner(16), 0);
  EXPECT_EQ(screen->game().current_player(), 2);
}

TEST_F(Game11Test, AFullColumnPlays81AndKeepsTheTurn) {
  // Eight alternating drops fill squares 32 up to 25 without a line. Player 1 has 32, player 2 has
  // 31, and player 1 is to move again when the ninth is refused.
  std::vector<Step> steps = Drops({4, 4, 4, 4, 4, 4, 4, 4});
  steps.push_back([&] { h.ClearLog(); });
  steps.push_back(ClickSquare(28));
  steps.push_back(h.ui.Wait(700));
  Play(std::move(steps));
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 81"}));
  EXPECT_EQ(screen->game().current_player(), 1);
  EXPECT_FALSE(screen->falling());
  // Player 2's crosses are in their own yellow.
  EXPECT_GT(PixelsOf(32, kRed), 10);
  EXPECT_GT(PixelsOf(31, kPlayer2), 10);
  EXPECT_EQ(PixelsOf(31, gfx::MakePixel(255, 255, 0)), 0);
}

TEST_F(Game11Test, AWinOnTheDiagonalToTheRightEdgeMarksItUncoversThePictureAndEndsTheRound) {
  std::vector<Step> steps{[&] { h.ClearLog(); }};
  for (Step& step : Drops(plays::kRightEdgeDiagonalWin)) steps.push_back(std::move(step));
  bool marked_under_message = false;
  // Runs while the message is still open. The first marker that is hidden or off its square ends
  // the loop with false, so true means that all four fit.
  steps.push_back([&] {
    for (int i = 0; i < 4; ++i) {
      const ui::Control& marker = Get(("shp" + std::to_string(i + 1)).c_str());
      const int square = plays::kRightEdgeDiagonal[static_cast<std::size_t>(i)];
      marked_under_message = marker.visible() && marker.bounds() == Tile(square).bounds();
      if (!marked_under_message) return;
    }
  });
  steps.push_back(CloseMessage());
  steps.push_back(h.ui.Wait(50));
  steps.push_back(ClickSquare(16));
  steps.push_back(h.ui.Wait(700));
  Play(std::move(steps));
  EXPECT_TRUE(marked_under_message);
  EXPECT_EQ(Count("message1 5"), 1);
  // A win draws its effect from 6 to 15, and the draw further down from 16 to 25.
  EXPECT_GE(EffectBefore("message1 5"), 6);
  EXPECT_LE(EffectBefore("message1 5"), 15);
  EXPECT_EQ(Count("effect 80"), static_cast<int>(plays::kRightEdgeDiagonalWin.size())) << "no drop after the win";
  EXPECT_TRUE(Get("Image2").visible());
  EXPECT_TRUE(Get("m1").visible());
  for (int square = 1; square <= 64; ++square) {
    EXPECT_TRUE(Revealed(square)) << square;
    EXPECT_EQ(Tile(square).cursor(), 1) << square;
  }
  EXPECT_GT(PixelsOf(40, kRed), 10) << "the pieces keep their crosses";
  EXPECT_GT(PixelsOf(48, kPlayer2), 10);
}

TEST_F(Game11Test, AFullBoardWithoutALineIsADrawThatOffersThePicture) {
  std::vector<Step> steps = Drops(plays::kDraw);
  steps.push_back(CloseMessage());
  Play(std::move(steps));
  EXPECT_EQ(Count("message1 18"), 1);
  EXPECT_GE(EffectBefore("message1 18"), 16);
  EXPECT_LE(EffectBefore("message1 18"), 25);
  EXPECT_TRUE(Get("Image2").visible());
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_FALSE(Get("shp1").visible());
  EXPECT_EQ(Tile(1).cursor(), 1);
}

TEST_F(Game11Test, ANewRoundDuringAFallStopsItAndStartsAfresh) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  // At 250 ms the piece has made three steps and stands on square 11. The last wait outlasts the
  // 390 ms it still needed, so a fall that went on would have landed on 16 and passed the turn.
  Play({h.ui.Wait(50), ClickSquare(9), h.ui.Wait(250), [&] { h.ClearLog(); }, h.ui.Click(area.x, area.y),
        h.ui.Wait(1000)});
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 3"}));
  for (int square = 1; square <= 64; ++square) EXPECT_TRUE(Covered(square)) << square;
  EXPECT_EQ(screen->game().owner(16), 0);
  EXPECT_EQ(screen->game().current_player(), 1);
  EXPECT_TRUE(Get<ui::Image>("mm1").has_picture());
  EXPECT_FALSE(screen->falling());
}

}  // namespace
}  // namespace varendal::games::drop_line
