#pragma once

#include <vector>

#include "platform/sys/random_source.h"

namespace varendal::games {

// The pictures still to come on a screen: every number 1..N once before any repeats. A draw
// takes a uniformly chosen one of those left; once none is left the pool is full again, so
// the draw after the last may repeat the one just drawn.
class PicturePool {
 public:
  explicit PicturePool(int size);

  int size() const { return size_; }
  int length() const { return static_cast<int>(left_.size()); }
  // The numbers still to come, in ascending order.
  const std::vector<int>& left() const { return left_; }

  int Draw(sys::RandomSource& random);
  void Refill();

 private:
  int size_;
  std::vector<int> left_;
};

// The board pictures of every picture game: pack "data1\data007.dat", prefix "l".
inline constexpr int kBoardPictureCount = 354;
inline constexpr const char* kBoardPicturePack = "data1\\data007.dat";
inline constexpr const char* kBoardPicturePrefix = "l";

// The pictures of the two picture puzzles (the jigsaw and the sliding puzzle): pack
// "data1\data001.dat", prefix "l", numbers 1 to 50.
inline constexpr int kPuzzlePictureCount = 50;
inline constexpr const char* kPuzzlePicturePack = "data1\\data001.dat";
inline constexpr const char* kPuzzlePicturePrefix = "l";

}  // namespace varendal::games
