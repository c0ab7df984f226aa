#pragma once

#include <array>
#include <cmath>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"

namespace varendal::testing {

// The mean red, green and blue of an area of a picture, and how far apart two such means
// lie: enough to tell which picture a film panel shows without matching it pixel for pixel.
using Colour = std::array<double, 3>;

inline Colour MeanColour(const gfx::Bitmap& picture, const gfx::Rect& area) {
  Colour sum{};
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) {
      const gfx::Pixel p = picture.at(x, y);
      sum[0] += gfx::RedOf(p);
      sum[1] += gfx::GreenOf(p);
      sum[2] += gfx::BlueOf(p);
    }
  }
  const double count = static_cast<double>(area.width) * area.height;
  return {sum[0] / count, sum[1] / count, sum[2] / count};
}

inline double Distance(const Colour& a, const Colour& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

}  // namespace varendal::testing
