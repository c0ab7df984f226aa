#include "tools/disc/art/message_box_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/disc/art/buttons.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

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
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double top = Noise(ix, iy, seed) + (Noise(ix + 1, iy, seed) - Noise(ix, iy, seed)) * sx;
  const double bottom = Noise(ix, iy + 1, seed) + (Noise(ix + 1, iy + 1, seed) - Noise(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

// Parchment: warm paper with cloudy shading and fine fibres, darker towards the edges of
// its first `seen_width` columns.
gfx::Bitmap Parchment(int w, int h, int seen_width) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double cloud = Smooth(x, y, 37, 1) * 0.6 + Smooth(x, y, 11, 2) * 0.4;
      const double fibre = Smooth(x * 0.25, y * 3.0, 6, 3);
      const double ex = std::min(x + 0.5, std::max(seen_width - x - 0.5, 0.0)) / 30, ey = std::min(y + 0.5, h - y - 0.5) / 22;
      const double edge = 1 - std::clamp(std::min(ex, ey), 0.0, 1.0);
      double t = 0.25 + cloud * 0.45 + (fibre - 0.5) * 0.18 + edge * edge * 0.8;
      gfx::Pixel c = Mix(0xFFFBF1D6u, 0xFFE6CB93u, std::clamp(t, 0.0, 1.0));
      if (edge > 0.6) c = Mix(c, 0xFFB8894Au, (edge - 0.6) * 1.2);
      b.set(x, y, c);
    }
  }
  return b;
}

// A double gold rule `inset` pixels inside the edge of the first `width` columns (the part
// of the picture the box shows), with a star at each corner.
void Border(gfx::Bitmap& b, double inset, int width) {
  const Box outer{inset, inset, width - inset, b.height() - inset};
  Stroke(b, RoundRect(outer, 5), 1.6, kGoldDark, 0.9);
  Stroke(b, RoundRect(outer.Inset(3), 3), 0.9, kGold, 0.9);
  for (double x : {outer.left + 1.5, outer.right - 1.5}) {
    for (double y : {outer.top + 1.5, outer.bottom - 1.5}) {
      const Shape star = Star(x, y, 6.5, 2.8, 8, 0);
      Fill(b, star, kGold);
      Stroke(b, star, 0.7, kGoldDark, 0.9);
      Fill(b, Circle(x, y, 1.6), kParchment);
    }
  }
}

// A faint star rosette, pressed into the paper, under the exit button's side.
void Watermark(gfx::Bitmap& b, double cx, double cy, double r) {
  Stroke(b, Star(cx, cy, r, r * 0.72, 8, 0), 1.0, kGoldDark, 0.12);
  Stroke(b, Circle(cx, cy, r * 0.55), 1.0, kGoldDark, 0.1);
}

}  // namespace

gfx::Bitmap DrawMessageBox1() {
  gfx::Bitmap b = Parchment(299, 100, 299);
  Border(b, 4, b.width());
  DrawExitBadge(b, 16 + 33 / 2.0, 55 + 34 / 2.0, 15.5, false);
  return b;
}

gfx::Bitmap DrawMessageBox3() {
  // The picture is 409 wide, the box's client area 399: the frame follows what is seen.
  gfx::Bitmap b = Parchment(409, 250, 399);
  Border(b, 4, 399);
  Watermark(b, 32, 214, 30);
  DrawExitBadge(b, 15 + 35 / 2.0, 197 + 35 / 2.0, 16.5, false);
  return b;
}

}  // namespace varendal::disc::art
