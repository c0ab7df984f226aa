/*
 * Exercises the pool that hands out question records, and the choice between a random and an
 * ordered draw. A pool starts with the records 0 to count - 1, gives up one per draw and refills
 * itself when the last is taken. The random source is passed in with a fixed seed, so the runs can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "competition/quiz/question_pool.h"
#include "competition/quiz/question_set.h"

// The draw of the next question: every record of a set once before any repeats.
namespace varendal::competition {
namespace {

// The records 0 to count - 1 in ascending order, which is the content expected of a full pool.
std::vector<int> Iota(int count) {
  std::vector<int> all(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

TEST(QuestionPoolTest, EveryRecordComesOnceAndThePoolIsFullAgainAfterTheLast) {
  sys::RandomSource random(11);
  QuestionPool pool(25);
  std::vector<int> drawn;
  for (int i = 0; i < 25; ++i) {
    drawn.push_back(pool.Draw(random));
    // The last draw is left out because it refills the pool: the count goes from 1 back to 25 and
    // never shows 0.
    if (i < 24) {
      EXPECT_EQ(pool.remaining(), 24 - i);
    }
  }
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Iota(25));
  EXPECT_NE(drawn, Iota(25)) << "a random draw";
  EXPECT_EQ(pool.left(), Iota(25)) << "refilled in table order";
}

TEST(QuestionPoolTest, TheDrawReachesEveryRecordLeftAndKeepsTheOrderOfTheRest) {
  std::set<int> first_drawn;
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    sys::RandomSource random(seed);
    QuestionPool pool(4);
    const int record = pool.Draw(random);
    first_drawn.insert(record);
    // The expected rest is built by erasing, so it stays ascending. Drawing 1 must leave 0, 2, 3;
    // filling the gap with the last entry would give 0, 3, 2 and fail.
    std::vector<int> rest = Iota(4);
    rest.erase(std::find(rest.begin(), rest.end(), record));
    EXPECT_EQ(pool.left(), rest);
  }
  EXPECT_EQ(first_drawn, (std::set<int>{0, 1, 2, 3})) << "the first and the last entry can be drawn too";
}

TEST(QuestionPoolTest, RoomFiveHardAsksInTableOrderAndTheOthersAtRandom) {
  sys::RandomSource random(3);
  QuestionPool in_order(6);
  std::vector<int> asked;
  // Eight questions from a pool of six, so the order has to start again at 0 after the refill.
  for (int i = 0; i < 8; ++i) asked.push_back(ChooseQuestion(in_order, random, 5, 3));
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));

  // Each pair differs from room 5, difficulty 3 in at least one value, which shows that both are
  // needed for the fixed order.
  for (const auto& [room, difficulty] : {std::pair{5, 2}, std::pair{4, 3}, std::pair{1, 1}}) {
    QuestionPool pool(30);
    std::vector<int> first;
    for (int i = 0; i < 30; ++i) first.push_back(ChooseQuestion(pool, random, room, difficulty));
    EXPECT_NE(first, Iota(30)) << room << "," << difficulty;
  }
}

TEST(QuestionPoolTest, HoldsOneTo900Records) {
  sys::RandomSource random(1);
  QuestionPool single(1);
  EXPECT_EQ(single.Draw(random), 0);
  EXPECT_EQ(single.Draw(random), 0) << "a set of one asks it again";
  EXPECT_EQ(QuestionPool(kMaxQuestions).remaining(), 900);
  EXPECT_THROW(QuestionPool(kMaxQuestions + 1), std::invalid_argument);
  EXPECT_THROW(QuestionPool(0), std::invalid_argument);
}

}  // namespace
}  // namespace varendal::competition
