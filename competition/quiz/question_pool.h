#pragma once

#include <vector>

#include "platform/sys/random_source.h"

namespace varendal::competition {

// The records of a question set still to be asked on this visit: 0 .. count-1 at first. A
// draw takes one of them out, keeping the order of the rest; when the last one is taken the
// pool is full again, in table order.
class QuestionPool {
 public:
  // `count` is 1 to kMaxQuestions; anything else throws std::invalid_argument.
  explicit QuestionPool(int count);

  int count() const { return count_; }
  int remaining() const { return static_cast<int>(left_.size()); }
  // The records still to come, in their order.
  const std::vector<int>& left() const { return left_; }

  // A uniformly chosen one of the records left.
  int Draw(sys::RandomSource& random);
  // The first of the records left: the set's questions in table order.
  int DrawFirst();

 private:
  int Take(std::size_t index);

  int count_;
  std::vector<int> left_;
};

// Room 5 at the hard difficulty asks its questions in table order.
bool AsksInTableOrder(int room, int difficulty);

// The next question of a room and difficulty: in table order or at random as above.
int ChooseQuestion(QuestionPool& pool, sys::RandomSource& random, int room, int difficulty);

}  // namespace varendal::competition
