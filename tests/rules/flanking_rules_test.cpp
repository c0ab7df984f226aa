/*
 * Checks the rules of a two-player board game in which a placed piece turns over the opponent's
 * pieces caught between it and another of the player's own. Boards are written and read as
 * 64-character strings, so a test can lay out a position and compare the whole result at once. The
 * fixture starts from a new game, and Position then replaces the pieces and the player to move. In
 * a turn, Examine marks a square, Place turns the runs and hands over the turn, and Evaluate says
 * whether play goes on, the player passes or the game ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/flanking/rules.h"

namespace varendal::games::flanking {
namespace {

using Outcome = Flanking::Outcome;
using Runs = Flanking::Runs;

// A board drawn as 8 rows of 8: '.' empty, 'R' player 1, 'Y' player 2; square 1 is the
// first character.
void Draw(Flanking& game, const std::string& rows) {
  // A fatal assertion in a helper leaves only the helper, so after a wrong length the test itself
  // runs on with the board it had before.
  ASSERT_EQ(rows.size(), 64u) << rows;
  for (int n = 1; n <= 64; ++n) {
    const char c = rows[static_cast<std::size_t>(n - 1)];
    game.set_owner(n, c == 'R' ? 1 : c == 'Y' ? 2 : Flanking::kEmpty);
  }
}

std::string Picture(const Flanking& game) {
  std::string rows;
  // The owner is used directly as an index into ".RY", which works only while empty is 0 and the
  // players are 1 and 2.
  for (int n = 1; n <= 64; ++n) rows += ".RY"[game.owner(n)];
  return rows;
}

std::vector<int> PlayableSquares(const Flanking& game, int player) {
  std::vector<int> squares;
  for (int n = 1; n <= 64; ++n) {
    if (game.CanPlaceAt(n, player)) squares.push_back(n);
  }
  return squares;
}

class FlankingTest : public ::testing::Test {
 protected:
  void SetUp() override { game.NewGame(); }
  // Player `player` to move on the drawn board.
  void Position(const std::string& rows, int player = 1) {
    // Only the owners and the turn are set here. A test that depends on a fresh pass count calls
    // NewGame first.
    Draw(game, rows);
    game.set_current_player(player);
  }
  Flanking game;
};

TEST_F(FlankingTest, ANewGameHasTheFourCentrePiecesAndFourPlayableSquares) {
  EXPECT_EQ(Picture(game),
            "........"
            "........"
            "........"
            "...RY..."
            "...YR..."
            "........"
            "........"
            "........");
  EXPECT_EQ(game.current_player(), 1);
  EXPECT_EQ(game.pass_count(), 0);
  // Square 21 is playable for player 1 because 29 below it is player 2's and 37 below that is
  // player 1's own. The other three squares flank 29 or 36 in the same way, from the right, the
  // left and below.
  EXPECT_EQ(PlayableSquares(game, 1), (std::vector<int>{21, 30, 35, 44}));
  EXPECT_EQ(PlayableSquares(game, 2), (std::vector<int>{20, 27, 38, 45}));
  for (int n = 1; n <= 64; ++n) EXPECT_EQ(game.mark(n), 0) << n;
  EXPECT_EQ(game.pointed(), 0);
}

// The order of the directions: up-left, left, down-left, up, down, up-right, right, down-right.
TEST_F(FlankingTest, RunsInEveryDirectionStopAtTheFirstOwnPieceAndNeverCrossAnEdge) {
  // In the first case the way down from 28 meets 36, 44 and 52, all player 2's, and then player
  // 1's 60, so the fifth entry is 3. The wrap cases place pieces where plain number steps would
  // find a run: from 7 to the right come 8 (Y) and 9 (R), but 9 lies in the next row, so the run
  // must be 0.
  const struct {
    const char* what;
    const char* rows;
    int square;
    Runs runs;
  } cases[] = {
      {"all eight directions, runs of one to three",
       "R..R..R."
       ".Y.Y.Y.."
       "..YYY..."
       "RYY.YYYR"
       "..YYY..."
       ".Y.Y.Y.."
       "R..Y..R."
       "...R....",
       28, {2, 2, 2, 2, 3, 2, 3, 2}},
      {"never beyond the first own piece",
       "........"
       "........"
       "........"
       ".YRYRY.R"
       "........"
       "........"
       "........"
       "........",
       25, {0, 0, 0, 0, 0, 0, 1, 0}},
      {"an empty square or the edge before an own piece ends no run",
       "........"
       "........"
       "........"
       "YYY.Y.YR"
       "...Y...."
       "...Y...."
       "...Y...."
       "...Y....",
       28, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"a neighbour of one's own flanks nothing",
       "........"
       "........"
       "..RR...."
       "..R....."
       "........"
       "........"
       "........"
       "........",
       28, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"rightwards from column 7 wraps after column 8",
       ".......Y"
       "R......."
       "........"
       "........"
       "........"
       "........"
       "........"
       "........",
       7, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"leftwards and up-left from column 1 wrap at once",
       "R......Y"
       "Y.....RY"
       "........"
       "........"
       "........"
       "........"
       "........"
       "........",
       17, {0, 0, 0, 1, 0, 0, 0, 0}},
      {"down-right from column 8 wraps into column 1",
       "........"
       ".......Y"
       "Y......."
       "YR......"
       "........"
       "........"
       "........"
       "........",
       8, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"down-left along the diagonal to the bottom row",
       "........"
       "......Y."
       ".....Y.."
       "....Y..."
       "...Y...."
       "..Y....."
       ".Y......"
       "R.......",
       8, {0, 0, 6, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The squares examined are empty in the drawings; RunsFrom gets the player as an argument and
    // is asked here for player 1 only.
    Position(c.rows);
    EXPECT_EQ(game.RunsFrom(c.square, 1), c.runs);
  }
}

TEST_F(FlankingTest, APlacementTurnsEveryRunAtOnceAndHandsOverTheTurn) {
  Position(
      "R..R..R."
      ".Y.Y.Y.."
      "..YYY..."
      "RYY.YYYR"
      "..YYY..."
      ".Y.Y.Y.."
      "R..Y..R."
      "...R....");
  // The runs from 28 are 2, 2, 2, 2, 3, 2, 3 and 2, so 18 pieces turn in this one placement.
  const Flanking::Placement placed = game.Place(28);
  EXPECT_EQ(placed.square, 28);
  EXPECT_EQ(placed.player, 1);
  // Direction by direction, nearest first.
  EXPECT_EQ(placed.flipped, (std::vector<int>{19, 10, 27, 26, 35, 42, 20, 12, 36, 44, 52, 21, 14, 29, 30, 31, 37, 46}));
  EXPECT_EQ(Picture(game),
            "R..R..R."
            ".R.R.R.."
            "..RRR..."
            "RRRRRRRR"
            "..RRR..."
            ".R.R.R.."
            "R..R..R."
            "...R....");
  EXPECT_EQ(game.current_player(), 2);
}

TEST_F(FlankingTest, ASquareThatFlanksNothingOrIsTakenIsNotPlaced) {
  const std::string before = Picture(game);
  // Square 1 is empty but touches no piece, 20 flanks only for player 2, and 28 and 29 are taken,
  // one by each player. A refused placement answers with square 0 and must leave both the board
  // and the turn as they were.
  for (int square : {1, 20, 28, 29}) {
    EXPECT_EQ(game.Place(square).square, 0) << square;
    EXPECT_EQ(Picture(game), before);
    EXPECT_EQ(game.current_player(), 1);
  }
}

TEST_F(FlankingTest, ThePointerMarksOnlyPlayableSquaresAndOnlyTheLastOnePointedAt) {
  EXPECT_EQ(game.Examine(21), (Flanking::Touched{0, 21}));
  EXPECT_EQ(game.mark(21), 1);
  EXPECT_EQ(game.pointed(), 21);
  // The fifth direction is down: 29 is the single piece between 21 and player 1's 37.
  EXPECT_EQ(game.runs(), (Runs{0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(game.Playable(21));

  // Over a square without a run: 21 loses its mark, 20 gets none.
  game.Examine(20);
  // Square 20 would be playable for player 2, so this also shows that the pointer looks for runs
  // of the player to move.
  EXPECT_EQ(game.mark(21), 0);
  EXPECT_EQ(game.mark(20), 0);
  EXPECT_FALSE(game.Playable(20));
  EXPECT_FALSE(game.Playable(21));
  // Back on 21: marked again.
  game.Examine(21);
  EXPECT_EQ(game.mark(21), 1);

  // An occupied square forgets the pointed one.
  EXPECT_EQ(game.Examine(28), (Flanking::Touched{28, 21}));
  EXPECT_EQ(game.mark(21), 0);
  EXPECT_EQ(game.pointed(), 0);

  // After the marks are cleared, the same square must be left before it is marked again.
  game.Examine(30);
  game.ClearMarks();
  // The pointer still counts as resting on 30, so examining it again is no change and sets no
  // mark. Going over 35 in between is what makes 30 new again.
  EXPECT_EQ(game.Examine(30), (Flanking::Touched{0, 0}));
  EXPECT_FALSE(game.Playable(30));
  game.Examine(35);
  game.Examine(30);
  EXPECT_TRUE(game.Playable(30));

  // A background forgets the pointed square but leaves its mark.
  game.Forget();
  EXPECT_EQ(game.pointed(), 0);
  EXPECT_TRUE(game.Playable(30));
}

TEST_F(FlankingTest, AMarkIsThePlayersOwnAndAClickTakesTheMarks) {
  game.Examine(21);
  game.set_current_player(2);
  // The mark on 21 is still there, but Playable compares it with the player to move, so changing
  // the turn is enough to make the square unplayable.
  EXPECT_FALSE(game.Playable(21)) << "player 1's mark does not let player 2 play";
  game.set_current_player(1);
  EXPECT_EQ(game.TakeMarks(21), (Flanking::Touched{21, 21}));
  EXPECT_EQ(game.mark(21), 0);
  EXPECT_EQ(game.pointed(), 0);
  // Place does its own search for runs, so it still works after TakeMarks has cleared the mark.
  EXPECT_EQ(game.Place(21).flipped, (std::vector<int>{29}));
}

TEST_F(FlankingTest, APlayerWhoCannotPlacePassesAndTheOtherPlaysOn) {
  // Player 2 to move has no square that flanks anything; player 1 can still place at 3.
  Position(
      "RY......"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........",
      2);
  // Evaluate reports the pass but leaves the turn alone, so that the caller can show the message
  // before calling PassTurn. Message 4 goes with player 2 passing; the next test has 3 for player
  // 1.
  const Flanking::Evaluation first = game.Evaluate();
  EXPECT_EQ(first.outcome, Outcome::kPass);
  EXPECT_EQ(first.message, 4);
  EXPECT_EQ(first.red, 1);
  EXPECT_EQ(first.yellow, 1);
  EXPECT_EQ(game.current_player(), 2) << "the turn goes over after the message";
  game.PassTurn();
  const Flanking::Evaluation second = game.Evaluate();
  EXPECT_EQ(second.outcome, Outcome::kGoOn);
  // The count stands at 2 although only one player had to pass, so it can't be read as the number
  // of players who passed.
  EXPECT_EQ(game.pass_count(), 2);
  // A placement starts the count again.
  ASSERT_EQ(game.Place(3).flipped, (std::vector<int>{2}));
  EXPECT_EQ(game.pass_count(), 0);
}

TEST_F(FlankingTest, WhenNeitherCanPlaceTheSecondEvaluationEndsTheGame) {
  // The end message follows the piece counts: 2 against 3 gives 6 for player 2, 2 against 1 gives
  // 5 for player 1, and 1 against 1 gives 18 for a draw.
  const struct {
    const char* rows;
    int to_move;
    int pass_message;
    int end_message;
  } cases[] = {
      {"RR......"
       "........"
       "........"
       "........"
       "........"
       "........"
       ".......Y"
       "......YY",
       1, 3, 6},
      {"RR......"
       "........"
       "........"
       "........"
       "........"
       "........"
       "........"
       ".......Y",
       2, 4, 5},
      {"R......."
       "........"
       "........"
       "........"
       "........"
       "........"
       "........"
       ".......Y",
       1, 3, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    // The case before ended with its passes counted. NewGame sets the count back to 0, so that the
    // first evaluation here is a pass and not already the end.
    game.NewGame();
    Position(c.rows, c.to_move);
    const Flanking::Evaluation first = game.Evaluate();
    ASSERT_EQ(first.outcome, Outcome::kPass);
    EXPECT_EQ(first.message, c.pass_message);
    game.PassTurn();
    const Flanking::Evaluation second = game.Evaluate();
    EXPECT_EQ(second.outcome, Outcome::kEnd);
    EXPECT_EQ(second.message, c.end_message);
  }
}

TEST_F(FlankingTest, AFullBoardOrASideWithoutPiecesEndsTheGameAtOnce) {
  // 33 and 31 pieces fill the 64 squares with the smallest lead a full board can have; 32 and 32
  // below make the draw.
  std::string full_red(33, 'R');
  full_red += std::string(31, 'Y');
  std::string level(32, 'R');
  level += std::string(32, 'Y');
  std::string wiped(64, '.');
  // Indexes 27 and 35 are squares 28 and 36, since the string counts from 0 and the board from 1.
  // Player 1 has no piece left, yet 62 squares are empty.
  wiped[27] = 'Y';
  wiped[35] = 'Y';
  const struct {
    std::string rows;
    int message;
    int red;
    int yellow;
  } cases[] = {
      {full_red, 5, 33, 31},
      {level, 18, 32, 32},
      {wiped, 6, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    game.NewGame();
    Position(c.rows);
    // One evaluation must be enough here: a full board or a side without pieces ends the game with
    // no pass before it.
    const Flanking::Evaluation e = game.Evaluate();
    EXPECT_EQ(e.outcome, Outcome::kEnd);
    EXPECT_EQ(e.message, c.message);
    EXPECT_EQ(e.red, c.red);
    EXPECT_EQ(e.yellow, c.yellow);
  }
}

TEST_F(FlankingTest, APlacementThatTakesTheLastOpponentPieceEndsTheGame) {
  Position(
      "RY......"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........");
  // Player 1 at 3 turns 2, which lies between 3 and 1, so red holds 1, 2 and 3 and yellow nothing.
  // The turn has gone to player 2, but Evaluate must report the end and not a pass.
  game.Place(3);
  const Flanking::Evaluation e = game.Evaluate();
  EXPECT_EQ(e.outcome, Outcome::kEnd);
  EXPECT_EQ(e.message, 5);
  EXPECT_EQ(e.red, 3);
  EXPECT_EQ(e.yellow, 0);
}

}  // namespace
}  // namespace varendal::games::flanking
