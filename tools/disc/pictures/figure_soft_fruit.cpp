/*
 * Paints six kinds of fruit straight into the bitmap, each from shapes sized as fractions of `s`
 * and placed relative to `rest`, with y growing downwards. A function builds its outlines, gives
 * most of them a colour function that is asked pixel by pixel, and passes both to the sculpting
 * helpers with a relief derived from the caller's Look. Later calls paint over earlier ones, so
 * the order of calls is the layering from back to front. The functions share no state beyond the
 * picture. Noise is sampled in picture pixels, so the grain does not scale with `s`.
 */
#include "tools/disc/pictures/figure_soft_fruit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
void DrawBanana(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  // Along an arc bowed downwards: thin at the dark tip (left), full in the middle, a stalk at
  // the right.
  const Vec centre{rest.x, rest.y - s * 0.9};
  // The arc is lowest at a = kPi / 2, where y is rest.y - 0.16 s. The body reaches about 0.13 s
  // below that, so its underside ends some 0.03 s above `rest`.
  const double radius = s * 0.8;
  std::vector<Vec> points;
  std::vector<double> radii;
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    // The angle falls from 0.82 to 0.18 of kPi, so the points run from left to right. The code
    // below relies on this: front() is the dark tip and back() carries the stalk.
    const double a = kPi * (0.82 - 0.64 * t);
    points.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius - s * 0.06});
    // The factor 1.08 moves the fullest part a little towards the tip. Without the min, t = 1
    // would take the sine of 1.08 kPi, which is negative, and pow with the exponent 0.7 would give
    // NaN.
    radii.push_back(s * (0.02 + 0.11 * std::pow(std::sin(kPi * std::min(1.0, t * 1.08)), 0.7)));
  }
  const Shape body = Limbs(points, radii);
  const Vec stalk_end{points.back().x + s * 0.1, points.back().y - s * 0.1};
  const Shape stalk = Limb(points.back(), stalk_end, s * 0.03, s * 0.025);
  SculptWithShadow(
      p, body,
      [&](double x, double y) {
        const double along = Clamp01((x - points.front().x) / (points.back().x - points.front().x));
        // The ridge along its length, a greener end by the stalk, brown flecks.
        const double ridge = std::abs(std::hypot(x - centre.x, y - centre.y + s * 0.06) - radius) / (s * 0.1);
        Rgb c = Lerp(Hex(0xF6D23A), Hex(0xB8C040), SmoothStep(0.75, 1.0, along));
        // `ridge` counts tenths of `s` from the arc, so this darkens two lines, each 0.035 s from
        // the middle, by up to 12 percent.
        c = c * (1 - 0.12 * SmoothStep(0.15, 0.0, std::abs(ridge - 0.35)));
        if (Noise(x / 3, y / 3, 17) > 0.82) c = c * 0.75;
        return c;
      },
      WithRelief(look, s * 0.06, 0.2), s * 0.03, s * 0.04, std::max(2, static_cast<int>(s * 0.03)), 0.35);
  Sculpt(p, stalk, Hex(0x7A8A3A), WithRelief(look, s * 0.015, 0.1));
  art::Fill(p, art::Circle(stalk_end.x, stalk_end.y, s * 0.025), ToPixel(Hex(0x4A3A20)));
  art::Fill(p, art::Circle(points.front().x, points.front().y, s * 0.022), ToPixel(Hex(0x3A2A18)));
}

void DrawStrawberry(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  const Vec c{rest.x, rest.y - s * 0.4};
  const Shape berry = Egg(c, s * 0.4, s * 0.34, kPi / 2, 0.45);
  SculptWithShadow(
      p, berry,
      [&](double x, double y) {
        // Seeds in a staggered grid over the red flesh, each in a small dimple.
        const double u = (x - c.x) / (s * 0.085), v = (y - c.y) / (s * 0.085);
        const double row = std::floor(v);
        const double cu = u - std::floor(u + (static_cast<int>(row) % 2 ? 0.5 : 0.0)) - 0.5;
        const double cv = v - row - 0.5;
        const double seed = std::hypot(cu, cv * 1.6);
        Rgb red = Lerp(Hex(0xE02030), Hex(0xB01020), Clamp01((y - c.y) / (s * 0.4) + 0.3));
        // The dimple must come before the seed: a pixel with seed below 0.14 passes both tests,
        // and the later one has to win.
        if (seed < 0.3) red = red * 0.7;
        if (seed < 0.14) red = Hex(0xF2D060);
        return red;
      },
      WithRelief(look, s * 0.1, 0.4), s * 0.03, s * 0.04, std::max(2, static_cast<int>(s * 0.03)), 0.35);
  // The green calyx: pointed leaves spread over the shoulder, and a short stalk.
  const Vec top{c.x, c.y - s * 0.3};
  std::vector<Shape> leaves;
  for (int k = 0; k < 7; ++k) {
    // Seven angles from 0.05 to 0.95 of kPi fan the tips out below `top`; k = 3 gives kPi / 2, a
    // tip hanging straight down by 0.14 s.
    const double a = kPi * (0.05 + 0.9 * k / 6.0);
    const Vec tip{top.x + std::cos(a) * s * 0.3, top.y + std::sin(a) * s * 0.12 + s * 0.02};
    leaves.push_back(Blade(top, {(top.x + tip.x) / 2, top.y - s * 0.04}, tip, s * 0.09));
  }
  // Joined into one shape, the leaves are modelled as a single surface instead of each being
  // painted over its neighbour.
  Sculpt(p, UnionAll(leaves), Hex(0x3A8A30), WithRelief(look, s * 0.02, 0.1));
  Sculpt(p, Limb(top, {top.x + s * 0.04, top.y - s * 0.16}, s * 0.025, s * 0.018), Hex(0x4A7A2A), WithRelief(look, s * 0.01, 0.1));
}

void DrawFigs(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  // The whole fig on the left: a purple teardrop greening to its stalk.
  const Vec whole{rest.x - s * 0.22, rest.y - s * 0.3};
  SculptCasting(
      p, Egg(whole, s * 0.32, s * 0.26, -kPi / 2 - 0.2, 0.55),
      [&](double x, double y) {
        // Zero from the middle of the fig downwards and 1 at 0.3 s above it, so the greening
        // starts at 0.15 s above the middle.
        const double up = Clamp01((whole.y - y) / (s * 0.3));
        return Lerp(Hex(0x4A1E3A), Hex(0x7A7A3A), SmoothStep(0.5, 1.0, up)) * (0.9 + 0.12 * Noise(x / 3, y / 3, 8));
      },
      WithRelief(look, s * 0.08, 0.25), s);
  const Vec stalk{whole.x + s * 0.06, whole.y - s * 0.3};
  Sculpt(p, Limb(stalk, {stalk.x + s * 0.04, stalk.y - s * 0.08}, s * 0.025, s * 0.02), Hex(0x6A6A30), WithRelief(look, s * 0.01));
  // The half on the right, lying cut face up: a pale rim round pink flesh full of seeds.
  const Vec half{rest.x + s * 0.25, rest.y - s * 0.24};
  const Shape outline = Egg(half, s * 0.3, s * 0.22, -kPi / 2 + 0.25, 0.5);
  SculptCasting(p, outline, Hex(0x5A2240), WithRelief(look, s * 0.04, 0.2), s);
  // Shrinking the outline leaves a ring of the purple skin, 0.025 s wide, showing around the cut
  // face.
  const Shape face = art::Grow(outline, -s * 0.025);
  FlatFill(p, face, [&](double x, double y) {
    // Depth inside the face in units of 0.12 s; the distance is negative inside, hence the minus.
    // With s = 200 the flesh turns fully pink 14.4 pixels in, and seeds appear only beyond 8.4
    // pixels.
    const double d = -face.distance(x, y) / (s * 0.12);
    const Rgb flesh = Lerp(Hex(0xF0E0B8), Hex(0xD83A4A), SmoothStep(0.15, 0.6, d));
    const double seed = Noise(x / 2.2, y / 2.2, 14);
    return seed > 0.72 && d > 0.35 ? Hex(0xF2D890) : flesh * (0.9 + 0.2 * Noise(x / 5, y / 5, 15));
  });
}

void DrawLemon(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  // The oval's half height is 0.29 s, so its underside comes to rest 0.01 s above `rest`.
  const Vec c{rest.x, rest.y - s * 0.3};
  // An oval pointed at both ends, its skin finely pitted.
  const Shape body = BlendAll({art::Ellipse(c.x, c.y, s * 0.4, s * 0.29),
                               Limb({c.x - s * 0.38, c.y + s * 0.02}, {c.x - s * 0.5, c.y + s * 0.04}, s * 0.09, s * 0.035),
                               Limb({c.x + s * 0.38, c.y - s * 0.02}, {c.x + s * 0.5, c.y - s * 0.04}, s * 0.09, s * 0.04)},
                              s * 0.08);
  SculptCasting(
      p, body,
      [&](double x, double y) {
        return Hex(0xF6D82A) * (0.9 + 0.14 * Noise(x / 1.4, y / 1.4, 19)) * (1 - 0.1 * SmoothStep(0.3, 1.0, (y - c.y) / (s * 0.3)));
      },
      WithRelief(look, s * 0.12, 0.35), s);
  // The stalk end on the right and a leaf springing from it.
  const Vec stalk{c.x + s * 0.5, c.y - s * 0.05};
  Sculpt(
      p, Blade(stalk, {stalk.x - s * 0.05, stalk.y - s * 0.3}, {stalk.x - s * 0.32, stalk.y - s * 0.42}, s * 0.17),
      [&](double x, double y) {
        const double vein = std::abs((x - stalk.x) * 0.8 + (y - stalk.y) * 0.6);
        return Hex(0x3A8A30) * (0.85 + 0.2 * SmoothStep(0.0, s * 0.1, vein));
      },
      WithRelief(look, s * 0.03, 0.2));
  // Painted last, so that it covers the root of the leaf.
  art::Fill(p, art::Circle(stalk.x, stalk.y, s * 0.03), ToPixel(Hex(0x6A7A2A)));
}

void DrawDates(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  // A round brass dish seen from a little above.
  const Vec dish{rest.x, rest.y - s * 0.08};
  SculptCasting(p, art::Ellipse(dish.x, dish.y, s * 0.5, s * 0.14), Hex(0xC9A04A), WithRelief(look, s * 0.04, 0.5), s);
  FlatFill(p, art::Ellipse(dish.x, dish.y - s * 0.01, s * 0.42, s * 0.1), Hex(0xA8802A));
  // The dates heaped on it, the back row first: long, wrinkled, glossy and red-brown.
  struct Date {
    // Offsets from the dish as fractions of `s`, with `v` counted upwards, and a turn in radians.
    double u, v, turn;
  };
  // The order is the stacking: the back row, the front row over it, then two higher layers. A new
  // date belongs in its own layer, or it will cover those meant to lie on it.
  const Date heap[] = {{-0.28, 0.1, 0.3},  {-0.1, 0.12, -0.2}, {0.1, 0.11, 0.25}, {0.28, 0.09, -0.35}, {-0.34, 0.02, -0.1},
                       {-0.17, 0.03, 0.5}, {0.0, 0.05, -0.05}, {0.18, 0.03, 0.4}, {0.34, 0.01, -0.2},  {-0.2, 0.2, 0.1},
                       {0.02, 0.22, -0.4}, {0.21, 0.19, 0.2},  {-0.08, 0.3, 0.6}, {0.12, 0.3, -0.15}};
  const Look glossy = WithRelief(look, s * 0.04, 0.45);
  for (std::size_t i = 0; i < std::size(heap); ++i) {
    const Date& d = heap[i];
    const Vec at{dish.x + d.u * s, dish.y - s * 0.04 - d.v * s};
    const Shape date = TurnedEllipse(at, s * 0.1, s * 0.055, d.turn);
    // The tone is keyed to the index, so inserting a date changes the tones of those after it.
    const Rgb tone = Lerp(Hex(0x5A2010), Hex(0x9A4218), Unit(static_cast<std::uint32_t>(i), 23));
    Sculpt(
        p, date,
        [&](double x, double y) {
          // The position along the direction `turn` drives the sine, giving bands about 0.075 s
          // apart across that direction; the noise shifts the phase and makes them crooked.
          const double wrinkle =
              std::sin(((x - at.x) * std::cos(d.turn) + (y - at.y) * std::sin(d.turn)) / (s * 0.012) + Noise(x / 3, y / 3, 24) * 4);
          return tone * (0.85 + 0.12 * wrinkle);
        },
        glossy);
  }
}

void DrawWatermelon(gfx::Bitmap& p, Vec rest, double s, const Look& look) {
  // The whole melon behind: dark green with wavy pale stripes from end to end.
  const Vec m{rest.x - s * 0.12, rest.y - s * 0.27};
  const double rx = s * 0.38, ry = s * 0.26;
  SculptCasting(
      p, art::Ellipse(m.x, m.y, rx, ry),
      [&](double x, double y) {
        const double u = (x - m.x) / rx, v = (y - m.y) / ry;
        // Dividing by the oval's half height at this `u` makes the stripes draw together at the
        // ends: at u = 0.6 that is 0.8, so v = 0.4 gives 0.5. The floor of 0.2 prevents a division
        // by zero at the tips.
        const double across = v / std::max(0.2, std::sqrt(std::max(0.0, 1 - u * u)));
        // The arcsine crowds the stripes towards the upper and lower edges, as on a round body.
        // The clamp keeps its argument valid where pixels at the edge exceed 1.
        const double stripe = std::sin(std::asin(std::clamp(across, -1.0, 1.0)) * 7 + 0.8 * std::sin(u * 9) + Noise(x / 6, y / 6, 27));
        return Lerp(Hex(0x1E5A22), Hex(0x6AA848), SmoothStep(0.3, 0.8, stripe));
      },
      WithRelief(look, s * 0.12, 0.35), s);
  // The slice in front: a wedge of red flesh with black seeds, a pale band and the green rind.
  const Vec apex{rest.x + s * 0.24, rest.y - s * 0.42};
  const double r = s * 0.42;
  std::vector<Vec> wedge{apex};
  for (int i = 0; i <= 24; ++i) {
    // The angles are centred on kPi / 2, straight down, so i = 12 puts the lowest point of the
    // rind exactly at rest.y.
    const double a = kPi * (0.28 + 0.44 * i / 24);
    wedge.push_back({apex.x + std::cos(a) * r, apex.y + std::sin(a) * r});
  }
  SculptCasting(
      p, art::Polygon(wedge),
      [&](double x, double y) {
        const double d = std::hypot(x - apex.x, y - apex.y) / r;
        // The tests run from the rind inwards, so the second one catches only 0.82 to 0.9 of the
        // radius.
        if (d > 0.9) return Hex(0x2A6A2A);
        if (d > 0.82) return Hex(0xE0F0B0);
        const double a = FastAtan2(y - apex.y, x - apex.x);
        // Seeds sit where rays about 8 degrees apart cross rings at roughly 0.35, 0.52 and 0.70 of
        // the radius; the limits on `d` trim the first and last rings.
        const bool seed = d > 0.35 && d < 0.7 && std::abs(std::sin(a * 22)) < 0.15 && std::abs(std::sin(d * 18)) < 0.3;
        return seed ? Hex(0x1A1010) : Lerp(Hex(0xF04A4A), Hex(0xD82030), d);
      },
      WithRelief(look, s * 0.03, 0.4), s);
}

}  // namespace varendal::disc::pictures::figures
