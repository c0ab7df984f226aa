/*
 * Hands out the record numbers of a question set without repeating one until all have been drawn.
 * ChooseQuestion picks between a random draw and the first record left, and both go through Take,
 * which removes the record and refills an emptied pool.
 */
#include "competition/quiz/question_pool.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "competition/quiz/question_set.h"

namespace varendal::competition {

QuestionPool::QuestionPool(int count) : count_(count) {
  if (count < 1 || count > kMaxQuestions) {
    throw std::invalid_argument("a question pool holds 1 to " + std::to_string(kMaxQuestions) + " records, not " +
                                std::to_string(count));
  }
  left_.resize(static_cast<std::size_t>(count));
  std::iota(left_.begin(), left_.end(), 0);
}

int QuestionPool::Draw(sys::RandomSource& random) {
  // Take never leaves the pool empty, so the upper bound is at least 0.
  return Take(static_cast<std::size_t>(random.Between(0, remaining() - 1)));
}

int QuestionPool::DrawFirst() { return Take(0); }

int QuestionPool::Take(std::size_t index) {
  const int record = left_.at(index);
  left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(index));
  // Refilling here, not at the next draw, keeps remaining() at 1 or more. The record just taken is
  // back in the pool and may come up again at once.
  if (left_.empty()) {
    left_.resize(static_cast<std::size_t>(count_));
    std::iota(left_.begin(), left_.end(), 0);
  }
  return record;
}

bool AsksInTableOrder(int room, int difficulty) { return room == 5 && difficulty == 3; }

int ChooseQuestion(QuestionPool& pool, sys::RandomSource& random, int room, int difficulty) {
  return AsksInTableOrder(room, difficulty) ? pool.DrawFirst() : pool.Draw(random);
}

}  // namespace varendal::competition
