/*
 * Checks the behaviour that game screens share: leaving, the silent first game, lit buttons and a
 * picture that fails to load. Most tests open the clone-and-jump screen as the first step of a
 * harness run and record lit states and stacking order in locals while the pointer moves. Stacking
 * is read from the parent's child list, where a higher index is nearer the front. The last test
 * uses a small screen of its own, so that its crop-copied button can be checked against known
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "games/clone_and_jump/game1.h"
#include "games/clone_and_jump/game1_layout.h"
#include "platform/ui/label.h"
#include "tests/support/screen_harness.h"

// The frame every game screen shares, seen on the clone-and-jump screen.
namespace varendal::games {
namespace {

namespace layout = clone_and_jump::layout;
using clone_and_jump::TFgame1;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

// Rectangles inside the panel are given relative to it, so callers pass the panel's corner as
// origin; rectangles placed on the form use the default.
gfx::Point Middle(const gfx::Rect& r, gfx::Point origin = {0, 0}) {
  return {origin.x + r.left + r.width / 2, origin.y + r.top + r.height / 2};
}
const gfx::Point kPanel{layout::kBoardPanel.left, layout::kBoardPanel.top};

class GameFrameTest : public ::testing::Test {
 protected:
  // The screen is opened by a step inserted ahead of the caller's, so it is created inside the
  // run. The pointer is null until then, and the caller's lambdas must read it when they run, not
  // when they are built.
  void Play(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] { screen = &h.Open<TFgame1>(); });
    h.ui.Run(std::move(steps));
  }
  // Only whole lines count, so "effect 1" does not match "effect 15".
  int Count(const std::string& line) {
    const auto events = h.Events();
    return static_cast<int>(std::count(events.begin(), events.end(), line));
  }
  bool Open() {
    const auto forms = h.ui.app.Forms();
    return std::any_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->class_name() == "TFgame1"; });
  }
  // The index of a control among its parent's children, back to front.
  static long ZOrder(const ui::Control& control) {
    // The result is an index among siblings, so two results can be compared only for controls with
    // the same parent. The control must have a parent.
    const auto& siblings = control.parent()->children();
    return std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &control; }) -
           siblings.begin();
  }

  ScreenHarness h;
  TFgame1* screen = nullptr;
};

TEST_F(GameFrameTest, EveryWayOutLeavesOnceThroughTheExit) {
  const gfx::Point exit = Middle(layout::kExitButtons);
  const struct {
    const char* what;
    // The lambdas in the table capture nothing and so convert to plain function pointers. They
    // receive the harness as an argument because every way runs on a fresh one made in the loop.
    std::vector<Step> (*steps)(testing::UiHarness&, gfx::Point);
  } ways[] = {
      {"exit button", [](testing::UiHarness& ui, gfx::Point at) { return std::vector<Step>{ui.Click(at.x, at.y)}; }},
      {"Escape", [](testing::UiHarness& ui, gfx::Point) { return std::vector<Step>{ui.Key(ui::keys::kEscape)}; }},
      {"close request", [](testing::UiHarness& ui, gfx::Point) { return std::vector<Step>{ui.CloseRequest()}; }},
      {"Escape twice",
       [](testing::UiHarness& ui, gfx::Point) {
         // The second Escape comes when the screen is already on its way out. The counts of one
         // below show that it starts no second exit.
         return std::vector<Step>{ui.Key(ui::keys::kEscape), ui.Key(ui::keys::kEscape)};
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    // A new harness has a new log, so the counts belong to one way only.
    ScreenHarness fresh;
    std::vector<Step> steps{[&] { fresh.Open<TFgame1>(); }, fresh.ui.Wait(150)};
    for (Step& step : way.steps(fresh.ui, exit)) steps.push_back(std::move(step));
    steps.push_back(fresh.ui.Wait(10));
    fresh.ui.Run(std::move(steps));
    const auto events = fresh.Events();
    // The exit's sound and the closing are counted separately, since either could be repeated
    // without the other.
    EXPECT_EQ(std::count(events.begin(), events.end(), "effect 1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close TFgame1"), 1);
    const auto forms = fresh.ui.app.Forms();
    EXPECT_TRUE(std::none_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->class_name() == "TFgame1"; }));
  }
}

TEST_F(GameFrameTest, OnlyTheFirstGameAfterTheMenuIsSilent) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  bool opened_from_menu_after_first = true;
  // Three games start in this run, one on opening and two by clicks, but only the clicks may
  // sound, hence two effects below. The flag is read before the first click, which shows that the
  // opening game itself has already cleared it.
  Play({h.ui.Wait(150), [&] { opened_from_menu_after_first = h.shell.OpenedFromMenu; },
        h.ui.Click(area.x, area.y), h.ui.Wait(150), h.ui.Click(area.x, area.y)});
  EXPECT_FALSE(opened_from_menu_after_first);
  EXPECT_EQ(Count("effect 3"), 2);
  EXPECT_EQ(screen->FindAs<ui::Label>("Label7")->caption(), "2");
}

TEST_F(GameFrameTest, ALitExitStaysLitUntilThePointerMovesOverTheBackground) {
  const gfx::Point exit = Middle(layout::kExitButtons);
  const gfx::Point on_board = Middle({0, 0, 400, 400}, kPanel);
  const gfx::Point on_background{60, 300};
  // Each flag starts as the opposite of what is expected, so a lambda that never ran would fail
  // the test.
  bool lit_over_exit = false, lit_over_board = false, lit_over_background = true;
  long out2_over_exit = 0, out2_after = 0;
  Play({h.ui.Wait(150), h.ui.Move(exit.x, exit.y),
        [&] {
          lit_over_exit = screen->lit("out2");
          out2_over_exit = ZOrder(*screen->Find("out2"));
        },
        h.ui.Move(on_board.x, on_board.y), [&] { lit_over_board = screen->lit("out2"); },
        h.ui.Move(on_background.x, on_background.y),
        [&] {
          lit_over_background = screen->lit("out2");
          out2_after = ZOrder(*screen->Find("out2"));
        }});
  EXPECT_TRUE(lit_over_exit);
  EXPECT_GT(out2_over_exit, ZOrder(*screen->Find("out1"))) << "the lit look lies over the plain one";
  EXPECT_TRUE(lit_over_board) << "moving onto another control leaves it lit";
  EXPECT_FALSE(lit_over_background);
  // Once dark, the lit look goes back behind the plain one, so out1 is seen again.
  EXPECT_LT(out2_after, ZOrder(*screen->Find("out1")));
}

TEST_F(GameFrameTest, TheNewGameArtComesInFrontUnderThePointerAndGoesBackBehindTheBackground) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  // The corner of the lit art outside the hot spot.
  const gfx::Point art_edge{layout::kNewGameArt.left + 1, layout::kNewGameArt.top + 1};
  long art_lit = 0, spot_lit = 0, background_lit = 0, art_after = 0, background_after = 0;
  bool lit_after = true;
  // The pointer first rests on the hot spot and then moves to a corner of the art beyond it. That
  // corner is still within the art's bounds, so the test shows that only the hot spot keeps the
  // art lit.
  Play({h.ui.Wait(150), h.ui.Move(area.x, area.y),
        [&] {
          art_lit = ZOrder(*screen->Find("Image6"));
          spot_lit = ZOrder(*screen->Find("Label6"));
          background_lit = ZOrder(*screen->Find("Image3"));
        },
        h.ui.Move(art_edge.x, art_edge.y),
        [&] {
          lit_after = screen->lit("Label6");
          art_after = ZOrder(*screen->Find("Image6"));
          background_after = ZOrder(*screen->Find("Image3"));
        }});
  EXPECT_GT(art_lit, background_lit) << "the lit art lies over the background";
  // While lit, the order from the back is background, art, hot spot. With the art above the hot
  // spot, the art would lie between the pointer and the control meant to be clicked.
  EXPECT_GT(spot_lit, art_lit) << "the hot spot keeps the clicks";
  EXPECT_FALSE(lit_after);
  EXPECT_LT(art_after, background_after);
}

TEST_F(GameFrameTest, TheHelpPairInsideThePanelLightsAndOpensTheScreensTopic) {
  const gfx::Point help = Middle(layout::kHelpButtons, kPanel);
  const gfx::Point form_background{60, 300};
  // The rectangle is a free part of the panel, and its middle is (460, 120) counted from the
  // panel's corner.
  const gfx::Point panel_background = Middle({410, 100, 100, 40}, kPanel);
  bool after_form_background = false, after_panel_background = true;
  // The pointer crosses the form's background first and the panel's second, with the lit state
  // read after each, so it is clear which of the two puts the light out.
  Play({h.ui.Wait(150), h.ui.Move(help.x, help.y), h.ui.Move(form_background.x, form_background.y),
        [&] { after_form_background = screen->lit("out4"); }, h.ui.Move(panel_background.x, panel_background.y),
        [&] { after_panel_background = screen->lit("out4"); }, h.ui.Click(help.x, help.y)});
  EXPECT_TRUE(after_form_background) << "only the panel's own background clears it";
  EXPECT_FALSE(after_panel_background);
  EXPECT_EQ(Count("effect 2"), 1);
  EXPECT_EQ(Count("help VARENDAL.HLP cs38"), 1);
}

TEST_F(GameFrameTest, APictureThatCannotBeLoadedIsReportedAndTheGameGoesOn) {
  testing::TempDir broken;
  // The text is no valid pack, so reading this one file has to fail while the screen's other
  // pictures can still load.
  broken.Write("data1/data007.dat", "MZ not a pack");
  ScreenHarness damaged({broken.path()});
  TFgame1* game = nullptr;
  std::string error_box;
  // The error box is looked at in a step of its own, because it is up before the game can go on.
  // Escape dismisses it, and the wait gives the game time to start.
  damaged.ui.Run({[&] { game = &damaged.Open<TFgame1>(); },
                  [&] {
                    ui::Form* top = damaged.ui.app.TopForm();
                    if (top) error_box = top->class_name();
                  },
                  damaged.ui.Key(ui::keys::kEscape), damaged.ui.Wait(150)});
  ASSERT_NE(game, nullptr);
  EXPECT_NE(error_box, "TFgame1") << "an error box was up";
  const auto events = damaged.Events();
  // rfind with position 0 tests only the start of the line, so this finds the first entry that
  // begins with "error ".
  const auto error = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("error ", 0) == 0; });
  ASSERT_NE(error, events.end());
  // The file was written with a forward slash, but the report names it with a backslash.
  EXPECT_NE(error->find("data1\\data007.dat"), std::string::npos) << *error;
  EXPECT_EQ(game->FindAs<ui::Label>("Label7")->caption(), "2");
  EXPECT_EQ(game->FindAs<ui::Image>("m1")->picture().width(), 400);
  EXPECT_TRUE(game->game().running());
}

}  // namespace
}  // namespace varendal::games

namespace varendal::games {
namespace {

// A screen with only a crop-copy hot spot over a background, its sheet behind it.
class CropScreen : public GameScreen {
 public:
  CropScreen(ui::Application& app, shell::Shell& shell) : GameScreen(app, shell, 9) {
    // Controls made earlier lie further back, so the sheet is created before the background that
    // hides it.
    sheet = &ui::Create<ui::Image>(*this, "Image5");
    sheet->SetBounds(100, 100, 60, 40);
    gfx::Bitmap art(60, 40);
    // Red grows with x and green with y, and the largest values, 59 * 4 = 236 and 39 * 6 = 234,
    // still fit a byte. Each pixel therefore has its own colour, and a crop shifted by one pixel
    // would be noticed.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) art.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 9));
    sheet->SetPicture(art);
    AddBackground(*this, "Image3", {0, 0, 640, 480});
    spot = &AddCropHotSpot(*this, "mn3", {110, 120, 30, 15}, *sheet, "New game");
    other = &ui::Create<ui::Image>(*this, "other");
    // This control begins at x = 140, where the hot spot ends (110 + 30), so the pointer can pass
    // from one to the other without touching the background.
    other->SetBounds(140, 120, 20, 15);
  }
  // The test only moves the pointer, so no game is needed behind this screen.
  void NewGame() override {}
  ui::Image* sheet;
  ui::Image* spot;
  ui::Image* other;
};

TEST(CropHotSpotTest, LightsWithTheSheetUnderItUntilTheBackgroundIsReached) {
  ScreenHarness h;
  CropScreen* screen = nullptr;
  bool lit_picture = false, still_lit = false, dark = false;
  h.ui.Run({[&] {
              screen = &h.ui.app.CreateForm<CropScreen>(h.shell);
              screen->Show();
            },
            h.ui.Move(115, 125),
            [&] {
              // The hot spot lies at (110, 120) and the sheet at (100, 100), so its part of the
              // sheet begins at (10, 20).
              lit_picture = screen->spot->has_picture() &&
                            testing::SamePixels(screen->spot->picture(), {0, 0, 30, 15}, screen->sheet->picture(), {10, 20});
            },
            h.ui.Move(150, 125), [&] { still_lit = screen->lit("mn3") && screen->spot->has_picture(); },
            h.ui.Move(300, 300), [&] { dark = !screen->lit("mn3") && !screen->spot->has_picture(); }});
  EXPECT_TRUE(lit_picture);
  EXPECT_TRUE(still_lit);
  EXPECT_TRUE(dark);
}

}  // namespace
}  // namespace varendal::games
