/*
 * Drives the TFgame5 jigsaw screen with a simulated pointer and clock, then compares its pixels,
 * cursors and logged effects with the state of its rules object. The offered piece is random, so
 * steps ask screen->game() while they run instead of assuming numbers, and pieces are recognised
 * by comparing pixels with m1, which holds the whole picture even while it is hidden. Values from
 * the middle of a run are saved into locals by lambdas placed between the steps. A time-out or a
 * verdict opens a message box, which has to be closed before later steps can try the board again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/jigsaw/game5.h"
#include "games/jigsaw/game5_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/jigsaw_places.h"

namespace varendal::games::jigsaw {
namespace {

using testing::SamePixels;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

// Places, the tray and the change button are measured from the board panel's corner, while the
// pointer steps take desktop points.
gfx::Point OnDesktop(gfx::Point in_panel) { return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y}; }
// The middle of a place and of the tray on the desktop (the screen covers the desktop).
gfx::Point PlaceCentre(int j) {
  const gfx::Rect r = disc::JigsawPlace(j);
  return OnDesktop({r.left + 39, r.top + 39});
}
// Pressing here grips a piece 39 pixels in from its left and top edges, so during a drag its
// corner lies 39 pixels left of and above the pointer.
const gfx::Point kTrayCentre = OnDesktop({layout::kTray.left + 39, layout::kTray.top + 39});
const gfx::Point kChange = OnDesktop({layout::kChangeButton.left + 30, layout::kChangeButton.top + 16});
const gfx::Point kPanelGround = OnDesktop({450, 330});  // the panel's background, below the change button

// Text that is not an effect, including the empty string from Before, gives 0. That falls outside
// both checked ranges, 6 to 15 and 16 to 25, so the test fails on its range check rather than on
// an exception.
int EffectNumber(const std::string& line) { return line.rfind("effect ", 0) == 0 ? std::stoi(line.substr(7)) : 0; }

class Game5Test : public ::testing::Test, protected testing::ScreenSession<TFgame5> {
 protected:
  // This is a reference to the image's current picture; a test that needs an earlier look stores
  // it in a gfx::Bitmap of its own.
  const gfx::Bitmap& Picture(const char* image) { return Get<ui::Image>(image).picture(); }
  // Whether an image shows piece p of the puzzle's picture.
  bool ShowsPiece(const ui::Image& image, int p) {
    // A place's rectangle on the panel is also its piece's rectangle in the picture, so piece p is
    // compared with m1 from place p's corner. The width is tested first, so a picture of another
    // size is turned down without comparing pixels.
    const gfx::Rect r = disc::JigsawPlace(p);
    return image.picture().width() == 78 && SamePixels(image.picture(), {0, 0, 78, 78}, Picture("m1"), {r.left, r.top});
  }
  bool ShowsQuestionMark(const ui::Image& image) { return image.picture() == Picture("ma1"); }

  // A drag from one point of the desktop to another, through the middle.
  std::vector<Step> Drag(gfx::Point from, gfx::Point to) {
    return {h.ui.Down(from.x, from.y), h.ui.Move((from.x + to.x) / 2, (from.y + to.y) / 2), h.ui.Move(to.x, to.y),
            h.ui.Up(to.x, to.y)};
  }
  // Runs a drag now, from inside a step.
  void DragNow(gfx::Point from, gfx::Point to) {
    // Drag only builds the steps. Running them here serves drags whose target becomes known while
    // another step is running.
    for (const Step& step : Drag(from, to)) step();
  }
  // The tray's piece dragged to the place `place_of(piece)`, a piece at a time, until every
  // piece is placed; then the closing message is closed.
  std::vector<Step> PlaceAll(std::function<int(int)> place_of) {
    std::vector<Step> steps;
    for (int i = 0; i < kPieces; ++i) {
      // The function is captured by value, because the steps run after PlaceAll has returned and
      // its parameter is gone. The offered piece is read when the step runs, as it depends on the
      // drops before it.
      steps.push_back([this, place_of] {
        // The guard skips the drag once nothing is left to place, when there is no offered piece
        // to ask for.
        if (screen->game().pieces_left() > 0) DragNow(kTrayCentre, PlaceCentre(place_of(screen->game().offered())));
      });
      steps.push_back(h.ui.Wait(10));
    }
    steps.push_back([this] { CloseMessage(); });
    return steps;
  }
  void CloseMessage() {
    // The flag is only ever raised, so a test can assert after Play that a box really was there to
    // close.
    if (CloseMessageBox()) closed_message = true;
  }
  // The event just before the one given, which must be in the log.
  std::string Before(const std::string& line) {
    const auto events = h.Events();
    const auto at = std::find(events.begin(), events.end(), line);
    // An empty string stands both for a line that is not in the log and for one with nothing
    // before it; stepping back from the first entry would leave the list.
    if (at == events.end() || at == events.begin()) return "";
    return *(at - 1);
  }
  // Minutes with their colon come from one label and seconds from the other. Seconds are not
  // padded, so five minutes read "5:0".
  std::string Clock() { return Get<ui::Label>("tl1").caption() + Get<ui::Label>("tl2").caption(); }

  // Stays false when no message box appeared, which the verdict and time-out tests treat as a
  // failure.
  bool closed_message = false;
};

TEST_F(Game5Test, APuzzleOpensWithEveryPlaceEmptyAndAPieceInTheTray) {
  Play({h.ui.Wait(50)});
  EXPECT_EQ(Count("open TFgame5"), 1);
  EXPECT_TRUE(Effects().empty()) << "neither the new game nor its first offer sounds after the menu";
  EXPECT_FALSE(h.shell.OpenedFromMenu) << "the first offer clears the menu's flag";
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_FALSE(m1.visible());
  EXPECT_EQ(m1.picture().width(), 400);
  EXPECT_EQ(Picture("m2"), m1.picture()) << "the preview shows the same picture";
  EXPECT_TRUE(Get<ui::Image>("m2").stretch);
  for (int j = 1; j <= kPieces; ++j) {
    EXPECT_TRUE(screen->place(j).visible()) << j;
    EXPECT_TRUE(ShowsQuestionMark(screen->place(j))) << j;
  }
  EXPECT_TRUE(ShowsPiece(Get<ui::Image>("m22"), screen->game().offered()));
  EXPECT_EQ(Clock(), "5:0");
  EXPECT_TRUE(Get<ui::Timer>("Timer2").enabled());
}

TEST_F(Game5Test, APieceDraggedFromTheTrayLiesOnThePlaceAndTheNextIsOffered) {
  gfx::Rect drag_image;
  bool tray_left_empty = false;
  int first = 0;
  const gfx::Point to = PlaceCentre(13);
  // The drag is written out instead of using Drag, because the drag image and the emptied tray can
  // only be seen between the move and the release.
  Play({h.ui.Wait(50), [&] { first = screen->game().offered(); }, h.ui.Down(kTrayCentre.x, kTrayCentre.y),
        h.ui.Move(to.x, to.y),
        [&] {
          drag_image = Get("mm2").bounds();
          tray_left_empty = ShowsQuestionMark(Get<ui::Image>("m22"));
        },
        h.ui.Up(to.x, to.y), h.ui.Wait(10)});
  const gfx::Rect place = disc::JigsawPlace(13);
  // The piece was gripped at its centre and the pointer stands on the centre of place 13, so the
  // image's corner falls on the place's corner. The bounds are panel coordinates, hence no
  // OnDesktop.
  EXPECT_EQ(drag_image, (gfx::Rect{place.left, place.top, 78, 78})) << "the drag image follows the pointer";
  EXPECT_TRUE(tray_left_empty);
  // The order matters: lift, accepted drop, then the next offer.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 76", "effect 77", "effect 75"}));
  EXPECT_FALSE(Get("mm2").visible());
  EXPECT_FALSE(screen->dragging());
  // The content of a place is the number of the piece lying there, whether or not it belongs
  // there.
  EXPECT_EQ(screen->game().content(13), first);
  EXPECT_TRUE(ShowsPiece(screen->place(13), first));
  EXPECT_NE(screen->game().offered(), first);
  EXPECT_TRUE(ShowsPiece(Get<ui::Image>("m22"), screen->game().offered()));
}

TEST_F(Game5Test, ARefusedDropPutsThePieceBack) {
  const gfx::Point seam = OnDesktop({80, 120});
  const gfx::Point beside = OnDesktop({450, 320});
  struct Case {
    const char* what;
    gfx::Point from, to;
  };
  // Places 1 and 2 are filled before a case starts. A piece's own place counts as taken too, so
  // dropping it back there is refused like the rest.
  const Case cases[] = {
      {"from the tray onto a taken place", kTrayCentre, PlaceCentre(1)},
      {"from the tray into a seam", kTrayCentre, seam},
      {"from the tray beside the board", kTrayCentre, beside},
      {"from a place back onto itself", PlaceCentre(1), PlaceCentre(1)},
      {"from a place onto a taken place", PlaceCentre(1), PlaceCentre(2)},
      {"from a place onto the tray", PlaceCentre(1), kTrayCentre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A harness of its own for each case keeps one drop from affecting the next; the fixture's
    // screen is not used in this test.
    ScreenHarness fresh;
    // Set by the first step, so only later steps and the checks after Run may use it.
    TFgame5* game = nullptr;
    gfx::Bitmap tray, first;
    std::vector<Step> steps{[&] { game = &fresh.Open<TFgame5>(); }, fresh.ui.Wait(50)};
    for (int j : {1, 2}) {
      const gfx::Point at = PlaceCentre(j);
      for (const Step& s : {fresh.ui.Down(kTrayCentre.x, kTrayCentre.y), fresh.ui.Move(at.x, at.y), fresh.ui.Up(at.x, at.y)}) steps.push_back(s);
    }
    steps.push_back([&] {
      // The looks to be restored are saved after the two setup drops, and clearing the log leaves
      // only the refused drag to be checked.
      tray = game->FindAs<ui::Image>("m22")->picture();
      first = game->place(1).picture();
      fresh.ClearLog();
    });
    for (const Step& s : {fresh.ui.Down(c.from.x, c.from.y), fresh.ui.Move(c.to.x, c.to.y), fresh.ui.Up(c.to.x, c.to.y)}) steps.push_back(s);
    fresh.ui.Run(std::move(steps));
    const auto events = fresh.Events();
    // All events are compared, not just effects, so a message box would fail the case as well.
    EXPECT_EQ(events, (std::vector<std::string>{"effect 76", "effect 78"}));
    EXPECT_EQ(game->FindAs<ui::Image>("m22")->picture(), tray);
    EXPECT_EQ(game->place(1).picture(), first);
    // 25 pieces less the two placed during setup; the refused one is not counted as placed.
    EXPECT_EQ(game->game().pieces_left(), 23);
    EXPECT_FALSE(game->FindAs<ui::Image>("mm2")->visible());
    EXPECT_FALSE(game->dragging());
  }
}

TEST_F(Game5Test, APlacedPieceMovesToAnEmptyPlaceLeavingTheQuestionMarkBehind) {
  int piece = 0, offered = 0;
  std::vector<std::string> effects;
  std::vector<Step> steps{h.ui.Wait(50)};
  for (const Step& s : Drag(kTrayCentre, PlaceCentre(1))) steps.push_back(s);
  steps.push_back([&] {
    // Which piece landed on place 1 is known only now, after the first drag.
    piece = screen->game().content(1);
    offered = screen->game().offered();
    h.ClearLog();
  });
  for (const Step& s : Drag(PlaceCentre(1), PlaceCentre(25))) steps.push_back(s);
  steps.push_back([&] { effects = Effects(); });
  Play(std::move(steps));
  EXPECT_EQ(effects, (std::vector<std::string>{"effect 76", "effect 77"})) << "no new offer";
  EXPECT_EQ(screen->game().content(25), piece);
  EXPECT_EQ(screen->game().content(1), 0);
  EXPECT_TRUE(ShowsPiece(screen->place(25), piece));
  EXPECT_TRUE(ShowsQuestionMark(screen->place(1)));
  EXPECT_EQ(screen->game().offered(), offered);
  // Moving a piece from place to place uses up none: 25 less the one taken from the tray is still
  // 24.
  EXPECT_EQ(screen->game().pieces_left(), 24);
}

TEST_F(Game5Test, ChangeOffersAnotherPieceWithItsSound) {
  std::vector<int> offered;
  std::vector<Step> steps{h.ui.Wait(50), [&] { offered.push_back(screen->game().offered()); }};
  // The opening offer and 24 changes make 25 offers, one for each piece if none repeats. The
  // opening offer is silent, so 24 sounds are expected.
  for (int i = 0; i < 24; ++i) {
    steps.push_back(h.ui.Click(kChange.x, kChange.y));
    steps.push_back([&] { offered.push_back(screen->game().offered()); });
  }
  Play(std::move(steps));
  EXPECT_EQ(Count("effect 75"), 24);
  std::sort(offered.begin(), offered.end());
  // Sorting brings equal numbers together, and std::unique returns the end only if it found no
  // neighbours alike.
  EXPECT_EQ(std::unique(offered.begin(), offered.end()), offered.end()) << "25 different pieces";
  EXPECT_TRUE(ShowsPiece(Get<ui::Image>("m22"), screen->game().offered()));
}

TEST_F(Game5Test, TheChangeButtonLightsWhileThereIsAPieceToChange) {
  // Starting values are the opposite of what is expected, so a step that did not run cannot pass
  // for a success.
  bool lit_over_button = false, dark_over_ground = false, lit_after_end = true;
  int cursor_over_button = 0, cursor_after_end = 0;
  // The wait of 300000 ms uses up the five minutes. The message is closed before the pointer
  // returns to the button, so the last look shows the button itself after the end.
  Play({h.ui.Wait(50), h.ui.Move(kChange.x, kChange.y),
        [&] {
          lit_over_button = screen->lit("Label5");
          cursor_over_button = Get("Label5").cursor();
        },
        h.ui.Move(kPanelGround.x, kPanelGround.y), [&] { dark_over_ground = !screen->lit("Label5"); },
        h.ui.Wait(300000), [&] { CloseMessage(); }, h.ui.Move(kChange.x, kChange.y),
        [&] {
          lit_after_end = screen->lit("Label5");
          cursor_after_end = Get("Label5").cursor();
        }});
  EXPECT_TRUE(lit_over_button);
  EXPECT_EQ(cursor_over_button, 2);
  EXPECT_TRUE(dark_over_ground);
  EXPECT_FALSE(lit_after_end);
  EXPECT_EQ(cursor_after_end, 1);
}

TEST_F(Game5Test, ThePointerShowsWhatCanBePickedUp) {
  int tray = 0, empty = 0, taken = 0, taken_after_end = -1;
  const gfx::Point empty_place = PlaceCentre(9), taken_place = PlaceCentre(3);
  std::vector<Step> steps{h.ui.Wait(50), h.ui.Move(kTrayCentre.x, kTrayCentre.y), [&] { tray = Get("m22").cursor(); },
                          h.ui.Move(empty_place.x, empty_place.y), [&] { empty = screen->place(9).cursor(); }};
  for (const Step& s : Drag(kTrayCentre, taken_place)) steps.push_back(s);
  // The drop left the pointer at this very point, so going one pixel aside makes a real move over
  // the place.
  steps.push_back(h.ui.Move(taken_place.x + 1, taken_place.y));
  steps.push_back([&] { taken = screen->place(3).cursor(); });
  steps.push_back(h.ui.Wait(300000));
  steps.push_back([&] { CloseMessage(); });
  steps.push_back(h.ui.Move(taken_place.x, taken_place.y));
  steps.push_back([&] { taken_after_end = screen->place(3).cursor(); });
  Play(std::move(steps));
  EXPECT_EQ(tray, 3);
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(taken, 3);
  // The same place with the same piece showed cursor 3 during the game; once the time is out
  // nothing can be lifted.
  EXPECT_EQ(taken_after_end, 1);
}

TEST_F(Game5Test, EveryPieceOnItsOwnPlaceWinsAndShowsTheWholePicture) {
  std::vector<Step> steps{h.ui.Wait(50)};
  for (Step& s : PlaceAll([](int piece) { return piece; })) steps.push_back(std::move(s));
  Play(std::move(steps));
  ASSERT_TRUE(closed_message);
  EXPECT_EQ(Count("message1 1"), 1);
  EXPECT_EQ(Count("effect 77"), kPieces);
  EXPECT_EQ(Count("effect 75"), kPieces - 1) << "no offer after the last piece";
  const int success = EffectNumber(Before("message1 1"));
  EXPECT_GE(success, 6);
  EXPECT_LE(success, 15);
  EXPECT_FALSE(screen->game().running());
  EXPECT_FALSE(Get<ui::Timer>("Timer2").enabled());
  EXPECT_TRUE(Get("m1").visible());
  for (int j = 1; j <= kPieces; ++j) EXPECT_FALSE(screen->place(j).visible()) << j;
  EXPECT_TRUE(ShowsQuestionMark(Get<ui::Image>("m22"))) << "the tray keeps the look of the lifted piece";
}

TEST_F(Game5Test, APieceOutOfPlaceLosesAndTheBoardKeepsItsPieces) {
  std::vector<Step> steps{h.ui.Wait(50)};
  // Swapping 7 and 8 gives each piece an empty place to land on, so all drops are accepted and the
  // board fills up with two pieces wrong.
  for (Step& s : PlaceAll([](int piece) { return piece == 7 ? 8 : piece == 8 ? 7 : piece; })) steps.push_back(std::move(s));
  int lifts_before = 0;
  // Counted after PlaceAll has closed the message, so the drag that follows reaches the board and
  // only the verdict can stop it.
  steps.push_back([&] { lifts_before = Count("effect 76"); });
  for (const Step& s : Drag(PlaceCentre(7), PlaceCentre(8))) steps.push_back(s);
  Play(std::move(steps));
  ASSERT_TRUE(closed_message);
  EXPECT_EQ(Count("message1 2"), 1);
  const int failure = EffectNumber(Before("message1 2"));
  EXPECT_GE(failure, 16);
  EXPECT_LE(failure, 25);
  EXPECT_FALSE(Get<ui::Timer>("Timer2").enabled());
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_TRUE(ShowsPiece(screen->place(7), 8));
  EXPECT_TRUE(ShowsPiece(screen->place(8), 7));
  EXPECT_EQ(Count("effect 76"), lifts_before) << "after the verdict no piece moves";
}

TEST_F(Game5Test, FiveMinutesRunOutWithWarningsAndMessage16) {
  std::vector<std::string> at_ten, at_one;
  std::string after_one_second;
  // The 50 ms at the start put each look just after a tick: 1050 ms shows 4:59, 290050 ms comes
  // after the warning at ten seconds left, 299050 ms after the one at a single second, and 300050
  // ms after the end.
  Play({h.ui.Wait(50), h.ui.Wait(1000), [&] { after_one_second = Clock(); }, h.ui.Wait(289000), [&] { at_ten = Effects(); },
        h.ui.Wait(9000), [&] { at_one = Effects(); }, h.ui.Wait(1000), [&] { CloseMessage(); }, h.ui.Wait(3000)});
  EXPECT_EQ(after_one_second, "4:59");
  EXPECT_EQ(at_ten, std::vector<std::string>{"effect 4"});
  EXPECT_EQ(at_one, (std::vector<std::string>{"effect 4", "effect 5"}));
  ASSERT_TRUE(closed_message);
  const int failure = EffectNumber(Before("message1 16"));
  EXPECT_GE(failure, 16);
  EXPECT_LE(failure, 25);
  // The two warnings and the failure effect; the three seconds waited after closing add none.
  EXPECT_EQ(Effects().size(), 3u) << "nothing more once the clock has stopped";
  EXPECT_EQ(Clock(), "0:0");
  EXPECT_FALSE(screen->game().running());
}

TEST_F(Game5Test, TheClockRunningOutMidDragPutsThePieceBack) {
  gfx::Bitmap tray;
  bool dragging_under_message = true, drag_image_under_message = true, tray_back_under_message = false;
  const gfx::Point to = PlaceCentre(5);
  // The piece is lifted at 298050 ms and the button is still held when the time runs out at 300000
  // ms. The pointer is released only after the message has been closed.
  Play({h.ui.Wait(50), [&] { tray = Picture("m22"); }, h.ui.Wait(298000), h.ui.Down(kTrayCentre.x, kTrayCentre.y),
        h.ui.Move(to.x, to.y), h.ui.Wait(2000),
        [&] {
          // The time-out message is up: the drag has ended already.
          dragging_under_message = screen->dragging();
          drag_image_under_message = Get("mm2").visible();
          tray_back_under_message = Picture("m22") == tray;
          CloseMessage();
        },
        h.ui.Up(to.x, to.y), h.ui.Wait(10)});
  ASSERT_TRUE(closed_message);
  EXPECT_FALSE(dragging_under_message);
  EXPECT_FALSE(drag_image_under_message);
  EXPECT_TRUE(tray_back_under_message);
  EXPECT_FALSE(screen->dragging());
  EXPECT_FALSE(Get("mm2").visible());
  EXPECT_EQ(Picture("m22"), tray);
  // Place 5 lay under the pointer all the while and is still empty.
  EXPECT_EQ(screen->game().content(5), 0);
  EXPECT_EQ(Count("effect 77"), 0);
  // The forced return is silent as well: the sound of a refused drop does not come with the
  // time-out either.
  EXPECT_EQ(Count("effect 78"), 0) << "the release after the message drops nothing";
  EXPECT_EQ(Count("message1 16"), 1);
}

TEST_F(Game5Test, ANewGameStartsAfreshWithItsSoundAndAnotherPicture) {
  int first_picture = 0;
  std::vector<Step> steps{h.ui.Wait(50), [&] { first_picture = screen->picture_number(); }};
  for (const Step& s : Drag(kTrayCentre, PlaceCentre(4))) steps.push_back(s);
  // Time has to pass here, or a clock that was not reset would still read "5:0" at the end.
  steps.push_back(h.ui.Wait(20000));
  // Removes the lift, drop and offer sounds of the first puzzle, so that the new game's own sound
  // stands alone in the check.
  steps.push_back([&] { h.ClearLog(); });
  const gfx::Point area{layout::kNewGameArea.left + 20, layout::kNewGameArea.top + 28};
  steps.push_back(h.ui.Click(area.x, area.y));
  Play(std::move(steps));
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 3"}) << "the new puzzle's first offer is silent";
  EXPECT_NE(screen->picture_number(), first_picture);
  EXPECT_EQ(screen->game().pieces_left(), kPieces);
  EXPECT_TRUE(ShowsQuestionMark(screen->place(4)));
  EXPECT_EQ(Picture("m2"), Picture("m1"));
  EXPECT_TRUE(ShowsPiece(Get<ui::Image>("m22"), screen->game().offered()));
  EXPECT_EQ(Clock(), "5:0");
}

}  // namespace
}  // namespace varendal::games::jigsaw
