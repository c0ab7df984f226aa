/*
 * Plays the flanking duel on the headless backend and checks what a player would see and hear:
 * tile pictures, cursors, captions, turn boxes and the log of effects. Game6Session turns square
 * numbers into pointer steps; a test hands a list of steps to Play, then reads the screen, its
 * game and the log. The list is built before Play runs it, so a value that changes during the game
 * has to be read inside a step. Poll hooks look in while the piece is flying and the screen is
 * busy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/flanking/game6.h"
#include "games/flanking/game6_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/dirty_area.h"
#include "platform/ui/panel.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/board_squares.h"

namespace varendal::games::flanking {
namespace {

using testing::SamePixels;
using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

constexpr gfx::Pixel kRed = 0xFFFF0000u;
constexpr gfx::Pixel kYellow = 0xFFFFFF00u;

gfx::Point OnDesktop(gfx::Point in_panel) {
  return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y};
}
// The middle of a square's tile on the desktop (the screen covers the desktop).
gfx::Point Centre(int square) {
  // BoardSquare gives the tile relative to the board panel, and a tile is 48 pixels wide and high,
  // so adding 24 leads to its middle.
  const gfx::Rect tile = disc::BoardSquare(square);
  return OnDesktop({tile.left + 24, tile.top + 24});
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Only exact matches count: a shaded or blended pixel is not found, so the tests ask for more than
// 10 pixels of a colour, not for an area.
int CountPixels(const gfx::Bitmap& picture, gfx::Pixel colour) {
  return static_cast<int>(std::count(picture.pixels().begin(), picture.pixels().end(), colour));
}

// The screen on the headless backend and the steps that play it.
class Game6Session : public testing::ScreenSession<TFgame6> {
 public:
  ui::Image& Tile(int square) { return screen->board().tile(square); }
  // Pointing at a square from beside it, as a hand does, then clicking it.
  Step PointAndClick(int square) {
    // The first move ends 5 pixels left of the middle, still on the same 48-pixel tile, so the
    // pointer really travels over the square even if it was resting on the middle before. Without
    // that movement the square might carry no mark, and the click would be refused.
    return [this, square] {
      const gfx::Point at = Centre(square);
      h.ui.Move(at.x - 5, at.y)();
      h.ui.Click(at.x, at.y)();
    };
  }
  Step MoveTo(int square) {
    const gfx::Point at = Centre(square);
    return h.ui.Move(at.x, at.y);
  }
  // A click where the pointer is, with no movement before it.
  Step ClickHere(int square) {
    // Down and Up are sent without a Move, so the click finds the square's mark as it was left and
    // cannot renew it.
    const gfx::Point at = Centre(square);
    return [this, at] {
      h.ui.Down(at.x, at.y)();
      h.ui.Up(at.x, at.y)();
    };
  }
  std::vector<std::string> Events() { return h.Events(); }
  // Where an event first comes in the log (the log's size when it never does).
  long IndexOf(const std::string& line) {
    // One copy of the log serves both ends of the search, since iterators from two calls could
    // belong to different vectors.
    const auto events = h.Events();
    return std::find(events.begin(), events.end(), line) - events.begin();
  }
  // Looks for the form in the application's own list and not through the screen pointer, so a poll
  // hook can ask it before touching the screen, even after an exit.
  bool Open() {
    const auto forms = h.ui.app.Forms();
    return std::any_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->class_name() == "TFgame6"; });
  }

};

class Game6Test : public ::testing::Test, public Game6Session {};

TEST_F(Game6Test, ANewGameShowsTheFourCentrePiecesAndLightsPlayerOnesBox) {
  Play({h.ui.Wait(150)});
  EXPECT_EQ(Count("open TFgame6"), 1);
  EXPECT_EQ(Count("effect 3"), 0) << "the first game after the menu is silent";
  EXPECT_EQ(Caption("Label7"), "2");
  EXPECT_EQ(Caption("Label5"), "2");
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_FALSE(m1.visible());
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_FALSE(Get("m2").visible());
  // Squares are numbered from 1 in rows of eight, so the centre is 28 and 29 with 36 and 37 below
  // them; each player starts on one diagonal. Every other tile must equal the cover picture ma1.
  for (int square = 1; square <= 64; ++square) {
    const gfx::Bitmap& picture = Tile(square).picture();
    ASSERT_EQ(picture.width(), 48) << square;
    if (square == 28 || square == 37) {
      EXPECT_GT(CountPixels(picture, kRed), 10) << square;
    } else if (square == 29 || square == 36) {
      EXPECT_GT(CountPixels(picture, kYellow), 10) << square;
    } else {
      EXPECT_TRUE(SamePixels(picture, {0, 0, 48, 48}, Get<ui::Image>("ma1").picture(), {0, 0})) << square;
    }
  }
  const ui::Image& mm11 = Get<ui::Image>("mm11");
  const ui::Image& mm3 = Get<ui::Image>("mm3");
  ASSERT_TRUE(mm11.has_picture());
  // The lit box must equal the part of mm3 that lies at the same place: the difference of the two
  // corners is where mm11 starts inside mm3.
  EXPECT_TRUE(SamePixels(mm11.picture(), {0, 0, mm11.width(), mm11.height()}, mm3.picture(),
                         {mm11.left() - mm3.left(), mm11.top() - mm3.top()}));
  EXPECT_FALSE(Get<ui::Image>("mm12").has_picture());
}

TEST_F(Game6Test, PointingMarksThePlayableSquaresWithThePlayersCursor) {
  std::vector<int> seen;
  // Makes a step that reads the cursor when it runs. The square is captured by value because the
  // step outlives this call.
  const auto note = [&](int square) { return [&, square] { seen.push_back(Tile(square).cursor()); }; };
  Play({h.ui.Wait(150),
        MoveTo(21), note(21),             // playable for player 1
        MoveTo(20), note(21), note(20),   // not playable: 21 loses its mark
        MoveTo(30), note(30),
        MoveTo(28), note(30), note(28),   // an occupied square
        PointAndClick(21), h.ui.Wait(150),
        MoveTo(22), note(22),             // player 2's now
        MoveTo(21), note(22), note(21)});
  // 5 is the mark for player 1, 6 for player 2, and 1 is no mark. In order: 21 is marked, then
  // loses its mark while 20 gets none; 30 is marked, then loses it while 28 gets none; 22 is
  // marked for player 2, then loses it while 21, now occupied, gets none.
  EXPECT_EQ(seen, (std::vector<int>{5, 1, 1, 5, 1, 1, 6, 1, 1}));
}

TEST_F(Game6Test, AClickOnASquareNotMarkedPlays86AndChangesNothing) {
  // Lambdas that capture nothing convert to plain function pointers; the session comes as an
  // argument because every case plays in a new one.
  const struct {
    const char* what;
    std::vector<Step> (*steps)(Game6Session&);
  } cases[] = {
      {"never pointed at", [](Game6Session& t) { return std::vector<Step>{t.ClickHere(21)}; }},
      {"pointed at before the marks were cleared",
       [](Game6Session& t) { return std::vector<Step>{t.MoveTo(21), t.h.ui.Wait(150), t.ClickHere(21)}; }},
      {"still pointed at after the marks were cleared",
       [](Game6Session& t) { return std::vector<Step>{t.MoveTo(21), t.h.ui.Wait(150), t.MoveTo(21), t.ClickHere(21)}; }},
      {"without a run", [](Game6Session& t) { return std::vector<Step>{t.PointAndClick(20)}; }},
      {"occupied", [](Game6Session& t) { return std::vector<Step>{t.PointAndClick(29)}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game6Session t;
    std::vector<Step> steps = c.steps(t);
    // Clearing goes in front of the case's own steps, so the counts below cover the clicks alone
    // and not the opening of the screen.
    steps.insert(steps.begin(), [&t] { t.h.ClearLog(); });
    t.Play(std::move(steps));
    EXPECT_EQ(t.Count("effect 86"), 1);
    EXPECT_EQ(t.Count("effect 88"), 0);
    EXPECT_EQ(t.screen->game().owner(21), 0);
    EXPECT_EQ(t.screen->game().owner(29), 2);
    EXPECT_EQ(t.screen->game().current_player(), 1);
    EXPECT_EQ(t.Caption("Label7"), "2");
  }
}

// Square 21 lies above 29 and 37 in one column. Player 1 holds 37 and player 2 holds 29, so the
// new piece closes the run and turns 29: red goes from 2 to 4, yellow from 2 to 1.
TEST_F(Game6Test, APlacementFliesThePieceInTurnsTheRunAndHandsOverTheTurn) {
  Play({h.ui.Wait(150), [&] { h.ClearLog(); }, PointAndClick(21), h.ui.Wait(150)});
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u) << events.size();
  EXPECT_EQ(events[0], "effect 88");
  EXPECT_EQ(events[1], "effect 87");
  EXPECT_EQ(screen->game().owner(21), 1);
  EXPECT_EQ(screen->game().owner(29), 1);
  for (int square : {21, 29}) {
    EXPECT_GT(CountPixels(Tile(square).picture(), kRed), 10) << square;
    EXPECT_EQ(CountPixels(Tile(square).picture(), kYellow), 0) << square;
    const gfx::Rect at = disc::BoardSquare(square);
    // The top left corner of an occupied tile shows the big picture at the square's own place,
    // where an empty tile shows ma1.
    EXPECT_TRUE(SamePixels(Tile(square).picture(), {0, 0, 10, 10}, Get<ui::Image>("m1").picture(), {at.left, at.top}));
  }
  EXPECT_EQ(Caption("Label7"), "4");
  EXPECT_EQ(Caption("Label5"), "1");
  EXPECT_EQ(screen->game().current_player(), 2);
  EXPECT_FALSE(Get("m2").visible());
  EXPECT_FALSE(screen->busy());
  EXPECT_TRUE(Get<ui::Image>("mm12").has_picture());
  EXPECT_FALSE(Get<ui::Image>("mm11").has_picture());
}

// The flight seen step by step: the backend shows every picture as a window would, and the
// poll between two steps looks at the piece.
TEST_F(Game6Test, TheFlightRunsFromTheStockToTheSquareRecomposingOnlyWhereThePieceWas) {
  h.ui.backend.SetShowsPictures(true);
  std::vector<gfx::Rect> places;
  std::vector<std::vector<gfx::Rect>> shown;
  bool piece_shows_its_square = false;
  // The hook runs on every poll, also before the screen exists and outside the flight, hence the
  // guards. A position is recorded once, however often it is polled.
  h.ui.backend.SetPollHook([&] {
    if (!screen || !screen->busy()) return;
    const ui::Control& m2 = Get("m2");
    if (!places.empty() && places.back() == m2.bounds()) return;  // the same step polled again
    if (places.empty()) {
      const gfx::Rect at = disc::BoardSquare(21);
      piece_shows_its_square = SamePixels(Get<ui::Image>("mn2").picture(), {0, 0, 10, 10},
                                          Get<ui::Image>("m1").picture(), {at.left, at.top});
    }
    places.push_back(m2.bounds());
    shown.push_back(h.ui.backend.last_changed());
  });
  Play({h.ui.Wait(150), PointAndClick(21)});
  // From (424, 200) to (201, 101): 45 steps left, a step up with every second.
  ASSERT_EQ(places.size(), 45u);
  // The way left is 424 - 201 = 223 pixels at 5 a step, so 45 steps, ending at 424 - 225 = 199,
  // two past the square. The way up is 99 pixels, so 20 steps of 5, ending at 200 - 100 = 100.
  EXPECT_EQ(places[0], (gfx::Rect{419, 200, 48, 48}));
  EXPECT_EQ(places[1], (gfx::Rect{414, 195, 48, 48}));
  EXPECT_EQ(places.back(), (gfx::Rect{199, 100, 48, 48}));
  EXPECT_TRUE(piece_shows_its_square);
  // A poll comes before its step's picture is shown: what it sees shown is the step before,
  // which showed where the piece was and where it went, and nothing else.
  places.insert(places.begin(), layout::kStock1);
  // With the stock put in front, places[i - 1] and places[i] are the two ends of the step that
  // shown[i] reports; shown[1] belongs to the step out of the stock. shown[0] was taken before any
  // flight step had been shown, so the loop starts at 1.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const gfx::Rect was = places[i - 1].Offset(layout::kBoardPanel.left, layout::kBoardPanel.top);
    const gfx::Rect is = places[i].Offset(layout::kBoardPanel.left, layout::kBoardPanel.top);
    std::int64_t area = 0;
    for (const gfx::Rect& r : shown[i]) {
      area += static_cast<std::int64_t>(r.width) * r.height;
      // A rectangle that equals its own intersection with the box lies wholly inside it.
      EXPECT_EQ(ui::BoundingBox(was, is).Intersect(r), r) << i;
    }
    EXPECT_GT(area, 0) << i;
    // At most 4608 pixels: the old and the new place of the piece, each counted in full.
    EXPECT_LE(area, 2 * 48 * 48) << i;
  }
}

TEST_F(Game6Test, InputDuringTheFlightWaitsUntilThePieceHasLanded) {
  const gfx::Point exit = Middle(layout::kExitButtons);
  const struct {
    const char* what;
    std::vector<Step> (*input)(Game6Session&, gfx::Point exit);
    bool leaves;
  } cases[] = {
      {"Escape", [](Game6Session& t, gfx::Point) { return std::vector<Step>{t.h.ui.Key(ui::keys::kEscape)}; }, true},
      {"a click on the exit",
       [](Game6Session& t, gfx::Point at) { return std::vector<Step>{t.h.ui.Click(at.x, at.y)}; }, true},
      {"a close request", [](Game6Session& t, gfx::Point) { return std::vector<Step>{t.h.ui.CloseRequest()}; }, true},
      {"the next player's placement", [](Game6Session& t, gfx::Point) { return std::vector<Step>{t.PointAndClick(22)}; },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game6Session t;
    int polls = 0;
    bool box_lit_in_flight = false;
    std::vector<std::string> log_in_flight;
    const std::vector<Step> input = c.input(t, exit);
    t.h.ui.backend.SetPollHook([&] {
      if (!t.Open() || !t.screen->busy()) return;
      // The flight takes time: 5 ms a step, so that the turn boxes' delay runs out on the way.
      t.h.ui.backend.Advance(5);
      // The counter equals 10 only once, so the input is given a single time, even when a second
      // flight follows and goes on counting.
      if (++polls == 10) {
        for (const Step& step : input) step();
      }
      // In the case of the next player's placement a second flight is polled too; it belongs to
      // player 2, so the log kept here stays that of the first flight.
      if (t.screen->game().current_player() != 1) return;  // the first piece has landed
      box_lit_in_flight = box_lit_in_flight || t.Get<ui::Image>("mm11").has_picture();
      log_in_flight = t.Events();
    });
    // No wait comes before the click, so the delay of the turn boxes is still running when the
    // piece takes off.
    t.Play({[&t] { t.h.ClearLog(); }, t.PointAndClick(21), t.h.ui.Wait(150)});
    ASSERT_GT(polls, 20);
    EXPECT_TRUE(box_lit_in_flight) << "timers run while the piece flies";
    EXPECT_EQ(log_in_flight, (std::vector<std::string>{"effect 88"})) << "nothing acted on in flight";
    // When the screen is not left, effect 1 never comes and its index is the size of the log, so
    // the comparison still demands that effect 87 is there.
    EXPECT_LT(t.IndexOf("effect 87"), t.IndexOf("effect 1"));
    if (c.leaves) {
      EXPECT_EQ(t.Count("effect 1"), 1);
      EXPECT_EQ(t.Count("close TFgame6"), 1);
      EXPECT_FALSE(t.Open());
    } else {
      EXPECT_EQ(t.Count("effect 88"), 2);
      EXPECT_EQ(t.Count("effect 87"), 2);
      EXPECT_EQ(t.screen->game().owner(22), 2);
      // Player 2's piece on 22 and the one on 36 enclose 29 on the diagonal, so 29 turns back.
      EXPECT_EQ(t.screen->game().owner(29), 2);
      EXPECT_EQ(t.screen->game().current_player(), 1);
    }
  }
}

TEST_F(Game6Test, ANewGameStartsAfreshWithEffect3) {
  const gfx::Point area = Middle(layout::kNewGameArea);
  // Before the new game the pointer stops on 22, which marks it for player 2; together with the
  // piece on 21 this gives the new game something to undo.
  Play({h.ui.Wait(150), PointAndClick(21), h.ui.Wait(150), MoveTo(22), [&] { h.ClearLog(); },
        h.ui.Click(area.x, area.y), h.ui.Wait(150)});
  EXPECT_EQ(Count("effect 3"), 1);
  EXPECT_EQ(screen->game().owner(21), 0);
  EXPECT_EQ(screen->game().current_player(), 1);
  EXPECT_EQ(Caption("Label7"), "2");
  EXPECT_EQ(Caption("Label5"), "2");
  EXPECT_TRUE(SamePixels(Tile(21).picture(), {0, 0, 48, 48}, Get<ui::Image>("ma1").picture(), {0, 0}));
  EXPECT_TRUE(Get<ui::Image>("mm11").has_picture());
  for (int square = 1; square <= 64; ++square) EXPECT_EQ(Tile(square).cursor(), 1) << square;
}

}  // namespace
}  // namespace varendal::games::flanking
