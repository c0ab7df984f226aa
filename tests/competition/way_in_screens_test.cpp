/*
 * Drives three competition screens through scripted steps and checks what they show, log and
 * store. The first step creates the form, later ones wait, move or click, and anything that lasts
 * just a moment is copied into a local for the expectations after the run. The forms write their
 * choices into a CompetitionState that the test owns and reads back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "competition/Unit1.h"
#include "competition/Unit4.h"
#include "competition/competition_layout.h"
#include "competition/lab1.h"
#include "platform/media/media_player.h"
#include "platform/sys/content_error.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"

// The player-count screen, the rooms hub and the difficulty screen on the headless backend.
namespace varendal::competition {
namespace {

using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

// Compares whole lines, so a blank at the end of an event counts. Events() is called once because
// both iterators must belong to the same sequence.
bool Logged(ScreenHarness& h, const std::string& line) {
  const auto events = h.Events();
  return std::find(events.begin(), events.end(), line) != events.end();
}

// The wipe: every 100 ms ten more columns of a choice are drawn from its current look;
// after eleven steps the other look takes over.
TEST(PlayerCountTest, EachChoiceIsWipedInItsTwoLooksWhileTheScreenIsActive) {
  ScreenHarness h;
  CompetitionState state;
  Tlab11* screen = nullptr;
  // Tells whether the leftmost columns of lab1 on the desktop equal the same spot in the named
  // look. Label and image are placed separately, so the difference of their positions gives the
  // starting point in the picture.
  const auto columns_from = [&](const char* look, int columns) {
    const gfx::Bitmap& desktop = h.Screen();
    const auto* area = screen->FindAs<ui::Label>("lab1");
    const auto* source = screen->FindAs<ui::Image>(look);
    const gfx::Point at = area->DesktopOrigin();
    return testing::SamePixels(desktop, {at.x, at.y, columns, area->height()}, source->picture(),
                               {area->left() - source->left(), area->top() - source->top()});
  };
  // Filled in on this timeline: at 100 ms ten columns of m2 stand but not twenty, at 1100 ms all
  // 86 compared columns do, and at 1200 ms the twelfth step has put ten columns of m1 over them.
  bool second_after_one = false, second_whole = false, first_after_twelve = false, rest_not_yet = true;
  bool stopped = false;
  h.ui.Run({[&] {
              screen = &h.ui.app.CreateForm<Tlab11>(h.shell, state);
              screen->Show();
            },
            h.ui.Wait(100),
            [&] {
              second_after_one = columns_from("m2", 10);
              rest_not_yet = !columns_from("m2", 20);
            },
            // After eleven steps the whole look is drawn (it is a column narrower than the area).
            h.ui.Wait(1000), [&] { second_whole = columns_from("m2", 86); }, h.ui.Wait(100),
            [&] { first_after_twelve = columns_from("m1", 10); },
            [&] {
              // Another screen in front deactivates it: the wipes stop.
              ui::Form& cover = h.ui.app.CreateForm<ui::Form>(std::string("Tcover"));
              // Far too small to hide the screen: losing the front place is what has to stop both
              // timers.
              cover.SetBounds(0, 0, 10, 10);
              cover.Show();
            },
            h.ui.Wait(10),
            [&] { stopped = !screen->FindAs<ui::Timer>("Timer1")->enabled() && !screen->FindAs<ui::Timer>("Timer2")->enabled(); }});
  ASSERT_TRUE(screen->FindAs<ui::Image>("m2")->has_picture()) << "the sample disc's looks";
  EXPECT_TRUE(second_after_one);
  EXPECT_TRUE(rest_not_yet);
  EXPECT_TRUE(second_whole);
  EXPECT_TRUE(first_after_twelve);
  EXPECT_TRUE(stopped);
}

class HubTest : public ::testing::Test {
 protected:
  void Open(ScreenHarness& harness, std::vector<Step> steps) {
    // The creating step goes in front, so the caller's steps can use hub. They must do so inside a
    // lambda body, because hub is still null while the step list is being built.
    steps.insert(steps.begin(), [&] {
      hub = &harness.ui.app.CreateForm<TForm1>(harness.shell, state);
      hub->Show();
    });
    harness.ui.Run(std::move(steps));
  }
  CompetitionState state;
  TForm1* hub = nullptr;
};

TEST_F(HubTest, ANewHubStartsAtRoom1WithItsFirstPictureAndAClearScoreSheet) {
  ScreenHarness h;
  // Leftovers of an earlier round, set to values other than the cleared ones so that the reset can
  // be seen.
  state.Scores.single(3, 2).answered = 7;
  state.FilmCounter[0][0] = 2;
  state.FilmSeries = 1;
  bool still_after = false;
  Open(h, {h.ui.Wait(5), [&] { still_after = !hub->FindAs<ui::Panel>("Panel1")->picture().empty(); }});
  EXPECT_EQ(state.ShownRoom, 1);
  EXPECT_EQ(hub->BackSegment(), 7);
  EXPECT_EQ(state.Scores.single(3, 2), RoomScore{});
  EXPECT_EQ(state.FilmCounter[0][0], 0);
  EXPECT_EQ(state.FilmSeries, 0);
  EXPECT_TRUE(Logged(h, "film DATA1\\GAME1.dat"));
  EXPECT_TRUE(still_after) << "the first picture of room 1 stands in the panel";
  // The blank at the end is part of the logged line; without it this check would hold even if the
  // box had appeared.
  EXPECT_FALSE(Logged(h, "messagebox vedio error, you can continue to play "));
}

TEST_F(HubTest, AFilmThatCannotBeShownIsReportedOnceAndTheHubStaysUsable) {
  testing::TempDir broken;
  broken.Write("data1/GAME1.dat", "not a film at all");
  ScreenHarness h({broken.path()});
  std::string box;
  // The box is open while the second step runs, so its caption has to be read there. Return closes
  // it, and the click at (30, 460) goes on to the next room.
  Open(h, {h.ui.Wait(5),
           [&] {
             ui::Form* top = h.ui.app.TopForm();
             box = top ? top->caption : "";
           },
           h.ui.Key(ui::keys::kReturn), h.ui.Click(30, 460), h.ui.Wait(10)});
  EXPECT_EQ(box, "vidio error");
  const auto events = h.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "messagebox vedio error, you can continue to play "), 1);
  EXPECT_TRUE(Logged(h, "effect 28")) << "next room still works";
  EXPECT_EQ(state.ShownRoom, 2);
}

TEST_F(HubTest, ABrokenSegmentTableStopsTheHubBeingMade) {
  testing::TempDir broken;
  broken.Write("data2/data001", "0000000x00000100\r\n");
  ScreenHarness h({broken.path()});
  try {
    // Called directly and not through Open, so the exception reaches this catch without passing
    // through the step loop.
    h.ui.app.CreateForm<TForm1>(h.shell, state);
    FAIL() << "made without its segments";
  } catch (const sys::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("data2\\data001"), std::string::npos) << error.what();
  }
}

TEST_F(HubTest, AHotSpotLightsFromTheLitBarUntilThePointerMovesOverTheFilm) {
  ScreenHarness h;
  bool lit = false, dark = false;
  Open(h, {h.ui.Move(30, 460),
           [&] {
             // Image2 has to hold the part of the sheet m2 that lies under it. The top row is left
             // out on both sides, hence the + 1 and the - 1.
             const auto* spot = hub->FindAs<ui::Image>("Image2");
             const auto* sheet = hub->FindAs<ui::Image>("m2");
             lit = spot->has_picture() &&
                   testing::SamePixels(spot->picture(), {0, 1, spot->width(), spot->height() - 1}, sheet->picture(),
                                       {spot->left(), spot->top() + 1});
           },
           h.ui.Move(300, 200), [&] { dark = !hub->FindAs<ui::Image>("Image2")->has_picture(); }});
  EXPECT_TRUE(lit);
  EXPECT_TRUE(dark);
}

// Works like HubTest. What the form takes from the state, such as QuizRoom, has to be set before
// Open.
class DifficultyTest : public ::testing::Test {
 protected:
  void Open(ScreenHarness& harness, std::vector<Step> steps) {
    steps.insert(steps.begin(), [&] {
      screen = &harness.ui.app.CreateForm<TForm4>(harness.shell, state);
      screen->Show();
    });
    harness.ui.Run(std::move(steps));
  }
  CompetitionState state;
  TForm4* screen = nullptr;
};

TEST_F(DifficultyTest, OpensWithEasyChosenAndThePictureOfTheRoom) {
  ScreenHarness h;
  state.QuizRoom = 4;
  Open(h, {});
  EXPECT_EQ(screen->selected(), 1);
  EXPECT_EQ(state.Difficulty, 1);
  EXPECT_EQ(state.FilmSeries, 1);
  EXPECT_TRUE(Logged(h, "effect 35"));
  const auto* m1 = screen->FindAs<ui::Image>("m1");
  ASSERT_TRUE(m1->has_picture());
  EXPECT_EQ(m1->picture().width(), 145);
  EXPECT_TRUE(screen->FindAs<ui::Image>("mm1")->has_picture()) << "easy shows lit";
}

TEST_F(DifficultyTest, ChoosingHardLightsItDarkensEasyAndSelectsFilmSeries2) {
  ScreenHarness h;
  const gfx::Rect hard = layout::unit4::kHard;
  // Click returns a step, which is called at once. Wrapping it in a lambda delays the reading of
  // ClientRect until the form exists; the 5 pixels move the point inside the rectangle.
  Open(h, {[&] { h.ui.Click(screen->ClientRect().left + hard.left + 5, screen->ClientRect().top + hard.top + 5)(); }});
  // Hard is 3 in both fields, just as easy is 1 in both.
  EXPECT_EQ(state.Difficulty, 3);
  EXPECT_EQ(state.FilmSeries, 3);
  EXPECT_TRUE(Logged(h, "effect 37"));
  EXPECT_FALSE(screen->FindAs<ui::Image>("mm1")->has_picture());
  EXPECT_TRUE(screen->FindAs<ui::Image>("mm3")->has_picture());
}

TEST_F(DifficultyTest, WithoutTheRoomPictureThePictureStaysEmpty) {
  testing::TempDir broken;
  broken.Write("data1/data017.dat", "MZ broken");
  ScreenHarness h({broken.path()});
  state.QuizRoom = 2;
  Open(h, {});
  EXPECT_FALSE(screen->FindAs<ui::Image>("m1")->has_picture());
  const auto events = h.Events();
  // Searching at position 0 matches the start of a line, so this finds events that begin with the
  // word error and a blank.
  EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const std::string& e) { return e.rfind("error ", 0) == 0; }))
      << "no error box";
  EXPECT_EQ(screen->selected(), 1);
}

}  // namespace
}  // namespace varendal::competition
