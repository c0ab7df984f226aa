/*
 * Draws single animals, corals and weeds into a picture. Most are built from a few simple shapes
 * joined into an outline, which casts a soft shadow before a relief is painted over it with a
 * colour worked out for each pixel; flat eyes and thin lines come last. The relief in the scene's
 * Look is replaced to suit the size of each part. Measurements scale with the figure, but many
 * strokes and dots have a lower limit in pixels so that they don't vanish when it is small.
 */
#include "tools/disc/pictures/figure_creatures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

Look Small(const Look& look, double relief) {
  Look l = look;
  l.relief = std::max(1.5, relief);
  return l;
}

}  // namespace

void DrawFish(gfx::Bitmap& p, const FigureFrame& f, const FishLook& fish, double swish, const Look& look) {
  const double h = fish.depth * 0.5;
  // The body: a tear from the snout (u = 0.5) back to the tail's root (u = -0.35).
  const Shape body = Egg(f.P(0.02, 0), f.S(0.48), f.S(h), f.Angle(kPi), 0.6);
  const Vec root = f.P(-0.36, 0);
  // swish moves the upper tip up and the lower tip forwards, by 0.05 for each unit, which bends
  // the fork; at 0 the tips mirror each other at v = 0.2 and -0.2.
  const Vec tail_top = f.P(-0.58, 0.2 + swish * 0.05), tail_bottom = f.P(-0.58 + swish * 0.05, -0.2);
  const Shape tail = Blend(Blade(root, f.P(-0.5, 0.12), tail_top, f.S(0.14)), Blade(root, f.P(-0.5, -0.12), tail_bottom, f.S(0.14)), f.S(0.04));
  const Shape top_fin = Blade(f.P(0.12, h * 0.8), f.P(-0.02, h + 0.16), f.P(-0.2, h * 0.55), f.S(0.12));
  const Shape low_fin = Blade(f.P(-0.05, -h * 0.8), f.P(-0.15, -h - 0.1), f.P(-0.26, -h * 0.45), f.S(0.08));
  const Look fins = Small(look, f.S(0.03));
  const Colouring fin_colour = [&](double x, double y) {
    return fish.fins * (0.85 + 0.2 * std::abs(std::sin((f.U(x) * 3 + f.V(y) * 9) * 3)));
  };
  // One shadow is cast from the union before anything is painted. Shadows cast part by part would
  // fall on parts already drawn and darken twice where they overlap.
  const Form whole(p, UnionAll({body, tail, top_fin, low_fin}), 2, 4);
  whole.Shadow(p, f.S(0.04), f.S(0.06), std::max(2, static_cast<int>(f.S(0.04))), 0.3);
  Sculpt(p, tail, fin_colour, fins);
  Sculpt(p, top_fin, fin_colour, fins);
  Sculpt(p, low_fin, fin_colour, fins);
  // Painted after the tail and fins to cover their roots. The colour is pure belly below v = -0.6
  // h and pure body above 0.3 h, with a soft change between.
  Sculpt(p, body, [&](double x, double y) {
    const double u = f.U(x), v = f.V(y);
    Rgb c = Lerp(fish.belly, fish.body, SmoothStep(-h * 0.6, h * 0.3, v));
    if (fish.stripe_count > 0) {
      // k counts stripes from u = 0.42 back to u = -0.38, each filling about two fifths of its
      // step. Nothing is striped until k passes 0.5, which keeps the head plain: with 4 stripes,
      // everything ahead of u = 0.32.
      const double k = (0.42 - u) / 0.8 * fish.stripe_count;
      const double band = std::abs(k - std::floor(k) - 0.5);
      if (k > 0.5) c = Lerp(c, fish.stripes, SmoothStep(0.22, 0.17, band));
    }
    if (fish.spots) {
      const double sx = std::sin(x / f.S(0.05)) * std::sin(y / f.S(0.05) + x / f.S(0.1));
      c = Lerp(c, fish.stripes, SmoothStep(0.7, 0.85, sx));
    }
    // Scales: a faint net.
    const double sc = std::abs(std::sin(x / f.S(0.035) + y / f.S(0.05))) * std::abs(std::sin(x / f.S(0.035) - y / f.S(0.05)));
    return c * (0.92 + 0.1 * sc);
  }, Small(look, f.S(0.12)));
  // The gill's curve, the eye.
  FlatFill(p, art::Arc(f.P(0.3, 0).x, f.P(0.3, 0).y, f.S(h * 0.75), f.facing_left ? -0.9 : kPi - 0.9,
                       f.facing_left ? 0.9 : kPi + 0.9, std::max(0.8, f.S(0.012))),
           fish.body * 0.5, 0.6);
  // The highlight below is offset in picture pixels, up and to the left, so it stays on that side
  // whichever way the fish faces.
  const Vec eye = f.P(0.36, h * 0.25);
  const double er = std::max(1.5, f.S(0.05));
  FlatFill(p, art::Circle(eye.x, eye.y, er), Rgb{0.95, 0.92, 0.8});
  FlatFill(p, art::Circle(eye.x, eye.y, er * 0.6), Hex(0x0E0A08));
  FlatFill(p, art::Circle(eye.x - er * 0.25, eye.y - er * 0.3, er * 0.25), Rgb{1, 1, 1});
}

void DrawDolphin(gfx::Bitmap& p, const FigureFrame& f, double arch, Rgb colour, const Look& look) {
  // The body along an arc from the tip of the beak (t = 0) back to the flukes (t = 1).
  constexpr int kPoints = 13;
  // Body radius and distance from the beak for each spine point, matched by index. The code below
  // picks points by number (3 for the eye, 4 for the flipper, 5 to 9 for the fin, 10 for the
  // tail's direction), so inserting a point means checking all of these.
  const double profile[kPoints] = {0.012, 0.025, 0.03, 0.075, 0.1, 0.12, 0.125, 0.115, 0.095, 0.07, 0.045, 0.028, 0.02};
  const double place[kPoints] = {0.0, 0.05, 0.1, 0.16, 0.24, 0.34, 0.44, 0.54, 0.64, 0.74, 0.84, 0.93, 1.0};
  const double bend = arch * 1.1;
  std::vector<Vec> spine;
  std::vector<double> radii;
  for (int i = 0; i < kPoints; ++i) {
    const double t = place[i];
    // The spine is an arc of length 1, so bending doesn't stretch the body. With arch = 1, bend is
    // 1.1 and the beak at t = 0 has a = 0.55, which puts it at u = 0.48, v = -0.13; the point at t
    // = 0.5 would lie at the origin. A bend of 0.001 or less, negative values included, gives a
    // straight line and avoids dividing by zero.
    const double a = (0.5 - t) * bend;
    const double r = 1.0 / std::max(bend, 1e-3);
    const double u = bend > 1e-3 ? r * std::sin(a) : 0.5 - t;
    const double v = bend > 1e-3 ? r * std::cos(a) - r : 0.0;
    spine.push_back(f.P(u, v));
    radii.push_back(f.S(profile[i]));
  }
  const auto normal_at = [&](int i) {
    const Vec a = spine[static_cast<std::size_t>(std::max(0, i - 1))], b = spine[static_cast<std::size_t>(std::min(kPoints - 1, i + 1))];
    const double l = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
    // Perpendicular to the spine, towards the back (up on the screen for a dolphin the right way up).
    Vec n{-(b.y - a.y) / l, (b.x - a.x) / l};
    if (!f.facing_left) n = {-n.x, -n.y};
    return n;
  };
  const Shape body = Limbs(spine, radii);
  // The dorsal fin: a sickle swept back from the middle of the back.
  const Vec up = normal_at(6);
  // The fin's two roots sit at 0.8 of the body's radius, below its surface, so no gap shows at the
  // joint.
  const Vec fin_front = {spine[5].x + up.x * radii[5] * 0.8, spine[5].y + up.y * radii[5] * 0.8};
  const Vec fin_back = {spine[8].x + up.x * radii[8] * 0.8, spine[8].y + up.y * radii[8] * 0.8};
  const Vec back_dir{spine[9].x - spine[5].x, spine[9].y - spine[5].y};
  const Vec fin_tip{spine[7].x + up.x * f.S(0.26) + back_dir.x * 0.35, spine[7].y + up.y * f.S(0.26) + back_dir.y * 0.35};
  const Shape fin = art::Union(Blade(fin_front, {(fin_front.x + fin_tip.x) / 2 - back_dir.x * 0.1, (fin_front.y + fin_tip.y) / 2 - back_dir.y * 0.1}, fin_tip, f.S(0.09)),
                               Triangle(fin_front, fin_tip, fin_back, f.S(0.01)));
  // Flukes spread across the tail, and a flipper under the chest.
  const Vec tail = spine.back(), stock = spine[static_cast<std::size_t>(kPoints - 3)];
  const double ta = std::atan2(tail.y - stock.y, tail.x - stock.x);
  const auto fluke = [&](double side) {
    const Vec tip{tail.x + f.S(0.15) * std::cos(ta + side * 1.1), tail.y + f.S(0.15) * std::sin(ta + side * 1.1)};
    return Blade(tail, {tail.x + f.S(0.1) * std::cos(ta + side * 0.5), tail.y + f.S(0.1) * std::sin(ta + side * 0.5)}, tip, f.S(0.07));
  };
  const Vec down = normal_at(4);
  const Vec flip_base{spine[4].x - down.x * radii[4] * 0.6, spine[4].y - down.y * radii[4] * 0.6};
  const Vec flip_tip{flip_base.x - down.x * f.S(0.14) + back_dir.x * 0.3, flip_base.y - down.y * f.S(0.14) + back_dir.y * 0.3};
  const Shape flipper = Blade(flip_base, {(flip_base.x + flip_tip.x) / 2, (flip_base.y + flip_tip.y) / 2}, flip_tip, f.S(0.06));
  // Everything becomes one shape so that a single relief and colouring run across the joints.
  const Shape whole = Blend(UnionAll({body, fin, fluke(1), fluke(-1)}), flipper, f.S(0.015));
  const Vec mid = spine[6];
  const Vec back = normal_at(6);
  SculptWithShadow(p, whole, [&](double x, double y) {
    // Dark above, pale below, the line between them sweeping up towards the tail.
    const double side = (x - mid.x) * back.x + (y - mid.y) * back.y;
    return Lerp(Lerp(colour, Rgb{0.95, 0.95, 0.95}, 0.7), colour, SmoothStep(-f.S(0.05), f.S(0.03), side));
  }, Small(look, f.S(0.1)), f.S(0.03), f.S(0.05), std::max(2, static_cast<int>(f.S(0.04))), 0.3);
  const Vec eye{spine[3].x + back.x * radii[3] * 0.3, spine[3].y + back.y * radii[3] * 0.3};
  FlatFill(p, art::Circle(eye.x, eye.y, std::max(1.3, f.S(0.015))), Hex(0x101010));
  // The mouth line along the beak.
  FlatFill(p, Stem(spine[0], spine[1], {spine[3].x - back.x * radii[3] * 0.3, spine[3].y - back.y * radii[3] * 0.3}, std::max(0.8, f.S(0.006))),
           colour * 0.4, 0.7);
}

void DrawTurtle(gfx::Bitmap& p, const FigureFrame& f, Rgb shell, Rgb skin, const Look& look) {
  const Look l = Small(look, f.S(0.08));
  // Flippers behind the shell: the fore ones long, the hind ones small; head in front.
  const Shape flippers = UnionAll({Blade(f.P(0.15, 0.18), f.P(0.3, 0.45), f.P(0.05, 0.7), f.S(0.16)),
                                   Blade(f.P(0.15, -0.18), f.P(0.35, -0.4), f.P(0.15, -0.62), f.S(0.14)),
                                   Blade(f.P(-0.28, 0.14), f.P(-0.38, 0.25), f.P(-0.46, 0.2), f.S(0.09)),
                                   Blade(f.P(-0.28, -0.14), f.P(-0.38, -0.25), f.P(-0.46, -0.2), f.S(0.09)),
                                   Limb(f.P(0.3, 0), f.P(0.5, 0.01), f.S(0.08), f.S(0.07))});
  const Shape shell_shape = Egg(f.P(-0.02, 0), f.S(0.36), f.S(0.27), f.Angle(kPi), 0.25);
  // The order matters: shadow of the whole outline, then flippers and head, then the shell over
  // their inner ends.
  const Form all(p, art::Union(flippers, shell_shape), 2, 4);
  all.Shadow(p, f.S(0.05), f.S(0.08), std::max(2, static_cast<int>(f.S(0.05))), 0.3);
  Sculpt(p, flippers, [&](double x, double y) {
    // Skin in small scales.
    const double sc = std::abs(std::sin(x / f.S(0.02)) * std::sin(y / f.S(0.02)));
    return skin * (0.85 + 0.2 * sc);
  }, l);
  const Vec c = f.P(-0.02, 0);
  Sculpt(p, shell_shape, [&](double x, double y) {
    // Plates: a hexagon in the middle, rings of plates round it, dark seams, light centres.
    const double dx = (x - c.x) / f.S(0.36), dy = (y - c.y) / f.S(0.27);
    // r and a are measured with the shell scaled to a circle, so r = 1 lies near its rim. seam
    // becomes the distance to the nearest seam, dark at 0 and fully light from 0.12.
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx);
    double seam;
    if (r < 0.38) {
      seam = 0.38 - r;
    } else {
      // Five plates lie between r = 0.38 and 0.75 and eleven outside. At r = 0.5 and a = 36
      // degrees k is 0.5, the three distances are 0.375, 0.2 and 0.12, and the smallest counts.
      // The number of plates must be whole, or the pattern wouldn't meet itself where a jumps from
      // kPi to -kPi.
      const double ring = r < 0.75 ? 5 : 11;
      const double k = a / kTau * ring;
      seam = std::min(std::abs(k - std::round(k)) * r * 1.5, std::abs(r - 0.75) * 0.8);
      seam = std::min(seam, std::abs(r - 0.38));
    }
    Rgb col = Lerp(shell * 0.55, Lerp(shell, Rgb{0.95, 0.85, 0.5}, 0.25), SmoothStep(0.0, 0.12, seam));
    return col * (0.9 + 0.15 * Noise(x / 5, y / 5, 11));
  }, Small(look, f.S(0.15)));
  const Vec eye = f.P(0.48, 0.03);
  FlatFill(p, art::Circle(eye.x, eye.y, std::max(1.2, f.S(0.02))), Hex(0x101010));
}

void DrawButterfly(gfx::Bitmap& p, Vec c, double s, double turn, const Wings& w, double open, const Look& look) {
  const Look l = Small(look, s * 0.05);
  // Stays between 0.35 and 1 while open is 0 to 1, so the division by s * k below can't hit zero.
  const double k = 0.35 + 0.65 * open;  // wings narrow as they close
  std::vector<Shape> wings;
  for (double side : {-1.0, 1.0}) {
    // Turns wing coordinates into a picture point: mirror by side, narrow by k, turn, scale, move
    // to c. v grows downwards, so -0.28 belongs to the forewing and 0.3 to the hind wing.
    const auto at = [&](double u, double v) {
      const double x = u * side * k, y = v;
      return Vec{c.x + (x * std::cos(turn) - y * std::sin(turn)) * s, c.y + (x * std::sin(turn) + y * std::cos(turn)) * s};
    };
    wings.push_back(Egg(at(0.42, -0.28), s * 0.42 * k, s * 0.3, std::atan2(at(0.42, -0.28).y - c.y, at(0.42, -0.28).x - c.x), 0.3));
    wings.push_back(Egg(at(0.3, 0.3), s * 0.3 * k, s * 0.22, std::atan2(at(0.3, 0.3).y - c.y, at(0.3, 0.3).x - c.x), 0.4));
  }
  const Shape all = UnionAll(wings);
  const Form form(p, all, s * 0.05, 4);
  form.Shadow(p, s * 0.06, s * 0.1, std::max(2, static_cast<int>(s * 0.06)), 0.3);
  form.Paint(p, [&](double x, double y) {
    const double dx = x - c.x, dy = y - c.y;
    // Undoes the mapping above, k included, so the pattern narrows along with the wings. Using the
    // size of u alone afterwards makes both sides alike.
    const double u = (dx * std::cos(turn) + dy * std::sin(turn)) / (s * k), v = (-dx * std::sin(turn) + dy * std::cos(turn)) / s;
    const double r = std::sqrt(u * u + v * v);
    const double a = std::atan2(v, std::abs(u));
    Rgb col = w.ground;
    // The dark edge with pale spots along it, veins running out from the body.
    const double edge = form.DistanceAt(static_cast<int>(x), static_cast<int>(y));
    // The border has its full colour within 0.04 s of the outline and is gone 0.08 s in. Each
    // later step paints over the earlier ones: spots on the border, then veins, then the eye spot.
    col = Lerp(col, w.edge, SmoothStep(-s * 0.08, -s * 0.04, edge));
    const double spot_a = a * 5;
    if (edge > -s * 0.075 && edge < -s * 0.02 && std::abs(spot_a - std::round(spot_a)) < 0.18) col = w.spots;
    const double vein = std::abs(std::sin(a * 7));
    col = Lerp(col, w.veins, SmoothStep(0.1, 0.03, vein) * 0.7 * Clamp01(r * 2));
    // An eye spot on each forewing.
    const double eye = std::hypot(std::abs(u) - 0.5, v + 0.32);
    if (eye < 0.11) col = eye < 0.05 ? w.edge : w.spots;
    return col;
  }, l);
  // The body.
  const Vec head{c.x + std::sin(turn) * s * 0.32, c.y - std::cos(turn) * s * 0.32};
  const Vec tail{c.x - std::sin(turn) * s * 0.42, c.y + std::cos(turn) * s * 0.42};
  // Drawn after the wings, so it hides where they meet.
  Sculpt(p, BlendAll({Limb(head, tail, s * 0.06, s * 0.03), art::Circle(head.x, head.y, s * 0.065)}, s * 0.03), Hex(0x2A2220), l);
  for (double side : {-1.0, 1.0}) {
    const Vec tip{head.x + std::sin(turn + side * 0.4) * s * 0.3, head.y - std::cos(turn + side * 0.4) * s * 0.3};
    FlatFill(p, Stem(head, {(head.x + tip.x) / 2 + side * s * 0.03, (head.y + tip.y) / 2}, tip, std::max(0.8, s * 0.012)), Hex(0x2A2220));
    FlatFill(p, art::Circle(tip.x, tip.y, std::max(1.0, s * 0.02)), Hex(0x2A2220));
  }
}

void DrawCat(gfx::Bitmap& p, const FigureFrame& f, Rgb fur, Rgb stripes, const Look& look) {
  const Look l = Small(look, f.S(0.12));
  // Sitting: haunch and body upright, forelegs straight down in front, the tail curled round.
  const Shape tail = art::Union(Limb(f.P(-0.3, 0.08), f.P(0.1, 0.03), f.S(0.05), f.S(0.045)),
                                Limb(f.P(0.1, 0.03), f.P(0.3, 0.09), f.S(0.045), f.S(0.04)));
  const Shape body = BlendAll({art::Ellipse(f.P(-0.12, 0.28).x, f.P(-0.12, 0.28).y, f.S(0.3), f.S(0.28)),
                               Egg(f.P(0.0, 0.55), f.S(0.2), f.S(0.28), f.Angle(kPi / 2 + 0.25), 0.3),
                               Limb(f.P(0.12, 0.55), f.P(0.16, 0.04), f.S(0.07), f.S(0.05)),
                               art::Circle(f.P(0.06, 0.88).x, f.P(0.06, 0.88).y, f.S(0.17)),
                               Triangle(f.P(-0.06, 0.98), f.P(-0.04, 1.2), f.P(0.08, 1.03), f.S(0.015)),
                               Triangle(f.P(0.1, 1.02), f.P(0.2, 1.2), f.P(0.22, 0.96), f.S(0.015))},
                              f.S(0.05));
  const Colouring coat = [&](double x, double y) {
    const double v = f.V(y), u = f.U(x);
    // One stripe for about every 0.165 of height (kTau / 38), made wavy by u. Just the crests of
    // the wave pass the SmoothStep, so the stripes are narrower than the fur between them.
    const double stripe = std::sin(v * 38 + std::sin(u * 9) * 1.2);
    Rgb c = Lerp(fur, stripes, SmoothStep(0.55, 0.85, stripe) * 0.8);
    // A pale chest and muzzle.
    const double chest = std::hypot(u - 0.1, v - 0.62);
    // Mixed in after the stripes so that it hides them: completely within 0.08 of the chest's
    // centre, not at all beyond 0.16.
    c = Lerp(c, Lerp(fur, Rgb{1, 0.97, 0.9}, 0.7), SmoothStep(0.16, 0.08, chest));
    return c;
  };
  const Form all(p, art::Union(body, tail), f.S(0.12), 6);
  all.Shadow(p, f.S(0.05), f.S(0.03), std::max(2, static_cast<int>(f.S(0.04))), 0.35);
  Sculpt(p, tail, coat, Small(look, f.S(0.04)));
  all.Paint(p, coat, l);
  // The face: eyes, nose, whiskers.
  for (double side : {-1.0, 1.0}) {
    // The eyes are spaced evenly around u = 0.06, the same u as the head's circle, so head and
    // face have to be moved together.
    const Vec e = f.P(0.06 + side * 0.065, 0.9);
    FlatFill(p, art::Ellipse(e.x, e.y, f.S(0.035), f.S(0.028)), Hex(0xC8D040));
    FlatFill(p, art::Ellipse(e.x, e.y, f.S(0.01), f.S(0.026)), Hex(0x101008));
    FlatFill(p, art::Circle(e.x - f.S(0.012), e.y - f.S(0.01), f.S(0.007)), Rgb{1, 1, 1});
    const Vec w0 = f.P(0.06 + side * 0.05, 0.8);
    for (int k = 0; k < 3; ++k) {
      const Vec w1 = f.P(0.06 + side * 0.24, 0.84 - k * 0.04);
      FlatFill(p, Stem(w0, {(w0.x + w1.x) / 2, (w0.y + w1.y) / 2 - f.S(0.01)}, w1, std::max(0.6, f.S(0.004))), Rgb{1, 1, 1}, 0.6);
    }
  }
  const Vec nose = f.P(0.06, 0.83);
  FlatFill(p, Triangle({nose.x - f.S(0.02), nose.y - f.S(0.01)}, {nose.x + f.S(0.02), nose.y - f.S(0.01)}, {nose.x, nose.y + f.S(0.015)}, f.S(0.004)),
           Hex(0xD87A7A));
}

void DrawCoral(gfx::Bitmap& p, Vec base, double s, int kind, Rgb colour, std::uint32_t seed, const Look& look) {
  const Look l = Small(look, s * 0.05);
  if (kind == 2) {
    // Brain coral: a dome with winding grooves.
    const Shape dome = Egg({base.x, base.y - s * 0.25}, s * 0.45, s * 0.3, -kPi / 2, 0.1);
    SculptWithShadow(p, dome, [&](double x, double y) {
      // Grooves lie about 0.19 s apart (kTau * 0.03 s); the sine of y makes them wind and the
      // noise shifts them by up to 3 radians.
      const double g = std::sin((x + 8 * std::sin(y / 9)) / (s * 0.03) + 3 * Noise(x / 20, y / 20, seed));
      return colour * (0.75 + 0.3 * SmoothStep(-0.3, 0.6, g));
    }, Small(look, s * 0.2), 3, 4, 3, 0.3);
    return;
  }
  std::vector<Shape> parts;
  // Branches: each splits in two a few times, spreading upwards.
  struct Twig {
    Vec from;
    double angle, length, radius;
    int depth;
  };
  // A stack takes the place of recursion. Each twig adds a limb and two shorter, thinner twigs
  // until the depth limit: 31 limbs and 16 rounded tips for kind 1, 15 limbs and 8 tips otherwise.
  // With s = 100 the lengths go 40, 28.8, 20.7 and so on.
  std::vector<Twig> todo{{base, -kPi / 2, s * 0.4, s * (kind == 1 ? 0.04 : 0.07), 0}};
  while (!todo.empty()) {
    // Copied because pop_back destroys the element and push_back may move the others.
    const Twig t = todo.back();
    todo.pop_back();
    const Vec to{t.from.x + t.length * std::cos(t.angle), t.from.y + t.length * std::sin(t.angle)};
    parts.push_back(Limb(t.from, to, t.radius, t.radius * 0.8));
    if (t.depth < (kind == 1 ? 4 : 3)) {
      // The seed uses the twig's x in whole pixels, so moving a coral sideways can change its
      // branches. Each child swings out by 0.7 to 1.3 times the spread.
      const auto k = static_cast<std::uint32_t>(t.depth * 7 + static_cast<int>(t.from.x));
      const double spread = kind == 1 ? 0.5 : 0.45;
      for (double side : {-1.0, 1.0}) {
        todo.push_back({to, t.angle + side * spread * (0.7 + 0.6 * Unit(k + (side > 0 ? 1u : 2u), seed)), t.length * 0.72,
                        t.radius * 0.78, t.depth + 1});
      }
    } else {
      parts.push_back(art::Circle(to.x, to.y, t.radius * 1.2));
    }
  }
  const Shape coral = UnionAll(parts);
  SculptWithShadow(p, coral, [&](double x, double y) {
    // Brightness falls from 1.05 at a height of s to 0.8 at the base, on top of the noise.
    return colour * (0.85 + 0.25 * Noise(x / 3, y / 3, seed + 1)) * (1.05 - 0.25 * Clamp01((y - base.y + s) / s));
  }, l, 3, 4, 3, 0.3);
}

void DrawWeed(gfx::Bitmap& p, Vec base, double height, Rgb colour, std::uint32_t seed) {
  // The sway is at most a fifth of the height. The middle leans one way and the tip half as far
  // the other: with a height of 100 and a sway of 10, the middle is 10 to the right and the tip 5
  // to the left.
  const double sway = (Unit(seed, 1) - 0.5) * height * 0.4;
  const Vec mid{base.x + sway, base.y - height * 0.55};
  const Vec tip{base.x - sway * 0.5, base.y - height};
  art::Fill(p, Blade(base, mid, tip, height * 0.09), ToPixel(colour * (0.8 + 0.3 * Unit(seed, 2))));
  art::Fill(p, Stem(base, mid, tip, std::max(0.8, height * 0.01)), ToPixel(colour * 0.6), 0.6);
}

}  // namespace varendal::disc::pictures::figures
