#pragma once

#include <cstdint>
#include <random>

namespace varendal::sys {

// The program's one source of random numbers; every draw is uniform over its range.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A whole number from a to b, both included.
  int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace varendal::sys
