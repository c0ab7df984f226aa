/*
 * Paints five household objects into a bitmap, each standing at the point f with its measures
 * given as fractions of the size s, so one number scales the whole drawing. Each function works
 * from back to front: later fills cover earlier ones, and the order of the calls decides what
 * hides what. Parts are built as shapes, joined where they should read as one piece, then modelled
 * with the caller's look or filled flat. Screen y grows downwards, so heights are subtracted from
 * f.y. No state passes from one object to another; the carpet alone uses a bitmap of its own on
 * the way.
 */
#include "tools/disc/pictures/figure_furniture.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_kilim.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// Grain running along a board: dark bands that waver.
Rgb Wood(double along, double across, Rgb base) {
  // The noise changes slowly along the board and faster across it, so the bands bend without
  // breaking up. The sine swings the brightness between 0.73 and 0.97 of `base`. The scale is in
  // pixels, so the grain does not grow with the object.
  const double grain = std::sin(across * 0.9 + Noise(along / 20, across / 3, 11) * 5);
  return base * (0.85 + 0.12 * grain);
}

}  // namespace

void DrawClock(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double r = s * 0.36;
  // For s = 100 the centre is 48 above the ground and the radius 36, which leaves 12 pixels under
  // the case for the legs.
  const Vec c{f.x, f.y - s * 0.48};
  const Rgb red = Hex(0xD0302A), brass = Hex(0xD8B04A);
  // Legs, the two bells and their hammer behind the body.
  std::vector<Shape> metal;
  for (double side : {-1.0, 1.0}) {
    metal.push_back(Limb({c.x + side * r * 0.55, c.y + r * 0.75}, {c.x + side * r * 0.85, f.y}, s * 0.035, s * 0.03));
    // The box ends at 0.92 r above the centre, just below the bell's own middle, so it cuts the
    // circle to a dome with a flat base.
    metal.push_back(art::Intersect(art::Circle(c.x + side * r * 0.72, c.y - r * 0.95, r * 0.38),
                                   art::RoundRect({c.x - s, c.y - s, c.x + s, c.y - r * 0.92}, 0)));
  }
  metal.push_back(Limb({c.x, c.y - r * 0.9}, {c.x, c.y - r * 1.25}, s * 0.025, s * 0.02));
  // The metal goes on as one casting before the case, which then hides the upper ends of the legs.
  SculptCasting(p, UnionAll(metal), brass, WithRelief(look, s * 0.03, 0.6), s);
  // The red case, its white face with twelve marks and the hands.
  SculptCasting(p, art::Circle(c.x, c.y, r), red, WithRelief(look, r * 0.25, 0.5), s);
  const double face = r * 0.8;
  FlatFill(p, art::Circle(c.x, c.y, face), [&](double x, double y) {
    // The gradient starts up and to the left of the dial's centre, so the lower right looks
    // shaded.
    return Lerp(Hex(0xFFFDF6), Hex(0xE8E0D0), SmoothStep(0.0, face, std::hypot(x - c.x + face * 0.3, y - c.y + face * 0.3)));
  });
  for (int k = 0; k < 12; ++k) {
    const double a = kTau * k / 12;
    // Every third mark starts further in and is twice as thick, giving the quarters. k = 0 points
    // straight up and k = 3 to the right, since sine drives x and cosine is taken off y.
    const double inner = face * (k % 3 ? 0.82 : 0.72);
    art::Fill(p,
              art::Segment({c.x + std::sin(a) * inner, c.y - std::cos(a) * inner},
                           {c.x + std::sin(a) * face * 0.9, c.y - std::cos(a) * face * 0.9}, std::max(1.0, face * (k % 3 ? 0.03 : 0.06))),
              ToPixel(Hex(0x2A2220)));
  }
  const auto hand = [&](double turns, double length, double width) {
    const double a = kTau * turns;
    art::Fill(p, Limb(c, {c.x + std::sin(a) * length, c.y - std::cos(a) * length}, width, width * 0.4), ToPixel(Hex(0x1A1410)));
  };
  hand(10.17 / 12, face * 0.5, face * 0.06);  // the hour hand a little past ten
  // Two twelfths of a turn is ten minutes, and ten minutes is the 0.17 of an hour in the hour
  // hand's 10.17; change both together to keep the time consistent.
  hand(2.0 / 12, face * 0.75, face * 0.045);
  art::Fill(p, art::Circle(c.x, c.y, face * 0.07), ToPixel(red));
  // The pale reflection comes last so that it lies over the hands and marks as well, like glass.
  art::Fill(p, art::Ellipse(c.x - face * 0.35, c.y - face * 0.45, face * 0.3, face * 0.14), ToPixel(Rgb{1, 1, 1}), 0.35);
}

void DrawChair(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Rgb wood = Hex(0xB0703A);
  const Look l = WithRelief(look, s * 0.02, 0.25);
  // u goes right and v up, in units of s from f. Feet further away stand higher on the screen: the
  // far legs end at v = 0.1 and 0.05, the near ones at 0 and -0.06, so one foot falls below f.
  const auto at = [&](double u, double v) { return Vec{f.x + u * s, f.y - v * s}; };
  // Swapping x and y turns the grain upright for the posts and legs; the seat uses it level and
  // slightly lighter.
  const Colouring grain = [&](double x, double y) { return Wood(y, x, wood); };
  const Colouring grain_across = [&](double x, double y) { return Wood(x, y, wood * 1.05); };
  // The far legs, then the seat, then the back and the near legs: the chair turned so that
  // its left side shows.
  const double leg = s * 0.028;
  Sculpt(p, UnionAll({Limb(at(0.2, 0.5), at(0.2, 0.05), leg, leg * 0.85), Limb(at(-0.08, 0.55), at(-0.08, 0.1), leg, leg * 0.85)}),
         wood * 0.75, l);
  const Shape seat = art::Polygon({at(-0.3, 0.5), at(0.05, 0.44), at(0.28, 0.52), at(-0.06, 0.58)});
  SculptCasting(p, art::Grow(seat, s * 0.01), grain_across, l, s);
  // A darker strip 0.03 s deep under the seat's near edge gives the board its thickness.
  Sculpt(p, art::Polygon({at(-0.3, 0.5), at(0.05, 0.44), at(0.05, 0.41), at(-0.3, 0.47)}), wood * 0.7, l);
  // The back: two posts and three rails.
  std::vector<Shape> back{Limb(at(-0.29, 0.5), at(-0.27, 1.15), leg, leg * 0.9), Limb(at(0.04, 0.45), at(0.06, 1.08), leg, leg * 0.9)};
  // Each rail drops by 0.06 from left to right, as the seat's near edge does from 0.5 to 0.44, so
  // the lines stay parallel.
  for (double v : {0.72, 0.86, 1.0}) back.push_back(Limb(at(-0.28, v + 0.05), at(0.05, v - 0.01), leg * 0.7, leg * 0.7));
  back.push_back(
      Blend(Limb(at(-0.3, 1.14), at(0.07, 1.07), leg * 1.3, leg * 1.3), art::Circle(at(-0.12, 1.12).x, at(-0.12, 1.12).y, leg), leg));
  Sculpt(p, UnionAll(back), grain, l);
  // These legs start just below the feet of the back's posts at nearly the same u, so post and leg
  // read as one upright.
  SculptCasting(p,
                UnionAll({Limb(at(-0.29, 0.48), at(-0.29, 0.0), leg, leg * 0.85), Limb(at(0.04, 0.42), at(0.04, -0.06), leg, leg * 0.85),
                          Limb(at(-0.29, 0.16), at(0.04, 0.1), leg * 0.6, leg * 0.6)}),
                grain, l, s);
}

void DrawCandle(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Rgb brass = Hex(0xD8A848), wax = Hex(0xF4ECD8);
  const double w = s * 0.1;
  const Vec top{f.x, f.y - s * 0.7};
  // The flame's glow over everything, then the holder: a dish with a ring handle.
  RoundGlow(p, {top.x, top.y - s * 0.1}, s * 0.45, Hex(0xFFC860), 0.5);
  const Shape dish = Blend(art::Ellipse(f.x, f.y - s * 0.04, s * 0.3, s * 0.06),
                           Limb({f.x, f.y - s * 0.06}, {f.x, f.y - s * 0.16}, w * 1.5, w * 1.3), s * 0.03);
  // The dish reaches 0.3 s to the right and the ring begins at about 0.27 s, so they overlap and
  // the union is one piece of brass.
  const Shape ring = art::Outline(art::Circle(f.x + s * 0.34, f.y - s * 0.08, s * 0.07), s * 0.025);
  SculptCasting(p, art::Union(dish, ring), brass, WithRelief(look, s * 0.03, 0.7), s);
  // The candle, a drip running down its side.
  const Shape candle = UnionAll({art::RoundRect({f.x - w, top.y, f.x + w, f.y - s * 0.14}, w * 0.3),
                                 Limb({f.x + w * 0.7, top.y + s * 0.02}, {f.x + w * 0.75, top.y + s * 0.18}, w * 0.25, w * 0.3)});
  Look lit = WithRelief(look, w * 0.8, 0.15);
  // The candle is lit from straight above, where its flame is, whatever light the caller's look
  // has; the holder keeps the caller's.
  lit.light = {0, -1};
  Sculpt(
      p, candle, [&](double, double y) { return Lerp(Hex(0xFFF8E0), wax * 0.92, SmoothStep(top.y, f.y, y)); }, lit);
  // The wick starts a pixel inside the wax so no gap shows, and is at least one pixel thick in
  // small pictures. The flame is painted over it.
  art::Fill(p, art::Segment({top.x, top.y + 1}, {top.x, top.y - s * 0.04}, std::max(1.0, s * 0.012)), ToPixel(Hex(0x2A1A10)));
  // The flame: a bright core in a yellow and orange tongue.
  const Vec flame{top.x, top.y - s * 0.1};
  // The three tongues shrink while their centres sink towards the wick, so the bright core sits
  // low in the flame. The angle -kPi / 2 points up the screen.
  FlatFill(p, Egg(flame, s * 0.09, s * 0.045, -kPi / 2, 0.7), Hex(0xFF9A30), 0.9);
  FlatFill(p, Egg({flame.x, flame.y + s * 0.01}, s * 0.065, s * 0.03, -kPi / 2, 0.6), Hex(0xFFE070));
  FlatFill(p, Egg({flame.x, flame.y + s * 0.03}, s * 0.03, s * 0.015, -kPi / 2, 0.5), Hex(0xFFFFF0));
}

void DrawCarpet(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  // The woven design, flat, then laid on the floor in perspective: narrower at its far end.
  Kilim design;
  design.layout = Kilim::kMedallions;
  design.cell = 4;
  design.wool = {Hex(0xA8282A), Hex(0x1E3A7A), Hex(0xE8C060), Hex(0x2A1A18), Hex(0xF2E8D0)};
  design.border = 7;
  design.motif = 14;
  design.seed = 5;
  // The weave has a fixed size whatever s is, so the pattern keeps its layout and is only sampled
  // coarser or finer.
  gfx::Bitmap weave(200, 300);
  PaintKilim(weave, design);
  const double near_half = s * 0.5, far_half = s * 0.36, depth = s * 0.5;
  // The near edge is raised by 0.06 s, exactly the length of the near fringe, whose threads
  // therefore end at f.y.
  const double near_y = f.y - s * 0.06, far_y = near_y - depth;
  const auto edge = [&](double t) { return far_half + (near_half - far_half) * t; };
  SoftPatch(p,
            art::Polygon({{f.x - far_half + s * 0.03, far_y + s * 0.03},
                          {f.x + far_half + s * 0.03, far_y + s * 0.03},
                          {f.x + near_half + s * 0.03, near_y + s * 0.03},
                          {f.x - near_half + s * 0.03, near_y + s * 0.03}}),
            std::max(2, static_cast<int>(s * 0.02)), Hex(0x1A0F24), 0.35);
  const double light = 0.85 + 0.15 * std::clamp(-look.light.y, 0.0, 1.0);
  for (int y = std::max(0, static_cast<int>(far_y)); y < std::min(p.height(), static_cast<int>(near_y) + 1); ++y) {
    // t is 0 at the far edge and 1 at the near one, taken at the pixel's middle. It sets the row's
    // half width: for s = 200 that goes from 72 to 100.
    const double t = Clamp01((y + 0.5 - far_y) / depth);
    const double half = edge(t);
    Pixel* row = p.row(y);
    for (int x = std::max(0, static_cast<int>(f.x - half)); x < std::min(p.width(), static_cast<int>(f.x + half) + 1); ++x) {
      const double u = (x + 0.5 - (f.x - half)) / (2 * half);
      // Each factor fades one pixel at an edge: the sides, the far end and the near end. With
      // near_y at 100.3, row 100 is covered by 0.3.
      const double cover = Clamp01(half - std::abs(x + 0.5 - f.x) + 0.5) * Clamp01(y + 1 - far_y) * Clamp01(near_y - y);
      if (cover <= 0 || u < 0 || u >= 1) continue;
      // Perspective: rows crowd together towards the far end.
      const double v = t * t * 0.35 + t * 0.65;
      // In the last row t can reach 1, which would give index 300, so the limits keep the sample
      // inside the weave. The last factor darkens the far end by 15 percent.
      const Rgb c =
          ToRgb(weave.at(std::min(199, static_cast<int>(u * 200)), std::min(299, static_cast<int>(v * 300)))) * light * (0.85 + 0.15 * t);
      row[x] = ToPixel(Over(ToRgb(row[x]), c, cover));
    }
  }
  // Fringes at both ends.
  for (const auto& [y, half, length] : {std::tuple{far_y, far_half, s * 0.04}, std::tuple{near_y, near_half, s * 0.06}}) {
    const int threads = 24;
    for (int k = 0; k <= threads; ++k) {
      const double x = f.x - half + 2 * half * k / threads;
      // The comparison is exact because y is a plain copy of far_y; it sends the far threads up
      // and the near ones down.
      const double dir = y == far_y ? -1 : 1;
      art::Fill(p, art::Segment({x, y}, {x + (k % 3 - 1) * s * 0.004, y + dir * length}, std::max(0.8, s * 0.006)), ToPixel(Hex(0xF0E4C8)));
    }
  }
}

void DrawGlassOfTea(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  // The saucer, white with a gold line.
  SculptCasting(p, art::Ellipse(f.x, f.y - s * 0.05, s * 0.42, s * 0.09), Hex(0xF4F0EA), WithRelief(look, s * 0.03, 0.5), s);
  art::Stroke(p, art::Ellipse(f.x, f.y - s * 0.05, s * 0.34, s * 0.068), std::max(1.0, s * 0.01), ToPixel(Hex(0xD9A441)), 0.9);
  // The glass: narrow at its waist, the tea showing through it up to below the rim.
  const double bottom = f.y - s * 0.07, height = s * 0.78, w = s * 0.2;
  // t is 0 at the foot and 1 at the rim. For s = 100, w is 20: the dip centred at 0.42 narrows the
  // waist to about 15.3, and the last term widens the rim to about 21.2.
  const auto radius = [&](double t) { return w * (1 - 0.26 * std::exp(-std::pow((t - 0.42) / 0.22, 2)) + 0.06 * t); };
  std::vector<Vec> outline;
  // Up the left side and then down the right, so the points go round the glass without the outline
  // crossing itself.
  for (int i = 0; i <= 30; ++i) outline.push_back({f.x - radius(i / 30.0), bottom - height * i / 30.0});
  for (int i = 30; i >= 0; --i) outline.push_back({f.x + radius(i / 30.0), bottom - height * i / 30.0});
  const Shape glass = art::Polygon(outline);
  const double tea_top = bottom - height * 0.8;
  FlatFill(
      p, glass,
      [&](double x, double y) {
        const double t = (bottom - y) / height;
        // u is -1 and 1 at the glass's sides at this height, so the shading follows the waist.
        // Clamping t keeps the radius sensible for points just past either end.
        const double u = (x - f.x) / radius(Clamp01(t));
        if (y < tea_top) return Lerp(Hex(0xF4F8FA), Hex(0xC8D4DC), std::abs(u));
        const Rgb tea = Lerp(Hex(0x7A2A0A), Hex(0xD8702A), Clamp01(0.9 - std::abs(u)) * (0.6 + 0.4 * t));
        // The fourth power keeps the darkening near the sides: about 2 percent at u = 0.5, but 35
        // at the edge.
        return tea * (1 - 0.35 * std::pow(std::abs(u), 4));
      },
      0.92);
  // The tea's surface, the bright edges of the glass and its gold rim.
  FlatFill(p, art::Ellipse(f.x, tea_top, radius(0.8), s * 0.03), Hex(0xB8501A));
  art::Stroke(p, glass, std::max(1.0, s * 0.008), ToPixel(Hex(0x8A9AA4)), 0.8);
  art::Fill(p,
            Stem({f.x - w * 0.6, bottom - height * 0.12}, {f.x - w * 0.45, bottom - height * 0.42}, {f.x - w * 0.62, bottom - height * 0.9},
                 std::max(1.0, s * 0.025)),
            ToPixel(Rgb{1, 1, 1}), 0.6);
  art::Stroke(p, art::Ellipse(f.x, bottom - height, radius(1.0), s * 0.035), std::max(1.0, s * 0.016), ToPixel(Hex(0xE8C050)));
}

}  // namespace varendal::disc::pictures::figures
