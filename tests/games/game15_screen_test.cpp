/*
 * Plays the puzzle's screen inside the test process and looks at its objects, its log and its
 * pixels. A test builds a list of steps (clicks, waits and small lambdas) and hands it to Play,
 * which runs them in order; a click made into a step does nothing until then. What must be seen
 * midway is stored by a lambda in a local of the test, and the checks follow once Play is done.
 * Time passes through the waits, so the countdown can be followed to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tile_flip/game15.h"
#include "games/tile_flip/game15_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/games/flip_solution.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/board_squares.h"

// The tile-flipping screen on the sample disc, whose clicks flip the squares round the one
// clicked.
namespace varendal::games::tile_flip {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// The middle of a square's tile on the desktop (the screen covers the desktop).
gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return {layout::kBoardPanel.left + tile.left + 24, layout::kBoardPanel.top + tile.top + 24};
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

int EffectNumber(const std::string& effect) { return std::stoi(effect.substr(7)); }

// Judges covered and revealed squares by their pixels instead of asking the rules, so a tile drawn
// wrongly is caught even when the game's state is right.
class Game15Test : public ::testing::Test, protected testing::ScreenSession<TFgame15> {
 protected:
  ui::Image& Tile(int square) { return screen->board().tile(square); }
  const gfx::Bitmap& Picture(const char* image) { return Get<ui::Image>(image).picture(); }
  // Whether a tile shows its square of the hidden picture, or the cover.
  bool Revealed(int square) {
    // The hidden picture has the size of the whole board, so a tile's own place on the board is
    // also where its square lies in m1. m1 serves for this even while it is invisible.
    const gfx::Rect at = disc::BoardSquare(square);
    return SamePixels(Tile(square).picture(), {0, 0, 48, 48}, Picture("m1"), {at.left, at.top});
  }
  bool Covered(int square) { return SamePixels(Tile(square).picture(), {0, 0, 48, 48}, Picture("ma1"), {0, 0}); }
  std::vector<int> RevealedSquares() {
    std::vector<int> revealed;
    for (int n = 1; n <= kSquares; ++n) {
      if (Revealed(n)) revealed.push_back(n);
      // Each tile must be exactly one of the two; one that matches neither, or both, fails here.
      EXPECT_NE(Revealed(n), Covered(n)) << n;
    }
    return revealed;
  }
  Step ClickSquare(int square) {
    const gfx::Point at = Centre(square);
    return h.ui.Click(at.x, at.y);
  }
  Step ClickOn(const gfx::Rect& r) {
    const gfx::Point at = Middle(r);
    return h.ui.Click(at.x, at.y);
  }
  // The clicks of the shortest way from all covered to the whole picture.
  std::vector<Step> Solve() {
    const auto solution = ShortestSolution(LoadFlipLists(h.shell.store()));
    std::vector<Step> steps;
    // value() throws if no solution was found, which fails the test before a click is made.
    for (int square : solution.value().clicks) steps.push_back(ClickSquare(square));
    return steps;
  }
  // TL1 holds the minutes with the colon and TL2 the seconds without a leading zero, so one second
  // left reads "0:1".
  std::string Clock() { return Caption("TL1") + Caption("TL2"); }
};

TEST_F(Game15Test, TheScreenOpensSilentlyWithEverySquareCoveredAndTheClockAtFiveMinutes) {
  std::string after_one;
  Play({h.ui.Wait(1000), [&] { after_one = Clock(); }});
  EXPECT_TRUE(Effects().empty()) << "the first round is silent";
  for (int n = 1; n <= kSquares; ++n) {
    EXPECT_TRUE(Tile(n).visible()) << n;
    EXPECT_TRUE(Covered(n)) << n;
    EXPECT_EQ(Tile(n).cursor(), 2) << n;
  }
  EXPECT_EQ(Caption("Label3"), "");
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_EQ(after_one, "5:0") << "the clock starts from 301";
  EXPECT_EQ(screen->game().seconds_left(), 300);
  EXPECT_EQ(screen->clock().seconds(), 300);
}

TEST_F(Game15Test, AClickFlipsTheSquareAndItsListAndTheSameClickTurnsThemBack) {
  std::vector<int> after_first;
  std::vector<std::string> effects;
  std::string count_after_first;
  Play({h.ui.Wait(100), ClickSquare(10),
        [&] {
          after_first = RevealedSquares();
          count_after_first = Caption("Label3");
          effects = Effects();
        },
        ClickSquare(10)});
  // Squares are numbered by rows of 8, so 10 is the second square of the second row, and its block
  // is squares 1 to 3 and those one and two rows below them.
  EXPECT_EQ(after_first, (std::vector<int>{1, 2, 3, 9, 10, 11, 17, 18, 19}));
  EXPECT_EQ(count_after_first, "1");
  EXPECT_EQ(effects, std::vector<std::string>{"effect 66"});
  EXPECT_TRUE(RevealedSquares().empty());
  // The second click undoes the first on the board but is still counted.
  EXPECT_EQ(Caption("Label3"), "2");
  EXPECT_EQ(Count("effect 66"), 2);
}

TEST_F(Game15Test, SolvingThePuzzleShowsTheWholePictureWithASuccessEffectAndMessage17) {
  std::vector<Step> steps = {h.ui.Wait(100)};
  const std::vector<Step> clicks = Solve();
  steps.insert(steps.end(), clicks.begin(), clicks.end());
  bool boxed = false;
  std::string clock_at_win;
  // This step follows the last click with no wait between, so it reads the clock as the win left
  // it.
  steps.push_back([&] {
    clock_at_win = Clock();
    boxed = CloseMessageBox();
  });
  steps.push_back(h.ui.Wait(3000));
  Play(steps);
  ASSERT_TRUE(boxed);
  const std::vector<std::string> effects = Effects();
  // One effect for each click and one for the win; the assertion also makes sure that back() has
  // something to return.
  ASSERT_EQ(effects.size(), clicks.size() + 1);
  const int success = EffectNumber(effects.back());
  EXPECT_GE(success, 6);
  EXPECT_LE(success, 15);
  EXPECT_EQ(Count("message1 17"), 1);
  EXPECT_EQ(RevealedSquares().size(), 64u) << "the tiles together are the picture";
  EXPECT_TRUE(Get("m1").visible());
  EXPECT_TRUE(Get("Image4").visible()) << "no square covered";
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Clock(), clock_at_win) << "the clock stopped with the last click";
  EXPECT_EQ(Caption("Label3"), std::to_string(clicks.size()));
}

TEST_F(Game15Test, ThePictureButtonComesAtTwoCoveredSquaresGoesAtMoreAndEndsTheRoundSilently) {
  // Eight of the nine clicks whose blocks cover the board leave the last block covered:
  // 55, 56, 63 and 64.
  std::vector<Step> steps = {h.ui.Wait(100)};
  // The eight blocks don't overlap, so no square is turned back: 16, at the right edge, turns just
  // 7, 8, 15, 16, 23 and 24.
  for (int square : {10, 13, 16, 34, 37, 40, 58, 61}) steps.push_back(ClickSquare(square));
  // Each flag starts as the opposite of what is expected, so a step that never ran fails the test.
  bool shown_at_four = true, shown_at_two = false, shown_at_four_again = true;
  std::string clicks_before, clock_before, clock_after;
  steps.push_back([&] { shown_at_four = Get("Image4").visible(); });
  // Square 63 turns 54, 55, 56, 62, 64 and itself: 54 and 62 are left covered.
  steps.push_back(ClickSquare(63));
  steps.push_back([&] { shown_at_two = Get("Image4").visible(); });
  steps.push_back(ClickSquare(63));
  steps.push_back([&] { shown_at_four_again = Get("Image4").visible(); });
  steps.push_back(ClickSquare(63));
  steps.push_back([&] {
    clicks_before = Caption("Label3");
    clock_before = Clock();
    // The log is emptied so that Effects() later holds just what the picture button and the click
    // after it cause.
    h.ClearLog();
  });
  steps.push_back(ClickOn(layout::kPictureButton));
  steps.push_back(h.ui.Wait(3000));
  steps.push_back([&] { clock_after = Clock(); });
  steps.push_back(ClickSquare(20));
  Play(steps);
  EXPECT_FALSE(shown_at_four);
  EXPECT_TRUE(shown_at_two);
  EXPECT_FALSE(shown_at_four_again) << "hidden again when a click covers more";
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 31"}) << "no message, and a later click does nothing";
  EXPECT_EQ(Count("message1 17"), 0);
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_TRUE(Get("m1").visible());
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Caption("Label3"), clicks_before);
  // Eight clicks for the blocks and three on 63 make 11.
  EXPECT_EQ(clicks_before, "11");
  EXPECT_EQ(screen->game().covered_count(), 2);
  EXPECT_EQ(clock_after, clock_before) << "the clock stopped with the round";
}

TEST_F(Game15Test, TheRoundIsLostAtTheTickThatReachesNought) {
  bool box_at_one = true, box_at_nought = false;
  std::vector<std::string> before_end;
  std::string clock_at_ten, clock_at_one;
  // The waits add up to 291, 300 and 301 seconds, where a clock that starts from 301 shows 10, 1
  // and 0.
  Play({h.ui.Wait(100), ClickSquare(28), h.ui.Wait(290900), [&] {
          clock_at_ten = Clock();
          before_end = Effects();
        },
        h.ui.Wait(9000), [&] {
          clock_at_one = Clock();
          box_at_one = CloseMessageBox();
        },
        h.ui.Wait(1000), [&] { box_at_nought = CloseMessageBox(); }, ClickSquare(28), h.ui.Wait(2000)});
  EXPECT_EQ(clock_at_ten, "0:10");
  EXPECT_EQ(before_end, (std::vector<std::string>{"effect 66", "effect 4"}));
  EXPECT_EQ(clock_at_one, "0:1");
  EXPECT_FALSE(box_at_one);
  EXPECT_TRUE(box_at_nought) << "the round is lost 301 seconds after its set-up";
  const std::vector<std::string> effects = Effects();
  ASSERT_EQ(effects.size(), 4u) << "nothing after the time-out: the board stands";
  EXPECT_EQ(effects[2], "effect 5");
  EXPECT_GE(EffectNumber(effects[3]), 16);
  EXPECT_LE(EffectNumber(effects[3]), 25);
  EXPECT_EQ(Count("message1 16"), 1);
  EXPECT_EQ(Clock(), "0:0");
  // A loss shows the button even with many squares covered: the one click turned 9 squares and
  // left 55.
  EXPECT_TRUE(Get("Image4").visible());
  EXPECT_EQ(Caption("Label3"), "1");
}

TEST_F(Game15Test, ANewGameCoversTheBoardOnAnotherPictureAndStartsTheClockAgain) {
  int picture_before = 0;
  Play({h.ui.Wait(100), ClickSquare(37), h.ui.Wait(5000), [&] {
          picture_before = screen->picture_number();
          h.ClearLog();
        },
        ClickOn(layout::kNewGameArea), h.ui.Wait(1000)});
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 3"});
  EXPECT_NE(screen->picture_number(), picture_before);
  EXPECT_TRUE(RevealedSquares().empty());
  EXPECT_EQ(Caption("Label3"), "");
  EXPECT_EQ(Clock(), "5:0");
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_TRUE(screen->game().running());
}

}  // namespace
}  // namespace varendal::games::tile_flip
