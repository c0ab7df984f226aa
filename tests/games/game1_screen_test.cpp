/*
 * Tests the duel's screen by dragging pieces with simulated mouse events and then checking the
 * game's state, the captions, the log and the pixels of the tiles. Drag and Then build lists of
 * steps, and Play runs them in order; lambdas among the steps record what can be seen only in the
 * middle of a drag or a turn. The last test chooses its moves while it runs, since the position
 * isn't known when the steps are listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/clone_and_jump/game1.h"
#include "games/clone_and_jump/game1_layout.h"
#include "platform/ui/label.h"
#include "tests/support/screen_harness.h"
#include "tools/disc/board_squares.h"

namespace varendal::games::clone_and_jump {
namespace {

namespace layout = clone_and_jump::layout;
using testing::ScreenHarness;
using testing::SamePixels;

// Player 1's cross is drawn in this red and player 2's in the yellow below. Both are opaque, and
// CountPixels compares the whole value, alpha included.
constexpr gfx::Pixel kRed = 0xFFFF0000u;
constexpr gfx::Pixel kYellow = 0xFFFFFF00u;

// The middle of a square's tile on the desktop (the screen covers the desktop).
gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return {layout::kBoardPanel.left + tile.left + 24, layout::kBoardPanel.top + tile.top + 24};
}

int CountPixels(const gfx::Bitmap& picture, gfx::Pixel colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.at(x, y) == colour;
  return count;
}

// Drag takes its points from the fixed layout, so a drag can be built before the game has reached
// the position in which it is played.
class Game1Test : public ::testing::Test, protected testing::ScreenSession<TFgame1> {
 protected:
  ui::Image& Tile(int square) { return screen->board().tile(square); }

  // A drag from one square to a point on the desktop.
  std::vector<Step> Drag(int from, gfx::Point to) {
    const gfx::Point at = Centre(from);
    return {h.ui.Down(at.x, at.y), h.ui.Move(to.x, to.y), h.ui.Up(to.x, to.y)};
  }
  std::vector<Step> Drag(int from, int to) { return Drag(from, Centre(to)); }
  static std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  bool Logged(const std::string& line) {
    const auto events = h.Events();
    return std::find(events.begin(), events.end(), line) != events.end();
  }

};

TEST_F(Game1Test, ANewGameShowsTheFourStartPiecesWithTheirCrosses) {
  Play({h.ui.Wait(150)});
  EXPECT_TRUE(Logged("open TFgame1"));
  EXPECT_FALSE(Logged("effect 3")) << "the first game after the menu is silent";
  EXPECT_EQ(Caption("Label7"), "2");
  EXPECT_EQ(Caption("Label8"), "2");
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_FALSE(m1.visible());
  EXPECT_EQ(m1.picture().width(), 400);
  EXPECT_FALSE(Get("Image4").visible());
  for (int square = 1; square <= 64; ++square) {
    const gfx::Bitmap& picture = Tile(square).picture();
    ASSERT_EQ(picture.width(), 48) << square;
    const int red = CountPixels(picture, kRed);
    const int yellow = CountPixels(picture, kYellow);
    // Player 1 starts on the corners 1 and 64, player 2 on 8 and 57. More than 10 pixels of the
    // colour are asked for, so a few of the same colour in the hidden picture aren't enough to
    // pass for a cross.
    if (square == 1 || square == 64) {
      EXPECT_GT(red, 10) << square;
    } else if (square == 8 || square == 57) {
      EXPECT_GT(yellow, 10) << square;
    } else {
      EXPECT_TRUE(SamePixels(picture, {0, 0, 48, 48}, Get<ui::Image>("ma1").picture(), {0, 0})) << square;
    }
    if (square == 1 || square == 64 || square == 8 || square == 57) {
      // Outside the cross the tile is its square of the hidden picture.
      const gfx::Rect at = disc::BoardSquare(square);
      EXPECT_TRUE(SamePixels(picture, {0, 0, 10, 10}, m1.picture(), {at.left, at.top})) << square;
    }
  }
  // Player 1's turn box is lit from the sheet; the other shows the panel through.
  const ui::Image& m11 = Get<ui::Image>("m11");
  const ui::Image& m33 = Get<ui::Image>("m33");
  ASSERT_TRUE(m11.has_picture());
  // m11's own place less that of m33 gives the part of the sheet that lies under the box.
  EXPECT_TRUE(SamePixels(m11.picture(), {0, 0, m11.width(), m11.height()}, m33.picture(),
                         {m11.left() - m33.left(), m11.top() - m33.top()}));
  EXPECT_FALSE(Get<ui::Image>("m12").has_picture());
}

TEST_F(Game1Test, AOneStepDragClonesThePieceAndHandsOverTheTurn) {
  gfx::Rect drag_image_mid_drag;
  bool lifted_tile_empty = false;
  const gfx::Point from = Centre(1);
  const gfx::Point to = Centre(10);
  // The lambda runs between the move and the release, while the drag image is up and the piece's
  // own tile is empty.
  Play({h.ui.Wait(150), h.ui.Down(from.x, from.y), h.ui.Move(to.x, to.y),
        [&] {
          drag_image_mid_drag = Get("mm2").bounds();
          lifted_tile_empty = SamePixels(Tile(1).picture(), {0, 0, 48, 48}, Get<ui::Image>("Image2").picture(), {0, 0});
        },
        h.ui.Up(to.x, to.y), h.ui.Wait(150)});
  // Tile 1 lies at 1, 1 and the tiles are 50 pixels apart, so a drag one column right and one row
  // down puts the image at 51, 51.
  EXPECT_EQ(drag_image_mid_drag, (gfx::Rect{1 + 50, 1 + 50, 48, 48})) << "the drag image follows the pointer";
  EXPECT_TRUE(lifted_tile_empty);
  EXPECT_FALSE(Get("mm2").visible());
  EXPECT_TRUE(Logged("effect 90"));
  EXPECT_TRUE(Logged("effect 91"));
  EXPECT_EQ(screen->game().owner(1), 1);
  EXPECT_EQ(screen->game().owner(10), 1);
  EXPECT_GT(CountPixels(Tile(1).picture(), kRed), 10) << "the piece left behind shows its cross again";
  EXPECT_GT(CountPixels(Tile(10).picture(), kRed), 10);
  EXPECT_EQ(Caption("Label7"), "3");
  EXPECT_EQ(Caption("Label8"), "2");
  EXPECT_EQ(screen->game().current_player(), 2);
  EXPECT_TRUE(Get<ui::Image>("m12").has_picture());
  EXPECT_FALSE(Get<ui::Image>("m11").has_picture());
}

TEST_F(Game1Test, ATwoStepDragJumpsAndLeavesTheSquareEmpty) {
  // Square 17 is two rows below square 1. The piece moves without leaving one behind, so the count
  // stays at 2.
  Play(Then({h.ui.Wait(150)}, Drag(1, 17)));
  EXPECT_EQ(screen->game().owner(1), 0);
  EXPECT_EQ(screen->game().owner(17), 1);
  EXPECT_TRUE(SamePixels(Tile(1).picture(), {0, 0, 48, 48}, Get<ui::Image>("Image2").picture(), {0, 0}));
  EXPECT_EQ(Caption("Label7"), "2");
}

TEST_F(Game1Test, ARefusedDropPutsThePieceBackAndKeepsTheTurn) {
  // Tile 1 ends at 48 and tile 2 begins at 51, so 50 pixels into the panel lies on neither.
  const gfx::Point seam{layout::kBoardPanel.left + 50, Centre(1).y};
  const gfx::Point beside_board{layout::kBoardPanel.left + 450, layout::kBoardPanel.top + 150};
  // The drop from 64 to 49 would look like a jump if squares were reckoned by number alone: two
  // rows up is 48, and one to the right is 49. But 49 is the first square of the seventh row, at
  // the other side of the board, so the columns have to be compared too.
  const struct {
    const char* what;
    int from;
    gfx::Point to;
  } cases[] = {
      {"three steps away", 1, Centre(4)},
      {"on the seam between two tiles", 1, seam},
      {"back on its own square", 1, Centre(1)},
      {"across the right edge", 64, Centre(49)},
      {"on an occupied square", 64, Centre(57)},
      {"beside the board", 1, beside_board},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen for each case, so that one drop can't affect the next and player 1 is to move
    // each time.
    ScreenHarness fresh;
    TFgame1* game = nullptr;
    // The picture is copied before the press, since the tile is redrawn when its piece is lifted.
    gfx::Bitmap before;
    const gfx::Point at = Centre(c.from);
    fresh.ui.Run({[&] { game = &fresh.Open<TFgame1>(); },
                  fresh.ui.Wait(150),
                  [&] { before = game->board().tile(c.from).picture(); },
                  fresh.ui.Down(at.x, at.y), fresh.ui.Move(c.to.x, c.to.y), fresh.ui.Up(c.to.x, c.to.y)});
    const auto events = fresh.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "effect 92"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "effect 91"), events.end());
    EXPECT_TRUE(SamePixels(game->board().tile(c.from).picture(), {0, 0, 48, 48}, before, {0, 0}));
    EXPECT_EQ(game->game().current_player(), 1);
    EXPECT_FALSE(game->FindAs<ui::Image>("mm2")->visible());
    EXPECT_FALSE(game->dragging());
  }
}

TEST_F(Game1Test, OnlyThePlayerToMoveLiftsAndOnlyWithTheLeftButton) {
  const gfx::Point own = Centre(1);
  const gfx::Point theirs = Centre(8);
  const gfx::Point empty = Centre(20);
  Play({h.ui.Wait(150), [&] { h.ClearLog(); }, h.ui.Down(theirs.x, theirs.y), h.ui.Up(theirs.x, theirs.y),
        h.ui.Down(empty.x, empty.y), h.ui.Up(empty.x, empty.y),
        h.ui.Down(own.x, own.y, ui::MouseButton::kRight), h.ui.Up(own.x, own.y, ui::MouseButton::kRight)});
  // The presses on the other player's piece and on the empty square log one effect each; the right
  // button logs none, or the count would be 3.
  EXPECT_EQ(Count("effect 93"), 2);
  EXPECT_FALSE(Logged("effect 90"));
  EXPECT_FALSE(screen->dragging());
}

TEST_F(Game1Test, ThePointerShowsWhoseSquareItIsOver) {
  int over_own = -1, over_theirs = -1, over_theirs_next_turn = -1;
  const gfx::Point own = Centre(1);
  const gfx::Point theirs = Centre(8);
  // The drag in between clones 1 to 10 and gives the turn to player 2, so square 8 is entered once
  // in each player's turn: cursor 1 before, 7 after.
  Play(Then(Then({h.ui.Wait(150), h.ui.Move(own.x, own.y), [&] { over_own = Tile(1).cursor(); },
                  h.ui.Move(theirs.x, theirs.y), [&] { over_theirs = Tile(8).cursor(); }},
                 Drag(1, 10)),
            {h.ui.Move(theirs.x, theirs.y), [&] { over_theirs_next_turn = Tile(8).cursor(); }}));
  EXPECT_EQ(over_own, 4);
  EXPECT_EQ(over_theirs, 1);
  EXPECT_EQ(over_theirs_next_turn, 7);
}

TEST_F(Game1Test, RevealingEverySquareRebuildsThePicture) {
  gfx::Bitmap tiles_shown;
  gfx::Bitmap picture_shown;
  Play({h.ui.Wait(150),
        [&] {
          for (int n = 1; n <= 64; ++n) screen->board().RevealTile(n);
          tiles_shown = h.Screen();
          ui::Image& m1 = Get<ui::Image>("m1");
          m1.Show();
          m1.BringToFront();
          picture_shown = h.Screen();
        }});
  const gfx::Bitmap& m1 = Get<ui::Image>("m1").picture();
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect at = disc::BoardSquare(n);
    const gfx::Rect on_desktop = at.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top);
    // Only the tiles' own areas are compared; the gaps between them may differ.
    EXPECT_TRUE(SamePixels(tiles_shown, on_desktop, m1, {at.left, at.top})) << n;
    EXPECT_TRUE(SamePixels(tiles_shown, on_desktop, picture_shown, {on_desktop.left, on_desktop.top})) << n;
  }
}

// Plays the game to its end: each step makes the current player's first move that converts
// the most pieces, and closes the closing message when it is up.
TEST_F(Game1Test, AWholeGameEndsWithItsMessageAndOffersThePicture) {
  std::vector<Step> steps{h.ui.Wait(150)};
  bool ended = false;
  int moves = 0;
  // The length of the game isn't known beforehand, so 400 steps are listed, and those left over
  // return at once when the game is no longer running.
  for (int i = 0; i < 400; ++i) {
    steps.push_back([&] {
      ui::Form* top = h.ui.app.TopForm();
      if (top && top->class_name() == "Tfmed1") {
        ended = true;
        h.ui.Key(ui::keys::kEscape)();
        return;
      }
      if (!screen->game().running()) return;
      int best_from = 0, best_to = 0, best_gain = -1;
      for (int from = 1; from <= 64; ++from) {
        if (!screen->game().CanLift(from)) continue;
        for (int to = 1; to <= 64; ++to) {
          CloneAndJump probe = screen->game();
          const gfx::Rect at = disc::BoardSquare(to);
          const auto move = probe.Drop(from, {at.left + 24, at.top + 24});
          if (move.kind == CloneAndJump::MoveKind::kNone) continue;
          const int gain = static_cast<int>(move.converted.size()) + (move.kind == CloneAndJump::MoveKind::kClone);
          if (gain > best_gain) best_gain = gain, best_from = from, best_to = to;
        }
      }
      // The assertion returns from the lambda only, so the later steps still run.
      ASSERT_GT(best_from, 0) << "a running game has a move";
      ++moves;
      for (const Step& step : Drag(best_from, best_to)) step();
    });
    steps.push_back(h.ui.Wait(10));
  }
  const gfx::Point button{layout::kPictureButton.left + 25, layout::kPictureButton.top + 16};
  const gfx::Point own = Centre(1);
  std::vector<std::string> game_events;
  // The game's log is kept aside and the live one emptied, so that the later counts cover just the
  // press after the end and the click on the picture button.
  steps.push_back([&] {
    game_events = h.Events();
    h.ClearLog();
  });
  steps.push_back(h.ui.Down(own.x, own.y));
  steps.push_back(h.ui.Up(own.x, own.y));
  steps.push_back(h.ui.Click(button.x, button.y));
  Play(std::move(steps));

  ASSERT_TRUE(ended);
  EXPECT_GT(moves, 20);
  const int red = std::stoi(Caption("Label7"));
  const int yellow = std::stoi(Caption("Label8"));
  // Red 40 to yellow 24 gives "message1 5", the reverse gives "message1 6", and 32 each gives
  // "message1 18".
  const std::string message = red > yellow ? "message1 5" : yellow > red ? "message1 6" : "message1 18";
  const auto shown = std::find(game_events.begin(), game_events.end(), message);
  ASSERT_NE(shown, game_events.end()) << message;
  // The line before the message is read next, so the message mustn't be the first line of the log.
  ASSERT_NE(shown, game_events.begin());
  const std::string effect = *(shown - 1);
  ASSERT_EQ(effect.rfind("effect ", 0), 0u);
  EXPECT_GE(std::stoi(effect.substr(7)), 6) << "a success effect before the message";
  EXPECT_LE(std::stoi(effect.substr(7)), 15);
  EXPECT_EQ(std::count_if(game_events.begin(), game_events.end(),
                          [](const std::string& e) { return e.rfind("message1", 0) == 0; }),
            1);
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Count("effect 93"), 1) << "no piece can be lifted after the end";
  EXPECT_TRUE(Logged("effect 31"));
  EXPECT_FALSE(Get("Image4").visible());
  const ui::Image& m1 = Get<ui::Image>("m1");
  EXPECT_TRUE(m1.visible());
  EXPECT_EQ(m1.parent()->children().back().get(), &m1) << "the picture lies over the tiles";
}

}  // namespace
}  // namespace varendal::games::clone_and_jump
