#pragma once

#include <cmath>

#include "platform/gfx/bitmap.h"

namespace varendal::disc {

// How the two pictures of a pair-swapped button compare. The lit picture lies right under
// the plain one until the pointer first comes, and above it while lit.
struct PairLooks {
  // Pixels where the lit picture shows anything and the plain one is not opaque: there the
  // lit look shows through the plain one before the first visit.
  int lit_showing_through = 0;
  // Over the plain picture's opaque body: how much brighter the lit one is on average, and
  // the share of pixels whose brightness changes by a clear step.
  double brighter_by = 0;
  double share_changed = 0;
};

inline double Brightness(gfx::Pixel p) {
  return 0.299 * gfx::RedOf(p) + 0.587 * gfx::GreenOf(p) + 0.114 * gfx::BlueOf(p);
}

inline PairLooks ComparePair(const gfx::Bitmap& plain, const gfx::Bitmap& lit) {
  constexpr double kClearStep = 40;  // of 255
  PairLooks looks;
  int body = 0, changed = 0;
  double sum = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const gfx::Pixel p = plain.at(x, y), q = lit.at(x, y);
      if (gfx::AlphaOf(p) != 0xFF) {
        looks.lit_showing_through += gfx::AlphaOf(q) != 0;
        continue;
      }
      ++body;
      const double step = Brightness(q) - Brightness(p);
      sum += step;
      changed += std::fabs(step) >= kClearStep;
    }
  }
  if (body > 0) {
    looks.brighter_by = sum / body;
    looks.share_changed = static_cast<double>(changed) / body;
  }
  return looks;
}

}  // namespace varendal::disc
