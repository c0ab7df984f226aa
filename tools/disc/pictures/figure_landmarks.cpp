/*
 * Paints five buildings into a bitmap with the painter's method: parts further back go down first
 * and later calls cover them, so the order of calls is the depth order. Every drawing function
 * sets up a Plan, which turns fractions of the building's size into pixels, builds its shapes
 * through it and hands them on to be sculpted in relief or filled flat. Colour functions work in
 * bitmap coordinates, so patterns tied to the building subtract its foot first, while Stone's
 * courses run from the bitmap's origin.
 */
#include "tools/disc/pictures/figure_landmarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// A box between two corners given as (u, v) in units of the building's size about its foot.
struct Plan {
  Vec foot;
  double size;
  // Bitmap y grows downwards, so v is subtracted and a positive v lies above the foot. With the
  // foot at (100, 200) and size 100, P(0.5, 0.25) is (150, 175).
  Vec P(double u, double v) const { return {foot.x + u * size, foot.y - v * size}; }
  Shape Block(double u0, double v0, double u1, double v1, double round = 0) const {
    // Callers give the lower left and upper right corners, but the rectangle wants left, top,
    // right, bottom, so v1 goes with u0 and v0 with u1.
    const Vec a = P(u0, v1), b = P(u1, v0);
    return art::RoundRect({a.x, a.y, b.x, b.y}, round * size);
  }
};

// An opening with a round or pointed arch, dark inside.
Shape ArchedOpening(const Plan& plan, double u, double v, double w, double h, bool pointed) {
  // The half width also sets where the arch springs, at v + h - r. A round arch therefore tops out
  // exactly at v + h.
  const double r = w / 2;
  const Shape lower = plan.Block(u - r, v, u + r, v + h - r);
  const Vec spring = plan.P(u, v + h - r);
  if (!pointed) return art::Union(lower, art::Circle(spring.x, spring.y, r * plan.size));
  // Each circle is shifted 0.3 r towards the far side with radius 1.3 r, so its outer edge still
  // meets the jamb at r. They cross sqrt(1.69 - 0.09) r, about 1.26 r, above the spring, so a
  // pointed opening rises some 0.26 r higher than h.
  const Shape left = art::Circle(spring.x + r * 0.3 * plan.size, spring.y, r * 1.3 * plan.size);
  const Shape right = art::Circle(spring.x - r * 0.3 * plan.size, spring.y, r * 1.3 * plan.size);
  // The clip keeps the part of the lens above the spring. It starts 0.001 lower so that it
  // overlaps the straight part and leaves no gap between them.
  return art::Union(lower, art::Intersect(art::Intersect(left, right), plan.Block(u - r, v + h - r - 0.001, u + r, v + h + r)));
}

Colouring Stone(Rgb base, double course) {
  return [base, course](double x, double y) {
    const double row = std::floor(y / course);
    // Blocks are 2.2 courses wide and every row slides by 0.9 of a course, which keeps upright
    // joints from lining up. With a course of 20 pixels, blocks are 44 wide, rows shift by 18, and
    // a pixel less than 1 past a joint is darkened.
    const double joint = std::min(std::fmod(y, course), std::fmod(x + row * course * 0.9, course * 2.2));
    return base * (0.9 + 0.1 * Noise(x / 5, y / 5, 9)) * (joint < 1.0 ? 0.8 : 1.0);
  };
}

void Crescent(gfx::Bitmap& p, Vec c, double r, const Look& look) {
  // The disc cut away reaches past the right edge (0.45 + 0.82 = 1.27 r) and sits a little high,
  // so the horns open to the right and slightly upwards.
  Sculpt(p, art::Subtract(art::Circle(c.x, c.y, r), art::Circle(c.x + r * 0.45, c.y - r * 0.15, r * 0.82)), Hex(0xE8C040),
         WithRelief(look, r * 0.2, 0.8));
}

}  // namespace

void DrawMosque(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Plan plan{f, s};
  const Rgb wall = Hex(0xF0E6D2), dome = Hex(0x2F8A86);
  // Shared by the flat masonry. The dome and the crescents take their own, deeper relief from the
  // caller's look instead.
  const Look l = WithRelief(look, s * 0.02, 0.15);
  // The two minarets: a shaft, a balcony, a pointed cap and a crescent on top.
  for (double u : {-0.42, 0.42}) {
    SculptCasting(p, plan.Block(u - 0.045, 0, u + 0.045, 0.78), Stone(wall, s * 0.04), l, s);
    // Painted over the finished shaft and 0.025 wider on either side, so it reads as a ring around
    // it.
    Sculpt(p, plan.Block(u - 0.07, 0.6, u + 0.07, 0.64, 0.01), wall * 0.85, l);
    Sculpt(p, Triangle(plan.P(u - 0.05, 0.78), plan.P(u + 0.05, 0.78), plan.P(u, 0.95), s * 0.004), dome, l);
    const Vec tip = plan.P(u, 0.99);
    Crescent(p, tip, s * 0.025, look);
  }
  // The hall and its dome on a drum.
  SculptCasting(p, plan.Block(-0.33, 0, 0.33, 0.4), Stone(wall, s * 0.05), l, s);
  Sculpt(p, plan.Block(-0.18, 0.4, 0.18, 0.47), wall * 0.95, l);
  const Vec dome_c = plan.P(0, 0.47);
  // The rectangle's bottom edge lies on the drum's top, so the egg's lower part is cut off and the
  // dome sits flat. The cosine makes upright ribs whose brightness swings between 0.84 and 1.
  Sculpt(
      p,
      art::Intersect(Egg(dome_c, s * 0.26, s * 0.2, -kPi / 2, 0.25),
                     art::RoundRect({dome_c.x - s, dome_c.y - s, dome_c.x + s, dome_c.y}, 0)),
      [&](double x, double) { return dome * (0.92 + 0.08 * std::cos((x - dome_c.x) / (s * 0.03))); }, WithRelief(look, s * 0.08, 0.4));
  Sculpt(p, Limb(plan.P(0, 0.72), plan.P(0, 0.77), s * 0.008, s * 0.006), Hex(0xE8C040), l);
  Crescent(p, plan.P(0, 0.8), s * 0.03, look);
  // The door and two windows, arched and pointed.
  FlatFill(p, ArchedOpening(plan, 0, 0, 0.14, 0.26, true), Hex(0x3A2A2A));
  for (double u : {-0.22, 0.22}) FlatFill(p, ArchedOpening(plan, u, 0.14, 0.07, 0.15, true), Hex(0x2A4A6A));
  // The frame follows an opening 0.02 wider and taller than the door, so the stroke runs just
  // outside the dark fill.
  art::Fill(p, art::Outline(ArchedOpening(plan, 0, 0, 0.16, 0.28, true), s * 0.008), ToPixel(Hex(0x2F8A86)));
}

void DrawHouse(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Plan plan{f, s};
  const Look l = WithRelief(look, s * 0.015, 0.1);
  // The roof's slope stands at about 0.71 over the chimney's inner side and 0.62 over its outer
  // side, so only the top of this block, up to 0.78, stays visible.
  SculptCasting(p, plan.Block(0.22, 0.5, 0.32, 0.78), Hex(0xA84A30), l, s);  // the chimney, behind the roof
  // The course is as tall as the wall and its blocks, 1.1 of the size wide, are wider than the
  // wall's 0.8, so hardly any joints show.
  SculptCasting(p, plan.Block(-0.4, 0, 0.4, 0.5), Stone(Hex(0xF2E2C0), s * 0.5), l, s);
  // The roof: red tiles in rows, overhanging the walls.
  const Shape roof = art::Polygon({plan.P(-0.48, 0.48), plan.P(0.48, 0.48), plan.P(0, 0.9)});
  Sculpt(
      p, roof,
      [&](double x, double y) {
        const double row = std::fmod((f.y - y) / (s * 0.05), 1.0);
        // Odd rows slide by half a tile. Adding 100 keeps the argument of fmod positive left of
        // the foot, where the eave gives about -8; a negative remainder would count as a joint.
        const double tile = std::fmod((x - f.x) / (s * 0.06) + std::floor((f.y - y) / (s * 0.05)) * 0.5 + 100, 1.0);
        return Hex(0xC8402A) * (0.85 + 0.15 * row) * (tile < 0.06 ? 0.8 : 1.0);
      },
      WithRelief(look, s * 0.03, 0.15));
  // The door with its knob, two windows with crossed bars and shutters.
  Sculpt(p, plan.Block(-0.08, 0, 0.08, 0.3, 0.01), Hex(0x7A4A2A), l);
  art::Fill(p, art::Circle(plan.P(0.05, 0.15).x, plan.P(0.05, 0.15).y, s * 0.012), ToPixel(Hex(0xE8C040)));
  for (double u : {-0.26, 0.26}) {
    Sculpt(p, plan.Block(u - 0.08, 0.2, u + 0.08, 0.38, 0.005), Hex(0xFFFFFF), l);
    // Inset by 0.015 on all sides, which leaves the white block beneath showing as the frame.
    FlatFill(p, plan.Block(u - 0.065, 0.215, u + 0.065, 0.365), Hex(0x8AC0E0));
    art::Fill(p, art::Segment(plan.P(u, 0.215), plan.P(u, 0.365), s * 0.012), ToPixel(Hex(0xFFFFFF)));
    art::Fill(p, art::Segment(plan.P(u - 0.065, 0.29), plan.P(u + 0.065, 0.29), s * 0.012), ToPixel(Hex(0xFFFFFF)));
  }
}

void DrawTent(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Plan plan{f, s};
  // The ropes and pegs behind, then the side in shade, the lit front, the open door.
  for (double side : {-1.0, 1.0}) {
    art::Fill(p, art::Segment(plan.P(side * 0.05, 0.78), plan.P(side * 0.5, 0.0), std::max(1.0, s * 0.005)), ToPixel(Hex(0x8A7A60)));
    art::Fill(p, art::Segment(plan.P(side * 0.5, 0.0), plan.P(side * 0.5, 0.03), std::max(1.5, s * 0.01)), ToPixel(Hex(0x5A4030)));
  }
  // Only x matters, so the stripes stand upright. At the foot's x the index is 100, even and red;
  // one stripe of 0.06 further right it is 101 and off-white.
  const Colouring stripes = [&](double x, double) {
    return static_cast<int>(std::floor((x - f.x) / (s * 0.06) + 100)) % 2 ? Hex(0xF2EEE2) : Hex(0xD8442A);
  };
  // The side reuses the stripes at 0.72 brightness. Its foot starts at 0.06, well behind the
  // front's right corner at 0.28, so the front has to be painted afterwards to hide the overlap.
  SculptCasting(
      p, art::Polygon({plan.P(-0.05, 0.8), plan.P(0.38, 0.72), plan.P(0.5, 0.0), plan.P(0.06, 0.0)}),
      [&](double x, double y) { return stripes(x, y) * 0.72; }, WithRelief(look, s * 0.01, 0.05), s);
  const Shape front = art::Polygon({plan.P(-0.05, 0.8), plan.P(-0.38, 0.0), plan.P(0.28, 0.0)});
  SculptCasting(p, front, stripes, WithRelief(look, s * 0.015, 0.05), s);
  FlatFill(p, art::Polygon({plan.P(-0.05, 0.62), plan.P(-0.2, 0.0), plan.P(0.1, 0.0)}), Hex(0x2A1A18));
  // The door flap folded back.
  Sculpt(p, art::Polygon({plan.P(-0.05, 0.62), plan.P(0.1, 0.0), plan.P(0.2, 0.06)}), Hex(0xF2EEE2) * 0.9,
         WithRelief(look, s * 0.01, 0.05));
  Sculpt(p, Limb(plan.P(-0.05, 0.78), plan.P(-0.05, 0.9), s * 0.01, s * 0.008), Hex(0x6A4A30), WithRelief(look, s * 0.005));
  art::Fill(p, art::Polygon({plan.P(-0.05, 0.9), plan.P(0.06, 0.87), plan.P(-0.05, 0.84)}), ToPixel(Hex(0x2A70C8)));
}

void DrawPyramid(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Plan plan{f, s};
  // The near corner dips below the foot line and the right one rises above it, which turns the
  // base into two edges seen from a corner.
  const Vec apex = plan.P(-0.06, 0.62), left = plan.P(-0.5, 0.0), near = plan.P(0.14, -0.03), right = plan.P(0.5, 0.04);
  const Rgb sand = Hex(0xE0B878);
  const auto courses = [&](Rgb base) {
    // The base colour is copied because it is a parameter of the outer lambda and is gone once
    // that returns. The foot and size are held by reference, so the colouring must be used before
    // DrawPyramid ends.
    return [&, base](double x, double y) {
      const double row = (f.y - y) / (s * 0.035);
      const double joint = std::fmod(row, 1.0);
      const double block = std::fmod((x - f.x) / (s * 0.07) + std::floor(row) * 0.5 + 100, 1.0);
      return base * (0.92 + 0.08 * Noise(x / 4, y / 4, 2)) * (joint < 0.12 || block < 0.05 ? 0.82 : 1.0);
    };
  };
  SoftPatch(p, art::Polygon({near, right, {right.x + s * 0.2, right.y + s * 0.02}, {near.x + s * 0.1, near.y + s * 0.02}}),
            std::max(2, static_cast<int>(s * 0.03)), Hex(0x1A0F24), 0.3);
  Look l = WithRelief(look, s * 0.01, 0.05);
  Sculpt(p, art::Polygon({apex, left, near}), courses(sand * 1.08), l);
  Sculpt(p, art::Polygon({apex, near, right}), courses(sand * 0.7), l);
}

void DrawCastle(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Plan plan{f, s};
  const Rgb stone = Hex(0xB8B0A4);
  const Look l = WithRelief(look, s * 0.015, 0.1);
  // Battlements: the teeth along a top edge.
  const auto merlons = [&](double u0, double u1, double v, int count) {
    std::vector<Shape> teeth;
    // Teeth and gaps are equally wide, with a tooth at both ends: count teeth and count - 1 gaps.
    // Six teeth over 0.6 make 11 parts of about 0.055.
    const double w = (u1 - u0) / (2 * count - 1);
    for (int k = 0; k < count; ++k) teeth.push_back(plan.Block(u0 + 2 * k * w, v, u0 + (2 * k + 1) * w, v + 0.06));
    return UnionAll(teeth);
  };
  // The wall and its gate.
  SculptCasting(p, art::Union(plan.Block(-0.3, 0, 0.3, 0.42), merlons(-0.3, 0.3, 0.42, 6)), Stone(stone, s * 0.04), l, s);
  FlatFill(p, ArchedOpening(plan, 0, 0, 0.16, 0.26, false), Hex(0x2A2220));
  for (int k = -3; k <= 3; ++k) {
    art::Fill(p, art::Segment(plan.P(k * 0.02, 0.0), plan.P(k * 0.02, 0.24), std::max(1.0, s * 0.006)), ToPixel(Hex(0x5A5048)));
  }
  // The two towers, taller, with their windows and flags.
  for (double u : {-0.36, 0.36}) {
    // The teeth start 0.02 outside the shaft on both sides. The towers also overlap the wall's
    // ends by 0.06, which is why they come after it.
    SculptCasting(p, art::Union(plan.Block(u - 0.12, 0, u + 0.12, 0.66), merlons(u - 0.14, u + 0.14, 0.66, 4)),
                  Stone(stone * 1.05, s * 0.04), l, s);
    FlatFill(p, ArchedOpening(plan, u, 0.38, 0.06, 0.12, false), Hex(0x2A2220));
    Sculpt(p, Limb(plan.P(u, 0.72), plan.P(u, 0.9), s * 0.006, s * 0.006), Hex(0x5A4030), l);
    art::Fill(p, art::Polygon({plan.P(u, 0.9), plan.P(u + 0.12, 0.86), plan.P(u, 0.82)}), ToPixel(Hex(0xD8302A)));
  }
}

}  // namespace varendal::disc::pictures::figures
