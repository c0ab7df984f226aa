/*
 * Plays the peg solitaire screen through a UI harness and checks what it shows, sounds and counts.
 * A test hands Play a list of steps that run in order: waits, pointer and key events, and lambdas
 * that look at the screen in between. Values that change later in the run are copied into locals
 * inside those lambdas, and the rest is read after Play returns. Sounds and messages are compared
 * as text lines from the harness log, so several tests call ClearLog just before the action whose
 * effects they want to see alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/peg_solitaire/game9.h"
#include "games/peg_solitaire/game9_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/board_squares.h"

namespace varendal::games::peg_solitaire {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// BoardSquare gives places inside the board panel while pointer events take desktop places, so the
// panel's corner has to be added.
gfx::Point OnDesktop(gfx::Point in_panel) {
  return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y};
}
// The middle of a square's tile on the desktop (the screen covers the desktop).
gfx::Point Centre(int square) {
  // A tile is 48 pixels wide and high, so 24 pixels from its corner is the middle.
  const gfx::Rect tile = disc::BoardSquare(square);
  return OnDesktop({tile.left + 24, tile.top + 24});
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The sizes are compared first, because a larger b could otherwise match on the part that a
// covers.
bool Same(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && SamePixels(a, {0, 0, a.width(), a.height()}, b, {0, 0});
}

class Game9Test : public ::testing::Test, protected testing::ScreenSession<TFgame9> {
 protected:
  ui::Image& Tile(int square) { return screen->board().tile(square); }
  const gfx::Bitmap& Picture(const char* image) { return Get<ui::Image>(image).picture(); }
  // Whether a tile shows its square of the hidden picture.
  bool Revealed(int square) {
    // The hidden picture has the same corner as the board, so a square's place in the panel is
    // also the place of its part in m1.
    const gfx::Rect at = disc::BoardSquare(square);
    return SamePixels(Tile(square).picture(), {0, 0, 48, 48}, Picture("m1"), {at.left, at.top});
  }
  // Whether a button shows its rectangle of the lit sheet.
  bool LitFromSheet(const char* name) {
    // The difference between the two corners is where the button's part lies in the sheet. A dark
    // button holds no picture, so that is asked before any pixels are compared.
    const ui::Image& button = Get<ui::Image>(name);
    const ui::Image& sheet = Get<ui::Image>("Image5");
    return button.has_picture() &&
           SamePixels(button.picture(), {0, 0, button.width(), button.height()}, sheet.picture(),
                      {button.left() - sheet.left(), button.top() - sheet.top()});
  }
  Step Drag(int from, gfx::Point to) {
    // The lambda copies from and to because it runs after Drag has returned. Each harness call
    // gives a step, and the trailing () runs it at once, so press, move and release happen within
    // one step of the list.
    return [this, from, to] {
      const gfx::Point at = Centre(from);
      h.ui.Down(at.x, at.y)();
      h.ui.Move(to.x, to.y)();
      h.ui.Up(to.x, to.y)();
    };
  }
  Step Drag(int from, int to) { return Drag(from, Centre(to)); }
  Step ClickOn(const gfx::Rect& r) {
    const gfx::Point at = Middle(r);
    return h.ui.Click(at.x, at.y);
  }
};

TEST_F(Game9Test, TheScreenOpensSilentlyWithTheStraightRuleAndAFirstRound) {
  std::string minutes_before, minutes_after, seconds_after;
  // The looks fall at 900 and 1050 milliseconds, one on each side of the clock's first tick.
  Play({h.ui.Wait(900), [&] { minutes_before = Caption("lt2"); }, h.ui.Wait(150),
        [&] {
          minutes_after = Caption("lt2");
          seconds_after = Caption("lt1");
        }});
  EXPECT_TRUE(Effects().empty()) << "neither the rule nor the first round sounds";
  EXPECT_EQ(screen->game().rule(), JumpRule::kStraight);
  EXPECT_TRUE(LitFromSheet("mn2"));
  EXPECT_FALSE(Get<ui::Image>("mn1").has_picture());
  EXPECT_FALSE(Get<ui::Image>("mn3").has_picture()) << "the new-game button is dark until pointed at";
  EXPECT_TRUE(Same(Picture("ma1"), Picture("Image1"))) << "rule 2 plays with Image1's piece";
  for (int square = 1; square <= 64; ++square) {
    // Squares count from 1 along rows of eight, so these are columns 4 and 5 of rows 4 and 5. With
    // them open, 64 - 4 = 60 pieces start the round.
    const bool centre = square == 28 || square == 29 || square == 36 || square == 37;
    EXPECT_TRUE(Tile(square).visible()) << square;
    if (centre) {
      EXPECT_TRUE(Revealed(square)) << square;
    } else {
      EXPECT_TRUE(Same(Tile(square).picture(), Picture("Image1"))) << square;
    }
  }
  EXPECT_EQ(Caption("Label4"), "") << "no count until the first jump";
  EXPECT_FALSE(Get("Image4").visible());
  EXPECT_FALSE(Get("m1").visible());
  EXPECT_EQ(minutes_before, "") << "the labels wait for the first second";
  EXPECT_EQ(minutes_after, "0:");
  EXPECT_EQ(seconds_after, "1");
}

TEST_F(Game9Test, TheOtherRuleButtonStartsARoundUnderItsRuleAndTheSameOneDoesNothing) {
  int picture_before = 0, picture_after_same = 0;
  std::vector<std::string> effects_after_same;
  // The first click changes the rule, and the long wait lets the new round's clock reach 2. The
  // log is cleared only then, so the second click on the same button is heard alone.
  Play({h.ui.Wait(100), ClickOn(layout::kDiagonalButton), h.ui.Wait(2500),
        [&] {
          picture_before = screen->board().picture_number();
          h.ClearLog();
        },
        ClickOn(layout::kDiagonalButton),
        [&] {
          picture_after_same = screen->board().picture_number();
          effects_after_same = Effects();
        }});
  EXPECT_TRUE(effects_after_same.empty());
  EXPECT_EQ(picture_after_same, picture_before) << "no new round";
  EXPECT_EQ(Caption("lt1"), "2") << "the clock of the round goes on";
  EXPECT_EQ(screen->game().rule(), JumpRule::kDiagonal);
  EXPECT_TRUE(LitFromSheet("mn1"));
  EXPECT_FALSE(Get<ui::Image>("mn2").has_picture());
  EXPECT_TRUE(Same(Picture("ma1"), Picture("Image2"))) << "rule 1 plays with Image2's piece";
  EXPECT_TRUE(Same(Tile(1).picture(), Picture("Image2")));
  // mm2 is the piece shown in the hand during a drag, so it must change with the rule just as the
  // tiles do.
  EXPECT_TRUE(Same(Picture("mm2"), Picture("Image2")));
}

TEST_F(Game9Test, ChoosingARulePlaysItsEffectThenTheNewRoundsOne) {
  std::vector<std::string> to_diagonal, to_straight;
  // Each click must log exactly two effects in this order, first the rule's own and then that of
  // the new round. Clearing the log between the clicks keeps the pairs apart.
  Play({h.ui.Wait(100), [&] { h.ClearLog(); }, ClickOn(layout::kDiagonalButton),
        [&] {
          to_diagonal = Effects();
          h.ClearLog();
        },
        ClickOn(layout::kStraightButton), [&] { to_straight = Effects(); }});
  EXPECT_EQ(to_diagonal, (std::vector<std::string>{"effect 70", "effect 3"}));
  EXPECT_EQ(to_straight, (std::vector<std::string>{"effect 69", "effect 3"}));
}

TEST_F(Game9Test, TheNewGameButtonLightsByCropAndStartsARoundWithEffectThree) {
  bool lit_over = false, dark_after = false;
  int picture_before = 0;
  const gfx::Point button = Middle(layout::kNewGameButton);
  // After 2100 milliseconds the labels read 2 seconds. The 500 milliseconds after the click are
  // too short for a tick, so the new clock is still at 0 while the old text stands.
  Play({h.ui.Wait(2100), [&] { picture_before = screen->board().picture_number(); }, h.ui.Move(button.x, button.y),
        [&] { lit_over = LitFromSheet("mn3") && screen->lit("mn3"); }, h.ui.Move(button.x, 460),
        [&] { dark_after = !Get<ui::Image>("mn3").has_picture(); }, h.ui.Move(button.x, button.y),
        [&] { h.ClearLog(); }, h.ui.Click(button.x, button.y), h.ui.Wait(500)});
  EXPECT_TRUE(lit_over);
  EXPECT_TRUE(dark_after) << "the background's movement darkens it";
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 3"}));
  EXPECT_NE(screen->board().picture_number(), picture_before);
  EXPECT_EQ(screen->game().PiecesLeft(), 60);
  EXPECT_EQ(screen->game().elapsed_seconds(), 0) << "the clock starts again from nought";
  EXPECT_EQ(Caption("lt1"), "2") << "the labels keep their text until the next tick";
  EXPECT_EQ(Get("Image4").hint, "Picture");
}

TEST_F(Game9Test, APieceDraggedOverItsNeighbourIntoTheOpenSquareJumps) {
  gfx::Rect in_hand;
  bool lifted_square_empty = false;
  const gfx::Point from = Centre(12);
  const gfx::Point to = Centre(28);
  // The piece is gripped 4 pixels left of and 2 below the middle, and the pointer ends with the
  // same offset in square 28. The piece in the hand then covers that square exactly, which shows
  // that the grip is kept.
  Play({h.ui.Wait(100), h.ui.Down(from.x - 4, from.y + 2), h.ui.Move(to.x - 4, to.y + 2),
        [&] {
          in_hand = Get("mm2").bounds();
          lifted_square_empty = Revealed(12);
        },
        h.ui.Up(to.x - 4, to.y + 2)});
  EXPECT_EQ(in_hand, (gfx::Rect{disc::BoardSquare(28).left, disc::BoardSquare(28).top, 48, 48}))
      << "the piece in the hand follows the pointer";
  EXPECT_TRUE(lifted_square_empty);
  // No ClearLog is needed here: the opening round is silent, so the jump's effect is the only one
  // in the log.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 72"}));
  EXPECT_FALSE(Get("mm2").visible());
  EXPECT_TRUE(Revealed(12));
  EXPECT_TRUE(Revealed(20)) << "the jumped piece's square shows its part of the picture";
  EXPECT_TRUE(Same(Tile(28).picture(), Picture("Image1")));
  EXPECT_EQ(Caption("Label4"), "59");
}

TEST_F(Game9Test, ARefusedDropPutsThePieceBack) {
  // The middle is 24 pixels from the tile's left edge, so 25 pixels back is the first pixel
  // outside it.
  const gfx::Point seam{Centre(28).x - 25, Centre(28).y};
  const struct {
    const char* what;
    gfx::Point to;
  } cases[] = {
      {"its own square", Centre(12)},
      {"a square that is not two away", Centre(29)},
      {"a square two away holding a piece", Centre(14)},
      {"the seam beside the open square", seam},
      {"outside the board", {600, 250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own session, so that a drop wrongly accepted in one case cannot change
    // the board or the log of the next.
    testing::ScreenSession<TFgame9> fresh;
    const gfx::Point from = Centre(12);
    fresh.Play({fresh.h.ui.Wait(100), [&] { fresh.h.ClearLog(); }, fresh.h.ui.Down(from.x, from.y),
                fresh.h.ui.Move(c.to.x, c.to.y), fresh.h.ui.Up(c.to.x, c.to.y)});
    // The whole log is compared and not only the effects, so a message or an error would fail the
    // case too.
    const auto events = fresh.h.Events();
    EXPECT_EQ(events, (std::vector<std::string>{"effect 73"}));
    EXPECT_TRUE(Same(fresh.screen->board().tile(12).picture(), fresh.Get<ui::Image>("Image1").picture()));
    EXPECT_FALSE(fresh.Get("mm2").visible());
    EXPECT_FALSE(fresh.screen->game().dragging());
    EXPECT_EQ(fresh.screen->game().PiecesLeft(), 60);
    EXPECT_EQ(fresh.Caption("Label4"), "");
  }
}

TEST_F(Game9Test, AnOpenSquarePlays74AndTheRightButtonNothing) {
  const gfx::Point open = Centre(28);
  const gfx::Point piece = Centre(12);
  int over_piece = -1, over_open = -1;
  // The left press on the open square accounts for the single effect 74. The right press lands on
  // a piece that could be lifted, so silence there comes from the button and not from the square.
  Play({h.ui.Wait(100), h.ui.Down(open.x, open.y), h.ui.Up(open.x, open.y),
        h.ui.Down(piece.x, piece.y, ui::MouseButton::kRight), h.ui.Up(piece.x, piece.y, ui::MouseButton::kRight),
        h.ui.Move(piece.x + 1, piece.y), [&] { over_piece = Tile(12).cursor(); }, h.ui.Move(open.x + 1, open.y),
        [&] { over_open = Tile(28).cursor(); }});
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 74"}));
  EXPECT_FALSE(screen->game().dragging());
  EXPECT_EQ(over_piece, 3);
  EXPECT_EQ(over_open, 1);
}

// A round played to its end on the screen (the first legal jump each time): a success
// effect and the closing message, the picture button, the clock stopped and the board dead.
TEST_F(Game9Test, ARoundPlayedToItsEndClosesWithItsMessageAndStopsTheClock) {
  std::vector<Step> steps{h.ui.Wait(100)};
  int jumps = 0;
  bool ended = false;
  std::string clock_at_end;
  // Each jump removes one piece, so 60 pieces allow at most 59 jumps. The 70 turns leave room for
  // dismissing the closing message, and turns left over do nothing.
  for (int i = 0; i < 70; ++i) {
    steps.push_back([&] {
      ui::Form* top = h.ui.app.TopForm();
      // The clock is read while the message is up, to be compared with the labels after a further
      // wait. Escape then dismisses the message so that the remaining steps reach the board.
      if (top && top->class_name() == "Tfmed1") {
        ended = true;
        clock_at_end = Caption("lt2");
        clock_at_end += Caption("lt1");
        h.ui.Key(ui::keys::kEscape)();
        return;
      }
      // Between the last jump and the message the round has already ended, and no jump may be
      // tried.
      if (!screen->game().running()) return;
      for (int from = 1; from <= 64; ++from) {
        if (screen->game().square(from) != kPiece) continue;
        for (const Direction& d : DirectionsOf(screen->game().rule())) {
          if (!screen->game().IsLegal(from, d)) continue;
          ++jumps;
          // An offset leads to the landing square, not to the piece jumped over. One jump is made
          // per turn, and the wait after it lets the screen settle before the next search.
          Drag(from, from + d.offset)();
          return;
        }
      }
    });
    steps.push_back(h.ui.Wait(700));
  }
  std::vector<std::string> round_events;
  const gfx::Point piece = Centre(1);
  // The round's log is kept for the checks below and then cleared, so the later press on the board
  // and the click on the picture button are heard alone.
  steps.push_back([&] {
    round_events = h.Events();
    h.ClearLog();
  });
  // A clock still running would move on by about three seconds here.
  steps.push_back(h.ui.Wait(3000));
  steps.push_back(h.ui.Down(piece.x, piece.y));
  steps.push_back(h.ui.Up(piece.x, piece.y));
  steps.push_back(ClickOn(layout::kPictureButton));
  Play(std::move(steps));

  ASSERT_TRUE(ended);
  const int left = screen->game().PiecesLeft();
  EXPECT_EQ(jumps, 60 - left);
  EXPECT_EQ(Caption("Label4"), std::to_string(left));
  std::string message = "message1 ";
  message += std::to_string(ClosingMessage(left));
  const auto shown = std::find(round_events.begin(), round_events.end(), message);
  ASSERT_NE(shown, round_events.end()) << message;
  // The success effect is logged directly before the message, so it is the entry in front of it.
  const std::string effect = *(shown - 1);
  // The number is read from the seventh character on, after the prefix, and std::stoi throws on
  // text that is not a number; the entry must therefore be an effect line first.
  ASSERT_EQ(effect.rfind("effect ", 0), 0u) << effect;
  EXPECT_GE(std::stoi(effect.substr(7)), 6);
  EXPECT_LE(std::stoi(effect.substr(7)), 15);
  EXPECT_FALSE(screen->game().running());
  std::string clock_now = Caption("lt2");
  clock_now += Caption("lt1");
  EXPECT_EQ(clock_now, clock_at_end) << "the clock stands still between rounds";
  EXPECT_FALSE(Get<ui::Timer>("Timer1").enabled());
  EXPECT_EQ(Effects(), (std::vector<std::string>{"effect 31"})) << "the board no longer reacts";
  EXPECT_FALSE(Get("Image4").visible());
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_TRUE(m1.visible());
  // Children are kept back to front, so the last one is drawn on top.
  EXPECT_EQ(m1.parent()->children().back().get(), &m1) << "the picture lies over the tiles";
}

}  // namespace
}  // namespace varendal::games::peg_solitaire
