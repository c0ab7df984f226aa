/*
 * Paints small creatures from simple shapes, each placed by a local `at` that turns fractions of
 * the size into pixels, with v counted upwards. Drawing order does the work of depth: far or
 * hidden parts go first, and later ones cover their roots, so moving a call changes what lies in
 * front. Large forms are sculpted with relief and the main ones get a shadow, while fine lines and
 * eyes are flat fills. Fine lines also have a least width, so that they do not vanish in small
 * pictures.
 */
#include "tools/disc/pictures/figure_small_animals.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// A round dark eye with its glint.
void Eye(gfx::Bitmap& p, Vec c, double r) {
  art::Fill(p, art::Circle(c.x, c.y, r), ToPixel(Hex(0x1A1210)));
  // The glint sits up and to the left and stays wholly inside the eye, reaching about 0.81 r from
  // its middle.
  art::Fill(p, art::Circle(c.x - r * 0.3, c.y - r * 0.35, r * 0.35), ToPixel(Rgb{1, 1, 1}), 0.9);
}

}  // namespace

void DrawRabbit(gfx::Bitmap& p, Vec f, double s, Rgb fur, const Look& look) {
  const Look l = WithRelief(look, s * 0.07);
  // Subtracting v flips the axis: with f = (50, 200) and s = 100, at(0.18, 0.62) is the pixel (68,
  // 138).
  const auto at = [&](double u, double v) { return Vec{f.x + u * s, f.y - v * s}; };
  const Colouring coat = [&](double x, double y) {
    const double belly = SmoothStep(0.1, -0.15, (x - f.x) / s - 0.55 * (f.y - y) / s + 0.1);
    return Lerp(fur, Lerp(fur, Rgb{1, 1, 1}, 0.6), belly * 0.5) * (0.92 + 0.12 * Noise(x / 2.5, y / 4, 7));
  };
  // The far ear behind the head, a shade darker.
  const Shape far_ear = Blade(at(0.12, 0.72), at(0.02, 1.0), at(-0.06, 1.18), s * 0.12);
  Sculpt(p, far_ear, fur * 0.8, l);
  // The parts are blended over 0.06 s, so haunch, foreleg and head run together without seams.
  const Shape body = BlendAll(
      {Egg(at(-0.12, 0.3), s * 0.3, s * 0.27, -kPi / 2 + 0.5, 0.25), art::Ellipse(at(-0.2, 0.16).x, at(-0.2, 0.16).y, s * 0.27, s * 0.16),
       art::Ellipse(at(-0.02, 0.03).x, at(-0.02, 0.03).y, s * 0.22, s * 0.04), Limb(at(0.14, 0.32), at(0.18, 0.03), s * 0.05, s * 0.045),
       art::Ellipse(at(0.2, 0.025).x, at(0.2, 0.025).y, s * 0.07, s * 0.03), Egg(at(0.18, 0.62), s * 0.17, s * 0.14, 0.15, 0.35)},
      s * 0.06);
  const Shape near_ear = Blade(at(0.16, 0.74), at(0.14, 1.0), at(0.05, 1.22), s * 0.13);
  const Shape tail = art::Circle(at(-0.42, 0.2).x, at(-0.42, 0.2).y, s * 0.085);
  // The near ear joins by a plain union, which keeps its root crisp, yet it shares one coat and
  // one shadow with the body.
  SculptWithShadow(p, art::Union(body, near_ear), coat, l, s * 0.04, s * 0.03, std::max(2, static_cast<int>(s * 0.03)), 0.35);
  // Inside the near ear, pink.
  FlatFill(p, Blade(at(0.155, 0.79), at(0.135, 1.0), at(0.065, 1.17), s * 0.06), Hex(0xE8A8A8), 0.85);
  Sculpt(p, tail, Hex(0xF6F2EA), WithRelief(look, s * 0.05));
  Eye(p, at(0.24, 0.66), s * 0.032);
  art::Fill(p, art::Circle(at(0.33, 0.6).x, at(0.33, 0.6).y, s * 0.018), ToPixel(Hex(0xD87A8A)));
  // Whiskers.
  for (int k = -1; k <= 1; ++k) {
    // The three whiskers start from one point and fan out, ending at heights 0.55, 0.6 and 0.65.
    // At s = 100 the width would be 0.5, so the floor of 0.6 applies.
    art::Fill(p, Stem(at(0.32, 0.58), at(0.4, 0.59 + k * 0.02), at(0.47, 0.6 + k * 0.05), std::max(0.6, s * 0.005)), ToPixel(Hex(0x4A3A30)),
              0.6);
  }
}

void DrawBee(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.06);
  const auto at = [&](double u, double v) { return Vec{c.x + u * s, c.y - v * s}; };
  // Wings behind and above the body, clear and veined.
  for (const auto& [base, tip, w] : {std::tuple{at(0.05, 0.12), at(-0.15, 0.55), 0.2}, std::tuple{at(0.08, 0.12), at(0.15, 0.5), 0.17}}) {
    // The control point is moved back by 0.05 s, which bows the wing; at 0.6 opacity the
    // background shows through it.
    const Shape wing = Blade(base, Vec{(base.x + tip.x) / 2 - s * 0.05, (base.y + tip.y) / 2}, tip, s * w);
    FlatFill(p, wing, Hex(0xE8F4FF), 0.6);
    art::Stroke(p, wing, std::max(1.0, s * 0.008), ToPixel(Hex(0x6A7A8A)), 0.8);
    art::Fill(p, Stem(base, Vec{(base.x + tip.x) / 2, (base.y + tip.y) / 2 + s * 0.02}, tip, std::max(0.7, s * 0.005)),
              ToPixel(Hex(0x6A7A8A)), 0.6);
  }
  // Legs under the thorax.
  for (int k = 0; k < 3; ++k) {
    // The steps grow from hip to knee to foot, 0.07, 0.08 and 0.09, so the legs splay. The hips
    // lie inside the thorax, which is painted later and hides the joints.
    const Vec hip = at(0.05 + 0.07 * k, -0.06);
    art::Fill(p, Limbs({hip, at(0.02 + 0.08 * k, -0.17), at(0.06 + 0.09 * k, -0.25)}, {s * 0.018, s * 0.014, s * 0.01}),
              ToPixel(Hex(0x2A1E14)));
  }
  // The abdomen in yellow and black bands, a sting at its end.
  const Vec belly = at(-0.2, 0.0);
  const Shape abdomen =
      art::Union(Egg(belly, s * 0.28, s * 0.19, kPi, 0.35), Triangle(at(-0.44, 0.02), at(-0.44, -0.04), at(-0.53, -0.03), s * 0.004));
  SculptWithShadow(
      p, abdomen,
      [&](double x, double) {
        // The bands depend on x alone and so stand upright. One yellow and black pair takes about
        // 0.35 s, or 35 pixels at s = 100, and the tail end beyond -0.42 s is dark whatever the
        // wave says.
        const double band = std::sin((x - belly.x) / (s * 0.055));
        return x < c.x - s * 0.42 ? Hex(0x2A1E14) : band > 0.1 ? Hex(0x241A10) : Hex(0xF2B42A);
      },
      l, s * 0.03, s * 0.04, std::max(2, static_cast<int>(s * 0.03)), 0.3);
  // The furry thorax and the head with its big eye and antennae.
  Sculpt(
      p, art::Circle(at(0.12, 0.02).x, at(0.12, 0.02).y, s * 0.13),
      [&](double x, double y) { return Hex(0x8A5A1A) * (0.8 + 0.3 * Noise(x / 1.5, y / 1.5, 5)); }, l);
  Sculpt(p, art::Circle(at(0.3, -0.01).x, at(0.3, -0.01).y, s * 0.1), Hex(0x2A1E14), l);
  // A turn of minus a quarter circle stands the egg on end with its narrower half at the top.
  Sculpt(p, Egg(at(0.31, 0.01), s * 0.06, s * 0.045, -kPi / 2, 0.2), Hex(0x12100E), WithRelief(look, s * 0.02));
  art::Fill(p, art::Circle(at(0.29, 0.04).x, at(0.29, 0.04).y, s * 0.015), ToPixel(Rgb{1, 1, 1}), 0.8);
  for (double k : {0.0, 0.06}) {
    // The roots are moved by only 0.3 of k, so the antennae start 0.018 s apart and spread to 0.06
    // s at the tips.
    art::Fill(p, Stem(at(0.33 + k * 0.3, 0.07), at(0.38 + k, 0.2), at(0.46 + k, 0.22), std::max(1.0, s * 0.014)), ToPixel(Hex(0x2A1E14)));
  }
}

void DrawSnail(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const Look l = WithRelief(look, s * 0.08);
  const auto at = [&](double u, double v) { return Vec{f.x + u * s, f.y - v * s}; };
  const Rgb skin = Hex(0xC8AA86);
  // The soft body along the ground, rising to the head with its two eye stalks.
  for (const auto& [tip, ctrl] : {std::pair{at(0.8, 0.62), at(0.7, 0.5)}, std::pair{at(0.64, 0.66), at(0.62, 0.5)}}) {
    // Both stalks grow from a point inside the head, so the body painted next covers where they
    // start.
    const Vec base = at(0.6, 0.3);
    art::Fill(p, Stem(base, ctrl, tip, std::max(1.5, s * 0.035)), ToPixel(skin * 0.85));
    Sculpt(p, art::Circle(tip.x, tip.y, s * 0.035), skin * 0.6, WithRelief(look, s * 0.015));
  }
  const Shape body = Limbs({at(-0.62, 0.03), at(-0.2, 0.06), at(0.35, 0.08), at(0.58, 0.25)}, {s * 0.03, s * 0.08, s * 0.1, s * 0.11});
  SculptWithShadow(
      p, body, [&](double x, double y) { return skin * (0.85 + 0.2 * Noise(x / 3, y / 3, 4)); }, l, s * 0.03, s * 0.02,
      std::max(2, static_cast<int>(s * 0.03)), 0.35);
  Eye(p, at(0.63, 0.3), s * 0.018);
  // The shell: a spiral of brown bands on cream, coiling in to its middle.
  const Vec m = at(-0.08, 0.5);
  const double r = s * 0.45;
  const Shape shell = art::Circle(m.x, m.y, r);
  SculptWithShadow(
      p, shell,
      [&](double x, double y) {
        const double dx = x - m.x, dy = y - m.y;
        // The floor keeps the logarithm below finite at the very middle.
        const double rho = std::max(1e-3, std::hypot(dx, dy) / r);
        // A logarithmic spiral: each time the radius shrinks 2.6 times, the count rises by one
        // turn. Where the angle wraps round it jumps by a whole turn, which taking the fraction
        // removes, so no seam shows. Using floor keeps that fraction from 0 to 1 for negative
        // counts too: -0.2 becomes 0.8.
        const double turns = FastAtan2(dy, dx) / kTau - std::log(rho) / std::log(2.6);
        const double band = turns - std::floor(turns);
        const Rgb cream = Hex(0xE8C890), brown = Hex(0x8A4A22);
        // Cream fills the band from 0.35 to 0.75 and both ends are brown, so the step from 1 back
        // to 0 falls within one colour.
        Rgb col = Lerp(brown, cream, SmoothStep(0.15, 0.35, band) * SmoothStep(0.95, 0.75, band));
        col = col * (0.85 + 0.2 * Noise(x / 4, y / 4, 9));
        // Towards the middle, where the turns crowd together, the colour sinks to 0.6 of its
        // brightness.
        return Lerp(col * 0.6, col, SmoothStep(0.0, 0.2, rho));
      },
      l, s * 0.04, s * 0.04, std::max(2, static_cast<int>(s * 0.03)), 0.35);
}

}  // namespace varendal::disc::pictures::figures
