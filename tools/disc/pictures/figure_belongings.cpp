/*
 * Draws single everyday objects straight into a bitmap, each from an anchor point and a size s,
 * with nearly all measures given as fractions of s. Outlines are built as shapes from polygons,
 * limbs, circles and eggs, then shaded or filled flat, often with a colour worked out per pixel.
 * Within a function the statements run from back to front, so moving one changes what hides what.
 * Parts that should look like one solid piece are joined into one shape before they are shaded.
 * The functions share no state beyond constants and two small geometry helpers.
 */
#include "tools/disc/pictures/figure_belongings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// Shared by the key and the bell so that both show the same metal.
constexpr Rgb kBrass = Hex(0xD8A848);

// The point `length` along the direction `angle` from `from`.
Vec Towards(Vec from, double angle, double length) { return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length}; }

// The position along a rod from a to b at t, and across it at w (pixels, to the left).
Vec OnRod(Vec a, Vec b, double t, double w) {
  // The floor on the length keeps the division finite when both ends coincide; the result is then
  // the point a itself.
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6, std::hypot(dx, dy));
  // With y growing downwards, a rod from (0,0) to (10,0) at t 0.5 and w 2 gives (5,-2), above the
  // rod. A t outside 0 to 1 runs on past the ends, which DrawPencil uses for its metal band.
  return {a.x + dx * t + dy / l * w, a.y + dy * t - dx / l * w};
}

}  // namespace

void DrawUmbrella(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Vec top{f.x, f.y - s * 0.95};
  // The rim lies 0.42 of s below the top and the radius is 0.5, so the canopy is a little flatter
  // than a half circle.
  const double r = s * 0.5, rim = top.y + s * 0.42;
  // The shaft and the hook of the handle.
  const Shape shaft = Limb({top.x, top.y - s * 0.06}, {top.x, f.y - s * 0.12}, s * 0.014, s * 0.014);
  // The centre is one radius left of the shaft, so the arc begins exactly at the shaft's lower
  // end.
  const Shape hook = art::Arc(top.x - s * 0.06, f.y - s * 0.12, s * 0.06, 0, kPi, s * 0.035);
  SculptCasting(p, art::Union(shaft, hook), Hex(0x6A3A20), WithRelief(look, s * 0.012, 0.4), s);
  // The canopy: a dome whose rim sags in a scallop between the ribs; panels in two colours.
  constexpr int kPanels = 8;
  std::vector<Vec> outline;
  // The upper edge runs from the left end of the rim over the top to the right end; the sine is
  // negative here, which lifts the points above the rim.
  for (int i = 0; i <= 48; ++i) {
    const double a = kPi + kPi * i / 48;
    outline.push_back({top.x + std::cos(a) * r, rim + std::sin(a) * (rim - top.y)});
  }
  // The lower edge goes back from right to left, so the outline closes without crossing itself.
  // Eight samples per panel put a point on each rib: i = 8 gives t * 8 = 7 and no sag, i = 4 gives
  // 7.5 and the full 0.05 of s.
  for (int i = 0; i <= kPanels * 8; ++i) {
    const double t = 1 - static_cast<double>(i) / (kPanels * 8);
    const double sag = std::sin(kPi * std::fmod(t * kPanels, 1.0)) * s * 0.05;
    outline.push_back({top.x - r + 2 * r * t, rim + sag});
  }
  const Shape canopy = art::Polygon(outline);
  SculptCasting(
      p, canopy,
      [&](double x, double y) {
        // Across position as a fraction of the radius; it is clamped below because asin is
        // undefined outside -1 to 1.
        const double u = (x - top.x) / r;
        const double panel = std::floor((std::asin(std::clamp(u, -1.0, 1.0)) / kPi + 0.5) * kPanels);
        // The arcsine treats the canopy as round, so panels narrow towards the sides: the one
        // right of the middle spans 0 to 0.38 of the radius, the outermost just 0.92 to 1. A point
        // at u = 0.5 gives 5.33, panel 5, which is odd and so pale.
        const Rgb c = static_cast<int>(panel) % 2 ? Hex(0xF4F0E8) : Hex(0xD8302A);
        return c * (0.9 + 0.1 * SmoothStep(rim, top.y, y));
      },
      WithRelief(look, s * 0.06, 0.3), s);
  // The spike is painted after the canopy and starts one pixel inside it, so no gap shows between
  // them.
  Sculpt(p, Limb({top.x, top.y + 1}, {top.x, top.y - s * 0.07}, s * 0.016, s * 0.01), Hex(0x3A2A20), WithRelief(look, s * 0.01));
}

void DrawBook(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double half = s * 0.5, depth = s * 0.3;
  const Vec spine_near{f.x, f.y - s * 0.06}, spine_far{f.x, f.y - s * 0.06 - depth};
  // The cover under the pages, a little larger.
  const Shape cover = art::Polygon({{f.x - half * 1.04, f.y - s * 0.02},
                                    {f.x, f.y + s * 0.0},
                                    {f.x + half * 1.04, f.y - s * 0.02},
                                    {f.x + half * 0.92, spine_far.y - s * 0.02},
                                    {f.x, spine_far.y + s * 0.02},
                                    {f.x - half * 0.92, spine_far.y - s * 0.02}});
  SculptCasting(p, cover, Hex(0x2F559C), WithRelief(look, s * 0.015, 0.2), s);
  for (double side : {-1.0, 1.0}) {
    // Each page curves up from the spine and falls to its outer edge.
    std::vector<Vec> page{spine_near};
    // The near edge runs out from the spine and the next loop brings the far edge back, which
    // closes the sheet. The page stands about 0.089 of s above the spine at t = 0.5 and 0.045 at
    // its outer edge, since the sine has only reached 162 degrees there.
    for (int i = 1; i <= 16; ++i) {
      const double t = i / 16.0;
      page.push_back({f.x + side * half * t, spine_near.y - s * 0.08 * std::sin(kPi * std::min(1.0, t * 0.9)) - s * 0.02 * t});
    }
    for (int i = 16; i >= 0; --i) {
      const double t = i / 16.0;
      // The far edge is 0.9 as wide as the near one, which gives the page its perspective.
      page.push_back({f.x + side * half * 0.9 * t, spine_far.y - s * 0.08 * std::sin(kPi * std::min(1.0, t * 0.9)) - s * 0.02 * t});
    }
    const Shape sheet = art::Polygon(page);
    Look paper = WithRelief(look, s * 0.03, 0.05);
    // Set on a local copy, so the cover and the caller's look keep their own outline.
    paper.outline_opacity = 0.45;
    Sculpt(
        p, sheet,
        [&](double x, double y) {
          const double t = std::abs(x - f.x) / half;
          // Lines of writing across the page, kept off its margins.
          const double top_y = spine_far.y - s * 0.08 * std::sin(kPi * std::min(1.0, t * 0.9)) - s * 0.02 * t;
          // Both edges repeat the curve used for the sheet's outline, so the writing bends with
          // the paper. Change the formula in one place and it must change in all of them.
          const double bottom_y = spine_near.y - s * 0.08 * std::sin(kPi * std::min(1.0, t * 0.9)) - s * 0.02 * t;
          // Runs from 0 at the far edge to 1 at the near edge; the floor of 1 avoids a tiny
          // divisor when the book is drawn very small.
          const double v = (y - top_y) / std::max(1.0, bottom_y - top_y);
          const double line = std::fmod(v * 9, 1.0);
          const bool written = t > 0.12 && t < 0.85 && v > 0.1 && v < 0.9 && line > 0.45 && line < 0.62 &&
                               Noise(x / (s * 0.03), std::floor(v * 9), 3) > 0.25;
          // The paper darkens to 0.88 at the spine, as a fold would, and is at full brightness
          // from a quarter of the way out.
          const Rgb paper_colour = Hex(0xFBF6E8) * (0.88 + 0.12 * SmoothStep(0.0, 0.25, t));
          return written ? Hex(0x6A6058) : paper_colour;
        },
        paper);
  }
  // Painted after both pages so that it covers the seam where they meet.
  art::Fill(p, art::Segment(spine_near, spine_far, std::max(1.0, s * 0.006)), ToPixel(Hex(0xB8AE98)));
}

void DrawPencil(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double a = -0.55;  // rising to the right
  // All points lie on one axis through c: the tail at -0.5 of s, the shoulder at 0.32 and the tip
  // at 0.5.
  const Vec tail = Towards(c, a + kPi, s * 0.5), shoulder = Towards(c, a, s * 0.32), tip = Towards(c, a, s * 0.5);
  // Half the thickness, since OnRod is given it once on each side.
  const double w = s * 0.055;
  const Look l = WithRelief(look, w * 0.6, 0.3);
  // The rubber and its metal band, the painted body with its facets, the bare wood, the lead.
  const Vec band = Towards(tail, a, s * 0.08), rubber_end = Towards(tail, a, -s * 0.02);
  SculptCasting(p,
                art::Polygon({OnRod(rubber_end, band, 0, w * 0.95), OnRod(rubber_end, band, 0, -w * 0.95),
                              OnRod(rubber_end, band, 1, -w * 0.95), OnRod(rubber_end, band, 1, w * 0.95)}),
                Hex(0xE88A9A), l, s);
  // The rod here points from band back to tail, so t = -0.8 leads away from the tail. The metal
  // covers 0.08 to 0.144 of s from the tail, and the body, starting at 0.14 and painted later,
  // overlaps it without a gap.
  Sculpt(p, art::Polygon({OnRod(band, tail, 0, w), OnRod(band, tail, 0, -w), OnRod(band, tail, -0.8, -w), OnRod(band, tail, -0.8, w)}),
         Hex(0xC8CCD0), l);
  const Vec body_start = Towards(tail, a, s * 0.14);
  SculptCasting(
      p,
      art::Polygon({OnRod(body_start, shoulder, 0, w), OnRod(body_start, shoulder, 0, -w), OnRod(body_start, shoulder, 1, -w),
                    OnRod(body_start, shoulder, 1, w)}),
      [&](double x, double y) {
        // How far across the pencil the point lies picks its facet.
        const double k = ((x - c.x) * std::sin(a) - (y - c.y) * std::cos(a)) / w;
        // k is the distance from the axis in half thicknesses, from -1 to 1 and positive on the
        // upper side. The upper third is therefore lightest and the lower third darkest.
        return Hex(0xF4C020) * (k > 0.33 ? 1.1 : k < -0.33 ? 0.78 : 0.95);
      },
      l, s);
  Sculpt(p, art::Polygon({OnRod(shoulder, tip, 0, w), OnRod(shoulder, tip, 0, -w), OnRod(shoulder, tip, 1, 0)}), Hex(0xE8C090), l);
  // At 0.65 of the way to the tip the wooden cone has narrowed to 0.35 of w, so the lead starts
  // flush with its sides.
  Sculpt(p, art::Polygon({OnRod(shoulder, tip, 0.65, w * 0.35), OnRod(shoulder, tip, 0.65, -w * 0.35), OnRod(shoulder, tip, 1, 0)}),
         Hex(0x3A3A40), l);
}

void DrawKey(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double a = -0.5;
  const Vec bow = Towards(c, a + kPi, s * 0.34), end = Towards(c, a, s * 0.45);
  const double w = s * 0.035;
  // A ring with a trefoil bow, the long shank, and the bit with its notches.
  const Shape ring = art::Subtract(
      Blend(art::Circle(bow.x, bow.y, s * 0.16), art::Circle(Towards(bow, a, s * 0.15).x, Towards(bow, a, s * 0.15).y, s * 0.06), s * 0.04),
      art::Circle(bow.x, bow.y, s * 0.085));
  // Starts at 0.15 of s from the centre of the bow, between the hole's edge at 0.085 and the outer
  // edge at 0.16, so the shank grows out of solid metal.
  const Shape shank = Limb(Towards(bow, a, s * 0.15), end, w, w);
  const Vec bit_a = Towards(end, a + kPi, s * 0.18), bit_b = Towards(end, a + kPi, s * 0.02);
  // A quarter turn from the shank's direction, which with y growing downwards points to the lower
  // side.
  const Vec down{std::cos(a + kPi / 2), std::sin(a + kPi / 2)};
  const auto off = [&](Vec v, double d) { return Vec{v.x + down.x * d, v.y + down.y * d}; };
  // The notch reaches 0.2 of s while the bit ends at 0.16, so the cut is open at the outer edge
  // rather than leaving a hole.
  const Shape bit = art::Subtract(art::Polygon({bit_a, bit_b, off(bit_b, s * 0.16), off(bit_a, s * 0.16)}),
                                  art::Polygon({off(Towards(bit_a, a, s * 0.05), s * 0.09), off(Towards(bit_a, a, s * 0.1), s * 0.09),
                                                off(Towards(bit_a, a, s * 0.1), s * 0.2), off(Towards(bit_a, a, s * 0.05), s * 0.2)}));
  SculptCasting(p, UnionAll({ring, shank, bit}), kBrass, WithRelief(look, w * 0.8, 0.7), s);
}

void DrawBall(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double r = s * 0.48;
  const Vec c{f.x, f.y - r};
  const Vec pole{c.x - r * 0.25, c.y - r * 0.55};  // where the stripes meet, turned towards us
  const Rgb stripes[] = {Hex(0xE8302A), Hex(0xF8F4EC), Hex(0xF4C020), Hex(0xF8F4EC), Hex(0x2A70D0), Hex(0xF8F4EC)};
  SculptCasting(
      p, art::Circle(c.x, c.y, r),
      [&](double x, double y) {
        const double dx = x - pole.x, dy = y - pole.y;
        // A plain cap hides the point where all the stripes would shrink to nothing.
        if (std::hypot(dx, dy) < r * 0.12) return Hex(0xF8F4EC);
        const double sector = (FastAtan2(dy, dx) + kPi) / kTau * 6;
        // An angle of exactly pi gives sector 6, one past the last stripe; the modulo brings it
        // back to 0.
        return stripes[static_cast<int>(sector) % 6];
      },
      WithRelief(look, r * 0.5, 0.5), s);
}

void DrawGlasses(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double r = s * 0.2, gap = s * 0.27;
  const Rgb frame = Hex(0x2A2A34);
  // Frame parts are gathered here and shaded together after both lenses, so they lie over the
  // glass and join without seams.
  std::vector<Shape> parts;
  for (double side : {-1.0, 1.0}) {
    const Vec lens{c.x + side * gap, c.y};
    // The glass: a faint blue with a glint, under its frame.
    FlatFill(
        p, art::Circle(lens.x, lens.y, r),
        [&](double x, double y) { return Lerp(Hex(0xDCEEF8), Hex(0xA8C8E0), SmoothStep(-r, r, (y - lens.y) + (x - lens.x) * 0.3)); }, 0.7);
    // Clipping a thin ring to the upper left quarter puts the glint on the same side of both
    // lenses, as one light would.
    art::Fill(p,
              art::Intersect(art::Outline(art::Circle(lens.x, lens.y, r * 0.7), r * 0.08),
                             art::RoundRect({lens.x - r, lens.y - r, lens.x, lens.y}, 0)),
              ToPixel(Rgb{1, 1, 1}), 0.8);
    parts.push_back(art::Outline(art::Circle(lens.x, lens.y, r), s * 0.035));
    // The arm folded back behind the lens, seen from the front as a short bar.
    parts.push_back(Limb({lens.x + side * r, lens.y - r * 0.2}, {lens.x + side * r * 1.45, lens.y - r * 0.1}, s * 0.02, s * 0.018));
  }
  // The bridge's radius is 0.27 - 0.196 = 0.074 of s, just past the inner edges of the lenses at
  // 0.07, so its ends run into the frames.
  parts.push_back(art::Arc(c.x, c.y + s * 0.02, gap - r * 0.98, kPi * 1.15, kPi * 1.85, s * 0.03));
  SculptCasting(p, UnionAll(parts), frame, WithRelief(look, s * 0.012, 0.6), s);
}

void DrawBalloon(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Vec c{f.x, f.y - s * 0.72};
  const double r = s * 0.24;
  // The string, curling down from the knot.
  const Vec knot{c.x, c.y + r * 1.2};
  art::Fill(p, Stem(knot, {knot.x + s * 0.08, knot.y + s * 0.12}, {knot.x - s * 0.02, knot.y + s * 0.24}, std::max(1.0, s * 0.006)),
            ToPixel(Hex(0x6A6A6A)));
  // Begins where the first piece ended, so the two read as one string, and finishes exactly at the
  // foot.
  art::Fill(p, Stem({knot.x - s * 0.02, knot.y + s * 0.24}, {knot.x - s * 0.1, knot.y + s * 0.34}, {f.x, f.y}, std::max(1.0, s * 0.006)),
            ToPixel(Hex(0x6A6A6A)));
  Sculpt(p, Triangle({knot.x - r * 0.12, knot.y + r * 0.12}, {knot.x + r * 0.12, knot.y + r * 0.12}, {knot.x, knot.y - r * 0.05}, r * 0.02),
         Hex(0xC01E22), WithRelief(look, r * 0.05));
  Look shiny = WithRelief(look, r * 0.6, 0.9);
  shiny.shininess = 40;
  // Painted after the string and the knot so that the skin covers their upper ends.
  SculptCasting(p, Egg(c, r * 1.2, r, kPi / 2, 0.25), Hex(0xE0242A), shiny, s);
  art::Fill(p, TurnedEllipse({c.x - r * 0.4, c.y - r * 0.45}, r * 0.16, r * 0.08, -0.9), ToPixel(Rgb{1, 1, 1}), 0.75);
}

void DrawGift(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  // A box seen from above one corner: its top and two sides, the ribbon across each face.
  const double w = s * 0.36, h = s * 0.42, d = s * 0.14;
  const Vec front{f.x - s * 0.06, f.y};
  const Vec a{front.x - w, front.y - d * 0.4}, b = front, e{front.x + w * 0.8, front.y - d * 1.2};
  const auto up = [&](Vec v) { return Vec{v.x, v.y - h}; };
  // Completes the parallelogram of the base. With s = 100 and f at the origin, a is (-42,-5.6), b
  // (-6,0), e (22.8,-16.8) and back (-13.2,-22.4).
  const Vec back{a.x + (e.x - b.x), a.y + (e.y - b.y)};
  const Rgb paper = Hex(0x2A8A7A), ribbon = Hex(0xD8302A);
  // The whole silhouette is shaded first in the colour of the left side; the right side and the
  // top are then laid flat over it, so the box has one outline.
  SculptCasting(p, art::Polygon({a, b, e, up(e), up(back), up(a)}), paper, WithRelief(look, s * 0.01, 0.2), s);
  FlatFill(p, art::Polygon({b, e, up(e), up(b)}), paper * 0.75);
  FlatFill(p, art::Polygon({up(a), up(b), up(e), up(back)}), Lerp(paper, Rgb{1, 1, 1}, 0.15));
  // The ribbons: down the middle of each face and across the top.
  const auto mid = [](Vec u, Vec v, double t) { return Vec{u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t}; };
  const double rw = s * 0.035;
  art::Fill(p, art::Segment(mid(a, b, 0.5), up(mid(a, b, 0.5)), rw * 2), ToPixel(ribbon));
  art::Fill(p, art::Segment(mid(b, e, 0.5), up(mid(b, e, 0.5)), rw * 1.6), ToPixel(ribbon * 0.8));
  art::Fill(p, art::Segment(up(mid(a, b, 0.5)), up(mid(back, e, 0.5)), rw * 1.6), ToPixel(ribbon * 1.05));
  art::Fill(p, art::Segment(up(mid(b, e, 0.5)), up(mid(a, back, 0.5)), rw * 1.6), ToPixel(ribbon * 1.05));
  // The bow on top: two loops and two tails.
  const Vec knot = up(mid(mid(a, e, 0.5), mid(b, back, 0.5), 0.5));
  const Look bow = WithRelief(look, s * 0.025, 0.5);
  std::vector<Shape> loops;
  for (double side : {-1.0, 1.0}) {
    // Taking a smaller egg from a larger one with the same centre leaves an open loop; the angles
    // -0.5 and pi + 0.5 mirror each other.
    loops.push_back(
        art::Subtract(Egg({knot.x + side * s * 0.1, knot.y - s * 0.07}, s * 0.11, s * 0.06, side > 0 ? -0.5 : kPi + 0.5, -0.3),
                      Egg({knot.x + side * s * 0.1, knot.y - s * 0.07}, s * 0.06, s * 0.025, side > 0 ? -0.5 : kPi + 0.5, -0.3)));
    loops.push_back(Blade(knot, {knot.x + side * s * 0.05, knot.y + s * 0.06}, {knot.x + side * s * 0.1, knot.y + s * 0.12}, s * 0.05));
  }
  Sculpt(p, UnionAll(loops), ribbon, bow);
  // Comes last to cover the place where loops and tails meet.
  Sculpt(p, art::Circle(knot.x, knot.y - s * 0.02, s * 0.035), ribbon * 0.9, bow);
}

void DrawCrown(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double half = s * 0.45, band_top = f.y - s * 0.2;
  // Five points rising from the band, a pearl on each, jewels on the band.
  std::vector<Vec> outline{{f.x - half, f.y}, {f.x + half, f.y}};
  // Goes from right to left, because the base has just been drawn from left to right and the
  // outline must not cross itself.
  for (int k = 4; k >= 0; --k) {
    const double x = f.x - half + 2 * half * k / 4;
    outline.push_back({x, f.y - s * (k % 2 ? 0.55 : 0.7)});
    // Points stand half / 2 apart, so half / 4 to the left is midway between two of them. The
    // leftmost point needs no dip after it, as the outline closes down to the base.
    if (k > 0) outline.push_back({x - half / 4, band_top - s * 0.05});
  }
  const Rgb gold = Hex(0xE8B830);
  SculptCasting(
      p, art::Polygon(outline), [&](double, double y) { return gold * (y > band_top ? 0.9 : 1.05); }, WithRelief(look, s * 0.04, 0.7), s);
  art::Fill(p, art::Segment({f.x - half, band_top}, {f.x + half, band_top}, s * 0.02), ToPixel(gold * 0.7));
  const Look gem = WithRelief(look, s * 0.02, 0.9);
  for (int k = 0; k <= 4; ++k) {
    const double x = f.x - half + 2 * half * k / 4;
    // Heights follow the points, tall for even k and short for odd, each pearl centred 0.03 of s
    // above its tip.
    Sculpt(p, art::Circle(x, f.y - s * (k % 2 ? 0.58 : 0.73), s * 0.045), Hex(0xF8F4F0), gem);
  }
  const Rgb jewels[] = {Hex(0xD02A3A), Hex(0x2A6AD0), Hex(0x2A9A4A)};
  // k runs from -1 to 1, so k + 1 stays within the three jewels.
  for (int k = -1; k <= 1; ++k) Sculpt(p, art::Ellipse(f.x + k * half * 0.55, f.y - s * 0.1, s * 0.06, s * 0.045), jewels[k + 1], gem);
}

void DrawBell(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double half = s * 0.36;
  const Vec lip{f.x, f.y - s * 0.08};
  // The clapper showing under the lip, then the flared body, then the handle.
  Sculpt(p, art::Circle(lip.x + s * 0.04, lip.y + s * 0.03, s * 0.05), Hex(0x6A5A40), WithRelief(look, s * 0.02, 0.5));
  // Its left edge from the crown down to the lip, then the right edge back up.
  std::vector<Vec> body;
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    // The cube keeps the body narrow for most of its height and flares it near the lip: 0.45 of
    // half at the crown, about 0.54 midway and 1 at the lip.
    const double w = half * (0.45 + 0.55 * std::pow(t, 3)) * (1 + 0.05 * std::sin(kPi * t));
    body.push_back({lip.x - w, lip.y - s * 0.5 * (1 - t)});
  }
  // Mirrors the left points about the axis in reverse order, so the outline carries on from the
  // lip without a jump.
  for (int i = 20; i >= 0; --i) body.push_back({2 * lip.x - body[static_cast<std::size_t>(i)].x, body[static_cast<std::size_t>(i)].y});
  const Shape bell = Blend(art::Polygon(body), art::Ellipse(lip.x, lip.y - s * 0.5, half * 0.45, s * 0.08), s * 0.05);
  // The lip's ellipse is slightly wider than the body, which leaves a small rolled edge.
  SculptCasting(p, art::Union(bell, art::Ellipse(lip.x, lip.y, half * 1.02, s * 0.05)), kBrass, WithRelief(look, s * 0.08, 0.8), s);
  art::Fill(p, art::Segment({lip.x - half * 0.9, lip.y - s * 0.06}, {lip.x + half * 0.9, lip.y - s * 0.06}, s * 0.015),
            ToPixel(kBrass * 0.7));
  // The handle starts 0.56 of s above the lip while the crown reaches about 0.58, so it overlaps
  // the brass, and being painted later it covers the joint.
  SculptCasting(
      p,
      Blend(Limb({lip.x, lip.y - s * 0.56}, {lip.x, lip.y - s * 0.85}, s * 0.045, s * 0.06), art::Circle(lip.x, lip.y - s * 0.88, s * 0.07),
            s * 0.02),
      [&](double x, double y) { return Hex(0x7A4A28) * (0.9 + 0.1 * std::sin(y / 2 + x / 9)); }, WithRelief(look, s * 0.03, 0.3), s);
}

}  // namespace varendal::disc::pictures::figures
