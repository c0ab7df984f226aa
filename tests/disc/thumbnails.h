#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"

namespace varendal::disc {

// A picture's area shrunk to blocks x blocks mean colours, to compare pictures by what a
// person sees rather than pixel for pixel (JPEG noise averages out over a block).
using Thumbnail = std::vector<double>;

inline Thumbnail Thumb(const gfx::Bitmap& b, const gfx::Rect& area, int blocks) {
  Thumbnail t(static_cast<std::size_t>(blocks * blocks * 3), 0.0);
  const int block = area.width / blocks;
  for (int y = 0; y < blocks * block; ++y) {
    for (int x = 0; x < blocks * block; ++x) {
      const gfx::Pixel p = b.at(area.left + x, area.top + y);
      const auto at = static_cast<std::size_t>(((y / block) * blocks + x / block) * 3);
      t[at] += gfx::RedOf(p);
      t[at + 1] += gfx::GreenOf(p);
      t[at + 2] += gfx::BlueOf(p);
    }
  }
  for (double& v : t) v /= block * block;
  return t;
}

// How far apart two thumbnails lie: the mean difference of a channel, in levels of 255.
inline double MeanDifference(const Thumbnail& a, const Thumbnail& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

}  // namespace varendal::disc
