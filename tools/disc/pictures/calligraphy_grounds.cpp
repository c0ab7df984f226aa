/*
 * Paints the six backgrounds on which PaintCalligraphy sets its Arabic lettering. Each ground
 * works from back to front: a textured or patterned base first, then ornaments and frames laid
 * over it, so the order of the fills decides what shows. It then hands back a Panel, which gives
 * the box left for the words and the ink that reads against what was painted there. The tone picks
 * colours and some layout choices from small tables, while the seed feeds the noise and the random
 * placement. Coordinates are written for a picture 400 by 400, so ornaments, text boxes and edge
 * distances have to be changed together.
 */
#include "tools/disc/pictures/calligraphy_grounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/building_parts.h"
#include "tools/disc/pictures/picture_helpers.h"
#include "tools/disc/pictures/sky.h"

namespace varendal::disc::pictures {
namespace {

using namespace art::palette;

constexpr double kPi = std::numbers::pi;

// Wraps k round the table, so tables of different lengths can share one tone. k must not be
// negative: the cast would turn it into a huge number and pick an unrelated entry. The result
// refers into the caller's array and must not outlive it.
template <typename T, std::size_t N>
const T& Cycle(const T (&options)[N], int k) {
  return options[static_cast<std::size_t>(k) % N];
}

// A smooth step from 0 at edge0 to 1 at edge1, flat at both ends. The edges may be given in
// falling order to make a fade-out: Smooth(1.6, 0.4, 1.0) has t = 0.5 and gives 0.5, while values
// under 0.4 give 1. The edges must differ, or the division is by zero.
double Smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The distance to the edge of an eight-pointed star of two squares of half-side `r`.
double StarDistance(double u, double v, double r) {
  // Negative inside, zero on the outline. Taking the smaller measure joins the upright square with
  // the one turned by 45 degrees. With r = 24, the point (30, 0) lies outside the upright square
  // but measures 21.2 in the turned one, so the result is -2.8 and it falls in a tip.
  const double square = std::max(std::abs(u), std::abs(v));
  const double turned = std::max(std::abs(u + v), std::abs(u - v)) / std::numbers::sqrt2;
  return std::min(square, turned) - r;
}

// The gradient spans the whole box rather than the line's width, so the top side comes out light,
// the uprights shade downwards and the bottom side is dark.
void GoldRule(gfx::Bitmap& b, const art::Box& box, double width) {
  const art::Shape ring = art::Outline(art::RoundRect(box, 2), width);
  art::Fill(b, ring, art::Linear({0, box.top}, {0, box.bottom}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
}

void CornerStars(gfx::Bitmap& b, const art::Box& box, double r) {
  for (double x : {box.left, box.right}) {
    for (double y : {box.top, box.bottom}) {
      // The gradient's centre is moved up and to the left by 0.3 r, which makes the star look lit
      // from that side.
      art::Fill(b, art::Star(x, y, r, r * 0.45, 8, 0), art::Radial({x - r * 0.3, y - r * 0.3}, r * 1.4, {{0, kGoldLight}, {1, kGoldDark}}));
      art::Fill(b, art::Circle(x, y, r * 0.25), kInkLit);
    }
  }
}

// A vine of leaves running along a straight line from a to b.
void Vine(gfx::Bitmap& b, art::Vec a, art::Vec e, double amplitude, gfx::Pixel stem, gfx::Pixel leaf, int waves) {
  // The two ends must be different points, since the normal is found by dividing by the length.
  const double dx = e.x - a.x, dy = e.y - a.y, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  for (int i = 0; i < waves * 2; ++i) {
    const double t0 = static_cast<double>(i) / (waves * 2), t1 = static_cast<double>(i + 1) / (waves * 2);
    // The side flips at each half wave, which gives the stem its swing and puts leaves on
    // alternate sides.
    const double s = i % 2 == 0 ? 1 : -1;
    const art::Vec p0{a.x + dx * t0, a.y + dy * t0}, p1{a.x + dx * t1, a.y + dy * t1};
    // The control point is set out by twice the amplitude because a quadratic curve reaches only
    // half that far at its middle. That middle is `mid` below, where the leaf joins the stem. From
    // (96, 46) to (304, 46) with amplitude 6 and 5 waves, the first control point is (106.4, 58),
    // the leaf starts at (106.4, 52) and its tip is (112.4, 61.6).
    const art::Vec c{(p0.x + p1.x) / 2 + nx * amplitude * s * 2, (p0.y + p1.y) / 2 + ny * amplitude * s * 2};
    art::Fill(b, art::Curve(p0, c, p1, 1.4), stem);
    const art::Vec mid{(p0.x + p1.x) / 2 + nx * amplitude * s, (p0.y + p1.y) / 2 + ny * amplitude * s};
    const art::Vec tip{mid.x + nx * amplitude * s * 1.6 + dx / len * amplitude, mid.y + ny * amplitude * s * 1.6 + dy / len * amplitude};
    art::Fill(b, art::Leaf(mid, {(mid.x + tip.x) / 2 - nx * 2 * s, (mid.y + tip.y) / 2 - ny * 2 * s}, tip, amplitude * 0.7), leaf);
    art::Fill(b, art::Circle(p1.x, p1.y, 1.8), kGoldLight);
  }
}

// Mixes two sizes of noise into blotches, adds fibres and browns the margins by `burn`.
void Paper(gfx::Bitmap& b, gfx::Pixel light, gfx::Pixel dark, std::uint32_t seed, double burn) {
  PaintRows(b, 0, b.height(), [&](double x, double y) {
    const double n = ValueNoise(x, y, 37, seed) * 0.6 + ValueNoise(x, y, 11, seed + 1) * 0.4;
    // Squeezing x and stretching y before the lookup draws the noise out into long level streaks;
    // taking off 0.5 lets them lighten as well as darken.
    const double fibre = ValueNoise(x * 0.08, y * 1.3, 2, seed + 2) - 0.5;
    gfx::Pixel p = Blend(light, dark, std::clamp(n * 0.8 + fibre * 0.18, 0.0, 1.0));
    // Distance to the nearest side. The browning fades out 26 pixels in, and adding noise to the
    // distance makes its boundary ragged instead of a straight band.
    const double edge = std::min(std::min(x, 400 - x), std::min(y, 400 - y));
    p = Blend(p, 0xFF8A5A2Au, burn * Smooth(26, 0, edge + 8 * (n - 0.5)));
    return p;
  });
}

}  // namespace

Panel ParchmentGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const gfx::Pixel papers[][2] = {{0xFFFBF1D6u, 0xFFE6CB93u}, {0xFFF8E4DAu, 0xFFE0B8A4u}, {0xFFEEF0D8u, 0xFFCCD0A4u},
                                  {0xFFF2EEE4u, 0xFFD8CCB4u}, {0xFFF6E2B8u, 0xFFD8A868u}, {0xFFE8EEF4u, 0xFFB8C4D4u},
                                  {0xFFF4E8C8u, 0xFFC89858u}, {0xFFF0DCE4u, 0xFFC8A0B4u}, {0xFFFFF8E8u, 0xFFEEDCB8u},
                                  {0xFFE4DCC4u, 0xFFA89870u}};
  const gfx::Pixel ornaments[] = {kLapis, kInkLit, kEmerald, kTeal, kPlum};
  const auto& paper = Cycle(papers, tone);
  // The index moves by one or two steps a tone, so the ornament does not simply follow the paper:
  // tones 0 to 4 take entries 0, 1, 3, 4 and 1.
  const gfx::Pixel colour = Cycle(ornaments, tone / 2 + tone);
  Paper(b, paper[0], paper[1], seed, 0.55);
  const art::Box outer{18, 18, 382, 382}, inner{30, 30, 370, 370};
  GoldRule(b, outer, 2.2);
  GoldRule(b, inner, 1.2);
  // Arabesque corners: a quarter rosette of leaves in each corner inside the rules.
  for (int cx = 0; cx < 2; ++cx) {
    for (int cy = 0; cy < 2; ++cy) {
      const double x = cx == 0 ? inner.left : inner.right, y = cy == 0 ? inner.top : inner.bottom;
      // The signs mirror the fan so that its leaves point into the page from whichever corner it
      // grows.
      const double sx = cx == 0 ? 1 : -1, sy = cy == 0 ? 1 : -1;
      for (int k = 0; k < 5; ++k) {
        // Five leaves cover the quarter turn from 0 to 90 degrees, the first and last lying along
        // the rules. In the top left corner k = 2 puts the tip at about (71, 71), above the text
        // box, which starts at y = 90.
        const double a = k * kPi / 8;
        const art::Vec tip{x + sx * std::cos(a) * 58, y + sy * std::sin(a) * 58};
        art::Fill(b, art::Leaf({x, y}, {x + sx * std::cos(a + 0.2) * 30, y + sy * std::sin(a + 0.2) * 30}, tip, 12), colour, 0.8);
        art::Fill(b, art::Circle(tip.x, tip.y, 3), kGold);
      }
      // Painted after the leaves to cover the point where their bases meet.
      art::Fill(b, art::Circle(x, y, 16), kGold);
      art::Fill(b, art::Circle(x, y, 10), colour);
    }
  }
  // Comes after the rosettes, whose discs reach under these stars.
  CornerStars(b, outer, 9);
  // Vines along the top and bottom between the corners.
  Vine(b, {96, 46}, {304, 46}, 6, colour, art::Mix(colour, kEmerald, 0.5), 5);
  // Leaf tips stand 2.6 amplitudes from the vine's line, here 15.6 pixels, and the inner rule is
  // 16 away. A larger amplitude would push them across it.
  Vine(b, {96, 354}, {304, 354}, 6, colour, art::Mix(colour, kEmerald, 0.5), 5);
  return {{54, 90, 346, 310}, Ink::kBrown};
}

Panel TileGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const gfx::Pixel glazes[][2] = {{kTeal, 0xFFF2EAD8u}, {kLapis, 0xFFF4F0E4u}, {kEmerald, 0xFFF0E6C8u}, {kTerracotta, 0xFF2F559Cu},
                                  {kIndigo, 0xFFE8D080u}, {kPlum, 0xFFF0E0C0u}, {0xFF1E6E9Cu, 0xFF2A7F7Eu}, {kOlive, 0xFFF2E4C0u},
                                  {0xFF2A8A9Au, 0xFFE0A040u}, {kTerracotta, 0xFFF4E8D0u}};
  const auto& glaze = Cycle(glazes, tone);
  // Gives 5, 6 or 7 tiles across. The last two sizes are rounded up, so that 6 x 66.67 = 400.02
  // just covers the width and no sliver of a further tile appears.
  const double cell = tone % 3 == 0 ? 80.0 : tone % 3 == 1 ? 66.67 : 57.15;
  PaintRows(b, 0, b.height(), [&](double x, double y) {
    const double ix = std::floor(x / cell), iy = std::floor(y / cell);
    const double u = x - (ix + 0.5) * cell, v = y - (iy + 0.5) * cell;
    // The star's tips reach 0.3 x 1.414 = 0.42 of a cell from the centre, short of the half cell,
    // so neighbouring stars do not touch and the crosses stay joined between them.
    const double star = StarDistance(u, v, cell * 0.3);
    // Crosses fill the space between the stars; gold knots sit at the cell corners.
    const double corner = std::hypot(std::abs(u) - cell / 2, std::abs(v) - cell / 2);
    // Looked up by tile number rather than by pixel, so a whole tile shares one brightness and
    // differs a little from its neighbours.
    const double glint = ValueNoise(ix * 13, iy * 7, 1, seed) * 0.12;
    // Brightness falls by 0.36 from a tile's upper left corner to its lower right, which makes the
    // tile look slightly domed.
    const double shade = 0.92 + glint - 0.18 * (u + v) / cell;
    gfx::Pixel p;
    if (star < 0) {
      p = Scale(glaze[0], shade + 0.05, shade + 0.05, shade + 0.05);
      if (StarDistance(u, v, cell * 0.12) < 0) p = Scale(glaze[1], shade, shade, shade);
    } else if (corner < cell * 0.13) {
      p = Blend(kGold, kGoldLight, 0.5 - (u + v) / cell);
    } else {
      p = Scale(glaze[1], shade, shade, shade);
    }
    // White grout along every edge.
    const double grout = std::min(std::abs(star), std::abs(corner - cell * 0.13));
    p = Blend(p, 0xFFF8F4ECu, Smooth(1.6, 0.4, grout) * 0.85);
    return p;
  });
  // The cartouche: a framed panel whose ends are lobed.
  const art::Box box{44, 110, 356, 290};
  // The circles sit 6 pixels inside the ends with radius 44, so the lobes stand out 38 pixels and
  // the panel runs from x = 6 to 394.
  const art::Shape panel = art::Union(art::RoundRect(box, 18), art::Union(art::Circle(box.left + 6, box.cy(), 44), art::Circle(box.right - 6, box.cy(), 44)));
  art::DropShadow(b, panel, 2, 4, 6, 0.6);
  // Gold, outline and panel are stacked from largest to smallest, leaving a 4 pixel gold band and
  // a 3 pixel dark line in view.
  art::Fill(b, art::Grow(panel, 7), art::Linear({0, box.top}, {0, box.bottom}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  art::Fill(b, art::Grow(panel, 3), kOutline);
  // Decides the fill, the lattice colour and the ink together. They must agree, as brown letters
  // would be lost on the dark panel.
  const bool dark = tone % 2 == 1;
  art::Fill(b, panel, dark ? art::Radial({200, 200}, 200, {{0, art::Lighter(kShadow, 0.15)}, {1, kShadow}})
                           : art::Radial({200, 180}, 220, {{0, kParchment}, {1, kParchmentShade}}));
  art::StarLattice(b, panel, 14, dark ? kGold : kGoldDark, 0.12);
  return {{70, 130, 330, 270}, dark ? Ink::kGold : Ink::kBrown};
}

Panel MedallionGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const gfx::Pixel grounds[] = {0xFF1E2F6Au, 0xFF1E4A36u, 0xFF4A1E3Au, 0xFF5A1A1Au, 0xFF143C46u,
                                0xFF2A2050u, 0xFF3A2A14u, 0xFF1A3A5Au, 0xFF0E1A2Au, 0xFF4A3A10u};
  const gfx::Pixel centres[] = {0xFF2F559Cu, 0xFF2F7550u, 0xFF74407Fu, 0xFF9A2A22u, 0xFF2A7F7Eu,
                                0xFF3C3F8Fu, 0xFF8A5A1Cu, 0xFF2A6A9Au, 0xFFB4553Au, 0xFF1E7A5Au};
  const gfx::Pixel ground = Cycle(grounds, tone), centre = Cycle(centres, tone);
  const double cell = 44 + (tone % 3) * 8;
  PaintRows(b, 0, b.height(), [&](double x, double y) {
    const double u = x - (std::floor(x / cell) + 0.5) * cell, v = y - (std::floor(y / cell) + 0.5) * cell;
    // Interlaced circles: one round every cell centre and one round every cell corner.
    const double a = std::abs(std::hypot(u, v) - cell * 0.5);
    // Folding u and v by their absolute values measures to the nearest cell corner. With a cell of
    // 44, the middle of a side, (22, 0), is 22 from both centre and corner, so the two sets of
    // circles cross there.
    const double c = std::abs(std::hypot(cell / 2 - std::abs(u), cell / 2 - std::abs(v)) - cell * 0.5);
    const double line = Smooth(1.8, 0.6, std::min(a, c));
    const double n = ValueNoise(x, y, 60, seed) * 0.15;
    gfx::Pixel p = Scale(ground, 0.9 + n, 0.9 + n, 0.9 + n);
    return Blend(p, kGold, line * 0.55);
  });
  const double r = 150;
  // Pendants above and below, then the medallion with its rims.
  for (double s : {-1.0, 1.0}) {
    // The pendants hang at y = 28 and 372. Their triangles start 4 pixels inside the medallion's
    // edge, so they must be painted before it for the rim to hide the joint.
    const double py = 200 + s * (r + 22);
    art::Fill(b, art::Polygon({{200 - 20, 200 + s * (r - 4)}, {200, py + s * 22}, {200 + 20, 200 + s * (r - 4)}}), kGold);
    art::Fill(b, art::Circle(200, py, 13), art::Radial({197, py - 3}, 15, {{0, kGoldLight}, {1, kGoldDark}}));
    art::Fill(b, art::Circle(200, py, 7), centre);
  }
  for (double cx : {0.0, 400.0}) {
    for (double cy : {0.0, 400.0}) {
      // Centred on the picture's own corners, so a quarter of each disc shows.
      art::Fill(b, art::Circle(cx, cy, 78), kGold);
      art::Fill(b, art::Circle(cx, cy, 72), art::Radial({cx, cy}, 72, {{0, art::Lighter(centre, 0.2)}, {1, centre}}));
      art::Fill(b, art::Star(cx, cy, 50, 24, 8, 0), kGold, 0.6);
    }
  }
  const art::Shape medal = art::Circle(200, 200, r);
  art::DropShadow(b, medal, 2, 4, 8, 0.6);
  // This disc is 8 pixels wider than the medallion painted over it, and what remains visible is
  // the rim.
  art::Fill(b, art::Circle(200, 200, r + 8), art::Linear({0, 200 - r}, {0, 200 + r}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  for (int k = 0; k < 32; ++k) {
    // 32 steps of 11.25 degrees close the circle, with the beads on the middle line of the 8 pixel
    // rim.
    const double a = k * kPi / 16;
    art::Fill(b, art::Circle(200 + std::cos(a) * (r + 4), 200 + std::sin(a) * (r + 4), 2.2), kGoldDark);
  }
  art::Fill(b, medal, art::Radial({200, 170}, r * 1.3, {{0, art::Lighter(centre, 0.25)}, {0.7, centre}, {1, art::Darker(centre, 0.35)}}));
  art::Fill(b, art::Outline(art::Circle(200, 200, r - 10), 1.2), kGoldLight, 0.7);
  art::StarLattice(b, art::Circle(200, 200, r - 12), 18, kGoldLight, 0.1);
  // The box's corners are 147.6 from the centre, just within the radius of 150. Widening or
  // heightening it would let letters run over the rim.
  return {{70, 130, 330, 270}, Ink::kGold};
}

Panel NightGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const Hour hours[] = {Hour::kNight, Hour::kTwilight, Hour::kDusk};
  Light l = MakeLight(Cycle(hours, tone), 330, seed);
  // These changes to the light must come before PaintSky and the buildings, which are all given
  // the same `l`.
  l.clouds *= 0.5;
  // Three hours against two sides make six combinations: tone 0 is night on the left, tone 3 night
  // on the right. Both heights, 60 and 318, lie outside the text box, which spans 70 to 250.
  l.sun_x = tone % 2 == 0 ? 70 : 330;
  l.sun_y = l.hour == Hour::kDusk ? 318 : 60;
  PaintSky(b, l, 330, seed);
  // The town against the sky: domes, minarets and houses, their windows lit.
  const gfx::Pixel wall = 0xFFD8C8B0u;
  for (int i = 0; i < 9; ++i) {
    // One hash per house, with k + 1 to k + 4 as separate draws, so the same seed builds the same
    // town again.
    const auto k = Hash(seed, static_cast<std::uint32_t>(i));
    const double x = i * 48 - 10 + Between(k, -8, 8);
    const double w = Between(k + 1, 40, 60), h = Between(k + 2, 30, 60);
    House(b, l, x, 402, w, h + 20, 0, wall, 0.1, k);
    // The dome's base height repeats the house's h + 20 above 402; change one and the dome floats
    // or sinks.
    if (Unit(k + 3) < 0.4) Dome(b, l, x + w / 2, 402 - h - 20, w * 0.42, 0xFF3AA8A0u, Unit(k + 4) < 0.3, 0.1);
  }
  for (int i = 0; i < 2; ++i) {
    // Keys from 40 up keep these draws apart from the house keys 0 to 8.
    const double x = Between(Hash(seed, 40u + static_cast<std::uint32_t>(i)), 40, 360);
    Minaret(b, l, x, 402, 150, 11, wall, 0xFF3AA8A0u, 0.1, seed + static_cast<std::uint32_t>(i));
  }
  return {{30, 70, 370, 250}, Ink::kGold};
}

Panel WoodGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const gfx::Pixel woods[][2] = {{0xFFB97A45u, 0xFF6B3F22u}, {0xFF8A4A2Au, 0xFF4A2212u}, {0xFFD8A870u, 0xFF9A6A3Au},
                                 {0xFF6A3A2Au, 0xFF2E160Eu}, {0xFFA8683Au, 0xFF5A2E18u}, {0xFF3A2A24u, 0xFF140C0Au},
                                 {0xFFC8905Au, 0xFF8A4A2Au}, {0xFF9A5A4Au, 0xFF5A2424u}, {0xFFB8A070u, 0xFF6A5A3Au},
                                 {0xFF7A5A3Au, 0xFF3A2A1Au}};
  const auto& wood = Cycle(woods, tone);
  PaintRows(b, 0, b.height(), [&](double x, double y) {
    const double wobble = 14 * Fbm(x * 0.5, y, 60, 2, seed);
    // The phase depends mainly on y, so the grain runs across the picture with a band about every
    // 14 pixels, bent by the wobble and the slower noise.
    const double rings = 0.5 + 0.5 * std::sin((y + wobble) * 0.45 + 3 * ValueNoise(x, y, 90, seed + 1));
    const double fine = ValueNoise(x * 0.05, y * 2, 1.5, seed + 2);
    return Blend(wood[0], wood[1], std::clamp(0.25 + rings * 0.35 + fine * 0.2, 0.0, 1.0));
  });
  // A bevelled frame: the light falls from the upper left.
  const art::Box inner{40, 40, 360, 360};
  const art::Shape frame = art::Subtract(art::RoundRect({8, 8, 392, 392}, 6), art::RoundRect(inner, 4));
  art::Fill(b, frame, [&](double x, double y) {
    const double dx = std::min(x - 8, 392 - x), dy = std::min(y - 8, 392 - y);
    // The nearer side decides the shade, which mitres the corners along the diagonals. At (20,
    // 200) dx is 12 and dy 192, so the left side is lit; at (200, 380) the bottom is nearer and
    // gets shadow.
    const bool upper_left = (dx < dy) ? x < 200 : y < 200;
    return upper_left ? art::WithAlpha(0xFFFFFFFFu, 0.18) : art::WithAlpha(kShadow, 0.3);
  });
  art::Stroke(b, art::RoundRect(inner, 4), 2, kShadow, 0.5);
  art::Stroke(b, art::RoundRect({8, 8, 392, 392}, 6), 2, kShadow, 0.5);
  // Inlaid mother-of-pearl and bone: diamonds round the frame.
  const gfx::Pixel pearl = 0xFFF2EEE4u;
  for (int i = 0; i < 16; ++i) {
    // Sixteen places from 24 to 376, about 23.5 apart, along the middle of the 32 pixel frame. The
    // corner diamonds are reached from two sides and painted twice in the same spot, which changes
    // nothing as they are opaque.
    const double t = 24 + i * 352.0 / 15;
    for (const art::Vec& p : {art::Vec{t, 24}, art::Vec{t, 376}, art::Vec{24, t}, art::Vec{376, t}}) {
      art::Fill(b, art::Polygon({{p.x, p.y - 7}, {p.x + 7, p.y}, {p.x, p.y + 7}, {p.x - 7, p.y}}),
                art::Radial({p.x - 2, p.y - 2}, 9, {{0, 0xFFFFFFFFu}, {1, art::Mix(pearl, 0xFFB8C8D0u, 0.5)}}));
    }
  }
  // A carved rosette in each corner of the field.
  for (const art::Vec& c : {art::Vec{76, 76}, art::Vec{324, 76}, art::Vec{76, 324}, art::Vec{324, 324}}) {
    // The shadow goes down first, offset to the lower right to agree with the light on the frame.
    art::Fill(b, art::Star(c.x + 1.5, c.y + 1.5, 22, 10, 8, 0), kShadow, 0.45);
    art::Fill(b, art::Star(c.x, c.y, 22, 10, 8, 0), art::Lighter(wood[0], 0.2));
    art::Fill(b, art::Circle(c.x, c.y, 6), pearl);
  }
  return {{64, 110, 336, 290}, tone % 2 == 0 ? Ink::kGold : Ink::kCream};
}

Panel ManuscriptGround(gfx::Bitmap& b, int tone, std::uint32_t seed) {
  const gfx::Pixel margins[] = {kLapis, 0xFF8C1D12u, kEmerald, kIndigo, kTeal, 0xFF6A2A5Au, 0xFF1A1A2Au, kTerracotta, kOlive, 0xFF5A3A8Au};
  const gfx::Pixel margin = Cycle(margins, tone);
  PaintRows(b, 0, b.height(), [&](double x, double y) {
    const double n = ValueNoise(x, y, 20, seed) * 0.12;
    return Scale(margin, 0.85 + n, 0.85 + n, 0.85 + n);
  });
  // Gold scrolls over the margins: spirals of vine.
  for (int i = 0; i < 12; ++i) {
    // The half step centres the scrolls in twelfths of the side, from 16.7 to 383.3.
    const double t = (i + 0.5) / 12;
    for (const art::Vec& c : {art::Vec{t * 400, 22}, art::Vec{t * 400, 378}, art::Vec{22, t * 400}, art::Vec{378, t * 400}}) {
      art::Fill(b, art::Arc(c.x, c.y, 9, 0, 4.7, 1.6), kGold, 0.85);
      art::Fill(b, art::Leaf({c.x + 9, c.y}, {c.x + 14, c.y + 4}, {c.x + 18, c.y + 10}, 5), kGoldLight, 0.7);
      art::Fill(b, art::Circle(c.x, c.y, 2.5), kGoldLight);
    }
  }
  const art::Box page{46, 46, 354, 354};
  // The negative inset enlarges the page by 6 pixels, and the page painted next leaves that much
  // gold showing as a border. Leaf tips in the left margin end at x = 40, where this border
  // begins.
  art::Fill(b, art::RoundRect(page.Inset(-6), 2), art::Linear({0, page.top}, {0, page.bottom}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  art::Fill(b, art::RoundRect(page, 1), [&](double x, double y) {
    const double n = ValueNoise(x, y, 30, seed + 3) * 0.6 + ValueNoise(x, y, 9, seed + 4) * 0.4;
    return Blend(0xFFFBF1D6u, 0xFFE6CB93u, n * 0.7);
  });
  GoldRule(b, page.Inset(8), 1.2);
  GoldRule(b, page.Inset(13), 0.8);
  // The illuminated headpiece: a gold band with a coloured cartouche in it.
  const art::Box head{page.left + 20, page.top + 22, page.right - 20, page.top + 62};
  art::Fill(b, art::RoundRect(head, 3), art::Linear({0, head.top}, {0, head.bottom}, {{0, kGoldLight}, {1, kGold}}));
  // The circle is 16 in radius and the bar 24 high, so it bulges 4 pixels above and below the bar.
  art::Fill(b, art::Union(art::RoundRect(head.Inset(40, 8), 10), art::Circle(head.cx(), head.cy(), 16)), margin);
  for (int k = 0; k < 5; ++k) art::Fill(b, art::Star(head.left + 14 + k * 6, head.cy(), 5, 2, 8, 0), kGoldDark);
  // Mirrors the row on the left; at steps of 6 and a radius of 5 the stars overlap into a chain.
  for (int k = 0; k < 5; ++k) art::Fill(b, art::Star(head.right - 14 - k * 6, head.cy(), 5, 2, 8, 0), kGoldDark);
  art::Fill(b, art::Star(head.cx(), head.cy(), 10, 4.5, 8, 0), kGoldLight);
  // Ruled lines under the words, as on a page of text.
  for (int k = 0; k < 3; ++k) {
    // The lines fall at 300, 312 and 324, below the text box, which ends at 290.
    const double y = 300 + k * 12;
    art::Fill(b, art::Segment({page.left + 34, y}, {page.right - 34, y}, 0.8), kGoldDark, 0.45);
  }
  // The box starts 18 pixels under the headpiece, at y = 126, so moving the headpiece means moving
  // this too.
  return {{page.left + 22, page.top + 80, page.right - 22, 290}, Ink::kBrown};
}

}  // namespace varendal::disc::pictures
