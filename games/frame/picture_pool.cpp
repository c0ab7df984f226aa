/*
 * Keeps the undrawn numbers as an ascending list that Draw erases from and refills at once when it
 * runs out, so a positive size leaves something to draw.
 */
#include "games/frame/picture_pool.h"

#include <numeric>

namespace varendal::games {

PicturePool::PicturePool(int size) : size_(size) { Refill(); }

void PicturePool::Refill() {
  left_.resize(static_cast<std::size_t>(size_));
  std::iota(left_.begin(), left_.end(), 1);
}

int PicturePool::Draw(sys::RandomSource& random) {
  const int k = random.Between(1, length());
  const auto at = left_.begin() + (k - 1);
  const int drawn = *at;
  left_.erase(at);  // the others keep their order
  if (left_.empty()) Refill();
  return drawn;
}

}  // namespace varendal::games
