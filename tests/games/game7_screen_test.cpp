/*
 * Plays the digit trail on the headless backend and compares the screen's 400 cells, captions,
 * layers and effects with the rules object behind them. Play runs a list of steps and the checks
 * follow; cells that depend on the running game are chosen inside a step. Tests that need a
 * certain marker position look for a seed whose game has it, replay that game with StartAfterSeed,
 * and make the screen start the same one by seeding its random source just before the new-game
 * click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/digit_trail/game7.h"
#include "games/digit_trail/game7_layout.h"
#include "platform/ui/dirty_area.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/panel.h"
#include "tests/games/digit_trail_plans.h"
#include "tests/support/screen_harness.h"

namespace varendal::games::digit_trail {
namespace {

using plans::CellCentre;
using testing::SamePixels;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

class Game7Test : public ::testing::Test, protected testing::ScreenSession<TFgame7> {
 protected:
  const gfx::Bitmap& Picture(const char* image) { return Get<ui::Image>(image).picture(); }
  // Compares only the kCellPicture part of the cell, against the named image from its top left
  // corner.
  bool Shows(int t, const char* image) {
    return SamePixels(screen->cell(t).picture(), layout::kCellPicture, Picture(image), {0, 0});
  }
  // The image for a digit is named mno followed by the digit, so a cell with digit 3 must look
  // like mno3.
  bool ShowsItsDigit(int t) {
    std::string digit = "mno";
    digit += std::to_string(screen->game().digit(t));
    return Shows(t, digit.c_str());
  }
  // Whether cell t shows its own 20x20 piece of the picture.
  bool ShowsItsPiece(int t) {
    const gfx::Rect at = layout::CellRect(t);
    return SamePixels(screen->cell(t).picture(), layout::kCellPicture, Picture("m1"), {at.left, at.top});
  }
  // The place of a control among its panel's children, back to front.
  int Depth(const char* name) {
    // A higher index is nearer the front. A name that is not among the children gives -1, which is
    // below each real place.
    const auto& children = Get<ui::Panel>("pm1").children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i]->name() == name) return static_cast<int>(i);
    }
    return -1;
  }
  Step ClickCell(int t) { return h.ui.Click(CellCentre(t).x, CellCentre(t).y); }
  // The random source seeded, then a new game from the new-game area.
  std::vector<Step> NewGameFrom(int seed) {
    const gfx::Point area = Middle(layout::kNewGameArea);
    // Seeding is a step of its own directly before the click, after the opening game has been set
    // up; seeding earlier would let that game use up the numbers that decide the new one.
    return {[this, seed] { h.shell.random().Seed(static_cast<std::uint64_t>(seed)); }, h.ui.Click(area.x, area.y)};
  }
};

TEST_F(Game7Test, TheScreenOpensSilentlyOnAGridOfDigitsWithTheMarkerAndThePictureHidden) {
  Play({h.ui.Wait(50)});
  EXPECT_EQ(Count("open TFgame7"), 1);
  EXPECT_TRUE(Effects().empty()) << "the first game after the menu is silent";
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_EQ(Picture("m1").width(), 400);
  EXPECT_LT(Depth("m1"), Depth("Image1")) << "the picture lies behind the panel's background";
  for (int d = 1; d <= 7; ++d) {
    std::string digit = "mno";
    digit += std::to_string(d);
    EXPECT_FALSE(Get(digit.c_str()).visible()) << digit;
  }
  const DigitTrail& game = screen->game();
  EXPECT_TRUE(game.running());
  for (int t = 1; t <= 400; ++t) {
    const ui::Image& cell = screen->cell(t);
    ASSERT_EQ(cell.tag, t);
    EXPECT_EQ(cell.bounds(), layout::CellRect(t)) << t;
    EXPECT_GT(Depth(cell.name().c_str()), Depth("Image1"));
    // The marker's cell shows m11 in place of its digit; the 399 others show theirs.
    EXPECT_TRUE(t == game.marker() ? Shows(t, "m11") : ShowsItsDigit(t)) << t;
  }
}

// The move recomposes the cells of its run and the score, nothing else.
TEST_F(Game7Test, AClickOnAnOpenNeighbourMovesTheMarkerAndUncoversTheCellsItLeaves) {
  h.ui.backend.SetShowsPictures(true);
  // The layouts only give the object a valid start; the first step overwrites it with the game on
  // the screen.
  DigitTrail before(plans::SampleLayouts());
  int target = 0;
  std::vector<gfx::Rect> changed;
  Play({h.ui.Wait(50), [&] {
          // Whatever is still waiting to be drawn is flushed first, so that last_changed after the
          // second Repaint tells of the move alone.
          h.ui.app.Repaint();
          before = screen->game();
          target = plans::LegalCells(before).front();
          ClickCell(target)();
        },
        h.ui.Wait(50), [&] {
          h.ui.app.Repaint();
          changed = h.ui.backend.last_changed();
        }});
  const DigitTrail& game = screen->game();
  // The digit on the neighbour is the length of the run, and the difference of the two numbers is
  // its direction. From 45 with a 3 on 65, the direction is 20 and the marker ends on 45 + 3 * 20
  // = 105.
  const int n = before.digit(target), direction = target - before.marker();
  const auto on_desktop = [](int t) {
    const gfx::Rect cell = layout::CellRect(t);
    return gfx::Rect{layout::kBoardPanel.left + cell.left, layout::kBoardPanel.top + cell.top, cell.width, cell.height};
  };
  const gfx::Rect run = ui::BoundingBox(on_desktop(before.marker()), on_desktop(game.marker()));
  ASSERT_FALSE(changed.empty());
  for (const gfx::Rect& r : changed) {
    // Each changed rectangle must lie wholly in the box around the run or wholly in the score; one
    // that reached beyond either would fail.
    EXPECT_TRUE(run.Intersect(r) == r || layout::kScore.Intersect(r) == r) << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 94"});
  EXPECT_EQ(Caption("Label4"), std::to_string(n));
  EXPECT_EQ(game.marker(), before.marker() + n * direction);
  // The cells left are the start and those passed over, n in all: 45, 65 and 85 in a run of 3 down
  // from 45. The last cell holds the marker.
  for (int i = 0; i < n; ++i) EXPECT_TRUE(ShowsItsPiece(before.marker() + i * direction)) << i;
  EXPECT_TRUE(Shows(game.marker(), "m11"));
  int digits = 0;
  for (int t = 1; t <= 400; ++t) digits += ShowsItsDigit(t);
  // With n = 3, three cells are uncovered and one holds the marker, so 396 digits remain.
  EXPECT_EQ(digits, 400 - n - 1) << "every other cell keeps its digit";
}

// Each arrow key from a new game whose marker has that straight move open: the marker goes
// the neighbour's digit along the key's line.
TEST(Game7KeysTest, TheArrowKeysMoveStraightAlongTheirLine) {
  const auto layouts = plans::SampleLayouts();
  const struct {
    int key;
    Arrow arrow;
    int offset;
  } cases[] = {{ui::keys::kUp, Arrow::kUp, -20}, {ui::keys::kDown, Arrow::kDown, 20},
               {ui::keys::kLeft, Arrow::kLeft, -1}, {ui::keys::kRight, Arrow::kRight, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The marker's place and the digits depend on the seed, so each key gets a seed whose first
    // position allows its move.
    const int seed = plans::SeedFor(layouts, [&](const DigitTrail& g) { return g.PointerTest(g.marker() + c.offset); });
    const DigitTrail start = plans::StartAfterSeed(layouts, seed);
    testing::ScreenSession<TFgame7> session;
    const gfx::Point area = Middle(layout::kNewGameArea);
    session.Play({session.h.ui.Wait(50), [&] { session.h.shell.random().Seed(static_cast<std::uint64_t>(seed)); },
                  session.h.ui.Click(area.x, area.y), session.h.ui.Key(c.key), session.h.ui.Wait(50)});
    // The digit is read from the replayed start, because the screen's game has already moved. From
    // 45 with a 2 on 25, Up leads to 45 - 40 = 5.
    const int n = start.digit(start.marker() + c.offset);
    EXPECT_EQ(session.screen->game().marker(), start.marker() + n * c.offset);
    EXPECT_EQ(session.Effects(), (std::vector<std::string>{"effect 3", "effect 94"}));
  }
}

TEST_F(Game7Test, ThePointerShowsTheHandOnlyOverACellThatCanBeMovedTo) {
  std::vector<int> open, cursors;
  int far_cursor = 0, far_cell = 0;
  Play({h.ui.Wait(50), [&] {
          open = plans::LegalCells(screen->game());
          // The far cell is in the first or the last row, whichever is at the other end of the
          // grid from the marker, so it can never be a neighbour.
          far_cell = screen->game().marker() > 200 ? 1 : 400;
          for (int t : open) h.ui.Move(CellCentre(t).x, CellCentre(t).y)();
          h.ui.Move(CellCentre(far_cell).x, CellCentre(far_cell).y)();
        },
        h.ui.Wait(10), [&] {
          // Read after the pointer has gone elsewhere: a cell keeps the cursor it was given, 2
          // where a move is open and 1 where it is not.
          for (int t : open) cursors.push_back(screen->cell(t).cursor());
          far_cursor = screen->cell(far_cell).cursor();
        }});
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(cursors, std::vector<int>(open.size(), 2));
  EXPECT_EQ(far_cursor, 1);
}

// A whole game by clicks: the end plays 95 and shows the message of its score, then the
// picture button; the picture comes in front of the cells; a new game covers it again.
TEST_F(Game7Test, AGameToItsEndShowsItsMessageAndThePictureButtonAndANewGameCoversThePicture) {
  std::vector<Step> steps = {h.ui.Wait(50)};
  bool closed = false;
  int score = 0;
  // What each step does is decided when it runs: it closes the message box if one is up, otherwise
  // clicks the last open cell. When no cell is open it does nothing, so steps left over after the
  // end do no harm.
  for (int i = 0; i < 150; ++i) {
    steps.push_back([&] {
      if (CloseMessageBox()) {
        closed = true;
        return;
      }
      const std::vector<int> open = plans::LegalCells(screen->game());
      if (!open.empty()) ClickCell(open.back())();
    });
  }
  bool button_shown = false, picture_in_front = false;
  const gfx::Point button = Middle(layout::kPictureButton), area = Middle(layout::kNewGameArea);
  steps.push_back([&] {
    // The score is saved here because the new game further down sets it back to 0, and the
    // expected message depends on it.
    score = screen->game().score();
    button_shown = Get("Image4").visible();
  });
  steps.push_back(h.ui.Click(button.x, button.y));
  // The last child of the panel is the frontmost, so the picture has to be at index size - 1.
  steps.push_back([&] { picture_in_front = Depth("m1") == static_cast<int>(Get<ui::Panel>("pm1").children().size()) - 1; });
  steps.push_back(h.ui.Click(area.x, area.y));
  Play(steps);

  ASSERT_TRUE(closed);
  const std::vector<std::string> events = h.Events();
  std::string message = "message1 ";
  message += std::to_string(ClosingMessage(score));
  const auto shown = std::find(events.begin(), events.end(), message);
  // The search has to succeed before the event in front of the message is read; the two must be
  // neighbours in the log, with effect 95 first.
  ASSERT_NE(shown, events.end()) << message;
  EXPECT_EQ(*(shown - 1), "effect 95");
  EXPECT_EQ(Count("effect 95"), 1);
  EXPECT_EQ(Count("effect 96"), 0);
  EXPECT_TRUE(button_shown);
  EXPECT_TRUE(picture_in_front);
  EXPECT_EQ(Count("effect 31"), 1);
  // The new game.
  EXPECT_EQ(Effects().back(), "effect 3");
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_LT(Depth("m1"), Depth("Image1"));
  EXPECT_EQ(screen->game().score(), 0);
  for (int t = 1; t <= 400; ++t) {
    EXPECT_TRUE(t == screen->game().marker() || ShowsItsDigit(t)) << t;
  }
}

TEST_F(Game7Test, ARefusedClickPlaysNinetySixAndChangesNothing) {
  const auto layouts = plans::SampleLayouts();
  // A new game with the marker in column 1 below the first row: its left neighbour is the
  // row above's last cell.
  const int seed = plans::SeedFor(layouts, [](const DigitTrail& g) { return g.marker() > 20 && g.marker() % 20 == 1; });
  const DigitTrail start = plans::StartAfterSeed(layouts, seed);
  std::vector<Step> steps = {h.ui.Wait(50)};
  for (const Step& step : NewGameFrom(seed)) steps.push_back(step);
  steps.push_back(h.ui.Key(ui::keys::kLeft));
  steps.push_back(ClickCell(start.marker() - 1));
  // Sixty cells are three rows. A marker on 380 has no cell 440, so 320 is taken; in 20 rows one
  // of the two directions always has room.
  const int far = start.marker() + 60 <= 400 ? start.marker() + 60 : start.marker() - 60;
  steps.push_back(ClickCell(far));  // not a neighbour
  steps.push_back(ClickCell(start.marker()));       // the marker's own cell
  steps.push_back(h.ui.Wait(50));
  Play(steps);
  // One effect 96 for each refusal: the Left key, the click across the edge, the far cell and the
  // marker's own cell.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 3", "effect 96", "effect 96", "effect 96", "effect 96"}));
  EXPECT_EQ(screen->game().marker(), start.marker());
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_TRUE(Shows(start.marker(), "m11"));
  EXPECT_TRUE(ShowsItsDigit(start.marker() - 1));
}

TEST_F(Game7Test, TheHelpButtonOpensItsTopicAndEscapeLeaves) {
  const gfx::Point help = Middle(layout::kHelpButtons);
  // Escape after the help click closes the game's screen itself, which is why both effect 1 and
  // the close event are expected.
  Play({h.ui.Wait(50), h.ui.Move(help.x, help.y), h.ui.Click(help.x, help.y), h.ui.Key(ui::keys::kEscape), h.ui.Wait(50)});
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 2", "effect 1"}));
  EXPECT_EQ(Count("help VARENDAL.HLP cs42"), 1);
  EXPECT_EQ(Count("close TFgame7"), 1);
}

}  // namespace
}  // namespace varendal::games::digit_trail
