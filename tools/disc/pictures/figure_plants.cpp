/*
 * Paints plants straight into a bitmap: palms, leafy branches, blooms, flowers, bushes, trees and
 * reeds. Larger parts are built as shapes, often joined first, and modelled by Sculpt or
 * SculptWithShadow, while thin or tiny parts are plain fills. Later paint covers earlier paint, so
 * the order of calls inside a method sets the depth. DrawBranch and DrawFlower hand their blossoms
 * to DrawBloom, and DrawFruitTree gets its crown from DrawBush. Variation comes from Unit and
 * Noise, keyed by item number or pixel position and by the seed. Picture y grows downwards, so up
 * is minus.
 */
#include "tools/disc/pictures/figure_plants.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// Copies the caller's look and changes only its relief, so light and shade colours carry over to
// small parts. The floor of 1.5 holds for thin shapes: a branch 2 thick asks for 1.2 and gets 1.5.
Look Small(const Look& look, double relief) {
  Look l = look;
  l.relief = std::max(1.5, relief);
  return l;
}

// With y growing downwards, a growing angle turns clockwise on the picture, and -kPi / 2 points
// straight up.
Vec Polar(Vec c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// A negative red stands for "no colour", which is how callers leave out blossom, dots or fruit.
// Black has red 0 and so still counts as a colour.
bool HasColour(Rgb c) { return c.r >= 0; }

// One palm frond: a drooping rib with leaflets along both sides. The leaflets are thin, so
// each is filled on its own (lit along its upper edge) rather than modelled.
void Frond(gfx::Bitmap& p, Vec crown, double angle, double length, Rgb colour, const Look& look) {
  // The bend is raised and the tip lowered, which makes the rib arch over. For a frond aimed
  // straight up with length 100, the bend is 80 above the crown and the tip only 55.
  const Vec tip{crown.x + length * std::cos(angle), crown.y + length * std::sin(angle) + length * 0.45};
  const Vec bend{crown.x + length * 0.6 * std::cos(angle), crown.y + length * 0.6 * std::sin(angle) - length * 0.2};
  const Rgb lit = Lerp(colour, Rgb{0.95, 0.95, 0.6}, 0.2) * look.light_colour, shade = colour * 0.62 * look.shade_colour;
  // Small, far fronds need fewer leaflets to read the same.
  const int leaflets = length < 50 ? 6 : length < 90 ? 9 : 12;
  // Runs from the tip back to the crown, so leaflets nearer the crown overlap those further out.
  // With 12 leaflets, t goes from 0.98 down to about 0.19, leaving the root of the rib bare.
  for (int i = leaflets; i >= 1; --i) {
    const double t = 0.12 + 0.86 * i / leaflets;
    const Vec at = Along(crown, bend, tip, t);
    // A second point slightly further on gives the rib's direction here. As t stops at 0.98,
    // clamping to 1 still leaves a gap between the two points.
    const Vec next = Along(crown, bend, tip, std::min(1.0, t + 0.05));
    double tx = next.x - at.x, ty = next.y - at.y;
    const double len = std::max(1e-6, std::hypot(tx, ty));
    tx /= len;
    ty /= len;
    // Leaflets shorten towards the tip. Only the sparsest fronds, with 6 leaflets (12 / 6 = 2),
    // get the extra 15% that helps fill the gaps; with 9 the ratio is 1.33 and nothing is added.
    const double leaflet = length * 0.28 * (1 - 0.6 * t) * (12.0 / leaflets > 1.5 ? 1.15 : 1.0);
    for (double side : {-1.0, 1.0}) {
      // Half a step along the rib, a full step across it, then 0.55 downwards for the droop. The
      // first two together have length about 1.12, so the downward pull cannot cancel them and d
      // stays above zero for the division.
      double dx = tx * 0.5 - ty * side, dy = ty * 0.5 + tx * side + 0.55;
      const double d = std::hypot(dx, dy);
      dx /= d;
      dy /= d;
      const Vec end{at.x + dx * leaflet, at.y + dy * leaflet};
      const Shape blade = Blade(at, {(at.x + end.x) / 2 + tx * leaflet * 0.15, (at.y + end.y) / 2 - leaflet * 0.1}, end,
                                std::max(1.6, leaflet * 0.2));
      // Leaflets hanging down face away from the light; those reaching up catch it.
      const double up = Clamp01(0.5 - dy * 0.6 + (dx * look.light.x) * 0.3);
      const Rgb base = Lerp(shade, lit, up * (0.6 + 0.4 * t));
      art::Fill(p, blade, art::Linear(at, end, {{0, ToPixel(base * 0.8)}, {1, ToPixel(base * 1.08)}}));
    }
  }
  // The rib goes on last to cover the roots of the leaflets.
  art::Fill(p, Stem(crown, bend, tip, std::max(1.5, length * 0.025)), ToPixel(Lerp(shade, lit, 0.5)));
}

}  // namespace

// Paints from back to front: trunk, fronds, dates, then a knob at the crown that hides where the
// fronds and trunk meet. Both ends of the trunk are given, so its height comes from base and
// crown, while size sets only its thickness, its bend and the foliage.
void DrawPalm(gfx::Bitmap& p, Vec base, Vec crown, double size, Rgb fronds, bool dates, const Look& look, std::uint32_t seed) {
  const Vec bend{(base.x + crown.x) / 2 + size * 0.18, (base.y + crown.y) / 2};
  const double width = size * 0.09;
  // The trunk: a gentle curve ringed with old leaf bases.
  std::vector<Vec> pts;
  std::vector<double> radii;
  for (int i = 0; i <= 8; ++i) {
    pts.push_back(Along(base, bend, crown, i / 8.0));
    // Tapers from 1.15 of the width at the foot to 0.75 at the crown; for size 100 the width is 9
    // and the radii run from 10.35 to 6.75.
    radii.push_back(width * (1.15 - 0.4 * i / 8.0));
  }
  const Shape trunk = Limbs(pts, radii);
  SculptWithShadow(p, trunk, [&](double x, double y) {
    // One ring takes 2 pi * 0.16, or about one trunk width, of height, so rings keep their
    // proportion at any size. The term in x makes them waver instead of lying level.
    const double ring = std::sin((y - base.y) / (width * 0.16) + std::sin(x / 7) * 0.3);
    return Lerp(Hex(0x8A6A48), Hex(0x5A4030), SmoothStep(0.3, 0.9, ring)) * (0.9 + 0.15 * Noise(x / 3, y / 3, seed));
  }, Small(look, width * 0.9), width * 0.3, width * 0.3, 3, 0.3);
  // Fronds behind and in front, then the dates under the crown.
  const int count = 11;
  for (int i = 0; i < count; ++i) {
    // Spreads the fronds over the upper half circle, from -kPi (left) to 0 (right); frond 5 of 11
    // is centred on -kPi / 2, straight up. With Unit between 0 and 1 the jitter is at most 0.125
    // either way, under half the spacing of 0.286, so neighbours never swap places.
    const double a = -kPi + kPi * (i + 0.5) / count + (Unit(static_cast<std::uint32_t>(i), seed) - 0.5) * 0.25;
    const double length = size * (0.75 + 0.25 * Unit(static_cast<std::uint32_t>(i), seed + 1));
    // Alternate fronds are darker so that overlapping ones stay distinct.
    Frond(p, crown, a, length, fronds * (i % 2 ? 0.85 : 1.0), look);
  }
  if (dates) {
    for (double side : {-1.0, 1.0}) {
      const Vec top{crown.x + side * size * 0.08, crown.y + size * 0.05};
      for (int k = 0; k < 26; ++k) {
        const auto kk = static_cast<std::uint32_t>(k);
        const double t = Unit(kk, seed + 5), a = (Unit(kk, seed + 6) - 0.5) * 1.6;
        // Both the sideways spread and the drop grow with t, so the bunch is narrow at its stalk
        // and widens as it hangs. The cosine lets the middle hang lower than the sides, rounding
        // the bottom.
        const Vec d{top.x + side * size * 0.08 * t + std::sin(a) * size * 0.09 * t, top.y + size * 0.12 * t + size * 0.05 * std::cos(a)};
        const double r = size * 0.022;
        const Rgb date = Lerp(Hex(0xC8501E), Hex(0x7A2A10), Unit(kk, seed + 7));
        art::Fill(p, art::Ellipse(d.x, d.y, r * 0.8, r * 1.15),
                  art::Radial({d.x - r * 0.3, d.y - r * 0.4}, r * 1.5, {{0, ToPixel(Lerp(date, Rgb{1, 0.9, 0.7}, 0.35))}, {1, ToPixel(date * 0.6)}}));
      }
    }
  }
  // Frond bases over the top of the trunk.
  Sculpt(p, art::Circle(crown.x, crown.y, width * 0.9), Hex(0x6A5030), Small(look, width * 0.5));
}

// Paints the wood first, then leaves, then blossom, and returns five points on top of the wood,
// ordered from `from` to `to`, where a caller can set something down.
std::vector<Vec> DrawBranch(gfx::Bitmap& p, Vec from, Vec to, double thickness, const Foliage& fo, const Look& look,
                            std::uint32_t seed) {
  // Bows the branch upwards by 6% of its horizontal span: from (0, 100) to (200, 100) the middle
  // point is (100, 88).
  const Vec mid{(from.x + to.x) / 2 + (to.y - from.y) * 0.08, (from.y + to.y) / 2 - std::abs(to.x - from.x) * 0.06};
  std::vector<Shape> wood;
  std::vector<Vec> pts;
  std::vector<double> radii;
  for (int i = 0; i <= 10; ++i) {
    pts.push_back(Along(from, mid, to, i / 10.0));
    radii.push_back(thickness * (1 - 0.65 * i / 10.0));
  }
  wood.push_back(Limbs(pts, radii));
  // `at` is the outer end of a twig, not where it joins the branch, and `angle` is the way it
  // points, which the leaves then follow.
  struct Sprig {
    Vec at;
    double angle, length;
  };
  std::vector<Sprig> sprigs;
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    // Twigs leave the branch at t = 0.2 to 0.84 on alternating sides, keeping clear of both ends.
    const double t = 0.2 + 0.16 * i;
    const Vec at = Along(from, mid, to, t);
    const double side = i % 2 ? -1 : 1;
    const double a = std::atan2(to.y - from.y, to.x - from.x) + side * (0.6 + 0.3 * Unit(k, seed));
    const double len = std::hypot(to.x - from.x, to.y - from.y) * (0.18 + 0.1 * Unit(k, seed + 1));
    const Vec end = Polar(at, len, a);
    wood.push_back(Limb(at, end, thickness * 0.35 * (1 - 0.5 * t), thickness * 0.12));
    sprigs.push_back({end, a, len});
  }
  // Joined into one shape so that relief and shadow run over the whole branch, without a seam or a
  // shadow at each twig's joint.
  const Shape branch = UnionAll(wood);
  SculptWithShadow(p, branch, [&](double x, double y) {
    return fo.bark * (0.85 + 0.25 * Noise(x / 2.5, y / 9, seed + 2));
  }, Small(look, thickness * 0.6), thickness * 0.4, thickness * 0.6, 3, 0.35);
  // Leaves on the twigs and along the branch, and blossom among them.
  for (int i = 0; i < fo.leaves; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    const Sprig& s = sprigs[static_cast<std::size_t>(i) % sprigs.size()];
    const double a = s.angle + (Unit(k, seed + 3) - 0.5) * 2.4;
    const double len = thickness * (2.2 + 1.2 * Unit(k, seed + 4));
    // The first five leaves sit at the twig ends, one each, and the rest are scattered along the
    // branch. Those still borrow a twig's angle, so all lean roughly the way the twigs do. The
    // sprig list always holds five, so the modulo above never divides by zero.
    const Vec base = i < static_cast<int>(sprigs.size()) ? s.at : Along(from, mid, to, 0.15 + 0.8 * Unit(k, seed + 5));
    const Vec tip = Polar(base, len, a);
    const Shape leaf = Blade(base, Polar(base, len * 0.5, a + 0.2), tip, len * 0.38);
    const Vec lb = base, lt = tip;
    Sculpt(p, leaf, [&, lb, lt](double x, double y) {
      // Goes from 0 at the leaf's base to 1 at its tip, blending from dark to light; the floor of
      // 1 pixel keeps a tiny leaf from dividing by zero.
      const double t = Clamp01(std::hypot(x - lb.x, y - lb.y) / std::max(1.0, std::hypot(lt.x - lb.x, lt.y - lb.y)));
      return Lerp(fo.leaf * 0.7, Lerp(fo.leaf, Rgb{0.9, 1, 0.6}, 0.2), t);
    }, Small(look, len * 0.12));
    art::Fill(p, Stem(base, Polar(base, len * 0.5, a + 0.1), Polar(base, len * 0.85, a), std::max(0.6, len * 0.03)),
              ToPixel(fo.leaf * 0.5), 0.6);
  }
  if (HasColour(fo.blossom)) {
    for (int i = 0; i < 7; ++i) {
      const auto k = static_cast<std::uint32_t>(i);
      const Vec c = Along(from, mid, to, 0.15 + 0.8 * Unit(k, seed + 8));
      // Blossoms are pushed upwards from the centre line by 0.5 to 2.5 thicknesses, so they gather
      // on the upper side.
      const Vec at{c.x + (Unit(k, seed + 9) - 0.5) * thickness * 4, c.y - thickness * (0.5 + 2 * Unit(k, seed + 10))};
      // On a branch less than 5 thick the size falls below 13, and DrawBloom paints dabs instead
      // of petals.
      DrawBloom(p, Bloom::kJasmine, at, thickness * 2.6, fo.blossom, 0, Unit(k, seed + 11), look);
    }
  }
  // Perches along the top of the branch.
  std::vector<Vec> perches;
  for (int i = 1; i <= 5; ++i) {
    const double t = i / 6.0;
    const Vec at = Along(from, mid, to, t);
    // Repeats the taper used for the wood and rises 0.9 of the radius there, so a perch lies just
    // inside the upper edge. For thickness 10 at t = 0.5 the radius is 6.75 and the lift about
    // 6.1. Change the two tapers together.
    perches.push_back({at.x, at.y - thickness * (1 - 0.65 * t) * 0.9});
  }
  return perches;
}

// Picks one of two ways to paint: below 13 pixels a simple dab, otherwise petals by kind. `tilt`
// flattens the flower from 0 (facing us) upwards, and `turn` rotates its petals in radians; the
// dab ignores `turn`.
void DrawBloom(gfx::Bitmap& p, Bloom bloom, Vec c, double size, Rgb colour, double tilt, double turn, const Look& look) {
  const double r = size / 2;
  if (size < 13) {
    // Too small for petals to show: a dab of colour, lit on one side, with its heart.
    const double squash = bloom == Bloom::kTulip ? 1.3 : 1 - 0.45 * tilt;
    const Rgb heart = bloom == Bloom::kDaisy ? Hex(0xF0C030) : bloom == Bloom::kPoppy ? Hex(0x1A1A22) : colour * 0.6;
    art::Fill(p, art::Ellipse(c.x, c.y, r, r * squash),
              art::Radial({c.x - r * 0.3, c.y - r * 0.3}, r * 1.4, {{0, ToPixel(Lerp(colour, Rgb{1, 1, 1}, 0.3))}, {1, ToPixel(colour * 0.65)}}));
    if (bloom != Bloom::kTulip) art::Fill(p, art::Circle(c.x, c.y, std::max(0.6, r * 0.3)), ToPixel(heart), 0.8);
    return;
  }
  // Runs from 1 at tilt 0 to 0.45 at tilt 1. The petal shading divides by it, so tilt has to stay
  // below about 1.8.
  const double squash = 1 - 0.55 * tilt;  // a flower seen from the side is flattened
  const Look l = Small(look, r * 0.35);
  // Lays `count` petals evenly round the centre and sculpts them as one shape. A positive
  // `rounded` gives egg-shaped petals, zero gives pointed blades. Flowers with several rings call
  // it from the outside in, so that inner petals lie on top.
  const auto petal_ring = [&](int count, double length, double width, double offset, double rounded, Rgb col, double radius_scale) {
    std::vector<Shape> petals;
    for (int i = 0; i < count; ++i) {
      const double a = turn + offset + kTau * i / count;
      const Vec tip{c.x + length * std::cos(a), c.y + length * std::sin(a) * squash};
      const Vec base{c.x + length * 0.1 * std::cos(a), c.y + length * 0.1 * std::sin(a) * squash};
      const Vec mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
      petals.push_back(rounded > 0 ? Egg(mid, length * 0.5, width, std::atan2(tip.y - base.y, tip.x - base.x), -rounded)
                                   : Blade(base, mid, tip, width * 2));
    }
    const Shape all = UnionAll(petals);
    Sculpt(p, all, [&](double x, double y) {
      // Dividing by squash undoes the flattening, so shading follows the petal's own length. A
      // radius_scale below 1 reaches full brightness before the tip: length 15 with scale 0.8 gets
      // there at 12 pixels.
      const double d = std::hypot(x - c.x, (y - c.y) / squash) / (length * radius_scale);
      return Lerp(col * 0.7, Lerp(col, Rgb{1, 1, 1}, 0.25), Clamp01(d));
    }, l);
  };
  switch (bloom) {
    case Bloom::kRose: {
      // Layers of round petals, darker inwards, and a tight spiral at the heart.
      petal_ring(5, r, r * 0.5, 0, 0.2, colour, 1.0);
      // An offset of kPi / 5 is half the spacing of five petals, so this ring fills the gaps of
      // the one below.
      petal_ring(5, r * 0.75, r * 0.4, kPi / 5, 0.2, colour * 0.9, 0.8);
      petal_ring(4, r * 0.5, r * 0.3, 0.3, 0.2, colour * 0.8, 0.6);
      Sculpt(p, art::Ellipse(c.x, c.y, r * 0.28, r * 0.28 * squash), colour * 0.7, l);
      art::Fill(p, art::Arc(c.x, c.y, r * 0.16, turn, turn + 4.5, std::max(0.8, r * 0.06)), ToPixel(colour * 0.45), 0.7);
      return;
    }
    case Bloom::kTulip: {
      // A cup of three petals seen from the side.
      const double w = r * 0.75;
      std::vector<Shape> cup;
      // Unlike the ring flowers, the tulip hardly reacts to `turn`: a full circle of it sways the
      // cup by only about 0.16 radians either way, since a side view cannot spin.
      cup.push_back(Egg({c.x, c.y}, w, r * 1.0, kPi / 2 + (turn - kPi) * 0.05, 0.35));
      for (double side : {-1.0, 1.0}) {
        cup.push_back(Blade({c.x + side * w * 0.5, c.y + r * 0.7}, {c.x + side * w * 1.05, c.y}, {c.x + side * w * 0.45, c.y - r * 1.05}, w * 0.9));
      }
      Sculpt(p, UnionAll(cup), [&](double x, double y) {
        const double t = Clamp01((y - (c.y - r)) / (2 * r));
        return Lerp(Lerp(colour, Rgb{1, 1, 0.9}, 0.25), colour * 0.65, t) * (0.92 + 0.12 * std::sin((x - c.x) / (r * 0.18)));
      }, l);
      return;
    }
    case Bloom::kDaisy:
      petal_ring(16, r, r * 0.12, 0, 0, colour, 1.0);
      Sculpt(p, art::Ellipse(c.x, c.y, r * 0.3, r * 0.3 * squash), [&](double x, double y) {
        return Lerp(Hex(0xF8D030), Hex(0xC08010), Clamp01(std::hypot(x - c.x, y - c.y) / (r * 0.3))) * (0.9 + 0.2 * Noise(x, y, 4));
      }, l);
      return;
    case Bloom::kPoppy:
      petal_ring(4, r, r * 0.55, 0, 0.05, colour, 1.0);
      Sculpt(p, art::Circle(c.x, c.y, r * 0.25), Hex(0x1A1A22), l);
      for (int i = 0; i < 10; ++i) {
        const double a = kTau * i / 10;
        art::Fill(p, art::Circle(c.x + r * 0.32 * std::cos(a), c.y + r * 0.32 * std::sin(a) * squash, std::max(0.8, r * 0.05)), ToPixel(Hex(0x1A1A22)));
      }
      return;
    case Bloom::kLily:
      petal_ring(6, r, r * 0.22, 0, 0, colour, 1.0);
      for (int i = 0; i < 6; ++i) {
        // The half step puts each stamen midway between two petals.
        const double a = turn + kTau * (i + 0.5) / 6;
        const Vec tip{c.x + r * 0.5 * std::cos(a), c.y + r * 0.5 * std::sin(a) * squash};
        art::Fill(p, art::Segment(c, tip, std::max(0.7, r * 0.03)), ToPixel(Hex(0xE8D0A0)));
        art::Fill(p, art::Ellipse(tip.x, tip.y, r * 0.05, r * 0.09), ToPixel(Hex(0xA84A1A)));
      }
      return;
    case Bloom::kHibiscus:
      petal_ring(5, r, r * 0.5, 0, 0.1, colour, 1.0);
      art::Fill(p, art::Circle(c.x, c.y, r * 0.22), ToPixel(colour * 0.5));
      art::Fill(p, art::Segment(c, {c.x + r * 0.5 * std::cos(turn + 1), c.y + r * 0.5 * std::sin(turn + 1)}, std::max(1.0, r * 0.06)), ToPixel(Hex(0xF0D060)));
      return;
    case Bloom::kJasmine:
      petal_ring(5, r, r * 0.22, 0, 0.3, colour, 1.0);
      art::Fill(p, art::Circle(c.x, c.y, std::max(0.8, r * 0.15)), ToPixel(Hex(0xF0D070)));
      return;
    case Bloom::kIris:
      // The two rings start on opposite sides, one petal down and one up at turn 0, so their
      // petals alternate every 60 degrees.
      petal_ring(3, r, r * 0.35, kPi / 2, 0.1, colour * 0.8, 1.0);
      petal_ring(3, r * 0.8, r * 0.25, -kPi / 2, 0.1, colour, 0.8);
      art::Fill(p, art::Ellipse(c.x, c.y + r * 0.3, r * 0.08, r * 0.22), ToPixel(Hex(0xF0C030)));
      return;
    case Bloom::kCarnation:
      // Three shrinking rings, each turned 0.3 further and a little darker, give the crowded,
      // ruffled look.
      for (int k = 0; k < 3; ++k) petal_ring(9, r * (1 - 0.25 * k), r * 0.2, k * 0.3, 0.4, colour * (1 - 0.1 * k), 1.0 - 0.25 * k);
      return;
    case Bloom::kLotus:
      petal_ring(8, r, r * 0.3, 0, 0, colour, 1.0);
      petal_ring(6, r * 0.65, r * 0.25, 0.3, 0, Lerp(colour, Rgb{1, 1, 1}, 0.3), 0.65);
      art::Fill(p, art::Circle(c.x, c.y, r * 0.15), ToPixel(Hex(0xE8C040)));
      return;
  }
}

// `base` is where the stem meets the ground and `height` runs up to the middle of the bloom. The
// bloom is painted last so that it covers the top of the stem.
void DrawFlower(gfx::Bitmap& p, Bloom bloom, Vec base, double height, double size, Rgb colour, Rgb leaf, const Look& look,
                std::uint32_t seed) {
  const double lean = (Unit(seed, 1) - 0.5) * height * 0.3;
  const Vec head{base.x + lean, base.y - height};
  const Vec mid{base.x + lean * 0.2, base.y - height * 0.5};
  art::Fill(p, Stem(base, mid, head, std::max(1.2, size * 0.07)), ToPixel(leaf * 0.8));
  for (double side : {-1.0, 1.0}) {
    // The comparison counts as 0 or 1, so the left leaf starts at 0.2 of the stem and the right
    // one at 0.35.
    const Vec lb = Along(base, mid, head, 0.2 + 0.15 * (side > 0));
    const Vec lt{lb.x + side * height * 0.28, lb.y - height * 0.3};
    const Shape l = Blade(lb, {lb.x + side * height * 0.2, lb.y - height * 0.05}, lt, std::max(2.0, height * 0.09));
    if (height < 40) {
      // Small leaves: shaded along their length, not modelled.
      art::Fill(p, l, art::Linear(lb, lt, {{0, ToPixel(leaf * 0.7)}, {1, ToPixel(leaf * 1.1)}}));
    } else {
      Sculpt(p, l, leaf, Small(look, height * 0.03));
    }
  }
  DrawBloom(p, bloom, head, size, colour, bloom == Bloom::kTulip ? 1.0 : 0.35, Unit(seed, 2) * kTau, look);
}

void DrawBush(gfx::Bitmap& p, Vec c, double rx, double ry, Rgb leaf, Rgb dots, const Look& look, std::uint32_t seed) {
  // A cloud of leafy lobes: its edge scalloped, each lobe shaded as a ball.
  const Shape bush{[=](double x, double y) {
                     const double dx = (x - c.x) / rx, dy = (y - c.y) / ry;
                     const double a = std::atan2(dy, dx);
                     // Whole-number frequencies make the edge meet itself where atan2 jumps from
                     // pi to -pi; a fraction would leave a notch on the left. The lobes add at
                     // most 0.13, which fits the 1.2 bounds below.
                     const double lobes = 0.08 * std::sin(a * 9 + seed) + 0.05 * std::sin(a * 17 + seed * 2);
                     // Negative inside, zero on the edge and positive outside. Scaling by the
                     // smaller radius turns the ratio into rough pixels.
                     return (std::sqrt(dx * dx + dy * dy) - 1 - lobes) * std::min(rx, ry);
                   },
                   {c.x - rx * 1.2, c.y - ry * 1.2, c.x + rx * 1.2, c.y + ry * 1.2}};
  SculptWithShadow(p, bush, [&](double x, double y) {
    const double n = Noise(x / 6, y / 6, seed) * 0.6 + Noise(x / 2.2, y / 2.2, seed + 1) * 0.4;
    Rgb col = leaf * (0.7 + 0.5 * n);
    if (HasColour(dots)) {
      // Only peaks of the noise above 0.78 show the dot colour, which leaves scattered spots with
      // soft edges.
      const double d = Noise(x / 3.5, y / 3.5, seed + 2);
      col = Lerp(col, dots * (0.8 + 0.3 * Noise(x, y, seed + 3)), SmoothStep(0.78, 0.84, d));
    }
    return col;
  }, Small(look, std::min(rx, ry) * 0.6), 3, 4, 4, 0.35);
}

void DrawCypress(gfx::Bitmap& p, Vec base, double height, double width, Rgb colour, const Look& look, std::uint32_t seed) {
  const Shape tree{[=](double x, double y) {
                     const double t = Clamp01((base.y - y) / height);
                     // Widest a third of the way up, a point at the top, a rounded foot.
                     const double k = std::sqrt(t) * std::sqrt(std::sqrt(t));  // t^0.75
                     // Peaks at 1 where k is 0.5, about 0.4 of the way up, and falls to 0 at foot
                     // and tip.
                     const double s = 4 * k * (1 - k);
                     const double w = width * s * (1.6 - 0.6 * s) * (1 + 0.06 * std::sin(y / 6 + seed));
                     // Positive below the foot or above the tip; taking the larger of this and the
                     // sideways distance cuts the tree off at both ends.
                     const double ends = std::max(y - base.y, base.y - height - y);
                     return std::max(std::abs(x - base.x) - w, ends);
                   },
                   {base.x - width - 2, base.y - height - 2, base.x + width + 2, base.y + 2}};
  SculptWithShadow(p, tree, [&](double x, double y) {
    return colour * (0.75 + 0.45 * Noise(x / 4, y / 7, seed));
  }, Small(look, width * 0.8), width * 0.25, 3, 4, 0.35);
}

void DrawFruitTree(gfx::Bitmap& p, Vec base, double height, double crown, Rgb leaf, Rgb fruit, const Look& look,
                   std::uint32_t seed) {
  const Vec top{base.x + height * 0.05, base.y - height * 0.65};
  SculptWithShadow(p, Limbs({base, {base.x - height * 0.03, base.y - height * 0.35}, top}, {height * 0.05, height * 0.035, height * 0.03}),
                   [&](double x, double y) { return Hex(0x6A4A32) * (0.8 + 0.3 * Noise(x / 2, y / 8, seed)); }, Small(look, height * 0.03),
                   3, 3, 3, 0.3);
  // The crown is centred above the top of the trunk and hides it: with crown 40 it sits 12 higher
  // and reaches about 20 below. The negative colour turns the dots off.
  DrawBush(p, {top.x, top.y - crown * 0.3}, crown, crown * 0.8, leaf, Rgb{-1, -1, -1}, look, seed);
  if (HasColour(fruit)) {
    for (int i = 0; i < 14; ++i) {
      const auto k = static_cast<std::uint32_t>(i);
      // The square root spreads fruit evenly over the area instead of crowding the middle, and 0.8
      // keeps the centres away from the crown's edge. The next line must use the same centre and
      // proportions as the DrawBush call.
      const double a = Unit(k, seed + 4) * kTau, d = std::sqrt(Unit(k, seed + 5)) * 0.8;
      const Vec c{top.x + crown * d * std::cos(a), top.y - crown * 0.3 + crown * 0.8 * d * std::sin(a)};
      const double r = crown * 0.09;
      SculptWithShadow(p, art::Circle(c.x, c.y, r), [&, c, r](double x, double y) {
        return fruit * (1.1 - 0.3 * Clamp01(std::hypot(x - c.x + r * 0.3, y - c.y + r * 0.3) / (r * 1.6)));
      }, Small(look, r), 1, 1.5, 1, 0.3);
    }
  }
}

void DrawAcacia(gfx::Bitmap& p, Vec base, double height, double width, Rgb leaf, const Look& look, std::uint32_t seed) {
  const Vec fork{base.x + width * 0.03, base.y - height * 0.45};
  const Look l = Small(look, height * 0.02);
  std::vector<Shape> wood;
  wood.push_back(Limb(base, fork, height * 0.035, height * 0.025));
  for (int k = -2; k <= 2; ++k) {
    // The outer limbs rise higher (0.90 of the height) than the middle one (0.82), and all five
    // end inside the canopy, which is painted over them.
    const Vec end{base.x + k * width * 0.2, base.y - height * (0.82 + 0.04 * std::abs(k))};
    wood.push_back(Limb(fork, end, height * 0.022, height * 0.01));
  }
  SculptWithShadow(p, UnionAll(wood), Hex(0x4A3424), l, 3, 3, 2, 0.3);
  // The crown: a wide flat canopy, its underside in shade.
  const Vec top{base.x, base.y - height * 0.9};
  const Shape crown{[=](double x, double y) {
                      const double dx = (x - top.x) / (width / 2), dy = (y - top.y) / (height * 0.12);
                      const double lump = 0.12 * std::sin(dx * 9 + seed) + 0.08 * std::sin(dx * 21 + seed * 2);
                      // Lumps count three times as much above the middle as below it, giving a
                      // bumpy top and a flatter underside.
                      return (std::sqrt(dx * dx + dy * dy) - 1 - lump * (dy < 0 ? 1.5 : 0.5)) * height * 0.12;
                    },
                    {top.x - width * 0.65, top.y - height * 0.25, top.x + width * 0.65, top.y + height * 0.2}};
  SculptWithShadow(p, crown, [&](double x, double y) {
    return leaf * (0.7 + 0.45 * Noise(x / 4, y / 4, seed)) * (1.1 - 0.4 * Clamp01((y - top.y) / (height * 0.12)));
  }, Small(look, height * 0.06), 3, 4, 3, 0.3);
}

// Each reed depends only on its index and the seed, so raising `count` adds reeds in front without
// moving the earlier ones.
void DrawReeds(gfx::Bitmap& p, double left, double right, double base, double height, Rgb colour, int count, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    const double x = left + (right - left) * Unit(k, seed);
    const double h = height * (0.5 + 0.5 * Unit(k, seed + 1));
    const double lean = (Unit(k, seed + 2) - 0.5) * h * 0.5;
    // Roots are staggered by up to 8 pixels below `base`, so the clump does not stand on a ruled
    // line.
    const Vec root{x, base + Unit(k, seed + 3) * 8}, tip{x + lean, root.y - h};
    const Vec mid{x + lean * 0.15, root.y - h * 0.55};
    const double tone = 0.7 + 0.45 * Unit(k, seed + 4);
    art::Fill(p, Blade(root, mid, tip, 2.5 + 3 * Unit(k, seed + 5)), ToPixel(colour * tone));
    if (Unit(k, seed + 6) < 0.25) {
      // A bulrush head.
      const Vec hc = Along(root, mid, tip, 0.8);
      art::Fill(p, art::Ellipse(hc.x, hc.y, 2.6, 8), ToPixel(Hex(0x6A4A2A) * tone));
    }
  }
}

}  // namespace varendal::disc::pictures::figures
