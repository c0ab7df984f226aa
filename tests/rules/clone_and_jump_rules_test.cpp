#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/clone_and_jump/rules.h"

namespace varendal::games::clone_and_jump {
namespace {

using Kind = CloneAndJump::MoveKind;

// Tiles 48 pixels square on a 50-pixel pitch: a 2-pixel seam between neighbours.
BoardPositions Grid() {
  BoardPositions positions{};
  for (int n = 1; n <= 64; ++n) positions[static_cast<std::size_t>(n - 1)] = {1 + 50 * ((n - 1) % 8), 1 + 50 * ((n - 1) / 8)};
  return positions;
}

gfx::Point Corner(int square) { return Grid()[static_cast<std::size_t>(square - 1)]; }
gfx::Point Centre(int square) { return {Corner(square).x + 24, Corner(square).y + 24}; }

int Row(int square) { return (square - 1) / 8; }
int Column(int square) { return (square - 1) % 8; }
// Steps between two squares as a king walks: 1 for a neighbour, 2 for the ring around them.
int Steps(int a, int b) { return std::max(std::abs(Row(a) - Row(b)), std::abs(Column(a) - Column(b))); }

std::string Squares(const std::vector<int>& squares) {
  std::string out = "{";
  for (std::size_t i = 0; i < squares.size(); ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(squares[i]);
  }
  out += '}';
  return out;
}

class CloneAndJumpTest : public ::testing::Test {
 protected:
  void SetUp() override { game_.NewGame(); }

  // An empty board, player 1 to move, with the given pieces.
  void Position(const std::vector<int>& red, const std::vector<int>& yellow) {
    for (int n = 1; n <= 64; ++n) game_.set_owner(n, CloneAndJump::kEmpty);
    for (int n : red) game_.set_owner(n, 1);
    for (int n : yellow) game_.set_owner(n, 2);
  }

  std::array<int, 64> Board() const {
    std::array<int, 64> board{};
    for (int n = 1; n <= 64; ++n) board[static_cast<std::size_t>(n - 1)] = game_.owner(n);
    return board;
  }

  int Count(int player) const {
    int count = 0;
    for (int n = 1; n <= 64; ++n) count += game_.owner(n) == player ? 1 : 0;
    return count;
  }

  CloneAndJump game_{Grid()};
};

// ---- The start ----

TEST_F(CloneAndJumpTest, NewGameHasTwoCornersEachAndPlayerOneToMove) {
  game_.Drop(1, Centre(2));  // a game under way, player 2 to move
  ASSERT_EQ(game_.current_player(), 2);
  game_.NewGame();
  for (int n = 1; n <= 64; ++n) {
    const int want = (n == 1 || n == 64) ? 1 : (n == 8 || n == 57) ? 2 : CloneAndJump::kEmpty;
    EXPECT_EQ(game_.owner(n), want) << "square " << n;
  }
  EXPECT_EQ(game_.current_player(), 1);
  EXPECT_TRUE(game_.running());
  const CloneAndJump::Evaluation e = game_.Evaluate();
  EXPECT_EQ(e.red, 2);
  EXPECT_EQ(e.yellow, 2);
  EXPECT_FALSE(e.ended);
  EXPECT_EQ(e.message, 0);
  EXPECT_TRUE(game_.running());
}

// ---- Lifting ----

TEST_F(CloneAndJumpTest, OnlyThePlayerToMoveLiftsAndOnlyTheirOwnPieces) {
  EXPECT_TRUE(game_.CanLift(1));
  EXPECT_TRUE(game_.CanLift(64));
  EXPECT_FALSE(game_.CanLift(8)) << "the opponent's piece";
  EXPECT_FALSE(game_.CanLift(2)) << "an empty square";
  game_.Drop(1, Centre(2));
  EXPECT_FALSE(game_.CanLift(1));
  EXPECT_TRUE(game_.CanLift(8));
  EXPECT_TRUE(game_.CanLift(57));
}

TEST_F(CloneAndJumpTest, NothingIsLiftedOnceTheGameHasEnded) {
  Position({1, 2}, {});
  ASSERT_TRUE(game_.Evaluate().ended);
  EXPECT_FALSE(game_.running());
  EXPECT_FALSE(game_.CanLift(1));
  EXPECT_FALSE(game_.CanLift(2));
}

// ---- Where a piece may go ----

// Every pair of squares on an otherwise empty board: a move exactly when the target is a
// king's step (clone) or two (jump) away; never across the left or right edge.
TEST_F(CloneAndJumpTest, DropLandsOneOrTwoStepsAwayAndNeverAcrossTheEdge) {
  for (int from = 1; from <= 64; ++from) {
    for (int to = 1; to <= 64; ++to) {
      if (to == from) continue;
      Position({from}, {});
      const CloneAndJump::Move move = game_.Drop(from, Centre(to));
      const int steps = Steps(from, to);
      const Kind want = steps == 1 ? Kind::kClone : steps == 2 ? Kind::kJump : Kind::kNone;
      ASSERT_EQ(move.kind, want) << "from " << from << " to " << to;
      if (want == Kind::kNone) {
        ASSERT_EQ(move.to, 0) << "from " << from << " to " << to;
        ASSERT_EQ(game_.current_player(), 1);
        continue;
      }
      ASSERT_EQ(move.from, from);
      ASSERT_EQ(move.to, to);
      ASSERT_EQ(game_.owner(to), 1);
      ASSERT_EQ(game_.owner(from), want == Kind::kClone ? 1 : CloneAndJump::kEmpty) << "from " << from << " to " << to;
      ASSERT_EQ(game_.current_player(), 2);
      game_.NewGame();  // player 1 to move again
    }
  }
}

// A drop that finds no square changes nothing at all.
TEST_F(CloneAndJumpTest, RefusedDropLeavesBoardAndTurnAsTheyWere) {
  struct Case {
    const char* what;
    int from;
    gfx::Point point;
  };
  const Case cases[] = {
      {"own piece there", 28, Centre(29)},
      {"opponent's piece there", 28, Centre(27)},
      {"back on the start square", 28, Centre(28)},
      {"three steps", 28, Centre(31)},
      {"three rows", 28, Centre(52)},
      {"8 to 9: column 8 to column 1", 8, Centre(9)},
      {"9 to 16: column 1 to column 8", 9, Centre(16)},
      {"1 to 7: two columns left of column 1", 1, Centre(7)},
      {"15 to 17: column 7 to column 1", 15, Centre(17)},
      {"on the left edge of a free tile", 28, {Corner(20).x, Centre(20).y}},
      {"on the right edge of a free tile", 28, {Corner(20).x + 48, Centre(20).y}},
      {"on the top edge of a free tile", 28, {Centre(20).x, Corner(20).y}},
      {"on the bottom edge of a free tile", 28, {Centre(20).x, Corner(20).y + 48}},
      {"in the seam between two free tiles", 28, {Corner(20).x + 49, Centre(20).y}},
      {"in the seam above a free tile", 28, {Centre(36).x, Corner(36).y - 1}},
      {"off the board", 28, {500, 200}},
      {"before the first tile", 1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.NewGame();
    Position({c.from, 29}, {27, 57});
    const std::array<int, 64> before = Board();
    const CloneAndJump::Move move = game_.Drop(c.from, c.point);
    EXPECT_EQ(move.kind, Kind::kNone);
    EXPECT_EQ(move.to, 0);
    EXPECT_TRUE(move.converted.empty());
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(game_.current_player(), 1);
    EXPECT_TRUE(game_.CanLift(c.from));
  }
}

// Points just inside a tile's corners take it; the tile's border and the seam do not.
TEST_F(CloneAndJumpTest, PointMustBeStrictlyInsideTheTile) {
  const gfx::Point c29 = Corner(29);
  struct Case {
    gfx::Point point;
    int to;  // 0: refused
  };
  const Case cases[] = {
      {{c29.x + 1, c29.y + 1}, 29},   {{c29.x + 47, c29.y + 47}, 29}, {{c29.x + 1, c29.y + 47}, 29},
      {{c29.x, c29.y + 24}, 0},       {{c29.x + 48, c29.y + 24}, 0},  {{c29.x + 49, c29.y + 24}, 0},
      {{c29.x + 50, c29.y + 24}, 0},  {{c29.x + 51, c29.y + 24}, 30}, {{c29.x + 24, c29.y}, 0},
      {{c29.x + 24, c29.y + 48}, 0},  {{c29.x + 24, c29.y + 50}, 0},  {{c29.x + 24, c29.y + 51}, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("point " + std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    game_.NewGame();
    Position({28}, {});
    EXPECT_EQ(game_.Drop(28, c.point).to, c.to);
  }
}

// Where tiles lie on top of each other, the first square under the point that qualifies
// takes the drop, not merely the first under the point.
TEST(CloneAndJumpOverlap, FirstQualifyingSquareUnderThePointTakesTheDrop) {
  BoardPositions positions = Grid();
  positions[5 - 1] = Corner(29);   // far from 28: never qualifies
  positions[30 - 1] = Corner(29);  // two steps from 28
  CloneAndJump game(positions);
  game.NewGame();
  for (int n = 1; n <= 64; ++n) game.set_owner(n, CloneAndJump::kEmpty);
  game.set_owner(28, 1);
  game.set_owner(50, 2);

  CloneAndJump::Move move = game.Drop(28, Centre(29));
  EXPECT_EQ(move.kind, Kind::kClone);
  EXPECT_EQ(move.to, 29);

  // Player 2 moves elsewhere; 29 is now taken, so 30 under the same point is next.
  game.Drop(50, Centre(51));
  move = game.Drop(28, Centre(29));
  EXPECT_EQ(move.kind, Kind::kJump);
  EXPECT_EQ(move.to, 30);
  EXPECT_EQ(game.owner(28), CloneAndJump::kEmpty);
}

// ---- Changing sides ----

// The landing square's neighbours, left column top to bottom, then the middle, then the
// right column: the order in which they change sides.
std::vector<int> NeighboursInTurnOrder(int square) {
  std::vector<int> out;
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      if (dr == 0 && dc == 0) continue;
      const int r = Row(square) + dr;
      const int c = Column(square) + dc;
      if (r >= 0 && r < 8 && c >= 0 && c < 8) out.push_back(8 * r + c + 1);
    }
  }
  return out;
}

// Every landing square, with every other square but the mover's the opponent's: exactly the
// neighbours on the board change sides, in their order; nothing across an edge or further.
TEST_F(CloneAndJumpTest, JumpTurnsExactlyTheNeighboursOfTheLandingSquare) {
  for (int to = 1; to <= 64; ++to) {
    int from = 0;
    for (int n = 1; n <= 64 && from == 0; ++n)
      if (Steps(n, to) == 2) from = n;
    game_.NewGame();
    for (int n = 1; n <= 64; ++n) game_.set_owner(n, 2);
    game_.set_owner(from, 1);
    game_.set_owner(to, CloneAndJump::kEmpty);

    const CloneAndJump::Move move = game_.Drop(from, Centre(to));
    ASSERT_EQ(move.kind, Kind::kJump) << "from " << from << " to " << to;
    const std::vector<int> want = NeighboursInTurnOrder(to);
    EXPECT_EQ(move.converted, want) << "landing on " << to << ": got " << Squares(move.converted) << ", want "
                                    << Squares(want);
    for (int n = 1; n <= 64; ++n) {
      const bool turned = n == to || Steps(n, to) == 1;
      ASSERT_EQ(game_.owner(n), n == from ? CloneAndJump::kEmpty : turned ? 1 : 2)
          << "square " << n << " after landing on " << to;
    }
  }
}

// The mover is whoever moved: player 2's move turns player 1's pieces; own pieces and empty
// squares around the landing square stay as they are.
TEST_F(CloneAndJumpTest, PlayerTwoTurnsPlayerOnesPiecesAndLeavesItsOwn) {
  Position({1, 19, 21}, {36, 27, 29});
  game_.Drop(1, Centre(2));  // nothing of player 2 around 2
  ASSERT_EQ(game_.current_player(), 2);
  const CloneAndJump::Move move = game_.Drop(36, Centre(28));  // clone upwards
  EXPECT_EQ(move.kind, Kind::kClone);
  EXPECT_EQ(move.converted, (std::vector<int>{19, 21}));
  EXPECT_EQ(game_.owner(19), 2);
  EXPECT_EQ(game_.owner(21), 2);
  EXPECT_EQ(game_.owner(27), 2);
  EXPECT_EQ(game_.owner(20), CloneAndJump::kEmpty);
  EXPECT_EQ(game_.current_player(), 1);
}

TEST_F(CloneAndJumpTest, CloneGainsOnePlusTheTurnedAndJumpOnlyTheTurned) {
  struct Case {
    const char* what;
    int from, to;
    std::vector<int> yellow;
    int turned;
  };
  const Case cases[] = {
      {"clone, nothing around", 28, 29, {60}, 0},
      {"clone, three around", 28, 29, {21, 30, 38, 60}, 3},
      {"jump, nothing around", 28, 30, {60}, 0},
      {"jump, two around", 28, 30, {31, 39, 60}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.NewGame();
    Position({c.from}, c.yellow);
    const CloneAndJump::Evaluation before = game_.Evaluate();
    const CloneAndJump::Move move = game_.Drop(c.from, Centre(c.to));
    EXPECT_EQ(static_cast<int>(move.converted.size()), c.turned);
    const CloneAndJump::Evaluation after = game_.Evaluate();
    const int gained = (move.kind == Kind::kClone ? 1 : 0) + c.turned;
    EXPECT_EQ(after.red, before.red + gained);
    EXPECT_EQ(after.yellow, before.yellow - c.turned);
  }
}

// ---- The end ----

TEST_F(CloneAndJumpTest, TurningTheOpponentsLastPieceEndsTheGameForTheMover) {
  // Player 1 turns 11, the only yellow piece.
  Position({1}, {11});
  game_.Drop(1, Centre(2));
  CloneAndJump::Evaluation e = game_.Evaluate();
  EXPECT_TRUE(e.ended);
  EXPECT_FALSE(e.no_move);
  EXPECT_EQ(e.red, 3);
  EXPECT_EQ(e.yellow, 0);
  EXPECT_EQ(e.message, 5);
  EXPECT_FALSE(game_.running());

  // Player 1 jumps to 3; player 2 then turns it, the only red piece.
  game_.NewGame();
  Position({1}, {20});
  game_.Drop(1, Centre(3));
  ASSERT_FALSE(game_.Evaluate().ended);
  game_.Drop(20, Centre(11));
  e = game_.Evaluate();
  EXPECT_TRUE(e.ended);
  EXPECT_FALSE(e.no_move);
  EXPECT_EQ(e.red, 0);
  EXPECT_EQ(e.yellow, 3);
  EXPECT_EQ(e.message, 6);
  EXPECT_FALSE(game_.running());
}

TEST_F(CloneAndJumpTest, FullBoardEndsWithTheLargerSideOrADraw) {
  struct Case {
    int red;
    int message;
  };
  for (const Case& c : {Case{32, 18}, Case{33, 5}, Case{31, 6}, Case{63, 5}, Case{1, 6}}) {
    SCOPED_TRACE(std::to_string(c.red) + " red squares");
    game_.NewGame();
    for (int n = 1; n <= 64; ++n) game_.set_owner(n, n <= c.red ? 1 : 2);
    const CloneAndJump::Evaluation e = game_.Evaluate();
    EXPECT_TRUE(e.ended);
    EXPECT_FALSE(e.no_move);
    EXPECT_EQ(e.red, c.red);
    EXPECT_EQ(e.yellow, 64 - c.red);
    EXPECT_EQ(e.message, c.message);
    EXPECT_FALSE(game_.running());
  }
}

TEST_F(CloneAndJumpTest, GameRunsOnWhileBothSidesHavePiecesAndTheMoverCanMove) {
  Position({1, 2, 3}, {4, 5, 6, 7});
  const CloneAndJump::Evaluation e = game_.Evaluate();
  EXPECT_FALSE(e.ended);
  EXPECT_FALSE(e.no_move);
  EXPECT_EQ(e.message, 0);
  EXPECT_TRUE(game_.running());
  EXPECT_TRUE(game_.CanLift(1));
}

// A lone red piece with every square within two steps yellow, on every square of the board:
// player 1 cannot move, so the game ends although player 2 could; squares across the edge
// stay empty and do not count as moves.
TEST_F(CloneAndJumpTest, PlayerToMoveWithoutAFreeSquareWithinTwoStepsEndsTheGame) {
  for (int square = 1; square <= 64; ++square) {
    game_.NewGame();
    for (int n = 1; n <= 64; ++n) {
      const int steps = Steps(n, square);
      game_.set_owner(n, steps == 0 ? 1 : steps <= 2 ? 2 : CloneAndJump::kEmpty);
    }
    EXPECT_FALSE(game_.CurrentPlayerCanMove()) << "red on " << square;
    const CloneAndJump::Evaluation e = game_.Evaluate();
    EXPECT_TRUE(e.ended) << "red on " << square;
    EXPECT_TRUE(e.no_move) << "red on " << square;
    EXPECT_EQ(e.message, 6) << "red on " << square;
    EXPECT_FALSE(game_.running());
  }
}

// The same surroundings with one square left free: that one square is a move.
TEST_F(CloneAndJumpTest, OneFreeSquareWithinTwoStepsIsEnoughToPlayOn) {
  for (int square = 1; square <= 64; ++square) {
    for (int open_square = 1; open_square <= 64; ++open_square) {
      const int free_steps = Steps(open_square, square);
      if (free_steps == 0 || free_steps > 2) continue;
      game_.NewGame();
      for (int n = 1; n <= 64; ++n) {
        const int steps = Steps(n, square);
        game_.set_owner(n, steps == 0 ? 1 : steps <= 2 && n != open_square ? 2 : CloneAndJump::kEmpty);
      }
      const CloneAndJump::Evaluation e = game_.Evaluate();
      ASSERT_FALSE(e.ended) << "red on " << square << ", free " << open_square;
      ASSERT_TRUE(game_.running());
    }
  }
}

// The search is for the player whose turn it is, whoever that is.
TEST_F(CloneAndJumpTest, OnlyThePlayerToMoveIsSearchedForAMove) {
  // Yellow on 1 is shut in, but red is to move and can: the game runs on.
  Position({2, 9, 10, 17, 18, 19, 11}, {1});
  CloneAndJump::Evaluation e = game_.Evaluate();
  ASSERT_FALSE(e.ended);

  // Red fills 3 (nothing of yellow around it); now yellow is to move and cannot.
  game_.Drop(11, Centre(3));
  ASSERT_EQ(game_.current_player(), 2);
  e = game_.Evaluate();
  EXPECT_TRUE(e.ended);
  EXPECT_TRUE(e.no_move);
  EXPECT_EQ(e.red, 8);
  EXPECT_EQ(e.yellow, 1);
  EXPECT_EQ(e.message, 5);
  EXPECT_FALSE(game_.running());
}

}  // namespace
}  // namespace varendal::games::clone_and_jump
