/*
 * Draws five hand tools as shaded shapes onto a bitmap. Sizes are fractions of s, so a tool scales
 * as a whole. All but the ladder are laid out along an Axis, which turns positions along and
 * across the tool into picture points, so one angle tilts everything. Parts are joined into
 * shapes, given a colour or a colouring function, and sculpted with a relief taken from the look.
 * Later parts cover earlier ones, so the order of the calls decides what lies in front.
 */
#include "tools/disc/pictures/figure_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

constexpr Rgb kSteel = Hex(0xA8B0B8);
constexpr Rgb kHandleWood = Hex(0xB87A42);

// Coordinates along a tool: u from its grip's end towards its head, v across it (to the
// left when the tool points right), both in pixels, about `origin` and turned by `angle`.
struct Axis {
  Vec origin;
  double angle;
  // The signs allow for y growing downwards. With the origin at zero and angle 0, (10, 5) lands at
  // (10, -5), above the axis; with the tool pointing straight up it lands at (-5, -10), to its
  // left.
  Vec operator()(double u, double v) const {
    const double c = std::cos(angle), s = std::sin(angle);
    return {origin.x + u * c + v * s, origin.y + u * s - v * c};
  }
};

// Undoes the Axis mapping to find u and v of a picture point, so the grain follows the handle when
// the tool is tilted. The two must stay inverses. The axis is captured by value, so the colouring
// does not depend on the caller's local.
Colouring Grain(const Axis& axis) {
  return [axis](double x, double y) {
    const double dx = x - axis.origin.x, dy = y - axis.origin.y;
    const double u = dx * std::cos(axis.angle) + dy * std::sin(axis.angle);
    const double v = dx * std::sin(axis.angle) - dy * std::cos(axis.angle);
    // The noise changes slowly along the handle and quickly across it, which bends the stripes
    // gently without breaking them up.
    return kHandleWood * (0.85 + 0.12 * std::sin(v * 1.3 + Noise(u / 25, v / 3, 12) * 5));
  };
}

// The corners go round the outline in turn; swapping two neighbours would make the sides cross.
Shape Quad(const Axis& t, double u0, double v0, double u1, double v1) { return art::Polygon({t(u0, v0), t(u1, v0), t(u1, v1), t(u0, v1)}); }

}  // namespace

void DrawHammer(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  // Straight up is -kPi / 2, and the added 0.45 radians lean the hammer about 26 degrees to the
  // right.
  const Axis t{c, -kPi / 2 + 0.45};
  const Look metal = WithRelief(look, s * 0.03, 0.8);
  SculptCasting(p, Limb(t(-s * 0.45, 0), t(s * 0.3, 0), s * 0.05, s * 0.04), Grain(t), WithRelief(look, s * 0.03, 0.25), s);
  // The steel head across the top of the handle: the round striking face on one side, the
  // split claw curving back towards the grip on the other.
  const Shape block = Quad(t, s * 0.26, -s * 0.17, s * 0.4, s * 0.12);
  const Shape face = Limb(t(s * 0.33, -s * 0.15), t(s * 0.33, -s * 0.27), s * 0.065, s * 0.075);
  const Shape claw = Blade(t(s * 0.37, s * 0.08), t(s * 0.38, s * 0.3), t(s * 0.2, s * 0.36), s * 0.1);
  SculptCasting(p, UnionAll({block, face, claw}), kSteel, metal, s);
  // The slit that splits the claw. The minimum keeps it visible on small pictures: at s = 50 the
  // scaled value would be 0.6, so 1 is used.
  art::Fill(p, art::Segment(t(s * 0.36, s * 0.2), t(s * 0.26, s * 0.34), std::max(1.0, s * 0.012)), ToPixel(kSteel * 0.4));
}

void DrawSaw(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Axis t{c, -0.45};
  // The blade: wide at the grip, narrow at its end, teeth along its lower edge.
  std::vector<Vec> blade{t(-s * 0.2, s * 0.14), t(s * 0.5, s * 0.05)};
  constexpr int kTeeth = 26;
  // Runs from the tip back to the grip, because the outline has already gone from grip to tip
  // along the back; counting upwards would make it cross itself.
  for (int k = kTeeth; k >= 0; --k) {
    const double u = -s * 0.2 + s * 0.7 * k / kTeeth;
    // Odd steps reach further out, so 26 steps give 13 points, and both ends rest on the base
    // line.
    blade.push_back(t(u, -s * 0.09 + (k % 2 ? -s * 0.025 : 0)));
  }
  SculptCasting(
      p, art::Polygon(blade), [&](double x, double y) { return kSteel * (0.85 + 0.2 * std::sin((x + y) / (s * 0.04))); },
      WithRelief(look, s * 0.02, 0.9), s);
  // The grip: a wooden loop with a hole for the hand.
  const Shape grip = art::Subtract(Blend(Quad(t, -s * 0.48, -s * 0.12, -s * 0.18, s * 0.2),
                                         art::Circle(t(-s * 0.42, s * 0.05).x, t(-s * 0.42, s * 0.05).y, s * 0.14), s * 0.05),
                                   art::Grow(Quad(t, -s * 0.4, -s * 0.02, -s * 0.26, s * 0.1), s * 0.025));
  // Drawn after the blade, whose end reaches slightly under the grip, so no gap shows between
  // them.
  SculptCasting(p, grip, Grain(t), WithRelief(look, s * 0.04, 0.3), s);
  for (double v : {-0.06, 0.14}) {
    Sculpt(p, art::Circle(t(-s * 0.21, s * v).x, t(-s * 0.21, s * v).y, s * 0.018), Hex(0xE8D890), WithRelief(look, s * 0.01, 0.8));
  }
}

void DrawScissors(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Look metal = WithRelief(look, s * 0.02, 0.9), plastic = WithRelief(look, s * 0.03, 0.5);
  for (double side : {-1.0, 1.0}) {
    // Both axes start at the pivot and lean about 13 degrees to either side, so the halves cross
    // there. Offsets across the axis carry the factor side to mirror the shapes.
    const Axis t{c, -kPi / 2 + side * 0.22};
    // One blade up from the pivot, its ring handle below.
    const Shape blade = Blade(t(0, 0), t(s * 0.25, -side * s * 0.05), t(s * 0.52, side * s * 0.005), s * 0.09);
    SculptCasting(p, art::Union(blade, Limb(t(0, 0), t(-s * 0.12, 0), s * 0.035, s * 0.035)), kSteel, metal, s);
    const Vec ring = t(-s * 0.27, -side * s * 0.04);
    // Cutting a smaller ellipse from a larger one with the same centre and angle leaves a ring
    // about 0.05 s thick.
    const Shape handle = art::Subtract(TurnedEllipse(ring, s * 0.15, s * 0.11, t.angle), TurnedEllipse(ring, s * 0.1, s * 0.065, t.angle));
    SculptCasting(p, art::Union(handle, Limb(t(-s * 0.1, 0), t(-s * 0.16, -side * s * 0.02), s * 0.04, s * 0.04)), Hex(0xD02A2A), plastic,
                  s);
  }
  // Comes after the loop so that it lies over both halves.
  Sculpt(p, art::Circle(c.x, c.y, s * 0.028), Hex(0x6A7078), metal);
}

void DrawAxe(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Axis t{c, -1.05};
  // Three points with a radius for each; the two lists must stay the same length. The middle point
  // sits slightly off the axis and gives the handle its bow.
  SculptCasting(p, Limbs({t(-s * 0.5, 0), t(0, s * 0.02), t(s * 0.38, 0)}, {s * 0.04, s * 0.035, s * 0.04}), Grain(t),
                WithRelief(look, s * 0.03, 0.25), s);
  // The head: a wedge whose curved edge is ground bright.
  const Shape head = art::Polygon({t(s * 0.24, s * 0.07), t(s * 0.24, -s * 0.07), t(s * 0.14, -s * 0.3), t(s * 0.26, -s * 0.36),
                                   t(s * 0.46, -s * 0.34), t(s * 0.5, -s * 0.2), t(s * 0.4, -s * 0.07), t(s * 0.4, s * 0.07)});
  SculptCasting(
      p, head,
      [&](double x, double y) {
        const Vec edge = t(s * 0.17, -s * 0.33);
        // Divided by s so the shine scales with the axe: at s = 200 it is full within 10 pixels of
        // the point and gone beyond 40.
        const double from_edge = std::hypot(x - edge.x, y - edge.y) / s;
        return Lerp(Hex(0x5A6068), Hex(0xD8DEE4), SmoothStep(0.2, 0.05, from_edge));
      },
      WithRelief(look, s * 0.03, 0.7), s);
}

void DrawLadder(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double bottom_half = s * 0.17, top_half = s * 0.13, w = s * 0.025;
  // f is the middle of the ladder's foot, and the top lies s above it, at a smaller y.
  const Vec top{f.x, f.y - s};
  std::vector<Shape> wood;
  for (double side : {-1.0, 1.0}) wood.push_back(Limb({f.x + side * bottom_half, f.y}, {top.x + side * top_half, top.y}, w, w * 0.9));
  for (int k = 1; k <= 7; ++k) {
    const double t = k / 8.0;
    // The half width narrows just as the rails do, so a rung ends on their centre lines: halfway
    // up it is 0.15 s, between 0.17 s and 0.13 s.
    const double y = f.y - s * t, half = bottom_half + (top_half - bottom_half) * t;
    wood.push_back(Limb({f.x - half, y}, {f.x + half, y}, w * 0.7, w * 0.7));
  }
  SculptCasting(
      p, UnionAll(wood), [&](double x, double y) { return kHandleWood * (0.88 + 0.1 * std::sin(x * 1.7 + Noise(y / 30, x / 3, 4) * 4)); },
      WithRelief(look, w * 0.9, 0.2), s);
}

}  // namespace varendal::disc::pictures::figures
