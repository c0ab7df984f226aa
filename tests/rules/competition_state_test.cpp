/*
 * Checks that the competition's question set follows from room and difficulty, and that starting a
 * competition zeroes the results but keeps a player's name.
 */
#include <gtest/gtest.h>

#include "competition/competition_state.h"

// The state the competition's screens hand to each other.
namespace varendal::competition {
namespace {

TEST(CompetitionStateTest, QuestionSetsRunFrom31To48AndANewCompetitionStartsAtZero) {
  CompetitionState state;
  // Each expected set equals 30 + 3 * (room - 1) + difficulty: room 4 at difficulty 2 gives 30 + 9
  // + 2 = 41.
  const struct {
    int room, difficulty, set;
  } cases[] = {{1, 1, 31}, {4, 2, 41}, {6, 3, 48}, {2, 3, 36}};
  for (const auto& c : cases) {
    state.QuizRoom = c.room;
    state.Difficulty = c.difficulty;
    EXPECT_EQ(state.QuestionSet(), c.set) << c.room << "," << c.difficulty;
  }
  // Values other than zero go in first, so the checks after StartCompetition pass only if that
  // call resets them.
  state.Scores.single(6, 3).correct = 4;
  state.Scores.pair(2, 1, 1).question_number = 9;
  state.Scores.pair_blocks(2, 2, 6) = 3;
  state.Scores.single_blocks(1, 1) = 1;
  state.FilmCounter[1][2] = 5;
  state.FilmSeries = 3;
  state.PlayerName2 = "xy";
  state.StartCompetition();
  EXPECT_EQ(state.Scores.single(6, 3), RoomScore{});
  EXPECT_EQ(state.Scores.pair(2, 1, 1), RoomScore{});
  EXPECT_EQ(state.Scores.pair_blocks(2, 2, 6), 0);
  EXPECT_EQ(state.Scores.single_blocks(1, 1), 0);
  EXPECT_EQ(state.FilmCounter[1][2], 0);
  EXPECT_EQ(state.FilmSeries, 0);
  EXPECT_EQ(state.PlayerName2, "xy") << "the names stay for the next competition";
}

}  // namespace
}  // namespace varendal::competition
