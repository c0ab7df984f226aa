/*
 * Plays rounds of the drop games on a `DropGame` and checks the squares, turns and endings that
 * come out. A move runs in three stages: `DropInColumn` claims the target square, `StepFall` is
 * called until it reports arrival, and `Evaluate` then passes the turn or ends the round.
 * Positions come from real drops or are painted with `set_owner`, which leaves the turn alone.
 * `NewRound` has to come first either way, since a drop before it is refused and it empties the
 * board. Squares count 1 to 64 down the columns, so a step across adds 8.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/drop_line/rules.h"
#include "tests/rules/drop_line_plays.h"

namespace varendal::games::drop_line {
namespace {

using Outcome = DropGame::Outcome;
using DropResult = DropGame::DropResult;

// A drop carried through: the fall to its end, then the evaluation.
DropGame::Evaluation DropAndLand(DropGame& game, int column) {
  const DropGame::Drop drop = game.DropInColumn(column);
  // An EXPECT, because GoogleTest's ASSERT macros return without a value and so cannot stand in a
  // function that returns one.
  EXPECT_EQ(drop.result, DropResult::kFalls) << "column " << column;
  // The body is empty because the call in the condition does the work; `Evaluate` must wait for
  // the arrival.
  while (!game.StepFall().arrived) {
  }
  return game.Evaluate();
}

// Plays the columns in turn; the evaluation of the last drop.
DropGame::Evaluation Play(DropGame& game, const std::vector<int>& columns) {
  // Stays a default evaluation if `columns` is empty. Earlier results are overwritten, but a round
  // that ended too soon still shows: the next drop is refused and fails the check in
  // `DropAndLand`.
  DropGame::Evaluation last;
  for (int column : columns) last = DropAndLand(game, column);
  return last;
}

// A board drawn column by column, as the squares run: 8 strings of 8, top square first;
// '.' open, 'R' player 1, 'Y' player 2.
void Draw(DropGame& game, const std::vector<std::string>& columns) {
  // ASSERT works here because the function returns nothing; it stops only this helper, not the
  // calling test.
  ASSERT_EQ(columns.size(), 8u);
  for (int c = 1; c <= 8; ++c) {
    const std::string& column = columns[static_cast<std::size_t>(c - 1)];
    ASSERT_EQ(column.size(), 8u);
    for (int r = 1; r <= 8; ++r) {
      const char owner = column[static_cast<std::size_t>(r - 1)];
      // Column 2, row 8 gives 9 + 8 - 1 = 16. Gravity plays no part, so pieces may hang over open
      // squares.
      game.set_owner(TopOf(c) + r - 1, owner == 'R' ? 1 : owner == 'Y' ? 2 : DropGame::kOpen);
    }
  }
}

// With eight squares to a column, 8 is the foot of column 1, 9 the head of column 2, and column 8
// starts at 7 * 8 + 1 = 57.
TEST(DropLineRulesTest, TheSquaresRunColumnByColumn) {
  EXPECT_EQ(ColumnOf(1), 1);
  EXPECT_EQ(RowOf(1), 1);
  EXPECT_EQ(ColumnOf(8), 1);
  EXPECT_EQ(RowOf(8), 8);
  EXPECT_EQ(ColumnOf(9), 2);
  EXPECT_EQ(RowOf(9), 1);
  EXPECT_EQ(ColumnOf(64), 8);
  EXPECT_EQ(TopOf(8), 57);
}

TEST(DropLineRulesTest, APieceFallsFromTheTopSquareToTheLowestOpenOneASquareATick) {
  DropGame game(kFourInARow);
  game.NewRound();
  const DropGame::Drop first = game.DropInColumn(3);
  ASSERT_EQ(first.result, DropResult::kFalls);
  EXPECT_EQ(first.target, 24);
  EXPECT_EQ(first.player, 1);
  EXPECT_EQ(game.owner(24), 1) << "the target is the player's before the fall is seen";
  std::vector<std::pair<int, int>> steps;  // shown, left
  // The step is recorded before the arrival check so that the landing square is in the list too.
  for (;;) {
    const DropGame::FallStep step = game.StepFall();
    steps.emplace_back(step.shown, step.left);
    if (step.arrived) break;
  }
  // Column 3 runs from 17 to 24. The first step leaves no square, hence the 0; after that each
  // step leaves the square shown before it.
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{17, 0}, {18, 17}, {19, 18}, {20, 19}, {21, 20}, {22, 21},
                                                     {23, 22}, {24, 23}}));
  EXPECT_FALSE(game.falling());
  EXPECT_EQ(game.Evaluate().outcome, Outcome::kGoOn);
  EXPECT_EQ(game.current_player(), 2);
  EXPECT_FALSE(game.busy());

  // The next piece of the column stops on the one below it: seven steps.
  const DropGame::Drop second = game.DropInColumn(3);
  EXPECT_EQ(second.target, 23);
  EXPECT_EQ(second.player, 2);
  // Starts at 1 because the arriving step ends the loop without being counted by its body: squares
  // 17 to 23 make seven.
  int ticks = 1;
  while (!game.StepFall().arrived) ++ticks;
  EXPECT_EQ(ticks, 7);
}

TEST(DropLineRulesTest, AClickIsRefusedWhileAPieceFallsAndAFullColumnKeepsTheTurn) {
  DropGame game(kThreeInARow);
  EXPECT_EQ(game.DropInColumn(1).result, DropResult::kRefused) << "no round yet";
  game.NewRound();
  ASSERT_EQ(game.DropInColumn(1).result, DropResult::kFalls);
  EXPECT_EQ(game.DropInColumn(2).result, DropResult::kRefused) << "a piece falls";
  // Square 16 is the foot of column 2, where the refused piece would have landed.
  EXPECT_EQ(game.owner(16), DropGame::kOpen);
  game.StepFall();

  // The piece in column 1 is still falling here; a new round clears it, so the drops below are
  // judged on the painted board alone.
  game.NewRound();
  Draw(game, {"YRYRYRY.", "RYRYRYRY", "........", "........", "........", "........", "........", "........"});
  // Column 2 is full: nothing changes, the same player may drop elsewhere.
  EXPECT_EQ(game.DropInColumn(2).result, DropResult::kFull);
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(game.current_player(), 1);
  // Only square 8 is open in column 1, beneath seven pieces, which no real play gives. It is still
  // the target, so pieces above an open square do not block it.
  EXPECT_EQ(game.DropInColumn(1).target, 8);
}

TEST(DropLineRulesTest, FindLineFindsEveryDirectionFromItsFirstSquareAndNeverAcrossAnEdge) {
  const struct {
    const Variant& variant;
    std::vector<int> owned;
    // The line expected, from its first square on, or nullopt for none. Steps are 8 across, 9
    // diagonally down, 1 down and 7 diagonally up. Number steps alone are not enough: 6, 15, 24,
    // 33 are 9 apart, but 24 is the foot of column 3 and 33 the head of column 5.
    std::optional<std::vector<int>> line;
  } cases[] = {
      // Four across, down and along both diagonals, in the middle of the board.
      {kFourInARow, {19, 27, 35, 43}, std::vector<int>{19, 27, 35, 43}},
      {kFourInARow, {19, 20, 21, 22}, std::vector<int>{19, 20, 21, 22}},
      {kFourInARow, {10, 19, 28, 37}, std::vector<int>{10, 19, 28, 37}},
      {kFourInARow, {13, 20, 27, 34}, std::vector<int>{13, 20, 27, 34}},
      // Touching the right edge (column 8) and the bottom (row 8).
      {kFourInARow, {36, 44, 52, 60}, std::vector<int>{36, 44, 52, 60}},
      {kFourInARow, {61, 62, 63, 64}, std::vector<int>{61, 62, 63, 64}},
      {kFourInARow, {40, 47, 54, 61}, std::vector<int>{40, 47, 54, 61}},
      {kFourInARow, {36, 45, 54, 63}, std::vector<int>{36, 45, 54, 63}},
      // A column's foot and the next column's head follow each other in number, not on
      // the board; nor does a diagonal wrap round.
      {kFourInARow, {7, 8, 9, 10}, std::nullopt},
      {kFourInARow, {6, 15, 24, 33}, std::nullopt},
      {kFourInARow, {2, 9, 16, 23}, std::nullopt},
      {kFourInARow, {19, 27, 35}, std::nullopt},
      // Three: the same rule with lines of three.
      {kThreeInARow, {19, 27, 35}, std::vector<int>{19, 27, 35}},
      {kThreeInARow, {46, 54, 62}, std::vector<int>{46, 54, 62}},
      {kThreeInARow, {62, 63, 64}, std::vector<int>{62, 63, 64}},
      {kThreeInARow, {46, 55, 64}, std::vector<int>{46, 55, 64}},
      {kThreeInARow, {48, 55, 62}, std::vector<int>{48, 55, 62}},
      {kThreeInARow, {7, 8, 9}, std::nullopt},
      {kThreeInARow, {1, 8, 15}, std::nullopt},
      // Lower first squares first; from one square across before diagonally down before
      // down before diagonally up.
      {kFourInARow, {20, 21, 22, 23, 28, 36, 44, 29, 38}, std::vector<int>{20, 28, 36, 44}},
      {kThreeInARow, {20, 28, 36, 29, 38, 21, 22}, std::vector<int>{20, 28, 36}},
      {kThreeInARow, {20, 29, 38, 21, 22}, std::vector<int>{20, 29, 38}},
      {kThreeInARow, {20, 21, 22, 27, 34}, std::vector<int>{20, 21, 22}},
      {kThreeInARow, {22, 29, 36, 10, 11, 12}, std::vector<int>{10, 11, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.owned));
    DropGame game(c.variant);
    game.NewRound();
    // Painted after `NewRound`, which would otherwise wipe the squares.
    for (int square : c.owned) game.set_owner(square, 2);
    EXPECT_EQ(game.FindLine(2), c.line);
    EXPECT_EQ(game.FindLine(1), std::nullopt) << "only the player's own squares count";
  }
}

// Each sequence holds its line back until the last drop. In the second, player 1 turns to column 3
// on the seventh drop because a fourth piece in column 1 would win first.
TEST(DropLineRulesTest, AWinEndsTheRoundWithTheLineAndTheGamesOwnEnding) {
  const struct {
    const Variant& variant;
    std::vector<int> columns;
    int winner;
    std::vector<int> line;
    int message;
    EndEffect effect;
    Reveal reveal;
  } cases[] = {
      {kFourInARow, plays::kRightEdgeDiagonalWin, 1, plays::kRightEdgeDiagonal, 5, EndEffect::kSuccess,
       Reveal::kOpenSquares},
      // Player 2 stacks four in column 2 while player 1 drops beside it.
      {kFourInARow, {1, 2, 1, 2, 1, 2, 3, 2}, 2, {13, 14, 15, 16},
       6, EndEffect::kSuccess, Reveal::kOpenSquares},
      {kThreeInARow, {1, 1, 2, 2, 3}, 1, {8, 16, 24}, 20, EndEffect::kFailure, Reveal::kNothing},
      {kThreeInARow, {1, 2, 1, 2, 4, 2}, 2, {14, 15, 16}, 20, EndEffect::kFailure, Reveal::kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.columns));
    DropGame game(c.variant);
    game.NewRound();
    // All but the last column, so the round can be checked as still open just before the winning
    // drop.
    std::vector<int> earlier(c.columns.begin(), c.columns.end() - 1);
    ASSERT_EQ(Play(game, earlier).outcome, Outcome::kGoOn);
    const DropGame::Evaluation e = DropAndLand(game, c.columns.back());
    EXPECT_EQ(e.outcome, Outcome::kWin);
    EXPECT_EQ(e.player, c.winner);
    // The line is listed by square number, not by order of play: column 2's stack lands on 16, 15,
    // 14, 13 but is reported as 13 to 16.
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.message, c.message);
    EXPECT_EQ(e.ending.effect, c.effect);
    EXPECT_EQ(e.ending.reveal, c.reveal);
    EXPECT_TRUE(e.ending.picture_button);
    // The board is inert until the next round.
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.current_player(), kNobody);
    EXPECT_EQ(game.DropInColumn(4).result, DropResult::kRefused);
  }
}

// One sequence serves both variants because its full board has no line even of three.
TEST(DropLineRulesTest, AFullBoardWithoutALineIsADrawWithTheGamesOwnEnding) {
  const struct {
    const Variant& variant;
    int message;
    EndEffect effect;
    Reveal reveal;
    bool picture_button;
  } cases[] = {
      {kFourInARow, 18, EndEffect::kFailure, Reveal::kNothing, true},
      {kThreeInARow, 19, EndEffect::kSuccess, Reveal::kWholePicture, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    DropGame game(c.variant);
    game.NewRound();
    std::vector<int> earlier(plays::kDraw.begin(), plays::kDraw.end() - 1);
    // After 63 drops one square is still open, so the round must go on.
    ASSERT_EQ(Play(game, earlier).outcome, Outcome::kGoOn);
    const DropGame::Evaluation e = DropAndLand(game, plays::kDraw.back());
    EXPECT_EQ(e.outcome, Outcome::kDraw);
    EXPECT_TRUE(game.BoardFull());
    // A draw names whoever dropped last: player 1 starts, so the 64th piece is player 2's.
    EXPECT_EQ(e.player, 2);
    EXPECT_EQ(e.message, c.message);
    EXPECT_EQ(e.ending.effect, c.effect);
    EXPECT_EQ(e.ending.reveal, c.reveal);
    EXPECT_EQ(e.ending.picture_button, c.picture_button);
    EXPECT_EQ(game.current_player(), kNobody);
    EXPECT_EQ(game.DropInColumn(1).result, DropResult::kRefused);
  }
}

// The last piece both fills the board and leaves player 1 with a line, so the expected win shows
// that a line counts before a full board.
TEST(DropLineRulesTest, ALineCompletedByTheLastSquareIsAWin) {
  DropGame game(kFourInARow);
  game.NewRound();
  // Every column full but column 8's top square; player 1 fills it and completes row 1.
  Draw(game, {"RYRYRYRY", "RYRYRYRY", "RYRYRYRY", "YRYRYRYR", "RRYRYRYR", "RYRYRYRY", "RRYRYRYR", ".YRYRYRY"});
  // Painting has not moved the turn, so this drop is player 1's and lands on 57, the only open
  // square.
  const DropGame::Evaluation e = DropAndLand(game, 8);
  EXPECT_EQ(e.outcome, Outcome::kWin);
  // The diagonal 36, 43, 50, 57 is player 1's as well, but row 1 starts at the lower square, 33,
  // and is the one reported.
  EXPECT_EQ(e.line, (std::vector<int>{33, 41, 49, 57}));
  EXPECT_EQ(e.message, 5);
}

TEST(DropLineRulesTest, ANewRoundStopsAFallInProgressAndEmptiesTheBoard) {
  DropGame game(kFourInARow);
  game.NewRound();
  game.DropInColumn(5);
  game.StepFall();
  game.StepFall();
  game.NewRound();
  EXPECT_FALSE(game.falling());
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(game.StepFall().shown, 0) << "the old fall takes no further step";
  // Square 40 was claimed when the piece was dropped, before it got there, so the new round has to
  // release the target as well as stop the fall.
  EXPECT_EQ(game.owner(40), DropGame::kOpen);
  EXPECT_EQ(game.current_player(), 1);
  EXPECT_EQ(game.DropInColumn(5).target, 40);
}

}  // namespace
}  // namespace varendal::games::drop_line
