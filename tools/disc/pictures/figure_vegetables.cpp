/*
 * Draws seven vegetables, a toadstool among them, into a bitmap, building each from simple shapes
 * sized as fractions of `s` and placed from the rest point `r`. Pixel y grows downwards, so
 * subtracting from `r.y` moves up off the table. Shapes are joined by a union or a blend and then
 * painted in one go, with a flat colour or with a function that gives the colour at a pixel. Later
 * calls cover earlier ones, so the order of painting hides the joints between leaves, bodies and
 * stalks. Nothing is kept from one call to the next except what is in the bitmap.
 */
#include "tools/disc/pictures/figure_vegetables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// A leaf stalk with its leaflets, from `base` towards `tip`.
void LeafyTop(gfx::Bitmap& p, Vec base, Vec tip, double s, Rgb green, const Look& look) {
  // The middle point lies s * 0.03 to the right of the halfway point, which gives the stalk a
  // slight bend. The width is held at one pixel or more so that small pictures keep a visible
  // stalk.
  std::vector<Shape> parts{Stem(base, {(base.x + tip.x) / 2 + s * 0.03, (base.y + tip.y) / 2}, tip, std::max(1.0, s * 0.025))};
  for (int k = 1; k <= 5; ++k) {
    // Runs from 1/6 to 5/6, so no leaflets sit right at the base or the tip.
    const double t = k / 6.0;
    const Vec at{base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t};
    for (double side : {-1.0, 1.0}) {
      // The stalk's own direction turned by 0.7 radians, about 40 degrees, to either side, so the
      // leaflets point forward whichever way the stalk leans.
      const double a = std::atan2(tip.y - base.y, tip.x - base.x) + side * 0.7;
      const Vec end{at.x + std::cos(a) * s * 0.12, at.y + std::sin(a) * s * 0.12};
      parts.push_back(Blade(at, {(at.x + end.x) / 2, (at.y + end.y) / 2 - s * 0.02}, end, s * 0.05));
    }
  }
  // Joined first and sculpted once, so the relief follows the outline of the whole leaf and not
  // that of each leaflet.
  Sculpt(p, UnionAll(parts), green, WithRelief(look, s * 0.015, 0.05));
}

}  // namespace

// The leaves go down first because their feet lie inside the thick end of the root, which then
// covers them.
void DrawCarrot(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  // Lying across the table, the root pointing down to the right, the leaves up to the left.
  const Vec top{r.x - s * 0.3, r.y - s * 0.2}, tip{r.x + s * 0.42, r.y - s * 0.04};
  // Fans the three leaves out: -0.2 puts the tip 0.36 s left and 0.2 s up from `top`, 0 gives 0.3
  // and 0.4, and 0.25 gives 0.225 and 0.65, the steepest.
  for (double k : {-0.2, 0.0, 0.25}) {
    LeafyTop(p, {top.x - s * 0.03, top.y - s * 0.02}, {top.x - s * (0.3 - k * 0.3), top.y - s * (0.4 + k)}, s, Hex(0x3A8A2A), look);
  }
  const Shape root = Limb(top, tip, s * 0.11, s * 0.015);
  const double len = std::hypot(tip.x - top.x, tip.y - top.y);
  SculptCasting(
      p, root,
      [&](double x, double y) {
        // Projects the pixel onto the root's axis: 0 at `top`, 1 at `tip`, and a little outside
        // that range in the rounded ends.
        const double along = ((x - top.x) * (tip.x - top.x) + (y - top.y) * (tip.y - top.y)) / (len * len);
        // Forty radians along the root make a little over six rings, and the noise shifts the
        // phase so that they run unevenly. Only the crests above 0.7 darken the orange, by 15% at
        // the most.
        const double ring = std::sin(along * 40 + Noise(x / 4, y / 4, 3) * 3);
        return Hex(0xF07A1A) * (1 - 0.15 * SmoothStep(0.7, 1.0, ring));
      },
      WithRelief(look, s * 0.06, 0.15), s);
}

void DrawEggplant(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  // A long glossy body lying on the table, swelling towards its blossom end on the right,
  // under a green cap with pointed sepals.
  const Shape body = BlendAll({art::Ellipse(r.x + s * 0.12, r.y - s * 0.17, s * 0.3, s * 0.17),
                               Limb({r.x - s * 0.3, r.y - s * 0.22}, {r.x + s * 0.1, r.y - s * 0.17}, s * 0.09, s * 0.16)},
                              s * 0.08);
  // The mix starts at 0.3 s above the table and would be complete 0.05 s below it, so at the table
  // line it stands at 0.3 / 0.35, about 0.86.
  SculptCasting(
      p, body, [&](double, double y) { return Lerp(Hex(0x5A2A6A), Hex(0x2A1030), Clamp01((y - r.y + s * 0.3) / (s * 0.35))); },
      WithRelief(look, s * 0.1, 0.6), s);
  const Vec cap{r.x - s * 0.33, r.y - s * 0.22};
  std::vector<Shape> sepals{art::Ellipse(cap.x, cap.y, s * 0.08, s * 0.1)};
  for (int k = -2; k <= 2; ++k) {
    const Vec tip{cap.x + s * 0.2, cap.y + k * s * 0.05};
    // The sepals bulge and then draw in again: for k = 2 the blade starts 0.06 s off the middle
    // line, swings out to 0.12 s and ends at 0.1 s.
    sepals.push_back(Blade({cap.x, cap.y + k * s * 0.03}, {cap.x + s * 0.1, cap.y + k * s * 0.06}, tip, s * 0.06));
  }
  Sculpt(p, UnionAll(sepals), Hex(0x4A7A2A), WithRelief(look, s * 0.02, 0.1));
  Sculpt(p, Limb({cap.x - s * 0.04, cap.y}, {cap.x - s * 0.16, cap.y - s * 0.05}, s * 0.03, s * 0.025), Hex(0x5A7A3A),
         WithRelief(look, s * 0.01, 0.1));
}

void DrawCorn(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  // Standing upright: the husk leaves opened back on either side, the golden cob between.
  const Vec base{r.x, r.y - s * 0.02};
  std::vector<Shape> husk;
  // Mirrors two leaves to each side, a wide outer one ending 0.8 s up and a narrower inner one
  // ending 0.9 s up.
  for (double side : {-1.0, 1.0}) {
    husk.push_back(Blade(base, {base.x + side * s * 0.3, base.y - s * 0.35}, {base.x + side * s * 0.34, base.y - s * 0.8}, s * 0.14));
    husk.push_back(Blade(base, {base.x + side * s * 0.18, base.y - s * 0.45}, {base.x + side * s * 0.2, base.y - s * 0.9}, s * 0.12));
  }
  const Shape leaves = UnionAll(husk);
  SculptCasting(
      p, leaves,
      [&](double x, double y) {
        // Pales with height above the base, while the sine of x lays upright streaks about 0.075 s
        // apart, with brightness between 0.78 and 1.02.
        return Lerp(Hex(0x6A9A3A), Hex(0xB8C870), Clamp01((base.y - y) / s)) * (0.9 + 0.12 * std::sin((x - base.x) / (s * 0.012)));
      },
      WithRelief(look, s * 0.02, 0.05), s);
  const Vec c{base.x, base.y - s * 0.55};
  const Shape cob = Egg(c, s * 0.5, s * 0.16, -kPi / 2, 0.35);
  Sculpt(
      p, cob,
      [&](double x, double y) {
        // Kernels in rows: each a rounded bump.
        const double u = (x - c.x) / (s * 0.055), v = (y - c.y) / (s * 0.05);
        const double row = std::floor(v);
        const double cu = u - std::floor(u + (static_cast<int>(row) % 2 ? 0.5 : 0.0)) - 0.5;
        const double cv = v - row - 0.5;
        // Falls off with distance from the point where `cu` and `cv` are zero and reaches 0 at 1 /
        // 1.7, about 0.59 of a cell. The `min` keeps the mix from going negative in the corners.
        const double bump = 1 - std::min(1.0, std::hypot(cu, cv) * 1.7);
        return Lerp(Hex(0xC88A1A), Hex(0xF8D050), bump);
      },
      WithRelief(look, s * 0.06, 0.25));
  // The stalk below.
  Sculpt(p, Limb({base.x, base.y - s * 0.05}, {base.x, base.y + s * 0.02}, s * 0.05, s * 0.045), Hex(0x8A9A4A),
         WithRelief(look, s * 0.02, 0.05));
}

void DrawOnion(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  const Vec c{r.x, r.y - s * 0.36};
  // The papery golden bulb, pointed at the top, a tuft of roots below.
  for (int k = -3; k <= 3; ++k) {
    // Seven roots, 0.02 s apart at the top and 0.07 s at the ends. They start just inside the
    // bulb's circle, so the bulb painted next hides where they begin.
    art::Fill(p,
              Stem({c.x + k * s * 0.02, c.y + s * 0.33}, {c.x + k * s * 0.05, c.y + s * 0.38}, {c.x + k * s * 0.07, c.y + s * 0.42},
                   std::max(0.8, s * 0.008)),
              ToPixel(Hex(0xD8C8A0)));
  }
  const Shape bulb = Blend(
      art::Circle(c.x, c.y, s * 0.34),
      Triangle({c.x - s * 0.12, c.y - s * 0.24}, {c.x + s * 0.12, c.y - s * 0.24}, {c.x + s * 0.02, c.y - s * 0.56}, s * 0.02), s * 0.12);
  SculptCasting(
      p, bulb,
      [&](double x, double y) {
        // Fine lines running from the root to the tip.
        const double u = (x - c.x) / (s * 0.34 * std::max(0.2, std::sqrt(Clamp01(1 - std::pow((y - c.y) / (s * 0.5), 2)))));
        // `u` is the distance from the middle line over the bulb's half width at this height,
        // whose floor of 0.2 keeps the divisor off zero near the tip. The clamp is needed because
        // `asin` has no value outside -1 to 1. Taking the angle crowds the lines towards the
        // sides, as on a round body; the sine is zero at seven angles, and those become the dark
        // lines.
        const double line = std::abs(std::sin(std::asin(std::clamp(u, -1.0, 1.0)) * 7));
        return Lerp(Hex(0xC8802A), Hex(0xE8B050), SmoothStep(0.0, 0.3, line)) * (0.9 + 0.15 * Noise(x / 3, y / 6, 2));
      },
      WithRelief(look, s * 0.1, 0.2), s);
  Sculpt(p, Limb({c.x + s * 0.02, c.y - s * 0.5}, {c.x + s * 0.06, c.y - s * 0.66}, s * 0.025, s * 0.01), Hex(0xB88A4A),
         WithRelief(look, s * 0.01, 0.05));
}

void DrawPepper(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  const Vec c{r.x, r.y - s * 0.42};
  // Three lobes side by side, meeting in a blunt bottom, shining red.
  const Shape body =
      BlendAll({Egg({c.x - s * 0.17, c.y}, s * 0.4, s * 0.2, kPi / 2, 0.3), Egg({c.x + s * 0.17, c.y}, s * 0.4, s * 0.2, kPi / 2, 0.3),
                Egg({c.x, c.y + s * 0.02}, s * 0.4, s * 0.19, kPi / 2, 0.25)},
               s * 0.06);
  SculptCasting(
      p, body,
      [&](double x, double) {
        const double crease = std::abs(std::abs(x - c.x) - s * 0.1) / (s * 0.05);
        return Hex(0xD82418) * (0.8 + 0.2 * SmoothStep(0.0, 1.0, crease));
      },
      WithRelief(look, s * 0.12, 0.7), s);
  // The green stalk, bent, out of a dimpled cap.
  Sculpt(p, art::Ellipse(c.x, c.y - s * 0.37, s * 0.12, s * 0.05), Hex(0x3A7A2A), WithRelief(look, s * 0.02, 0.2));
  // One radius for each point, so the two lists must stay equally long. The first point lies
  // within the cap, which leaves no gap.
  Sculpt(p,
         Limbs({{c.x, c.y - s * 0.38}, {c.x + s * 0.02, c.y - s * 0.5}, {c.x + s * 0.1, c.y - s * 0.56}}, {s * 0.035, s * 0.03, s * 0.028}),
         Hex(0x4A8A30), WithRelief(look, s * 0.015, 0.2));
}

void DrawCucumber(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  // Long and a little bent, dark green with pale stripes and small bumps.
  const Vec a{r.x - s * 0.45, r.y - s * 0.16}, m{r.x, r.y - s * 0.08}, b{r.x + s * 0.45, r.y - s * 0.2};
  std::vector<Vec> pts;
  std::vector<double> radii;
  for (int i = 0; i <= 8; ++i) {
    pts.push_back(Along(a, m, b, i / 8.0));
    // The radius is 0.08 s at both ends and swells to 0.12 s at i = 4, where the sine is 1.
    radii.push_back(s * (0.08 + 0.04 * std::sin(kPi * i / 8.0)));
  }
  SculptCasting(
      p, Limbs(pts, radii),
      [&](double x, double y) {
        const double stripe = std::sin((y - (r.y - s * 0.14) + 0.1 * (x - r.x)) / (s * 0.02));
        Rgb c = Lerp(Hex(0x2A5A22), Hex(0x6A9A4A), 0.35 * SmoothStep(0.5, 1.0, stripe));
        // The noise is measured in pixels and not in `s`, so the flecks keep their size when the
        // cucumber is drawn larger.
        if (Noise(x / 2.5, y / 2.5, 31) > 0.8) c = Lerp(c, Hex(0xC8D8A0), 0.5);
        return c;
      },
      WithRelief(look, s * 0.07, 0.35), s);
  Sculpt(p, Limb(b, {b.x + s * 0.06, b.y - s * 0.03}, s * 0.02, s * 0.015), Hex(0x6A7A3A), WithRelief(look, s * 0.01, 0.1));
}

void DrawMushroom(gfx::Bitmap& p, Vec r, double s, const Look& look) {
  // A stout white stem with a ring, under a domed red cap with white spots.
  const Shape stem = Blend(Limb({r.x, r.y - s * 0.05}, {r.x, r.y - s * 0.5}, s * 0.13, s * 0.1),
                           art::Ellipse(r.x, r.y - s * 0.04, s * 0.15, s * 0.05), s * 0.04);
  SculptCasting(
      p, stem, [&](double x, double y) { return Hex(0xF6EAD0) * (0.95 + 0.1 * Noise(x / 3, y / 8, 4)); }, WithRelief(look, s * 0.06, 0.1),
      s);
  Sculpt(p, art::Ellipse(r.x, r.y - s * 0.36, s * 0.15, s * 0.04), Hex(0xE8E0CC), WithRelief(look, s * 0.02, 0.1));
  const Vec c{r.x, r.y - s * 0.5};
  // The rectangle reaches `s` out on three sides and matters only at its lower edge, which cuts
  // the ellipse off 0.06 s below its centre and leaves a dome.
  const Shape cap =
      art::Intersect(art::Ellipse(c.x, c.y, s * 0.48, s * 0.4), art::RoundRect({c.x - s, c.y - s, c.x + s, c.y + s * 0.06}, 0));
  SculptCasting(
      p, Blend(cap, art::Ellipse(c.x, c.y + s * 0.03, s * 0.47, s * 0.06), s * 0.04),
      [&](double x, double y) {
        const double u = (x - c.x) / (s * 0.13), v = (y - c.y) / (s * 0.13);
        // Measures the distance to the nearest spot on a grid of 0.13 s, with the rows shifted
        // sideways so they don't line up. The shift is at most 0.2 and the spot's radius 0.28,
        // together 0.48 of a cell, so no spot is cut at a cell's side; raising either number can
        // break that.
        const double spot = std::hypot(u - std::round(u) + 0.2 * std::sin(std::round(v) * 2.1), v - std::round(v));
        return spot < 0.28 && y < c.y - s * 0.03 ? Hex(0xF8F4EC) : Hex(0xD8281C);
      },
      WithRelief(look, s * 0.1, 0.4), s);
}

}  // namespace varendal::disc::pictures::figures
