/*
 * Plays three-in-a-row on its screen inside the test process, with steps queued for Play and
 * locals that keep what was seen in mid-run. The squares count down columns of eight, as in
 * four-in-a-row. The cases follow a round through its drops to a win or a draw, then to the new
 * round that covers the board again. In a draw the whole picture m1 comes in front of the tiles
 * once the message is closed, while a win leaves the open squares covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/drop_line/game12.h"
#include "games/drop_line/game12_layout.h"
#include "platform/ui/panel.h"
#include "tests/games/drop_line_session.h"
#include "tests/rules/drop_line_plays.h"

namespace varendal::games::drop_line {
namespace {

namespace layout = layout::game12;
using Step = testing::UiHarness::Step;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

class Game12Test : public ::testing::Test, public DropSession<Tfgame12> {
 protected:
  // Whether m1 lies in front of every tile of the board panel.
  bool PictureInFront() {
    const auto& children = Get("pm1").children();
    bool seen_picture = false;
    for (const auto& child : children) {
      if (child->name() == "m1") seen_picture = true;
      // A tile listed after m1 lies in front of it, so one such tile settles the answer. Without
      // m1 in the panel the result is false as well.
      if (child->name().rfind("tile", 0) == 0 && seen_picture) return false;
    }
    return seen_picture;
  }
};

TEST_F(Game12Test, ADropPlays83AFullColumn84AndThePointerShowsWhoseTurnItIs) {
  std::vector<Step> steps{h.ui.Wait(20), [&] { EXPECT_EQ(Tile(5).cursor(), 5); }};
  for (Step& step : Drops({2, 2, 2, 2, 2, 2, 2, 2})) steps.push_back(std::move(step));
  steps.push_back([&] { h.ClearLog(); });
  // Column 2 is full by now, so the first drop is refused with 84 and player 1 still has the turn
  // for column 3, whose foot is square 24.
  for (Step& step : Drops({2, 3})) steps.push_back(std::move(step));
  Play(std::move(steps));
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 84", "effect 83"}));
  EXPECT_EQ(screen->game().owner(24), 1) << "the full column kept player 1's turn";
  EXPECT_EQ(screen->game().current_player(), 2);
  EXPECT_EQ(Tile(5).cursor(), 6);
  EXPECT_EQ(screen->Find("mm1"), nullptr) << "no turn boxes";
}

TEST_F(Game12Test, EitherPlayersWinMarksTheLineWithMessage20AndUncoversNothing) {
  // In the first case player 1 takes the feet of columns 1, 2 and 3, which are 8, 16 and 24, while
  // player 2 stacks on top. In the second, player 2 takes 48, 56 and 64 while player 1's 8, 7 and
  // 24 make no line.
  const struct {
    std::vector<int> columns;
    std::vector<int> line;
  } cases[] = {
      {{1, 1, 2, 2, 3}, {8, 16, 24}},
      {{1, 6, 1, 7, 3, 8}, {48, 56, 64}},  // player 2's, touching the right edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.front());
    DropSession<Tfgame12> t;
    std::vector<Step> steps = t.Drops(c.columns);
    bool marked = false;
    steps.push_back([&] {
      // A line of three uses three markers, so the fourth has to stay hidden for the result to be
      // true.
      marked = !t.Get("shp4").visible();
      for (int i = 0; i < 3; ++i) {
        const ui::Control& marker = t.Get(("shp" + std::to_string(i + 1)).c_str());
        marked = marked && marker.visible() && marker.bounds() == t.Tile(c.line[static_cast<std::size_t>(i)]).bounds();
      }
    });
    steps.push_back(t.CloseMessage());
    t.Play(std::move(steps));
    EXPECT_TRUE(marked);
    EXPECT_EQ(t.Count("message1 20"), 1);
    EXPECT_GE(t.EffectBefore("message1 20"), 16);
    EXPECT_LE(t.EffectBefore("message1 20"), 25);
    EXPECT_TRUE(t.Get("Image2").visible());
    EXPECT_FALSE(t.Get("m1").visible());
    // Square 30 is in column 4, where neither case drops a piece.
    EXPECT_TRUE(t.Covered(30)) << "open squares stay covered";
    EXPECT_EQ(t.Tile(30).cursor(), 1);
  }
}

TEST_F(Game12Test, ADrawShowsTheWholePictureAndTheNextRoundCoversItAgain) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  // Starts as true, the value the expectation rejects, so a step that never ran cannot pass for a
  // hidden picture.
  bool picture_during_message = true;
  std::vector<Step> steps = Drops(plays::kDraw);
  steps.push_back([&] { picture_during_message = Get("m1").visible(); });
  steps.push_back(CloseMessage());
  bool whole_picture = false;
  bool button_after_draw = true;
  steps.push_back([&] {
    whole_picture = Get("m1").visible() && PictureInFront();
    button_after_draw = Get("Image2").visible();
    h.ClearLog();
  });
  steps.push_back(h.ui.Click(area.x, area.y));
  steps.push_back(h.ui.Wait(50));
  Play(std::move(steps));
  EXPECT_FALSE(picture_during_message);
  EXPECT_TRUE(whole_picture);
  EXPECT_FALSE(button_after_draw);
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 3"}));
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_FALSE(PictureInFront());
  for (int square = 1; square <= 64; ++square) EXPECT_TRUE(Covered(square)) << square;
  EXPECT_EQ(screen->game().current_player(), 1);
}

TEST_F(Game12Test, TheDrawPlaysASuccessEffectBeforeMessage19) {
  std::vector<Step> steps = Drops(plays::kDraw);
  steps.push_back(CloseMessage());
  Play(std::move(steps));
  EXPECT_EQ(Count("message1 19"), 1);
  // The ranges are the reverse of four-in-a-row's: here the draw takes 6 to 15 and a win 16 to 25.
  EXPECT_GE(EffectBefore("message1 19"), 6);
  EXPECT_LE(EffectBefore("message1 19"), 15);
  EXPECT_EQ(Tile(1).cursor(), 1);
}

}  // namespace
}  // namespace varendal::games::drop_line
