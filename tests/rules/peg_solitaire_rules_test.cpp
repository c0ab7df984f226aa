/*
 * These tests check the peg jumping game on its board of 64 squares, numbered 1 to 64 row by row.
 * A game is built on a fixed pixel grid, and choosing a rule starts its first round. Some tests
 * then replace the whole board through Position so that just the pieces they need are standing. A
 * move is made as a player would make it, by PickUp on a square and then Drop at a pixel, and both
 * the DropResult and the board left behind are compared. Time passes through calls of Tick, so no
 * test waits for a real clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "games/peg_solitaire/rules.h"

namespace varendal::games::peg_solitaire {
namespace {

// Tiles 48 pixels square on a 50-pixel pitch: a 2-pixel seam between neighbours.
BoardPositions Grid() {
  BoardPositions positions{};
  // Square n is kept at index n - 1. Square 1 has its corner at (1, 1), square 8 at (351, 1) and
  // square 9, the first of the second row, at (1, 51).
  for (int n = 1; n <= 64; ++n) positions[static_cast<std::size_t>(n - 1)] = {1 + 50 * ((n - 1) % 8), 1 + 50 * ((n - 1) / 8)};
  return positions;
}
gfx::Point Corner(int square) { return Grid()[static_cast<std::size_t>(square - 1)]; }
// Half of a 48-pixel tile is 24, so square 28 with its corner at (151, 151) has its middle at
// (175, 175).
gfx::Point Centre(int square) { return {Corner(square).x + 24, Corner(square).y + 24}; }

// Rows and columns count from 0 here although squares count from 1: square 28 is row 3, column 3.
int Row(int square) { return (square - 1) / 8; }
int Column(int square) { return (square - 1) % 8; }

// A running round under `rule` whose only pieces are `pieces`.
PegGame Position(JumpRule rule, std::initializer_list<int> pieces) {
  PegGame game(Grid());
  // The rule has to be chosen before the squares are set, because choosing it lays out a full
  // round of 60 pieces over the board.
  game.SelectRule(rule);
  for (int n = 1; n <= 64; ++n) game.SetSquare(n, kOpen);
  for (int n : pieces) game.SetSquare(n, kPiece);
  return game;
}

TEST(PegRulesTest, ARoundStartsWithSixtyPiecesRoundTheOpenCentre) {
  for (JumpRule rule : {JumpRule::kDiagonal, JumpRule::kStraight}) {
    PegGame game(Grid());
    EXPECT_TRUE(game.silent_setup()) << "silent until the first round is set up";
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(game.SelectRule(rule));
    EXPECT_FALSE(game.silent_setup());
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.PiecesLeft(), 60);
    // The four open squares are rows 3 and 4 by columns 3 and 4, which leaves 64 - 4 = 60 pieces.
    for (int n : {28, 29, 36, 37}) EXPECT_EQ(game.square(n), kOpen) << n;
    EXPECT_TRUE(game.HasLegalJump());
    EXPECT_TRUE(game.clock_running());
    EXPECT_EQ(game.elapsed_seconds(), 0);
    EXPECT_FALSE(game.SelectRule(rule)) << "the rule already chosen changes nothing";
  }
}

// Every direction of both rules from every square, with the jumped square a piece and the
// landing square open: legal exactly where the landing square lies two rows and/or two
// columns away on the board, never wrapped round an edge.
TEST(PegRulesTest, AJumpLandsTwoSquaresAwayAndNeverWrapsRoundAnEdge) {
  for (JumpRule rule : {JumpRule::kDiagonal, JumpRule::kStraight}) {
    for (const Direction& direction : DirectionsOf(rule)) {
      for (int from = 1; from <= 64; ++from) {
        const int to = from + direction.offset;
        PegGame game = Position(rule, {from});
        // The jumped square is half the offset away: by 18 from square 1 it is square 10. It lies
        // between start and landing, so whenever the landing number is within 1 to 64 this one is
        // too and SetSquare gets a valid square.
        if (to >= 1 && to <= 64) game.SetSquare(from + direction.offset / 2, kPiece);
        const bool on_board = to >= 1 && to <= 64;
        // A landing number off the board gives -1, which matches neither rule's distances, so the
        // jump is expected to be illegal.
        const int rows = on_board ? std::abs(Row(to) - Row(from)) : -1;
        const int columns = on_board ? std::abs(Column(to) - Column(from)) : -1;
        // The number alone does not show a wrap. From square 7 by 2 the landing number is 9, which
        // exists, but it is one row down and six columns back, so it must be refused.
        const bool expected = rule == JumpRule::kDiagonal ? rows == 2 && columns == 2
                                                          : (rows == 2 && columns == 0) || (rows == 0 && columns == 2);
        EXPECT_EQ(game.IsLegal(from, direction), expected)
            << "rule " << static_cast<int>(rule) << " from " << from << " by " << direction.offset;
      }
    }
  }
}

TEST(PegRulesTest, TheRulesTryTheirDirectionsInTheirOrder) {
  const auto offsets = [](JumpRule rule) {
    std::string out;
    for (const Direction& d : DirectionsOf(rule)) {
      out += std::to_string(d.offset);
      out += ' ';
    }
    return out;
  };
  // The sequence matters as well as the set, since the next test picks the jump by +2 as entry 2
  // of the straight directions.
  EXPECT_EQ(offsets(JumpRule::kDiagonal), "18 -18 14 -14 ");
  EXPECT_EQ(offsets(JumpRule::kStraight), "16 -16 2 -2 ");
}

TEST(PegRulesTest, AJumpNeedsAPieceToJumpAndAnOpenSquareToLandOn) {
  // All three positions try square 20 jumping over 21 onto 22. First 21 is empty, then 22 is
  // occupied, and only the last one has a piece to jump and room to land.
  PegGame over_a_hole = Position(JumpRule::kStraight, {20});
  EXPECT_FALSE(over_a_hole.IsLegal(20, DirectionsOf(JumpRule::kStraight)[2]));
  PegGame onto_a_piece = Position(JumpRule::kStraight, {20, 21, 22});
  EXPECT_FALSE(onto_a_piece.IsLegal(20, DirectionsOf(JumpRule::kStraight)[2]));
  PegGame fine = Position(JumpRule::kStraight, {20, 21});
  EXPECT_TRUE(fine.IsLegal(20, DirectionsOf(JumpRule::kStraight)[2]));
}

TEST(PegRulesTest, ADropJumpsOnlyWhenThePointLiesStrictlyInsideTheLandingTile) {
  // The tile of square 28 starts at x = 151, and the cases at x = 151 and x = 199 are both
  // refused, so a drop counts for 151 < x < 199. Square 12 reaches 28 by the offset 16, over
  // square 20.
  const gfx::Point landing = Corner(28);
  const struct {
    const char* what;
    gfx::Point at;
    bool jumps;
  } cases[] = {
      {"the landing square's middle", Centre(28), true},
      {"just inside its corner", {landing.x + 1, landing.y + 1}, true},
      {"on its left edge", {landing.x, landing.y + 20}, false},
      {"on its right edge", {landing.x + 48, landing.y + 20}, false},
      {"the seam beside it", {landing.x - 1, landing.y + 20}, false},
      {"its own square", Centre(12), false},
      {"the jumped square", Centre(20), false},
      {"an open square not two away", Centre(29), false},
      {"a square holding a piece", Centre(4), false},
      {"outside the board", {450, 300}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, because the cases that jump change the board.
    PegGame game(Grid());
    game.SelectRule(JumpRule::kStraight);
    ASSERT_TRUE(game.PickUp(12));
    EXPECT_TRUE(game.dragging());
    const PegGame::DropResult result = game.Drop(c.at);
    EXPECT_FALSE(game.dragging()) << "every drop ends the drag";
    EXPECT_EQ(result.jump.has_value(), c.jumps);
    if (c.jumps) {
      EXPECT_EQ(result.jump->from, 12);
      EXPECT_EQ(result.jump->over, 20);
      EXPECT_EQ(result.jump->to, 28);
      EXPECT_EQ(game.square(12), kOpen);
      EXPECT_EQ(game.square(20), kOpen);
      EXPECT_EQ(game.square(28), kPiece);
      EXPECT_EQ(game.PiecesLeft(), 59);
    } else {
      EXPECT_EQ(game.PiecesLeft(), 60);
      EXPECT_EQ(game.square(12), kPiece);
      EXPECT_EQ(game.square(28), kOpen);
    }
    EXPECT_FALSE(result.ended);
  }
}

TEST(PegRulesTest, OnlyAPieceOfARunningRoundIsPickedUp) {
  PegGame before_any_round(Grid());
  EXPECT_FALSE(before_any_round.PickUp(1));
  PegGame game(Grid());
  game.SelectRule(JumpRule::kDiagonal);
  EXPECT_FALSE(game.PickUp(28)) << "an open square";
  EXPECT_FALSE(game.dragging());
  EXPECT_TRUE(game.PickUp(10));
  EXPECT_EQ(game.picked_square(), 10);
}

TEST(PegRulesTest, TheClosingMessageGoesByThePiecesLeft) {
  // The pairs stand on both sides of each limit: 9 and 10 pieces, then 19 and 20.
  const struct {
    int left;
    int message;
  } cases[] = {{1, 13}, {9, 13}, {10, 14}, {19, 14}, {20, 15}, {59, 15}};
  for (const auto& c : cases) EXPECT_EQ(ClosingMessage(c.left), c.message) << c.left;
}

// The last jump: the round ends with its message, the clock stops at once, and once the
// message is closed the board takes no piece until the next round.
TEST(PegRulesTest, TheRoundEndsWhenNoPieceCanJump) {
  for (JumpRule rule : {JumpRule::kDiagonal, JumpRule::kStraight}) {
    SCOPED_TRACE(static_cast<int>(rule));
    const bool diagonal = rule == JumpRule::kDiagonal;
    // 1 jumps over its neighbour; far pieces in the corners cannot jump at all.
    PegGame game = Position(rule, {1, diagonal ? 10 : 2, 57, 64, 8});
    // One second is counted first, so that a stopped clock (1) can be told from a reset one (0)
    // below.
    game.Tick();
    ASSERT_TRUE(game.PickUp(1));
    // The landing square is 1 + 18 = 19 over 10 for the diagonal rule and 1 + 2 = 3 over 2 for the
    // straight one. Of the five pieces four remain, none beside another.
    const PegGame::DropResult result = game.Drop(Centre(diagonal ? 19 : 3));
    ASSERT_TRUE(result.jump.has_value());
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.message, 13);
    EXPECT_EQ(game.PiecesLeft(), 4);
    EXPECT_FALSE(game.clock_running());
    EXPECT_FALSE(game.Tick()) << "the clock stands still between rounds";
    EXPECT_EQ(game.elapsed_seconds(), 1);
    EXPECT_TRUE(game.running()) << "until the message is closed";
    game.CloseRound();
    // The jumped piece still stands on this square; it is refused because the round is closed.
    EXPECT_FALSE(game.PickUp(diagonal ? 19 : 3));
    game.NewRound();
    EXPECT_EQ(game.elapsed_seconds(), 0);
    EXPECT_TRUE(game.clock_running());
  }
}

TEST(PegRulesTest, TheClockShowsMinutesAndSecondsAndWrapsAfterAnHour) {
  PegGame game(Grid());
  EXPECT_FALSE(game.Tick()) << "no round yet";
  game.SelectRule(JumpRule::kStraight);
  ASSERT_TRUE(game.Tick());
  EXPECT_EQ(game.minutes_text(), "0:");
  EXPECT_EQ(game.seconds_text(), "1");
  for (int s = 2; s <= 65; ++s) game.Tick();
  EXPECT_EQ(game.minutes_text(), "1:");
  EXPECT_EQ(game.seconds_text(), "5") << "no leading zero";
  // At 3600 ticks the texts still read 60 minutes and 0 seconds while the count is already back at
  // 0, so the texts cannot be worked out from the count at that moment.
  for (int s = 66; s <= 3600; ++s) game.Tick();
  EXPECT_EQ(game.minutes_text(), "60:");
  EXPECT_EQ(game.seconds_text(), "0");
  EXPECT_EQ(game.elapsed_seconds(), 0) << "an hour starts the count again";
  game.Tick();
  EXPECT_EQ(game.minutes_text(), "0:");
  EXPECT_EQ(game.seconds_text(), "1");
}

}  // namespace
}  // namespace varendal::games::peg_solitaire
