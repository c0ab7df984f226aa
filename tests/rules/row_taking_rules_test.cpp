#include <gtest/gtest.h>

#include <vector>

#include "games/row_taking/rules.h"

namespace varendal::games::row_taking {
namespace {

using Squares = TakeGame::Run;

// Tiles 48 pixels square on a 50-pixel pitch: a 2-pixel seam between neighbours.
BoardPositions Grid() {
  BoardPositions positions{};
  for (int n = 1; n <= 64; ++n) positions[static_cast<std::size_t>(n - 1)] = {1 + 50 * ((n - 1) % 8), 1 + 50 * ((n - 1) / 8)};
  return positions;
}

class TakeGameTest : public ::testing::Test {
 protected:
  void SetUp() override { game_.NewRound(); }

  // Selects `square` and takes the run.
  TakeGame::Taken SelectAndTake(int square) {
    EXPECT_TRUE(game_.Select(square).has_value()) << square;
    const std::optional<TakeGame::Taken> taken = game_.Take();
    EXPECT_TRUE(taken.has_value()) << square;
    return taken.value_or(TakeGame::Taken{});
  }

  TakeGame game_;
};

TEST_F(TakeGameTest, ANewRoundCoversEverySquareForPlayerOneWithNothingSelected) {
  for (int n = 1; n <= 64; ++n) EXPECT_TRUE(game_.covered(n)) << n;
  EXPECT_EQ(game_.current_player(), 1);
  EXPECT_FALSE(game_.selection_active());
  EXPECT_FALSE(game_.AllTaken());
  EXPECT_TRUE(game_.running());
}

TEST_F(TakeGameTest, ASelectionRunsToTheFirstTakenSquareOrTheRowsEnd) {
  SelectAndTake(5);   // row 1 loses 5 to 8
  SelectAndTake(16);  // row 2 loses its last square
  const struct {
    int square;
    Squares run;
  } cases[] = {
      {9, {9, 7}},   // the first square of row 2: up to its taken last one
      {1, {1, 4}},   // row 1's first square: 1 to 4
      {2, {2, 3}},   // 2, 3 and 4 only
      {4, {4, 1}},   // the last covered square of its row: itself
      {17, {17, 8}}, // a whole row
      {24, {24, 1}}, // a row's last square, although the next row's first is covered
      {57, {57, 8}}, // the last row, up to the board's end
      {64, {64, 1}},
  };
  for (const auto& c : cases) {
    const std::optional<TakeGame::Reselection> change = game_.Select(c.square);
    ASSERT_TRUE(change.has_value()) << c.square;
    EXPECT_EQ(change->new_run, c.run) << c.square;
    EXPECT_EQ(game_.selection(), c.run) << c.square;
  }
}

TEST_F(TakeGameTest, ANewSelectionReplacesTheOldOneAndATakenSquareChangesNothing) {
  ASSERT_TRUE(game_.Select(3).has_value());
  const std::optional<TakeGame::Reselection> change = game_.Select(20);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->old_run, (Squares{3, 6}));
  EXPECT_EQ(change->new_run, (Squares{20, 5}));

  SelectAndTake(7);  // row 1 keeps 1 to 6; player 2 to move
  ASSERT_TRUE(game_.Select(2).has_value());
  for (int taken : {7, 8}) EXPECT_FALSE(game_.Select(taken).has_value()) << taken;
  EXPECT_EQ(game_.selection(), (Squares{2, 5})) << "the selection stays";
  EXPECT_EQ(game_.current_player(), 2);
  for (int outside : {0, 65}) EXPECT_FALSE(game_.Select(outside).has_value()) << outside;
}

TEST_F(TakeGameTest, ATakeTakesTheSelectionClearsItAndPassesTheTurn) {
  EXPECT_FALSE(game_.Take().has_value()) << "nothing selected: nothing happens";
  EXPECT_EQ(game_.current_player(), 1);

  const TakeGame::Taken first = SelectAndTake(27);
  EXPECT_EQ(first.run, (Squares{27, 6}));
  EXPECT_EQ(first.taker, 1);
  EXPECT_FALSE(first.all_taken);
  EXPECT_EQ(first.message, 0);
  for (int n = 25; n <= 32; ++n) EXPECT_EQ(game_.covered(n), n < 27) << n;
  EXPECT_EQ(game_.CoveredInRow(4), 2);
  EXPECT_FALSE(game_.selection_active());
  EXPECT_EQ(game_.current_player(), 2);
  EXPECT_FALSE(game_.Take().has_value()) << "a take clears the selection: a second Enter does nothing";

  EXPECT_EQ(SelectAndTake(25).taker, 2);
  EXPECT_EQ(game_.CoveredInRow(4), 0);
  EXPECT_EQ(game_.current_player(), 1);
}

// Every row keeps its covered squares as one run from its left end, whatever is taken.
TEST_F(TakeGameTest, RowsStayRunsFromTheirLeftEnds) {
  for (int square : {12, 60, 10, 58, 3, 1, 57, 9}) {
    SelectAndTake(square);
    for (int row = 1; row <= 8; ++row) {
      const int left = game_.CoveredInRow(row);
      for (int column = 1; column <= 8; ++column) {
        EXPECT_EQ(game_.covered((row - 1) * 8 + column), column <= left) << "after " << square << ", row " << row;
      }
    }
  }
}

TEST_F(TakeGameTest, TheLastTakeEndsTheRoundWithTheTakersMessage) {
  // Rows 1 to 7 are taken whole, alternately, then row 8 in two takes: player 2 has the
  // last one in the first game, player 1 in the second.
  const struct {
    std::vector<int> takes;
    int taker;
    int message;
  } cases[] = {
      {{1, 9, 17, 25, 33, 41, 49, 61, 57}, 1, 23},
      {{1, 9, 17, 25, 33, 41, 49, 57}, 2, 24},
  };
  for (const auto& c : cases) {
    TakeGame game;
    game.NewRound();
    TakeGame::Taken last;
    for (int square : c.takes) {
      EXPECT_FALSE(game.AllTaken()) << square;
      ASSERT_TRUE(game.Select(square).has_value()) << square;
      last = game.Take().value();
    }
    EXPECT_TRUE(last.all_taken);
    EXPECT_TRUE(game.AllTaken());
    EXPECT_FALSE(game.running());
    EXPECT_EQ(last.taker, c.taker);
    EXPECT_EQ(last.message, c.message);
    EXPECT_EQ(game.current_player(), c.taker) << "the turn boxes show who took the last square";
    // After the end nothing is left to select or to take.
    for (int n = 1; n <= 64; ++n) EXPECT_FALSE(game.Select(n).has_value()) << n;
    EXPECT_FALSE(game.Take().has_value());
  }
}

TEST_F(TakeGameTest, ANewRoundClearsASelectionOfTheRoundBefore) {
  SelectAndTake(4);
  ASSERT_TRUE(game_.Select(2).has_value());
  game_.NewRound();
  EXPECT_FALSE(game_.selection_active());
  EXPECT_FALSE(game_.Take().has_value()) << "Enter after a new round takes nothing";
  for (int n = 1; n <= 64; ++n) EXPECT_TRUE(game_.covered(n)) << n;
  EXPECT_EQ(game_.current_player(), 1);
}

TEST(StripTest, TheStripSpansItsRunsTilesAndTheSeamsBetweenThem) {
  const BoardPositions grid = Grid();
  EXPECT_EQ(StripOf({1, 8}, grid), (gfx::Rect{1, 1, 398, 48}));
  EXPECT_EQ(StripOf({20, 3}, grid), (gfx::Rect{151, 101, 148, 48}));
  EXPECT_EQ(StripOf({64, 1}, grid), (gfx::Rect{351, 351, 48, 48}));
  // Tiles one pixel apart: k tiles and k - 1 seams.
  BoardPositions tight{};
  for (int n = 1; n <= 64; ++n) tight[static_cast<std::size_t>(n - 1)] = {49 * ((n - 1) % 8), 49 * ((n - 1) / 8)};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(StripOf({9, k}, tight).width, k * 48 + (k - 1)) << k;
  EXPECT_TRUE(StripOf({}, grid).empty());
}

TEST(SlideTest, TheStripMovesTwentyPixelsAStepUntilItHasLeftThePanel) {
  const struct {
    int left;
    int steps;
  } cases[] = {{0, 26}, {1, 26}, {5, 26}, {351, 8}, {485, 2}, {504, 1}};
  for (const auto& c : cases) {
    Slide slide(c.left, 505);
    EXPECT_EQ(slide.steps(), c.steps) << c.left;
    std::vector<int> lefts;
    while (!slide.finished()) lefts.push_back(slide.Step());
    ASSERT_EQ(static_cast<int>(lefts.size()), c.steps) << c.left;
    EXPECT_EQ(lefts.front(), c.left + 20) << c.left;
    EXPECT_EQ(lefts.back(), c.left + 20 * c.steps) << c.left;
    EXPECT_GT(lefts.back(), 505) << "past the panel's right edge, out of sight: " << c.left;
    EXPECT_EQ(slide.Step(), lefts.back()) << "a finished slide stays";
  }
}

}  // namespace
}  // namespace varendal::games::row_taking
