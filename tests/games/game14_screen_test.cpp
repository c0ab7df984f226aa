/*
 * Runs the game's screen inside a test harness and looks at its controls, pixels, event log and
 * game state. A test first builds a list of steps and then hands it to Play, so clicks and waits
 * take effect only there; whatever must be seen midway is copied into locals by a lambda placed
 * among the steps, and checks after Play see the final state. Table-driven tests make a new
 * session for each case, so no case inherits another's board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/row_taking/game14.h"
#include "games/row_taking/game14_layout.h"
#include "platform/ui/dirty_area.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/board_squares.h"

namespace varendal::games::row_taking {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// Square positions are relative to the board panel, while clicks need desktop coordinates.
gfx::Point OnDesktop(gfx::Point in_panel) {
  return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y};
}
gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return OnDesktop({tile.left + 24, tile.top + 24});
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Long enough for the longest slide (26 steps of 20 ms) and the turn boxes after it.
constexpr std::uint64_t kTakeMs = 26 * TFgame14::kSlideStepMs + 150;

// Kept apart from the gtest fixture so that a test can create several sessions, one for each row
// of its table.
class Game14Session : public testing::ScreenSession<TFgame14> {
 public:
  ui::Image& Tile(int square) { return screen->board().tile(square); }
  // The point is worked out when the list is built; the click itself happens when Play reaches the
  // step.
  Step ClickOn(int square) {
    const gfx::Point at = Centre(square);
    return h.ui.Click(at.x, at.y);
  }
  Step Enter() { return h.ui.Key(ui::keys::kReturn, 13); }
  // A click on the square, Enter, and the time the take takes.
  std::vector<Step> TakeFrom(int square) { return {ClickOn(square), Enter(), h.ui.Wait(kTakeMs)}; }
  Step NewGameClick() {
    const gfx::Point at = Middle(layout::kNewGameArea);
    return h.ui.Click(at.x, at.y);
  }

  // Whether the square's tile shows its own rectangle of a picture of the panel.
  bool Shows(int square, const char* image) {
    const gfx::Rect at = disc::BoardSquare(square);
    const gfx::Bitmap& picture = Tile(square).picture();
    // The width is tested first, so a tile without a full-size picture gives false before any
    // pixels are compared. The tile's whole picture is then matched with the area of the panel
    // picture that starts at the square's own corner.
    return picture.width() == kBoardTile && SamePixels(picture, {0, 0, kBoardTile, kBoardTile}, Get<ui::Image>(image).picture(), {at.left, at.top});
  }
  // The squares whose tiles show the selection look.
  std::vector<int> Lit() {
    // Judged by pixels and not by the game's state, so it catches a tile that was not redrawn.
    std::vector<int> lit;
    for (int n = 1; n <= 64; ++n) {
      if (Shows(n, "mt2")) lit.push_back(n);
    }
    return lit;
  }
  // Every square shows what its state says: covered and not in `selected` the cover look,
  // in `selected` the selection look, taken its piece of the picture.
  void ExpectBoard(const std::vector<int>& selected) {
    for (int n = 1; n <= 64; ++n) {
      const bool chosen = std::find(selected.begin(), selected.end(), n) != selected.end();
      // Taken is decided before selected: a taken square must show its piece of m1 even if the
      // caller lists it in `selected`.
      const char* look = !screen->game().covered(n) ? "m1" : chosen ? "mt2" : "mt1";
      EXPECT_TRUE(Shows(n, look)) << "square " << n << " should show " << look;
    }
  }
  // A dark turn box is one that holds no picture; the control's visibility is not asked.
  bool TurnBoxLit(const char* box) { return Get<ui::Image>(box).has_picture(); }
  // The log's success effects (6 to 15), by their place in the log.
  std::vector<std::size_t> SuccessEffects() {
    std::vector<std::size_t> at;
    const auto events = h.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      // rfind with position 0 matches only at the start of the event; the number begins after the
      // 7 characters of "effect ".
      if (events[i].rfind("effect ", 0) != 0) continue;
      const int number = std::stoi(events[i].substr(7));
      if (number >= 6 && number <= 15) at.push_back(i);
    }
    return at;
  }
  bool Open() {
    // Asks the application's list of forms, so it needs nothing from `screen` and can be used
    // after the game has closed.
    const auto forms = h.ui.app.Forms();
    return std::any_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->class_name() == "TFgame14"; });
  }
};

// Both ends are included, so Squares(3, 8) gives six numbers; `from` above `to` gives an empty
// list.
std::vector<int> Squares(int from, int to) {
  std::vector<int> squares;
  for (int n = from; n <= to; ++n) squares.push_back(n);
  return squares;
}

// Steps in one list.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  // `steps` is a copy, so the caller's list grows only if the result is assigned back to it.
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

class Game14Test : public ::testing::Test, public Game14Session {};

TEST_F(Game14Test, TheFirstRoundIsSilentWithEverySquareCoveredAndPlayerOneToMove) {
  Play({h.ui.Wait(150)});
  EXPECT_EQ(Count("open TFgame14"), 1);
  EXPECT_EQ(Count("effect 3"), 0) << "the first round after the menu is silent";
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_GE(Get("m2").top(), 1000) << "the strip waits out of sight";
  for (int n = 1; n <= 64; ++n) {
    EXPECT_TRUE(Tile(n).visible()) << n;
    // Cursor 5 belongs to covered squares while player 1 is to move; the sliding test below finds
    // 6 for player 2 and 1 on taken squares.
    EXPECT_EQ(Tile(n).cursor(), 5) << n;
  }
  ExpectBoard({});
  EXPECT_TRUE(Lit().empty());
  const ui::Image& m11 = Get<ui::Image>("m11");
  const ui::Image& m33 = Get<ui::Image>("m33");
  ASSERT_TRUE(m11.has_picture());
  // The lit box must match the part of m33 that lies at the box's own place, hence the difference
  // of the two corners as the source point.
  EXPECT_TRUE(SamePixels(m11.picture(), {0, 0, m11.width(), m11.height()}, m33.picture(),
                         {m11.left() - m33.left(), m11.top() - m33.top()}));
  EXPECT_FALSE(TurnBoxLit("m22"));
}

TEST_F(Game14Test, AClickSelectsTheCoveredRunToTheFirstTakenSquareOrTheRowsEnd) {
  // The take from 5 removes 5 to 8, so a click on 2 stops at 4. Square 14 is in the row 9 to 16,
  // so its run ends at 16 although 17 is covered too.
  const struct {
    const char* what;
    std::vector<int> taken_from;  // takes before the click
    int click;
    std::vector<int> selected;
  } cases[] = {
      {"a full row's first square", {}, 1, Squares(1, 8)},
      {"a full row's last square", {}, 8, {8}},
      {"before squares 5 to 8 taken", {5}, 2, {2, 3, 4}},
      {"never into the next row", {}, 14, {14, 15, 16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game14Session t;
    std::vector<Step> steps = {t.h.ui.Wait(150)};
    for (int square : c.taken_from) steps = Then(steps, t.TakeFrom(square));
    // Drops the effects of the opening and the earlier takes, so the log holds just those of the
    // click under test.
    steps.push_back([&t] { t.h.ClearLog(); });
    steps.push_back(t.ClickOn(c.click));
    t.Play(std::move(steps));
    EXPECT_EQ(t.Effects(), (std::vector<std::string>{"effect 67"}));
    EXPECT_EQ(t.Lit(), c.selected);
    t.ExpectBoard(c.selected);
  }
}

TEST_F(Game14Test, AnotherSquareReplacesTheSelectionAndATakenOneLeavesIt) {
  std::vector<int> first_lit, second_lit;
  std::vector<std::string> after_taken_click;
  std::vector<Step> steps = {h.ui.Wait(150), ClickOn(3), [&] { first_lit = Lit(); }, ClickOn(20),
                             [&] { second_lit = Lit(); }};
  steps = Then(steps, TakeFrom(20));  // player 1 takes 20 to 24
  // Player 2 selects 2 to 8 before the log is cleared, and the effects are copied before Enter, so
  // the list covers exactly the two clicks on taken squares.
  steps = Then(steps, {ClickOn(2), [&] { h.ClearLog(); }, ClickOn(22), ClickOn(24),
                       [&] { after_taken_click = Effects(); }});
  steps = Then(steps, {Enter(), h.ui.Wait(kTakeMs)});
  Play(std::move(steps));
  EXPECT_EQ(first_lit, Squares(3, 8));
  EXPECT_EQ(second_lit, Squares(20, 24)) << "3 to 8 are covered again";
  EXPECT_TRUE(after_taken_click.empty()) << "a taken square plays nothing";
  // The selection the taken squares left stood: Enter took 2 to 8, for player 2.
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(screen->game().covered(n), n == 1 || (n >= 9 && n <= 19)) << n;
  // Two takes have been made, so the turn is back with player 1.
  EXPECT_EQ(screen->game().current_player(), 1);
  ExpectBoard({});
}

// The take seen step by step: the backend takes every picture as a window does.
TEST_F(Game14Test, TheStripCarriesTheTakeOffToTheRightTwentyPixelsAStep) {
  h.ui.backend.SetShowsPictures(true);
  // Six tiles 50 pixels apart, the last one 48 wide: 5 * 50 + 48 = 298.
  const gfx::Rect strip{101, 151, 298, 48};  // squares 27 to 32: from 27's left to 32's right
  bool strip_shows_the_selection = false, revealed_beneath = false;
  std::vector<int> lefts;
  std::vector<std::vector<gfx::Rect>> shown;
  // The lambda after Enter runs before any wait, so it sees the strip at its starting place, with
  // the squares beneath already changed to the picture.
  std::vector<Step> steps = {h.ui.Wait(150), ClickOn(27), [&] { h.ClearLog(); }, Enter(), [&] {
                               const ui::Control& m2 = Get("m2");
                               strip_shows_the_selection =
                                   m2.bounds() == strip &&
                                   SamePixels(Get<ui::Image>("mn2").picture(), {0, 0, strip.width, strip.height},
                                              Get<ui::Image>("mt2").picture(), {strip.left, strip.top});
                               revealed_beneath = true;
                               for (int n = 27; n <= 32; ++n) revealed_beneath = revealed_beneath && Shows(n, "m1");
                             }};
  // One round more than the 21 steps of the slide, to show that the strip then stands still.
  for (int i = 0; i < 22; ++i) {
    steps.push_back(h.ui.Wait(TFgame14::kSlideStepMs));
    steps.push_back([&] {
      lefts.push_back(Get("m2").left());
      // Copied after each step, since the next step's changes would otherwise hide which areas
      // this one touched.
      shown.push_back(h.ui.backend.last_changed());
    });
  }
  // Gives the turn time to pass after the slide; the checks on the current player and the boxes
  // depend on it.
  steps.push_back(h.ui.Wait(150));
  Play(std::move(steps));
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 68"}));
  EXPECT_TRUE(strip_shows_the_selection) << "the strip covers the squares with their selection look";
  EXPECT_TRUE(revealed_beneath);
  // (505 - 101) div 20 + 1 = 21 steps; then it stays, past the panel's right edge.
  std::vector<int> expected;
  // The positions run 121, 141 and so on up to 101 + 20 * 21 = 521, the first one beyond 505.
  for (int i = 1; i <= 21; ++i) expected.push_back(101 + 20 * i);
  expected.push_back(expected.back());
  EXPECT_EQ(lefts, expected);
  // Each step shows where the strip was and where it went, and nothing else.
  const gfx::Rect panel = layout::kBoardPanel;
  // Stops before the last entry, the extra round in which the strip did not move.
  for (std::size_t i = 0; i + 1 < lefts.size(); ++i) {
    // The first step starts from the strip's original left, as `lefts` holds only positions after
    // a move.
    const int was = i == 0 ? strip.left : lefts[i - 1];
    const gfx::Rect from = gfx::Rect{was, strip.top, strip.width, strip.height}.Offset(panel.left, panel.top);
    const gfx::Rect to = gfx::Rect{lefts[i], strip.top, strip.width, strip.height}.Offset(panel.left, panel.top);
    ASSERT_FALSE(shown[i].empty()) << i;
    // An area equal to its own intersection with the allowed box lies wholly inside it. In the
    // first step the box runs from 101 to 121 + 298 = 419 within the panel, before clipping to the
    // panel's edges.
    for (const gfx::Rect& r : shown[i]) EXPECT_EQ(ui::BoundingBox(from, to).Intersect(panel).Intersect(r), r) << i;
  }
  // The turn passes once the strip has gone.
  EXPECT_EQ(screen->game().current_player(), 2);
  EXPECT_TRUE(TurnBoxLit("m22"));
  EXPECT_FALSE(TurnBoxLit("m11"));
  // Squares 25 and 26 lie left of the clicked one and stay covered, now with player 2's cursor; 27
  // to 32 are taken.
  for (int n = 25; n <= 32; ++n) EXPECT_EQ(Tile(n).cursor(), n < 27 ? 6 : 1) << n;
  ExpectBoard({});
}

TEST_F(Game14Test, OnlyEnterTakesASelection) {
  std::vector<std::string> before_enter;
  // The first Enter comes with nothing selected. The click on 9 then selects 9 to 16, and this
  // selection must outlast the other keys for the last Enter to take it.
  Play({h.ui.Wait(150), [&] { h.ClearLog(); }, Enter(), h.ui.Wait(kTakeMs), ClickOn(9),
        // After an Enter, keys that type nothing or type another character take nothing.
        h.ui.Key(ui::keys::kShift), h.ui.Key(ui::keys::kRight), h.ui.Key('A', 'a'), h.ui.Key(ui::keys::kSpace, ' '),
        h.ui.Wait(kTakeMs), [&] { before_enter = Effects(); }, Enter(), h.ui.Wait(kTakeMs)});
  EXPECT_EQ(before_enter, (std::vector<std::string>{"effect 67"})) << "Enter without a selection did nothing";
  EXPECT_EQ(Count("effect 68"), 1);
  for (int n = 9; n <= 16; ++n) EXPECT_FALSE(screen->game().covered(n)) << n;
}

TEST_F(Game14Test, InputDuringATakeIsIgnoredButTheScreenCanBeLeft) {
  const gfx::Point exit = Middle(layout::kExitButtons);
  const struct {
    const char* what;
    // A plain function pointer, which lambdas without captures convert to; the session and the
    // exit point are therefore passed as arguments, as the session does not exist yet when the
    // table is built.
    std::vector<Step> (*input)(Game14Session&, gfx::Point exit);
    bool leaves;
  } cases[] = {
      {"a click on a covered square and Enter",
       [](Game14Session& t, gfx::Point) { return std::vector<Step>{t.ClickOn(9), t.Enter()}; }, false},
      {"a click on the new-game area", [](Game14Session& t, gfx::Point) { return std::vector<Step>{t.NewGameClick()}; },
       false},
      {"Escape", [](Game14Session& t, gfx::Point) { return std::vector<Step>{t.h.ui.Key(ui::keys::kEscape)}; }, true},
      {"a click on the exit", [](Game14Session& t, gfx::Point at) { return std::vector<Step>{t.h.ui.Click(at.x, at.y)}; },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game14Session t;
    bool taking = false;
    // A slide from square 1 lasts 26 steps, so after three of them the take is still under way;
    // `taking` records this, as the state is gone by the time Play returns.
    std::vector<Step> steps = {t.h.ui.Wait(150), t.ClickOn(1), [&t] { t.h.ClearLog(); }, t.Enter(),
                               t.h.ui.Wait(3 * TFgame14::kSlideStepMs), [&] { taking = t.screen->taking(); }};
    steps = Then(steps, c.input(t, exit));
    // The Enter after the slide would take any selection that an input during it had wrongly left
    // behind.
    steps = Then(steps, {t.h.ui.Wait(kTakeMs), t.Enter(), t.h.ui.Wait(kTakeMs)});
    t.Play(std::move(steps));
    ASSERT_TRUE(taking) << "the input came while the strip slid";
    if (c.leaves) {
      // Leaving adds only effect 1, and neither the remaining slide time nor the later Enter adds
      // another.
      EXPECT_EQ(t.Effects(), (std::vector<std::string>{"effect 68", "effect 1"}));
      EXPECT_EQ(t.Count("close TFgame14"), 1);
      EXPECT_FALSE(t.Open());
      continue;
    }
    EXPECT_EQ(t.Effects(), (std::vector<std::string>{"effect 68"})) << "nothing selected, taken or begun";
    EXPECT_FALSE(t.screen->game().selection_active());
    EXPECT_FALSE(t.screen->taking());
    // Only the first row is gone: the click on 9 during the slide selected nothing for either
    // Enter to take.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(t.screen->game().covered(n), n > 8) << n;
    EXPECT_EQ(t.screen->game().current_player(), 2);
    t.ExpectBoard({});
  }
}

TEST_F(Game14Test, TheLastTakeShowsThePictureAndTheMessageOfWhoeverMadeIt) {
  // Rows 1 to 7 whole, in turn; then row 8 in one take (player 2 last) or in two (player 1).
  const struct {
    std::vector<int> takes;
    int message;
    const char* lit_box;
    const char* dark_box;
  } cases[] = {
      {{1, 9, 17, 25, 33, 41, 49, 57}, 24, "m22", "m11"},
      {{1, 9, 17, 25, 33, 41, 49, 60, 57}, 23, "m11", "m22"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Game14Session t;
    bool picture_shown = false, box_lit = false, box_dark = false;
    std::vector<std::string> after_end;
    std::vector<Step> steps = {t.h.ui.Wait(150)};
    for (int square : c.takes) steps = Then(steps, t.TakeFrom(square));
    // Looks at the screen while the message box is still open, then closes it so that the
    // following clicks reach the board.
    steps.push_back([&] {
      picture_shown = t.Get("m1").visible();
      box_lit = t.TurnBoxLit(c.lit_box);
      box_dark = !t.TurnBoxLit(c.dark_box);
      t.CloseMessageBox();
    });
    steps = Then(steps, {[&t] { t.h.ClearLog(); }, t.ClickOn(1), t.ClickOn(64), t.Enter(), t.h.ui.Wait(kTakeMs),
                         [&] { after_end = t.Effects(); }});
    t.Play(std::move(steps));
    EXPECT_TRUE(picture_shown);
    EXPECT_TRUE(box_lit) << "the turn box shows who took the last square";
    EXPECT_TRUE(box_dark);
    EXPECT_TRUE(after_end.empty()) << "nothing is left to select or take";
    EXPECT_TRUE(t.screen->game().AllTaken());
  }
}

TEST_F(Game14Test, TheEndPlaysASuccessEffectJustBeforeItsMessage) {
  const std::vector<int> takes = {1, 9, 17, 25, 33, 41, 49, 60, 57};
  std::vector<std::string> events;
  std::vector<Step> steps = {h.ui.Wait(150)};
  for (int square : takes) steps = Then(steps, TakeFrom(square));
  steps.push_back([&] {
    // The log is copied while the message is still showing, so the message and the effect before
    // it can be compared by position.
    events = h.Events();
    CloseMessageBox();
  });
  Play(std::move(steps));
  EXPECT_EQ(Count("effect 67"), static_cast<int>(takes.size()));
  EXPECT_EQ(Count("effect 68"), static_cast<int>(takes.size()));
  const auto message = std::find(events.begin(), events.end(), "message1 23");
  ASSERT_NE(message, events.end());
  // Makes sure there is an event before the message, since the next line steps back by one.
  ASSERT_NE(message, events.begin());
  const std::string before = *(message - 1);
  // The prefix must be there before the text after it is read as a number.
  ASSERT_EQ(before.rfind("effect ", 0), 0u) << before;
  EXPECT_GE(std::stoi(before.substr(7)), 6);
  EXPECT_LE(std::stoi(before.substr(7)), 15);
  // Counted over the log of the whole game, so none of the nine takes may have played one earlier.
  EXPECT_EQ(SuccessEffects().size(), 1u);
}

TEST_F(Game14Test, ANewRoundCoversTheBoardAgainAndClearsTheSelection) {
  std::set<int> pictures;
  // Player 1 takes 3 to 8, then player 2 selects 9 to 16 without pressing Enter, so the new round
  // starts with a selection pending and the other player to move. The closing Enter shows that the
  // selection is gone.
  Play(Then({h.ui.Wait(150)},
            {ClickOn(3), Enter(), h.ui.Wait(kTakeMs), ClickOn(9), [&] { pictures.insert(screen->picture_number()); },
             [&] { h.ClearLog(); }, NewGameClick(), h.ui.Wait(150), [&] { pictures.insert(screen->picture_number()); },
             Enter(), h.ui.Wait(kTakeMs)}));
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 3"})) << "Enter after the new round took nothing";
  // The set keeps equal numbers once, so a size of 2 means that the two rounds used different
  // pictures.
  EXPECT_EQ(pictures.size(), 2u) << "a picture of its own";
  for (int n = 1; n <= 64; ++n) EXPECT_TRUE(screen->game().covered(n)) << n;
  EXPECT_FALSE(screen->game().selection_active());
  // Player 2 was to move when the round was broken off, yet the new one starts with player 1.
  EXPECT_EQ(screen->game().current_player(), 1);
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_TRUE(TurnBoxLit("m11"));
  EXPECT_FALSE(TurnBoxLit("m22"));
  ExpectBoard({});
}

}  // namespace
}  // namespace varendal::games::row_taking
