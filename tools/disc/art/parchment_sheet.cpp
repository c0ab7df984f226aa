/*
 * Paints a sheet of paper pixel by pixel and then draws its ornaments over it. Layers of smoothed
 * hash noise and the distance to the nearest edge add up to one tone, which picks a colour between
 * light and dark paper. Nothing random is involved, so the same size gives the same picture on
 * every run.
 */
#include "tools/disc/art/parchment_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

// Hashes a grid point to a value from 0 to 1. The unsigned arithmetic wraps by design, and the
// seed keeps the layers from repeating one another.
double Noise(int x, int y, std::uint32_t seed) {
  std::uint32_t v = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  v ^= v >> 13;
  v *= 0x5BD1E995u;
  v ^= v >> 15;
  return (v & 0xFFFF) / 65535.0;
}

// Smooth value noise over cells of `cell` pixels, 0 to 1.
double Smooth(double x, double y, double cell, std::uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  // The easing is flat at both ends, so the cells join without visible creases.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double top = Noise(ix, iy, seed) + (Noise(ix + 1, iy, seed) - Noise(ix, iy, seed)) * sx;
  const double bottom = Noise(ix, iy + 1, seed) + (Noise(ix + 1, iy + 1, seed) - Noise(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace

gfx::Bitmap DrawParchmentSheet(int width, int height, int seen_width) {
  const int seen = seen_width > 0 ? seen_width : width;
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < width; ++x) {
      const double cloud = Smooth(x, y, 37, 1) * 0.6 + Smooth(x, y, 11, 2) * 0.4;
      // Squeezing x and stretching y turns the 6 pixel cell into one 24 wide and 2 high, hence
      // horizontal streaks.
      const double fibre = Smooth(x * 0.25, y * 3.0, 6, 3);
      // Distance to the nearest side, as a share of a 30 pixel border left and right and 22 above
      // and below. Columns past the seen width count as 0 and come out fully burnt.
      const double ex = std::min(x + 0.5, std::max(seen - x - 0.5, 0.0)) / 30, ey = std::min(y + 0.5, height - y - 0.5) / 22;
      const double edge = 1 - std::clamp(std::min(ex, ey), 0.0, 1.0);
      const double t = 0.25 + cloud * 0.45 + (fibre - 0.5) * 0.18 + edge * edge * 0.8;
      gfx::Pixel c = Mix(0xFFFBF1D6u, 0xFFE6CB93u, std::clamp(t, 0.0, 1.0));
      // Starts from nothing at 0.6, so no step shows, and reaches 0.48 at the very edge.
      if (edge > 0.6) c = Mix(c, 0xFFB8894Au, (edge - 0.6) * 1.2);
      row[x] = c;
    }
  }
  const Box outer = Box{0, 0, static_cast<double>(seen), static_cast<double>(height)}.Inset(4);
  Stroke(b, RoundRect(outer, 5), 1.6, kGoldDark, 0.9);
  Stroke(b, RoundRect(outer.Inset(3), 3), 0.9, kGold, 0.9);
  // The stars sit midway between the two rules, which are 3 pixels apart, and are drawn last to
  // cover their corners.
  for (double x : {outer.left + 1.5, outer.right - 1.5}) {
    for (double y : {outer.top + 1.5, outer.bottom - 1.5}) {
      const Shape star = Star(x, y, 6.5, 2.8, 8, 0);
      Fill(b, star, kGold);
      Stroke(b, star, 0.7, kGoldDark, 0.9);
      Fill(b, Circle(x, y, 1.6), kParchment);
    }
  }
  return b;
}

void PressedRosette(gfx::Bitmap& target, double cx, double cy, double r) {
  Stroke(target, Star(cx, cy, r, r * 0.72, 8, 0), 1.0, kGoldDark, 0.12);
  Stroke(target, Circle(cx, cy, r * 0.55), 1.0, kGoldDark, 0.1);
}

}  // namespace varendal::disc::art
