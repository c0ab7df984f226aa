/*
 * Builds composite pictures (a bouquet, a fruit bowl, a potted tree, a flower bed) out of single
 * flowers, fruits, trees and vessels drawn by other helpers. Nothing is kept between calls. Each
 * function paints straight into the bitmap, so the order of its calls is the depth order and later
 * shapes cover earlier ones. Scatter comes from Unit, fed with an index and the seed plus a small
 * offset, so that size, place and angle vary separately.
 */
#include "tools/disc/pictures/figure_arrangements.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

void DrawBouquet(gfx::Bitmap& p, const Vessel& vase, const std::vector<Posy>& flowers, int count, double spread, double size,
                 Rgb leaf, const Look& look, std::uint32_t seed) {
  const Vec mouth{vase.foot.x, vase.foot.y - vase.height};
  const double lip = vase.radius(1.0);
  // Heads fanned over an arc above the mouth: the back ones first.
  struct Head {
    Vec at;
    std::size_t kind;
    double size;
  };
  std::vector<Head> heads;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    const double a = -kPi / 2 + (Unit(k, seed) - 0.5) * 2.2 * spread;
    const double reach = size * (2.0 + 2.2 * Unit(k, seed + 1));
    // The list of flowers must not be empty when count is above zero, since the kind is the index
    // modulo its size: three kinds and five heads give 0, 1, 2, 0, 1.
    heads.push_back({{mouth.x + reach * std::cos(a) * 1.1, mouth.y + reach * std::sin(a)}, k % flowers.size(),
                     size * (0.95 + 0.45 * Unit(k, seed + 2))});
  }
  // y grows downwards, so ascending y paints the highest heads first and lets the lower ones
  // overlap them. From here on an index is a place in this order, not the order of creation.
  std::sort(heads.begin(), heads.end(), [](const Head& a, const Head& b) { return a.at.y < b.at.y; });
  // Stems and leaves first, then the heads, so that no stem crosses a flower.
  for (std::size_t i = 0; i < heads.size(); ++i) {
    const Head& h = heads[i];
    // The stem starts a little below the mouth, where the vase painted last goes over it.
    const Vec base{mouth.x + (h.at.x - mouth.x) * 0.1, mouth.y + lip * 0.2};
    // Bows the stem outwards: for a head 50 right of the mouth the base is 5 right, and this point
    // is 27.5 + 10 = 37.5 right.
    const Vec mid{(base.x + h.at.x) / 2 + (h.at.x - mouth.x) * 0.2, (base.y + h.at.y) / 2};
    art::Fill(p, Stem(base, mid, h.at, std::max(1.5, size * 0.06)), ToPixel(leaf * 0.75));
    const auto k = static_cast<std::uint32_t>(i);
    const Vec lb = Along(base, mid, h.at, 0.35 + 0.3 * Unit(k, seed + 3));
    const double side = (h.at.x > mouth.x ? 1 : -1) * (Unit(k, seed + 4) < 0.3 ? -1 : 1);
    const Vec lt{lb.x + side * size * 1.1, lb.y - size * 0.4};
    Sculpt(p, Blade(lb, {lb.x + side * size * 0.7, lb.y + size * 0.1}, lt, size * 0.38), leaf, [&] {
      Look l = look;
      l.relief = size * 0.12;
      return l;
    }());
  }
  for (const Head& h : heads) {
    const Posy& f = flowers[h.kind];
    DrawBloom(p, f.bloom, h.at, h.size, f.colour, f.bloom == Bloom::kTulip ? 1.0 : 0.3, Unit(static_cast<std::uint32_t>(h.at.x), seed) * kTau, look);
  }
  DrawVessel(p, vase, look);
}

void DrawFruitBowl(gfx::Bitmap& p, const Vessel& bowl, const std::vector<Fruit>& fruit, double size, const Look& look,
                   std::uint32_t seed) {
  DrawVessel(p, bowl, look);
  const Vec mouth{bowl.foot.x, bowl.foot.y - bowl.height};
  const double lip = bowl.radius(1.0);
  // A heap: a row sunk in the bowl and a smaller one on top.
  const int n = static_cast<int>(fruit.size());
  for (int row = 0; row < 2; ++row) {
    // Five fruits give three sunk and two on top; an empty list gives two empty rows and leaves
    // just the bowl.
    const int in_row = row == 0 ? (n + 1) / 2 : n / 2;
    for (int i = 0; i < in_row; ++i) {
      const int index = row == 0 ? i : (n + 1) / 2 + i;
      const double spread = lip * (row == 0 ? 1.4 : 0.9);
      // A lone fruit sits in the middle, which also avoids a division by zero. Three in the sunk
      // row land at -0.7, 0 and 0.7 of the lip radius.
      const double x = mouth.x + (in_row == 1 ? 0 : (i / (in_row - 1.0) - 0.5) * spread);
      const double y = mouth.y - size * (row == 0 ? 0.15 : 0.6) + std::abs(x - mouth.x) * 0.1;
      DrawFruit(p, fruit[static_cast<std::size_t>(index)], {x, y}, size * (0.9 + 0.2 * Unit(static_cast<std::uint32_t>(index), seed)), look,
                seed + static_cast<std::uint32_t>(index));
    }
  }
  Vessel front = bowl;
  front.front_only = true;
  DrawVessel(p, front, look);
}

void DrawPottedTree(gfx::Bitmap& p, Vec foot, double size, Rgb pot, Rgb leaf, Rgb fruit, const Look& look, std::uint32_t seed) {
  Vessel v;
  v.foot = foot;
  v.height = size * 0.35;
  // The step above 0.88 forms the rim: at the top the radius is 0.22 * 1.12 = 0.246 of size, wider
  // than the 0.2 of the soil ellipse.
  v.radius = [size](double t) { return size * (0.16 + 0.06 * t) * (t > 0.88 ? 1.12 : 1); };
  v.glaze = [pot](double around, double t) {
    return pot * (t > 0.88 ? 1.08 : 1.0) * (0.95 + 0.05 * std::sin(around * 20));
  };
  v.gloss = 0.1;
  v.open = false;
  const Vec top{foot.x, foot.y - v.height};
  DrawFruitTree(p, top, size * 0.9, size * 0.3, leaf, fruit, look, seed);
  DrawVessel(p, v, look);
  // The soil comes last so that it covers the foot of the trunk at the pot's mouth.
  art::Fill(p, art::Ellipse(top.x, top.y, size * 0.2, size * 0.035), ToPixel(Hex(0x4A3020)));
}

void DrawFlowerBed(gfx::Bitmap& p, double top, const std::vector<Posy>& rows, Rgb leaf, int per_row, const Look& look,
                   std::uint32_t seed) {
  const int n = static_cast<int>(rows.size());
  for (int r = 0; r < n; ++r) {
    // Rows spaced closer together towards the back, flowers smaller.
    const double t = (r + 1.0) / n;
    // Squaring t widens the gaps towards the viewer: three rows with top 200 and height 400 lie at
    // about 226, 302 and 430, the nearest one rooted 30 pixels below the edge.
    const double y = top + (p.height() - top + 30) * t * t;
    const double scale = 0.3 + 1.0 * t * t;
    // Far rows hold more of the smaller flowers: with per_row 10 and three rows the counts are 28,
    // 20 and 16.
    const int count = static_cast<int>(per_row * 1.6 / (0.35 + 0.65 * t));
    for (int i = 0; i < count; ++i) {
      // The factor 100 keeps the indices of different rows apart as long as a row has at most 100
      // flowers.
      const auto k = static_cast<std::uint32_t>(r * 100 + i);
      const double x = (i + 0.5 + (Unit(k, seed) - 0.5) * 0.6) * p.width() / count;
      const double yy = y + (Unit(k, seed + 1) - 0.5) * 12 * scale;
      const Posy& f = rows[static_cast<std::size_t>(r)];
      DrawFlower(p, f.bloom, {x, yy}, 60 * scale, 34 * scale, f.colour * (0.9 + 0.2 * Unit(k, seed + 2)), leaf, look, k + seed);
    }
  }
}

}  // namespace varendal::disc::pictures::figures
