/*
 * Draws an octopus, a crab, a seashell and a jellyfish, placing their parts by fractions of one
 * size `s` around an anchor point. Each function paints straight into the picture from back to
 * front, so later parts cover earlier ones and the order of the calls is part of the drawing.
 * Parts joined into one shape before sculpting share a single shadow and outline. Mirrored pairs
 * come from a `side` of -1 or 1 multiplied into the x offsets; rows grow downwards, so subtracting
 * from y goes up.
 */
#include "tools/disc/pictures/figure_sea_life.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// A white eye with a dark pupil looking a little forwards.
void RoundEye(gfx::Bitmap& p, Vec c, double r) {
  art::Fill(p, art::Circle(c.x, c.y, r), ToPixel(Hex(0xF8F4EC)));
  art::Stroke(p, art::Circle(c.x, c.y, r), std::max(0.8, r * 0.12), ToPixel(Hex(0x201510)), 0.7);
  art::Fill(p, art::Circle(c.x + r * 0.15, c.y + r * 0.1, r * 0.55), ToPixel(Hex(0x1A1210)));
  art::Fill(p, art::Circle(c.x - r * 0.05, c.y - r * 0.15, r * 0.2), ToPixel(Rgb{1, 1, 1}));
}

// Takes an already scaled length and drops the fraction: with s * 0.03 a figure of 250 gets 7, and
// one under 100 gets the minimum of 2.
int Blur(double s) { return std::max(2, static_cast<int>(s)); }

}  // namespace

void DrawOctopus(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.05);
  const Rgb skin = Hex(0xD8583A);
  // Eight arms from under the head, curling outwards at their tips; the far ones first.
  std::vector<Shape> arms;
  for (int k = 0; k < 8; ++k) {
    const double side = k % 2 ? 1.0 : -1.0;
    // Whole-number division pairs the arms: k of 0 and 1 give 0, 2 and 3 give 1/3, 6 and 7 give 1.
    // The outermost arms therefore reach `end` 0.46 s to the side and 0.28 s down, the middle ones
    // 0.16 s and 0.48 s.
    const double spread = (k / 2) / 3.0;  // 0 in the middle to 1 at the sides
    const Vec root{c.x + side * s * (0.05 + 0.08 * spread), c.y + s * 0.02};
    const Vec mid{c.x + side * s * (0.1 + 0.22 * spread), c.y + s * (0.28 - 0.08 * spread)};
    const Vec end{c.x + side * s * (0.16 + 0.3 * spread), c.y + s * (0.48 - 0.2 * spread)};
    // The tip rolls up outwards in a loose curl.
    const Vec curl{end.x + side * s * 0.09, end.y + s * 0.01};
    const Vec tip{curl.x + side * s * 0.03, curl.y - s * 0.07};
    arms.push_back(Limbs({root, mid, end, curl, tip}, {s * 0.07, s * 0.052, s * 0.036, s * 0.024, s * 0.014}));
  }
  const Shape body = art::Union(UnionAll(arms), Egg({c.x, c.y - s * 0.2}, s * 0.3, s * 0.23, -kPi / 2, 0.3));
  // The mottling is taken from picture coordinates at a fixed 5 pixels, so its grain does not grow
  // with s and changes when the octopus is moved.
  SculptWithShadow(
      p, body,
      [&](double x, double y) { return skin * (0.85 + 0.2 * Noise(x / 5, y / 5, 12)) * (1 - 0.12 * SmoothStep(c.y, c.y + s * 0.5, y)); }, l,
      s * 0.03, s * 0.04, Blur(s * 0.03), 0.35);
  // Pale suckers along the undersides of the two front arms.
  for (double side : {-1.0, 1.0}) {
    for (int i = 1; i <= 4; ++i) {
      const Vec at{c.x + side * s * (0.07 + 0.035 * i), c.y + s * (0.06 + 0.06 * i)};
      art::Fill(p, art::Circle(at.x, at.y, s * (0.02 - 0.003 * i)), ToPixel(Hex(0xF4C0A8)), 0.9);
    }
  }
  for (double side : {-1.0, 1.0}) RoundEye(p, {c.x + side * s * 0.12, c.y - s * 0.1}, s * 0.06);
}

void DrawCrab(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.05);
  const Rgb shell = Hex(0xD8482A);
  const double cy = f.y - s * 0.32;
  std::vector<Shape> limbs;
  // Four walking legs a side, bent at the knee and pointed at the foot.
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 4; ++k) {
      const Vec hip{f.x + side * s * 0.3, cy - s * (0.06 - 0.07 * k)};
      const Vec knee{f.x + side * s * (0.52 + 0.05 * k), cy - s * (0.22 - 0.1 * k)};
      // Only the last pair stands right at f.y; the first is 0.06 s higher and closer in. The last
      // feet are 0.89 s out, so the crab is much wider than s.
      const Vec foot{f.x + side * s * (0.62 + 0.09 * k), f.y - s * (0.02 * (3 - k))};
      limbs.push_back(Limbs({hip, knee, foot}, {s * 0.05, s * 0.04, s * 0.015}));
    }
    // The arm up to the claw.
    limbs.push_back(
        Limbs({{f.x + side * s * 0.22, cy - s * 0.1}, {f.x + side * s * 0.36, cy - s * 0.3}, {f.x + side * s * 0.32, cy - s * 0.45}},
              {s * 0.05, s * 0.05, s * 0.06}));
  }
  // Darkened and painted first, so that the claws cover the arms' upper ends and the carapace
  // their lower ones.
  SculptWithShadow(p, UnionAll(limbs), shell * 0.85, l, s * 0.03, s * 0.03, Blur(s * 0.03), 0.35);
  // The claws: a broad hand with a fixed finger and a moving one, open.
  for (double side : {-1.0, 1.0}) {
    const Vec hand{f.x + side * s * 0.32, cy - s * 0.52};
    const Shape claw = BlendAll({Egg(hand, s * 0.12, s * 0.09, -kPi / 2, 0.2),
                                 Blade({hand.x - side * s * 0.02, hand.y - s * 0.06}, {hand.x - side * s * 0.1, hand.y - s * 0.16},
                                       {hand.x - side * s * 0.02, hand.y - s * 0.27}, s * 0.08),
                                 Blade({hand.x + side * s * 0.06, hand.y - s * 0.05}, {hand.x + side * s * 0.12, hand.y - s * 0.14},
                                       {hand.x + side * s * 0.06, hand.y - s * 0.24}, s * 0.07)},
                                s * 0.02);
    SculptWithShadow(p, claw, shell, l, s * 0.03, s * 0.03, Blur(s * 0.03), 0.35);
  }
  // Eyes on short stalks, then the shell over them: wide, with a scalloped front edge.
  for (double side : {-1.0, 1.0}) {
    const Vec top{f.x + side * s * 0.09, cy - s * 0.3};
    Sculpt(p, Limb({f.x + side * s * 0.07, cy - s * 0.1}, top, s * 0.025, s * 0.02), shell * 0.9, l);
    // The eyeball's radius is 0.04 s, less than the 0.05 s relief of the other parts, so it gets a
    // smaller one; with the larger it would have no flat middle.
    Sculpt(p, art::Circle(top.x, top.y, s * 0.04), Hex(0x1A1210), WithRelief(look, s * 0.02));
    art::Fill(p, art::Circle(top.x - s * 0.012, top.y - s * 0.014, s * 0.012), ToPixel(Rgb{1, 1, 1}));
  }
  const Shape carapace = Blend(art::Ellipse(f.x, cy, s * 0.38, s * 0.24), art::Ellipse(f.x, cy - s * 0.12, s * 0.3, s * 0.08), s * 0.05);
  SculptWithShadow(
      p, carapace,
      [&](double x, double y) {
        // Spots are measured from the crab's own centre in units of s, so they move and scale with
        // it. Noise below 0.62 leaves plain shell and above 0.7 gives a full spot, mixed in at 60
        // percent.
        const double spots = SmoothStep(0.62, 0.7, Noise((x - f.x) / (s * 0.06), (y - cy) / (s * 0.06), 21));
        return Lerp(shell, Hex(0xF08A5A), spots * 0.6) * (0.9 + 0.1 * SmoothStep(cy + s * 0.2, cy - s * 0.2, y));
      },
      l, s * 0.03, s * 0.04, Blur(s * 0.03), 0.4);
  // Its mouth, a little smile under the eyes.
  art::Fill(p, art::Arc(f.x, cy - s * 0.1, s * 0.07, kPi * 0.2, kPi * 0.8, std::max(1.0, s * 0.012)), ToPixel(Hex(0x6A1A10)), 0.8);
}

void DrawSeashell(gfx::Bitmap& p, Vec h, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.06);
  const double r = s * 0.5;
  const Vec o{h.x, h.y - s * 0.04};
  constexpr int kRibs = 13;
  // The fan: a scalloped edge, one bump per rib, between 200 and 340 degrees, down to the hinge.
  std::vector<Vec> edge{o};
  // Eight steps per rib, 104 in all, put a point on each scallop's crest and in each notch. The
  // polygon begins at the hinge `o`, so closing it joins both ends of the arc there.
  for (int i = 0; i <= kRibs * 8; ++i) {
    const double t = static_cast<double>(i) / (kRibs * 8);
    const double a = kPi * (1.12 + 0.76 * t);
    const double bump = 1 - 0.05 * (1 - std::abs(std::sin(t * kRibs * kPi)));
    edge.push_back({o.x + std::cos(a) * r * bump * 1.05, o.y + std::sin(a) * r * bump});
  }
  const Shape fan = art::Polygon(edge);
  // The two ears beside the hinge.
  const Shape ears = art::Polygon({{o.x - s * 0.2, o.y - s * 0.12},
                                   {o.x + s * 0.2, o.y - s * 0.12},
                                   {o.x + s * 0.12, o.y + s * 0.02},
                                   {o.x - s * 0.12, o.y + s * 0.02}});
  const Rgb shell = Hex(0xF0A878), band = Hex(0xC8583A);
  SculptWithShadow(
      p, art::Union(Blend(fan, ears, s * 0.02), art::Circle(o.x, o.y, s * 0.05)),
      [&](double x, double y) {
        const double dx = x - o.x, dy = y - o.y;
        const double a = FastAtan2(dy, dx);
        const double rib = std::cos((a - kPi * 1.12) / (kPi * 0.76) * kRibs * kTau / 2);
        // Dividing by 1.05 undoes the fan's extra width, so rho is 1 along the crests. The sine
        // below peaks at rho of about 0.07, 0.36, 0.64 and 0.93, which makes four darker bands.
        const double rho = std::hypot(dx / 1.05, dy) / r;
        const double ring = SmoothStep(0.6, 1.0, std::sin(rho * 22));
        Rgb col = Lerp(shell, band, 0.35 * ring + 0.25 * SmoothStep(0.3, 1.0, rho));
        return col * (0.78 + 0.3 * (0.5 + 0.5 * rib));
      },
      l, s * 0.03, s * 0.04, Blur(s * 0.03), 0.35);
}

void DrawJellyfish(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.08);
  const Rgb bell = Hex(0xD890D8), frill = Hex(0xB860C0);
  // Long thin tentacles trailing down in waves, then the frilled arms in the middle.
  for (int k = -3; k <= 3; ++k) {
    const double x = c.x + k * s * 0.13;
    // For odd negative k the remainder is -1, which still counts as true, so neighbouring
    // tentacles bend in opposite ways across the whole row.
    const double sway = (k % 2 ? 1 : -1) * s * 0.08;
    const Vec a{x, c.y + s * 0.08}, m{x + sway, c.y + s * 0.55}, b{x - sway * 0.5, c.y + s * 1.05};
    art::Fill(p, Stem(a, m, b, std::max(1.0, s * 0.012)), ToPixel(Hex(0xE8B8E8)), 0.75);
  }
  for (int k = -1; k <= 1; ++k) {
    const double x = c.x + k * s * 0.12;
    const Vec a{x, c.y + s * 0.05}, m{x + k * s * 0.1 + s * 0.06, c.y + s * 0.4}, b{x - s * 0.03, c.y + s * 0.75};
    const Shape arm = Stem(a, m, b, s * 0.07);
    FlatFill(
        p, arm, [&](double xx, double yy) { return frill * (0.8 + 0.3 * std::sin((yy - c.y) / (s * 0.03) + xx * 0.05)); }, 0.85);
  }
  // The bell: a dome with a wavy lower rim, see-through and glowing at its top.
  std::vector<Vec> rim;
  // This half of the outline goes from the left over the top to the right, and the next loop
  // returns from right to left along six scallops; reversing just one of them would make the
  // polygon cross itself.
  for (int i = 0; i <= 64; ++i) {
    const double t = static_cast<double>(i) / 64;
    const double a = kPi * (1 + t);
    rim.push_back({c.x + std::cos(a) * s * 0.5, c.y + std::sin(a) * s * 0.42});
  }
  for (int i = 0; i <= 32; ++i) {
    const double t = static_cast<double>(i) / 32;
    rim.push_back({c.x + s * (0.5 - t), c.y + s * (0.04 + 0.04 * std::abs(std::sin(t * kPi * 6)))});
  }
  const Shape dome = art::Polygon(rim);
  const Form form(p, dome, s * 0.08, 0);
  form.Paint(
      p,
      [&](double x, double y) {
        const double v = Clamp01((c.y - y) / (s * 0.42));
        // The cosine has 16 peaks a turn around a point 0.1 s below c, so veins fan out every 22.5
        // degrees, darkening the bell by up to 15 percent.
        const double veins = SmoothStep(0.9, 1.0, std::cos(FastAtan2(y - c.y - s * 0.1, x - c.x) * 16));
        return Lerp(bell, Hex(0xF8E0F8), v * 0.5) * (1 - 0.15 * veins);
      },
      l);
  art::Fill(p, art::Ellipse(c.x - s * 0.16, c.y - s * 0.26, s * 0.1, s * 0.05), ToPixel(Rgb{1, 1, 1}), 0.45);
}

}  // namespace varendal::disc::pictures::figures
