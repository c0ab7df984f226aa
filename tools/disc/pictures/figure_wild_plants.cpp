/*
 * Draws three plants straight into a bitmap, each built from shapes whose every offset is a share
 * of the size `s`, so one number scales the whole figure. Heights are subtracted from `base.y`,
 * since y grows downwards. Parts are sculpted in painting order and later ones cover earlier ones:
 * the sunflower's seed disc hides the inner ends of its petals, and the leaf's stalk goes over the
 * foot of its blade. Colours that vary over a part come from lambdas that work from the pixel's
 * position.
 */
#include "tools/disc/pictures/figure_wild_plants.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
void DrawSunflower(gfx::Bitmap& p, Vec base, double s, const Look& look) {
  const Vec head{base.x + s * 0.04, base.y - s * 0.72};
  const Rgb green = Hex(0x4A8A2A);
  // The stem and two broad leaves.
  Sculpt(p, Stem(base, {base.x - s * 0.04, base.y - s * 0.4}, head, s * 0.045), green * 0.85, WithRelief(look, s * 0.02));
  for (double side : {-1.0, 1.0}) {
    const Vec lb{base.x - s * 0.015, base.y - s * (side < 0 ? 0.3 : 0.42)};
    const Vec lt{lb.x + side * s * 0.3, lb.y - s * 0.04};
    Sculpt(p, Blade(lb, {lb.x + side * s * 0.15, lb.y - s * 0.16}, lt, s * 0.16), green, WithRelief(look, s * 0.03));
  }
  // Two rings of golden petals round a big brown disc of seeds in spirals.
  const double r = s * 0.22;
  // Both rings are gathered into one union, so the petals get a single relief and cast one shadow
  // together instead of shading each other.
  std::vector<Shape> petals;
  for (int ring = 0; ring < 2; ++ring) {
    for (int k = 0; k < 18; ++k) {
      // Petals stand 20 degrees apart, and the half step turns the second ring by 10 degrees, so
      // its shorter tips (1.6 r against 1.75 r) show in the gaps.
      const double a = kTau * (k + 0.5 * ring) / 18;
      const Vec from{head.x + std::cos(a) * r * 0.6, head.y + std::sin(a) * r * 0.6};
      const Vec tip{head.x + std::cos(a) * r * (1.75 - 0.15 * ring), head.y + std::sin(a) * r * (1.75 - 0.15 * ring)};
      petals.push_back(Blade(from, {(from.x + tip.x) / 2, (from.y + tip.y) / 2}, tip, r * 0.42));
    }
  }
  SculptWithShadow(
      p, UnionAll(petals),
      [&](double x, double y) {
        const double d = std::hypot(x - head.x, y - head.y) / (r * 1.7);
        return Lerp(Hex(0xE89A10), Hex(0xFFD030), SmoothStep(0.4, 1.0, d));
      },
      WithRelief(look, s * 0.03), s * 0.02, s * 0.03, std::max(2, static_cast<int>(s * 0.02)), 0.3);
  Sculpt(
      p, art::Circle(head.x, head.y, r),
      [&](double x, double y) {
        const double dx = x - head.x, dy = y - head.y;
        const double rho = std::hypot(dx, dy) / r;
        // The angle jumps by a full turn at one side of the disc. The whole-number factors 13 and
        // 21 below keep both sines continuous there; a fractional factor would leave a visible
        // seam.
        const double a = FastAtan2(dy, dx);
        // Seeds where two families of spirals cross.
        const double u = std::sin(a * 13 + rho * 18), v = std::sin(a * 21 - rho * 30);
        // The sum u + v lies between -2 and 2, so the blend weight stays within 0 and 1.
        return Lerp(Hex(0x3A2210), Hex(0x7A4A1A), 0.5 + 0.25 * (u + v)) * (0.8 + 0.3 * SmoothStep(1.0, 0.3, rho));
      },
      WithRelief(look, r * 0.3));
}

void DrawCactus(gfx::Bitmap& p, Vec base, double s, const Look& look) {
  const double w = s * 0.11;
  // The trunk and two arms that bend upwards.
  const Shape trunk = Limb({base.x, base.y}, {base.x, base.y - s * 0.92}, w, w * 0.95);
  const Shape left = Limbs({{base.x, base.y - s * 0.38}, {base.x - s * 0.26, base.y - s * 0.42}, {base.x - s * 0.28, base.y - s * 0.72}},
                           {w * 0.7, w * 0.7, w * 0.65});
  const Shape right = Limbs({{base.x, base.y - s * 0.5}, {base.x + s * 0.24, base.y - s * 0.52}, {base.x + s * 0.26, base.y - s * 0.82}},
                            {w * 0.65, w * 0.65, w * 0.6});
  const Shape all = Blend(trunk, art::Union(left, right), w * 0.4);
  SculptWithShadow(
      p, all,
      [&](double x, double y) {
        // Ribs running up each stem: the nearest stem's axis gives the way round it.
        const double axes[] = {base.x, base.x - s * 0.28, base.x + s * 0.26};
        // The huge start value lets the first axis win. The offset keeps its sign, though the
        // cosine below gives the same rib on either side of an axis.
        double best = 1e9;
        for (double ax : axes) best = std::abs(x - ax) < std::abs(best) ? x - ax : best;
        const double rib = std::cos(best / (w * 0.22));
        Rgb c = Lerp(Hex(0x2A6A32), Hex(0x4A9A4A), 0.5 + 0.5 * rib);
        // Tiny pale spines along the ribs.
        if (rib > 0.9 && std::sin(y / (s * 0.012)) > 0.85) c = Hex(0xF0E8C8);
        return c;
      },
      WithRelief(look, w * 0.8), s * 0.03, s * 0.03, std::max(2, static_cast<int>(s * 0.02)), 0.35);
  // A pink flower on top.
  for (int k = 0; k < 6; ++k) {
    // Six petals fan out around straight up, from -0.875 to +0.875 radians.
    const double a = -kPi / 2 + (k - 2.5) * 0.35;
    const Vec top{base.x, base.y - s * 0.98};
    Sculpt(p,
           Blade(top, {top.x + std::cos(a) * w * 0.5, top.y + std::sin(a) * w * 0.5},
                 {top.x + std::cos(a) * w * 0.9, top.y + std::sin(a) * w * 0.9}, w * 0.35),
           Hex(0xF06A9A), WithRelief(look, w * 0.1));
  }
}

void DrawLeaf(gfx::Bitmap& p, Vec base, double s, const Look& look) {
  // The midrib leans up to the right and bows a little; the blade's edge is finely toothed.
  const double a = -kPi / 2 + 0.5;
  // `side` is `dir` turned a quarter, so both have length one and offsets along them are in
  // pixels.
  const Vec dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
  const Vec start{base.x + dir.x * s * 0.18, base.y + dir.y * s * 0.18};
  const double length = s * 0.82;
  const auto rib = [&](double t) {
    const double bow = std::sin(kPi * t) * s * 0.05;
    return Vec{start.x + dir.x * length * t + side.x * bow, start.y + dir.y * length * t + side.y * bow};
  };
  std::vector<Vec> outline;
  constexpr int kSteps = 60;
  // The outline runs from foot to tip on the positive `side` edge (k up to 60), then back down the
  // other, closing where it began.
  for (int k = 0; k <= 2 * kSteps; ++k) {
    const bool left = k <= kSteps;
    const double t = left ? static_cast<double>(k) / kSteps : static_cast<double>(2 * kSteps - k) / kSteps;
    // The inner power moves the widest point towards the foot, to about t = 0.42, and the last
    // factor adds teeth of up to 5 percent.
    const double half = s * 0.26 * std::pow(std::sin(kPi * std::pow(t, 0.8)), 0.9) * (1 + 0.05 * std::abs(std::sin(t * 70)));
    const Vec r = rib(t);
    const double w = left ? half : -half;
    outline.push_back({r.x + side.x * w, r.y + side.y * w});
  }
  const Rgb green = Hex(0x3E8A2E);
  SculptCasting(
      p, art::Polygon(outline),
      [&](double x, double y) {
        // Across and along the rib, for the veins that run out from it towards the tip.
        const double dx = x - start.x, dy = y - start.y;
        const double along = (dx * dir.x + dy * dir.y) / length, across = (dx * side.x + dy * side.y) / s;
        // Taking the absolute distance from the rib mirrors the veins, and subtracting it slants
        // them towards the tip as they run outwards.
        const double vein = std::abs(std::sin((along - std::abs(across) * 1.4) * 26));
        Rgb c = Lerp(green * 0.8, Lerp(green, Hex(0xB8D860), 0.35), SmoothStep(-0.2, 0.3, -across));
        // The 0.05 bow must match the one in `rib`, or the pale line leaves the middle of the
        // blade. Returning here keeps veins off it.
        if (std::abs(across - std::sin(kPi * along) * 0.05) < 0.008) return Hex(0xC8E090);
        if (vein < 0.08 && std::abs(across) > 0.02) c = c * 1.2;
        return c;
      },
      WithRelief(look, s * 0.05, 0.25), s);
  Sculpt(p, Stem(base, {base.x + dir.x * s * 0.1 - side.x * s * 0.02, base.y + dir.y * s * 0.1}, rib(0), s * 0.022), Hex(0x6A8A3A),
         WithRelief(look, s * 0.01, 0.2));
}

}  // namespace varendal::disc::pictures::figures
