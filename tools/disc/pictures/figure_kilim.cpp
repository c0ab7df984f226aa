#include "tools/disc/pictures/figure_kilim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varendal::disc::pictures::figures {
namespace {

// Colour indices into Kilim::wool.
constexpr int kField = 0, kMain = 1, kSecond = 2, kDark = 3, kLight = 4;

// A hooked diamond of radius r around (0, 0): concentric stepped rings with latch hooks
// on the outside. Returns a colour index, or -1 outside.
int HookedDiamond(int di, int dj, int r, bool alternate) {
  const int d = std::abs(di) + std::abs(dj);
  if (d <= r) {
    const int ring = (r - d) / 2;
    if (d == r) return kDark;
    if (ring == 0) return alternate ? kSecond : kMain;
    if (d == 0 || d <= 1) return kLight;
    return ring % 3 == 1 ? kLight : ring % 3 == 2 ? (alternate ? kMain : kSecond) : kDark;
  }
  // Latch hooks: short arms out of the edge that turn back, every four cells.
  if (d <= r + 3) {
    const int along = std::abs(di) - std::abs(dj);
    const int k = ((along % 6) + 6) % 6;
    if (d <= r + 2 && k == 0) return kDark;
    if (d == r + 3 && (k == 0 || k == 1)) return kDark;
  }
  return -1;
}

// An eight-pointed stepped star: a square and a diamond together.
int SteppedStar(int di, int dj, int r) {
  const int a = std::max(std::abs(di), std::abs(dj)), b = std::abs(di) + std::abs(dj);
  const int inside = std::min(r - a, (r * 14) / 10 - b);
  if (inside < 0) return -1;
  if (inside == 0) return kDark;
  if (b <= r / 3) return kMain;
  return inside <= 2 ? kLight : kSecond;
}

// The border: a zigzag of triangles between two dark lines.
int BorderCell(int along, int across, int width) {
  if (across == 0 || across == width - 1) return kDark;
  if (across == 1 || across == width - 2) return kLight;
  const int span = width - 4;
  const int k = ((along % (span * 2)) + span * 2) % (span * 2);
  const int tooth = k < span ? k : span * 2 - k;
  return across - 2 < tooth ? kMain : kSecond;
}

int DesignAt(const Kilim& k, int i, int j, int cols, int rows) {
  const int b = k.border;
  const bool framed = k.layout != Kilim::kBands;
  if (framed) {
    const int edge = std::min(std::min(i, cols - 1 - i), std::min(j, rows - 1 - j));
    if (edge < b) {
      const bool side = std::min(i, cols - 1 - i) < std::min(j, rows - 1 - j);
      return BorderCell(side ? j : i, edge, b);
    }
    if (edge == b) return kDark;
  }
  const int fi = i - b, fj = j - b;
  const int m = k.motif;
  switch (k.layout) {
    case Kilim::kMedallions: {
      // Hooked diamonds down the middle, half diamonds on the sides.
      const int ci = cols / 2, cj = ((j - b) / (2 * m)) * (2 * m) + m + b;
      const bool alt = ((j - b) / (2 * m)) % 2 == 1;
      const int v = HookedDiamond(i - ci, j - cj, m - 2, alt);
      if (v >= 0) return v;
      const int side = std::min(i - b, cols - b - 1 - i);
      const int sj = ((j - b + m) / (2 * m)) * (2 * m) + b;
      const int s = HookedDiamond(side, j - sj, m / 2, !alt);
      if (s >= 0) return s == kDark ? kDark : kSecond;
      // Small scattered crosses in the field.
      if ((std::abs(((fi + 3) % 8) - 4) + std::abs(((fj + 5) % 8) - 4)) == 0) return kLight;
      return kField;
    }
    case Kilim::kBands: {
      const int band = 2 * m;
      const int which = ((j % band) + band) % band, index = j / band;
      if (which < 2) return kDark;
      if (which < 4) return index % 2 ? kLight : kSecond;
      const int local = which - 4, height = band - 4;
      switch (index % 3) {
        case 0: {  // a row of hooked diamonds
          const int ci = ((i + m / 2) / m) * m, cj = height / 2;
          const int v = HookedDiamond(i - ci, local - cj, height / 2 - 3, (i / m) % 2 == 1);
          return v >= 0 ? v : kField;
        }
        case 1: {  // zigzag stripes
          const int zig = std::abs((i % m) - m / 2);
          const int stripe = ((local + zig) / 3) % 4;
          return stripe == 0 ? kMain : stripe == 1 ? kLight : stripe == 2 ? kSecond : kField;
        }
        default: {  // a row of stars
          const int ci = ((i + m / 2) / m) * m;
          const int v = SteppedStar(i - ci, local - height / 2, height / 2 - 1);
          return v >= 0 ? v : kMain;
        }
      }
    }
    case Kilim::kLattice: {
      // A lattice of diamonds, each with an eye in the middle.
      const int u = ((fi + fj) % m + m) % m, v = ((fi - fj) % m + m) % m + 0;
      const int vv = (v + m) % m;
      if (u == 0 || vv == 0) return kDark;
      if (u == 1 || vv == 1 || u == m - 1 || vv == m - 1) return kLight;
      const int cu = std::abs(u - m / 2), cv = std::abs(vv - m / 2);
      const int ring = std::max(cu, cv);
      const bool alt = (((fi + fj) / m) + ((fi - fj + 1000 * m) / m)) % 2 == 0;
      if (ring <= 1) return kLight;
      if (ring <= 3) return alt ? kMain : kSecond;
      return kField;
    }
    case Kilim::kStars: {
      const int ci = ((fi + m / 2) / m) * m + m / 2 - m / 2, cj = ((fj + m / 2) / m) * m;
      const bool alt = ((fi + m / 2) / m + (fj + m / 2) / m) % 2 == 0;
      const int v = SteppedStar(fi - ci, fj - cj, m / 2 - 1);
      if (v >= 0) return alt || v == kDark || v == kLight ? v : kMain;
      return alt ? kField : kField;
    }
  }
  return kField;
}

}  // namespace

void PaintKilim(gfx::Bitmap& p, const Kilim& k) {
  const int c = k.cell;
  const int margin = k.fringe ? 34 : 0;  // rows of floor and fringe at the top and bottom
  const int cols = (p.width() + c - 1) / c;
  const int rows = (p.height() - 2 * margin + c - 1) / c;
  const Rgb floor_colour = Hex(0x6B4A32);
  for (int y = 0; y < p.height(); ++y) {
    Pixel* out = p.row(y);
    for (int x = 0; x < p.width(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const int ry = y - margin;
      if (ry < 0 || ry >= rows * c) {
        // The floor, and the fringe of twisted warp threads hanging from the rug's end.
        const int gap = ry < 0 ? -ry : ry - rows * c + 1;
        Rgb col = floor_colour * (0.85 + 0.15 * Noise(px / 30, py / 4, 9)) * (0.9 + 0.1 * std::sin(py * 0.9));
        const double thread = std::abs(std::fmod(px + 1000, 6.0) - 3);
        const double length = 16 + 6 * Unit(static_cast<std::uint32_t>(x / 6), 5);
        if (gap < length && thread < 1.4) {
          const double twist = 0.8 + 0.2 * std::sin(py * 1.7 + px);
          col = Over(col, Hex(0xEDE0C4) * twist, Coverage(thread - 1.2));
        }
        out[x] = ToPixel(col);
        continue;
      }
      const int i = x / c, j = ry / c;
      const int index = DesignAt(k, i, j, cols, rows);
      Rgb col = k.wool[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(k.wool.size()) - 1))];
      // Two weft threads to a cell, each rounded; the wool a little uneven from cell to cell.
      const double within = std::fmod(py - margin, c / 2.0) / (c / 2.0);
      const double ridge = 0.82 + 0.18 * std::sin(kPi * within);
      const double tone = 0.94 + 0.1 * Unit(Hash(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)), k.seed);
      const double fuzz = 0.95 + 0.08 * Noise(px / 2.2, py / 1.3, k.seed + 3);
      const double fade = 0.92 + 0.1 * Fbm(px / 90, py / 90, k.seed + 7, 2);
      col = col * (ridge * tone * fuzz * fade);
      out[x] = ToPixel(col);
    }
  }
}

}  // namespace varendal::disc::pictures::figures
