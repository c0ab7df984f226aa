/*
 * Plays the dice race's chooser and board as lists of timed steps and checks tokens, pictures,
 * sounds and turns. Session opens the chooser; PlayBoard puts the click on a board before the
 * caller's steps, since Board() and On() throw until that screen exists. Steps are built first and
 * run later, so whatever reads the board sits in a lambda, and values that change on the way are
 * copied into locals and compared after the run. DiceTo searches the board's own table for throws,
 * which lets BothTo97 bring the race to its end without depending on random dice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "content/pack_bitmap.h"
#include "games/dice_race/game2.h"
#include "games/dice_race/game2_layout.h"
#include "games/dice_race/game2b.h"
#include "games/dice_race/game2b_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "tests/support/screen_harness.h"

// The dice race's chooser and board on the headless backend, on the sample disc's boards.
namespace varendal::games::dice_race {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// Halves are rounded down, so for a rectangle at least one pixel wide and high the point stays
// inside it.
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The sizes are compared first, so that SamePixels is asked only about an area both bitmaps have.
bool SamePicture(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && SamePixels(a, {0, 0, a.width(), a.height()}, b, {0, 0});
}

// The fewest dice that bring a token from square 1 exactly to `square`, jumps taken.
std::vector<int> DiceTo(const DiceBoard& board, int square) {
  // Breadth first: the queue holds squares in order of the number of dice used, so the first way
  // found to a square is a shortest one.
  std::map<int, std::vector<int>> reached{{1, {}}};
  std::deque<int> next{1};
  while (!next.empty()) {
    const int at = next.front();
    next.pop_front();
    if (at == square) return reached[at];
    // Throws past the last square are left out: from 97 only 1, 2 and 3 are tried.
    for (int die = 1; die <= 6 && at + die <= kSquares; ++die) {
      // A jump is taken at once and only its end is entered: on board 1 a 3 from square 1 touches
      // 4 and is noted as 26. A throw onto a jump's first square therefore never counts as
      // reaching that square.
      const int landed = board.has_jump(at + die) ? board.path(at + die).back() : at + die;
      // A later way to a known square is no shorter, and skipping it also keeps slides from
      // sending the search round in circles.
      if (reached.count(landed)) continue;
      reached[landed] = reached[at];
      reached[landed].push_back(die);
      next.push_back(landed);
    }
  }
  throw std::runtime_error("square out of reach");
}

// The chooser as the menu opens it, and the board it opens.
class Session : public testing::ScreenSession<Tfgame2> {
 public:
  // The board screen over the chooser (a message box may lie over it).
  Tfgame2b& Board() {
    // The list runs from the bottom form to the top one, so the search from its end finds the
    // uppermost board even under a message box.
    const auto forms = h.ui.app.Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      if (auto* board = dynamic_cast<Tfgame2b*>(*it)) return *board;
    }
    throw std::runtime_error("no board screen");
  }
  template <class T = ui::Control>
  T& On(const char* name) {
    // A name that is not there, or a control of another type, ends in an exception with the name
    // instead of a null dereference in the test.
    T* found = Board().template FindAs<T>(name);
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return *found;
  }
  gfx::Rect Token(int player) { return On(player == 1 ? "m1" : "m2").bounds(); }

  Step Choose(int board) {
    return [this, board] {
      // The hot spots are relative to the chooser's client area; its corner is added when the step
      // runs, so the click follows the window's actual place.
      const gfx::Point at = Middle(board == 1 ? chooser_layout::kBoard1 : chooser_layout::kBoard2);
      const gfx::Rect client = screen->ClientRect();
      h.ui.Click(client.left + at.x, client.top + at.y)();
    };
  }
  // The board's steps after the chooser's choice.
  void PlayBoard(int board, std::vector<Step> steps) {
    // The wait after the click lets the board open before the caller's first step looks for it.
    steps.insert(steps.begin(), {Choose(board), h.ui.Wait(1)});
    Play(std::move(steps));
  }
  Step Throw(int die) {
    // The board is looked up when the step runs; while the list is being built there is none yet.
    return [this, die] { Board().ThrowDie(die); };
  }
  // Throws played out one after the other, each move and jump to its end.
  std::vector<Step> Throws(const std::vector<int>& dice) {
    std::vector<Step> steps;
    for (int die : dice) {
      steps.push_back(Throw(die));
      // Time for all the die's squares plus up to four squares of a jump. At 500 ms a square and
      // 250 ms a jump square, a 3 waits 1500 + 1000 = 2500 ms. With too short a wait the next
      // throw would come during the move and only beep.
      steps.push_back(h.ui.Wait(static_cast<std::uint64_t>(die) * kThrowStepMs + 4 * kJumpStepMs));
    }
    return steps;
  }
  static std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  Step MoveTo(gfx::Point p) { return h.ui.Move(p.x, p.y); }
  // The throws that bring both tokens to square 97 on board 1 by the same way, player 1
  // first, so that player 1 throws next.
  std::vector<Step> BothTo97() {
    std::vector<int> both;
    // Each die goes in twice because the turns alternate: a way of 3, 2 becomes 3, 3, 2, 2. The
    // count is even, so the turn is back with player 1. Both tokens must stand on square 1 with
    // player 1 to throw when these steps start.
    for (int die : DiceTo(LoadDiceBoard(h.shell.store(), 1), 97)) both.insert(both.end(), {die, die});
    return Throws(both);
  }
  gfx::Bitmap PackBitmap(const char* pack, const std::string& name) {
    gfx::Bitmap picture;
    content::LoadPackBitmap(h.shell.store(), pack, name, picture);
    return picture;
  }
};

// One session for each TEST_F; the Game2Cases tests loop over cases and make a Session in every
// round instead, so that log and race start afresh.
class Game2Test : public ::testing::Test, public Session {};

bool IsSuccessEffect(const std::string& line) {
  // The whole line is compared, so "effect 60" does not pass for "effect 6".
  for (int n = 6; n <= 15; ++n) {
    if (line == "effect " + std::to_string(n)) return true;
  }
  return false;
}

constexpr gfx::Point kBackground{8, 240};  // the strip left of the board

TEST(Game2Cases, EachBoardOfTheChooserOpensOverItWithItsPictureAndTheChooserComesBack) {
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    Session session;
    bool board_over_chooser = false;
    std::string back_on_top;
    session.PlayBoard(board, {[&] {
                                const auto forms = session.h.ui.app.Forms();
                                // The board must be the last form and the chooser, still visible,
                                // the one just below it.
                                board_over_chooser = forms.size() >= 2 && forms.back() == session.h.ui.app.TopForm() &&
                                                     forms.back() == &session.Board() &&
                                                     forms[forms.size() - 2] == session.screen && session.screen->visible();
                                EXPECT_EQ(session.Board().board_choice(), board);
                                EXPECT_TRUE(SamePicture(session.On<ui::Image>("Image1").picture(),
                                                        session.PackBitmap(kBoardPack, FilesOf(board).board_bitmap)));
                              },
                              session.h.ui.Key(ui::keys::kEscape), session.h.ui.Wait(1),
                              [&] { back_on_top = session.h.ui.app.TopForm()->class_name(); },
                              session.h.ui.Key(ui::keys::kEscape), session.h.ui.Wait(1)});
    EXPECT_TRUE(board_over_chooser);
    EXPECT_EQ(session.screen->BoardChoice(), board);
    EXPECT_EQ(back_on_top, "Tfgame2");
    // Effect 50 comes with the opening, then effect 1 once for each of the two screens left with
    // Escape.
    EXPECT_EQ(session.Effects(), (std::vector<std::string>{"effect 50", "effect 1", "effect 1"}));
    EXPECT_EQ(session.Count("close Tfgame2b"), 1);
    EXPECT_EQ(session.Count("close Tfgame2"), 1);
  }
}

TEST_F(Game2Test, AThrowMovesTheTokenASquareEvery500msWithABeepAndThenPassesTheTurn) {
  std::vector<gfx::Rect> seen;
  std::string die_shown;
  const auto look = [&] { seen.push_back(Token(1)); };
  // The looks fall at 499, 500, 1000 and 2000 ms after the throw: still on square 1, then 2, then
  // 3, and no further once the 2 is used up.
  PlayBoard(1, {Throw(2), [&] { die_shown = On<ui::Label>("lab1").caption(); }, h.ui.Wait(499), look, h.ui.Wait(1), look,
                h.ui.Wait(500), look, h.ui.Wait(1000), look});
  EXPECT_EQ(die_shown, "2");
  EXPECT_EQ(seen, (std::vector<gfx::Rect>{TokenRect(1, 1), TokenRect(1, 2), TokenRect(1, 3), TokenRect(1, 3)}));
  EXPECT_EQ(Count("beep"), 2);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 50", "effect 46"}));
  EXPECT_EQ(On<ui::Label>("lab1").caption(), "");
  EXPECT_EQ(Board().race().current_player(), 2);
  EXPECT_EQ(On("Image3").cursor(), 6) << "the throw button shows the second player's cursor";
  EXPECT_EQ(Token(2), TokenRect(2, 1));
}

TEST_F(Game2Test, EnterThrowsTheDieAndThrowsWhileATokenMovesOnlyBeep) {
  std::string die;
  // The second Enter and the button's click come at 250 ms, before the first step at 500 ms, so
  // both beeps counted below belong to the refused throws and not to the token.
  PlayBoard(1, {h.ui.Key(ui::keys::kReturn), [&] { die = On<ui::Label>("lab1").caption(); }, h.ui.Wait(250),
                h.ui.Key(ui::keys::kReturn), [&] { On("Image3").Click(); }, h.ui.Wait(1)});
  // Enter throws a random die, so only its range can be checked.
  ASSERT_EQ(die.size(), 1u);
  EXPECT_GE(die[0], '1');
  EXPECT_LE(die[0], '6');
  EXPECT_EQ(Count("effect 46"), 1);
  EXPECT_EQ(Count("beep"), 2) << "two throws while the token moves, no step yet";
  EXPECT_EQ(On<ui::Label>("lab1").caption(), die);
}

// Board 1: a ladder from square 4 to 26 through 16, and a slide from 39 to 19 through 23.
TEST(Game2Cases, AJumpShowsItsSquarePictureSoundsAndRunsFourSquaresASecond) {
  const struct {
    const char* what;
    // For the slide, player 1 gets every other die: 3 goes to 4 and up the ladder to 26, 1 to 27,
    // 6 to 33, and the last 6 to 39. Player 2's 2, 2 and 1 only keep the turns alternating.
    std::vector<int> before;  // both players' throws before player 1's last one
    int die;
    int from;
    std::vector<int> path;
    const char* effect;
  } cases[] = {
      {"a ladder", {}, 3, 4, {16, 26}, "effect 48"},
      {"a slide", {3, 2, 1, 2, 6, 1}, 6, 39, {23, 19}, "effect 49"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    std::vector<gfx::Rect> seen;
    bool picture = false;
    bool arrow = false;
    // Starts as true, so the check for false below fails if the step that reads the arrow never
    // ran.
    bool arrow_after = true;
    std::vector<std::string> landing;
    std::vector<Step> steps = s.Throws(c.before);
    steps.insert(steps.end(),
                 {[&] { s.h.ClearLog(); }, s.Throw(c.die), s.h.ui.Wait(static_cast<std::uint64_t>(c.die) * kThrowStepMs),
                  [&] {
                    // The wait before this ends exactly as the token lands, with the jump's first
                    // step still a full interval away. The log was cleared just before the throw,
                    // so it holds this throw's events alone.
                    landing = s.h.Events();
                    seen.push_back(s.Token(1));
                    picture = SamePicture(s.On<ui::Image>("Image2").picture(),
                                          s.PackBitmap(FilesOf(1).square_pack, SquarePictureName(c.from)));
                    const JumpArrow expected = ArrowBetween(c.from, s.Board().race().board().target(c.from));
                    arrow = s.On("mvv").visible() && s.On("mvv").bounds() == expected.head;
                  }});
    // Two looks for each square of the jump, 1 ms before its step is due and on time, to pin the
    // interval from both sides.
    for (std::size_t i = 0; i < c.path.size(); ++i) {
      steps.push_back(s.h.ui.Wait(kJumpStepMs - 1));
      steps.push_back([&] { seen.push_back(s.Token(1)); });
      steps.push_back(s.h.ui.Wait(1));
      steps.push_back([&] { seen.push_back(s.Token(1)); });
    }
    steps.insert(steps.end(), {s.MoveTo(kBackground), s.h.ui.Wait(1), [&] { arrow_after = s.On("mvv").visible(); }});
    s.PlayBoard(1, std::move(steps));
    // For the ladder this gives squares 4, 4, 16, 16, 26: the landing, then the old and the new
    // square for each jump step.
    std::vector<gfx::Rect> expected{TokenRect(1, c.from)};
    int at = c.from;
    for (int square : c.path) {
      expected.push_back(TokenRect(1, at));  // not yet
      expected.push_back(TokenRect(1, square));
      at = square;
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(picture) << "the square's picture";
    EXPECT_TRUE(arrow) << "the jump's arrow";
    ASSERT_GE(landing.size(), 3u);
    // Only the end of the log is compared: the last step's beep, the jump's effect and one more
    // beep. The beeps before them vary with the die.
    EXPECT_EQ(std::vector<std::string>(landing.end() - 3, landing.end()), (std::vector<std::string>{"beep", c.effect, "beep"}));
    EXPECT_EQ(s.Board().race().position(1), c.path.back());
    EXPECT_EQ(s.Board().race().current_player(), 2) << "the turn passes at the jump's end";
    EXPECT_EQ(s.On<ui::Label>("lab1").caption(), "");
    EXPECT_FALSE(arrow_after) << "the background clears the jump's arrow";
  }
}

// Both players walk the same way to square 97, player 1 first; then player 1 throws.
TEST(Game2Cases, OnSquare97AFourIsLostWithEffect96AndAThreeWins) {
  // From 97 a 3 lands exactly on 100, while a 4 would need square 101 and leaves the token where
  // it is.
  for (int die : {4, 3}) {
    SCOPED_TRACE(die);
    Session s;
    std::vector<std::string> after;
    std::string shown;
    bool marker_after = true;
    int beeps_before_late_throw = 0;
    std::vector<Step> steps = s.BothTo97();
    steps.insert(steps.end(), {[&] { s.h.ClearLog(); }, s.Throw(die),
                               s.h.ui.Wait(static_cast<std::uint64_t>(die) * kThrowStepMs + 1),
                               [&] {
                                 // Events and die are taken before the message box is closed, to
                                 // show what stands behind it.
                                 after = s.h.Events();
                                 shown = s.On<ui::Label>("lab1").caption();
                                 s.CloseMessageBox();
                               },
                               s.h.ui.Wait(kMarkerBlinkMs + 1), [&] {
                                 marker_after = s.On("Image5").visible();
                                 // Counted just before the late throw, so that its single beep can
                                 // be told from those of the winning move.
                                 beeps_before_late_throw = s.Count("beep");
                               },
                               s.Throw(1), s.h.ui.Wait(kThrowStepMs + 1)});
    s.PlayBoard(1, std::move(steps));
    if (die == 4) {
      EXPECT_EQ(after, (std::vector<std::string>{"effect 46", "beep", "effect 96"}));
      EXPECT_EQ(shown, "4") << "the lost throw still shows";
      EXPECT_EQ(s.Board().race().position(1), 97);
      EXPECT_EQ(s.Board().race().current_player(), 2);
      continue;
    }
    ASSERT_GE(after.size(), 6u) << ::testing::PrintToString(after);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
              (std::vector<std::string>{"effect 46", "beep", "beep", "beep"}));
    // The effect of a win may be any from 6 to 15, so it is checked by range and apart from the
    // fixed events around it.
    EXPECT_TRUE(IsSuccessEffect(after[4])) << after[4];
    EXPECT_EQ(after[5], "message1 5");
    EXPECT_EQ(shown, "3") << "the die still shows behind the message";
    EXPECT_EQ(s.Token(1), TokenRect(1, 100));
    EXPECT_FALSE(marker_after) << "the turn marker stops once the race is won";
    EXPECT_EQ(s.Count("beep"), beeps_before_late_throw + 1) << "a throw after the win only beeps";
    EXPECT_EQ(s.Token(1), TokenRect(1, 100));
  }
}

TEST_F(Game2Test, PointingAtASquareDrawsItsJumpsArrowAndTheBackgroundClearsIt) {
  const auto square = [](int n) { return Middle(SquareRect(n)); };
  struct Seen {
    bool vertical, horizontal, head;
    gfx::Rect head_at;
  };
  std::vector<Seen> seen;
  const auto look = [&] {
    const auto& head = On<ui::Image>("mvv");
    // Bars and head are recorded together at each look, because the next move of the pointer
    // changes the same three controls.
    seen.push_back({On("Shp1").visible(), On("Shp2").visible(), head.visible(), head.bounds()});
  };
  gfx::Rect vertical46, horizontal57;
  bool up_picture = false;
  // Six looks: squares 46, 57, 44, 46 again, the background, and 57 once more just after a throw.
  // The last comes 1 ms into the move, well before the token's first step ends it.
  PlayBoard(1, {MoveTo(square(46)), h.ui.Wait(1), look,
                [&] {
                  vertical46 = On("Shp1").bounds();
                  up_picture = SamePicture(On<ui::Image>("mvv").picture(), On<ui::Image>("mv3").picture());
                },
                MoveTo(square(57)), h.ui.Wait(1), look, [&] { horizontal57 = On("Shp2").bounds(); },
                MoveTo(square(44)), h.ui.Wait(1), look, MoveTo(square(46)), h.ui.Wait(1), look,
                MoveTo(kBackground), h.ui.Wait(1), look, Throw(1), MoveTo(square(57)), h.ui.Wait(1), look});
  ASSERT_EQ(seen.size(), 6u);
  // Square 75 lies straight above 46, so the ladder needs no horizontal bar; 57 and 25 are in
  // different columns, so the slide needs both.
  const JumpArrow ladder = ArrowBetween(46, 75);
  const JumpArrow slide = ArrowBetween(57, 25);
  EXPECT_TRUE(seen[0].vertical && !seen[0].horizontal && seen[0].head) << "straight up: one bar and the head";
  EXPECT_EQ(vertical46, ladder.vertical);
  EXPECT_EQ(seen[0].head_at, ladder.head);
  EXPECT_TRUE(up_picture) << "the arrowhead points up";
  EXPECT_TRUE(seen[1].vertical && seen[1].horizontal && seen[1].head);
  EXPECT_EQ(horizontal57, slide.horizontal);
  EXPECT_EQ(seen[1].head_at, slide.head);
  EXPECT_FALSE(seen[2].vertical || seen[2].horizontal || seen[2].head) << "a square without a jump";
  EXPECT_TRUE(seen[3].head) << "back on the ladder's square";
  EXPECT_FALSE(seen[4].vertical || seen[4].horizontal || seen[4].head) << "the background";
  EXPECT_FALSE(seen[5].head) << "no arrow while a token moves";
}

TEST_F(Game2Test, TheThrowButtonAndTheNewGameCardLightAndTheBackgroundDarkensThem) {
  bool lit_look = false;
  int cursor1 = 0, cursor2 = 0;
  bool new_game_lit = false;
  const gfx::Point button = Middle(layout::kThrowButton);
  const gfx::Point new_game = Middle(layout::kNewGameArea);
  PlayBoard(1, {MoveTo(button), h.ui.Wait(1),
                [&] {
                  // The flag and the picture are checked together: the lit button shows the
                  // picture held by Image8.
                  lit_look = Board().throw_lit() &&
                             SamePicture(On<ui::Image>("Image3").picture(), On<ui::Image>("Image8").picture());
                  // The button's cursor tells whose turn it is, 5 for player 1 and 6 for player 2;
                  // the throw of 1 below passes the turn between the two readings.
                  cursor1 = On("Image3").cursor();
                },
                Throw(1), h.ui.Wait(kThrowStepMs + 1), [&] { cursor2 = On("Image3").cursor(); }, MoveTo(new_game),
                h.ui.Wait(1), [&] { new_game_lit = Board().lit("labnew"); }, MoveTo(kBackground), h.ui.Wait(1)});
  EXPECT_TRUE(lit_look);
  EXPECT_EQ(cursor1, 5);
  EXPECT_EQ(cursor2, 6);
  EXPECT_TRUE(new_game_lit);
  EXPECT_FALSE(Board().throw_lit());
  EXPECT_FALSE(Board().lit("labnew"));
  EXPECT_FALSE(SamePicture(On<ui::Image>("Image3").picture(), On<ui::Image>("Image8").picture()));
}

TEST_F(Game2Test, TheTurnMarkerBlinksInThePlayersColour) {
  std::vector<bool> visible;
  std::vector<bool> red;
  const auto look = [&] {
    visible.push_back(On("Image5").visible());
    // The picture is read even while the marker is hidden, so each look gives a colour: Image6
    // holds the first player's, Image7 the second's.
    red.push_back(SamePicture(On<ui::Image>("Image5").picture(), On<ui::Image>("Image6").picture()));
  };
  PlayBoard(1, {look, h.ui.Wait(kMarkerBlinkMs), look, h.ui.Wait(kMarkerBlinkMs), look, Throw(1),
                h.ui.Wait(kMarkerBlinkMs), look, h.ui.Wait(kMarkerBlinkMs), look});
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(red, (std::vector<bool>{true, true, true, true, false})) << "the second player's marker after the turn";
  EXPECT_TRUE(SamePicture(On<ui::Image>("Image5").picture(), On<ui::Image>("Image7").picture()));
}

TEST_F(Game2Test, ANewGameStopsTheMoveAndAfterAWinTheMarkerBlinksAgain) {
  gfx::Rect mid_throw;
  std::vector<bool> marker;
  gfx::Rect after_new_game;
  // Not empty at first, so that the empty caption expected later must really have been read from
  // the label.
  std::string die_after_new_game = "?";
  // At 1001 ms the 5 has made two of its steps, from 1 to 3. The 3000 ms after the new game exceed
  // the 1500 ms the other three would take, so a move still running would show.
  std::vector<Step> steps{Throw(5), h.ui.Wait(kThrowStepMs * 2 + 1), [&] { mid_throw = Token(1); },
                          [&] { On("labnew").Click(); }, h.ui.Wait(3000), [&] {
                            after_new_game = Token(1);
                            die_after_new_game = On<ui::Label>("lab1").caption();
                          }};
  // The new game has put both tokens on square 1 with player 1 to throw, which BothTo97 needs; the
  // 3 after it goes from 97 to 100 and wins.
  steps = Then(steps, BothTo97());
  steps = Then(steps, Throws({3}));
  // The marker is hidden after the win, so in the new game the first interval shows it and the
  // second hides it again: false, true, false.
  steps = Then(steps, {[&] { CloseMessageBox(); }, h.ui.Wait(kMarkerBlinkMs + 1),
                       [&] { marker.push_back(On("Image5").visible()); }, [&] { On("labnew").Click(); },
                       h.ui.Wait(kMarkerBlinkMs), [&] { marker.push_back(On("Image5").visible()); },
                       h.ui.Wait(kMarkerBlinkMs), [&] { marker.push_back(On("Image5").visible()); }});
  PlayBoard(1, std::move(steps));
  EXPECT_EQ(mid_throw, TokenRect(1, 3));
  EXPECT_EQ(after_new_game, TokenRect(1, 1)) << "the move stopped and the token back on square 1";
  EXPECT_EQ(die_after_new_game, "");
  EXPECT_EQ(Count("effect 3"), 2) << "each new game sounds";
  EXPECT_EQ(Count("message1 5"), 1);
  EXPECT_EQ(marker, (std::vector<bool>{false, true, false})) << "stopped after the win, blinking in the new game";
  EXPECT_FALSE(Board().race().game_over());
  EXPECT_EQ(Token(1), TokenRect(1, 1));
  EXPECT_EQ(Token(2), TokenRect(2, 1));
}

}  // namespace
}  // namespace varendal::games::dice_race
