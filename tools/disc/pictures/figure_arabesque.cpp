#include "tools/disc/pictures/figure_arabesque.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

using art::Fill;
using art::Stroke;

// A spiral of `turns` turns around `centre`, from radius r0 at angle a0 (radians) winding
// inwards (clockwise when `sign` is 1) to r1, as a line that thins from w0 to w1.
Shape Spiral(Vec centre, double a0, double r0, double r1, double turns, double sign, double w0, double w1) {
  const double span = turns * kTau;
  const double reach = r0 + w0;
  return {[=](double x, double y) {
            const double dx = x - centre.x, dy = y - centre.y;
            const double rho = std::sqrt(dx * dx + dy * dy);
            // The angle travelled from the start, in the spiral's own sense.
            double phi = sign * (FastAtan2(dy, dx) - a0);
            phi -= kTau * std::floor(phi / kTau);
            double best = 1e9;
            for (double t = phi; t <= span + 1e-9; t += kTau) {
              const double f = t / span;
              const double r = r0 + (r1 - r0) * f;
              const double w = w0 + (w1 - w0) * f;
              best = std::min(best, std::abs(rho - r) - w / 2);
            }
            // The inner end, rounded.
            const double ea = a0 + sign * span;
            const double ex = centre.x + r1 * std::cos(ea), ey = centre.y + r1 * std::sin(ea);
            best = std::min(best, std::hypot(x - ex, y - ey) - w1 / 2);
            return best;
          },
          {centre.x - reach - 1, centre.y - reach - 1, centre.x + reach + 1, centre.y + reach + 1}};
}

// Fills the shape, and copies of it a period to either side where it crosses the tile's edge.
void FillWrapped(gfx::Bitmap& tile, const Shape& s, const Paint& paint, double opacity = 1) {
  const double w = tile.width();
  Fill(tile, s, paint, opacity);
  for (double dx : {-w, w}) {
    if ((dx > 0 && s.bounds.left < 0) || (dx < 0 && s.bounds.right > w)) {
      Fill(tile, art::Translate(s, dx, 0), [paint, dx](double x, double y) { return paint(x - dx, y); }, opacity);
    }
  }
}

Pixel P(Rgb c) { return ToPixel(c); }

// A leaf from `base` towards `tip`, bent to one side, shaded from base to tip, with a vein.
void DrawLeaf(gfx::Bitmap& tile, Vec base, Vec tip, double bend, double width, const Arabesque& s) {
  const Vec mid{(base.x + tip.x) / 2 - (tip.y - base.y) * bend, (base.y + tip.y) / 2 + (tip.x - base.x) * bend};
  const Shape leaf = art::Leaf(base, mid, tip, width);
  FillWrapped(tile, leaf, art::Linear(base, tip, {{0, P(s.leaf_dark)}, {0.55, P(s.leaf)}, {1, P(Lerp(s.leaf, Rgb{1, 1, 0.8}, 0.25))}}));
  FillWrapped(tile, art::Outline(leaf, 0.9), art::Solid(P(s.leaf_dark * 0.45)), 0.85);
  const Vec vein_mid{(base.x + mid.x * 2 + tip.x) / 4, (base.y + mid.y * 2 + tip.y) / 4};
  FillWrapped(tile, Stem(base, vein_mid, {base.x + (tip.x - base.x) * 0.8, base.y + (tip.y - base.y) * 0.8}, 0.8),
              art::Solid(P(Lerp(s.leaf, Rgb{1, 1, 0.85}, 0.5))), 0.8);
}

void DrawFlower(gfx::Bitmap& tile, Vec c, double r, const Arabesque& s, double turn) {
  const Shape petals = art::Star(c.x, c.y, r, r * 0.62, s.petals, turn);
  const Shape round = art::Grow(petals, r * 0.12);
  FillWrapped(tile, round, art::Radial({c.x - r * 0.2, c.y - r * 0.3}, r * 1.3,
                                       {{0, P(Lerp(s.flower, Rgb{1, 1, 1}, 0.35))}, {0.6, P(s.flower)}, {1, P(s.flower * 0.6)}}));
  FillWrapped(tile, art::Outline(round, 0.9), art::Solid(P(s.flower * 0.35)), 0.9);
  FillWrapped(tile, art::Star(c.x, c.y, r * 0.72, r * 0.3, s.petals, turn + kPi / s.petals), art::Solid(P(s.flower * 0.75)), 0.6);
  FillWrapped(tile, art::Circle(c.x, c.y, r * 0.3), art::Radial({c.x - r * 0.1, c.y - r * 0.1}, r * 0.4,
                                                                 {{0, P(Lerp(s.flower_heart, Rgb{1, 1, 1}, 0.5))}, {1, P(s.flower_heart * 0.8)}}));
}

// A split palmette: two curled lobes from `base` opening away from it in `direction`.
void DrawPalmette(gfx::Bitmap& tile, Vec base, double direction, double size, const Arabesque& s) {
  for (double side : {-1.0, 1.0}) {
    const double a = direction + side * 0.55;
    const Vec tip{base.x + size * std::cos(a), base.y + size * std::sin(a)};
    const Vec mid{base.x + size * 0.6 * std::cos(direction + side * 0.15) , base.y + size * 0.6 * std::sin(direction + side * 0.15)};
    const Shape lobe = art::Leaf(base, mid, tip, size * 0.5);
    FillWrapped(tile, lobe, art::Linear(base, tip, {{0, P(s.flower * 0.7)}, {1, P(Lerp(s.flower, Rgb{1, 0.9, 0.7}, 0.3))}}));
    FillWrapped(tile, art::Outline(lobe, 0.9), art::Solid(P(s.flower * 0.35)), 0.9);
  }
  const Vec tip{base.x + size * 0.9 * std::cos(direction), base.y + size * 0.9 * std::sin(direction)};
  const Shape middle = art::Leaf(base, {(base.x + tip.x) / 2, (base.y + tip.y) / 2}, tip, size * 0.28);
  FillWrapped(tile, middle, art::Solid(P(s.flower_heart)));
  FillWrapped(tile, art::Outline(middle, 0.8), art::Solid(P(s.flower * 0.35)), 0.8);
}

// The vine's stem: y of the wave at x, and its slope.
double WaveY(const Arabesque& s, double x, double phase) {
  return s.row / 2.0 + s.amplitude * s.row * std::sin(kTau * x / s.period + phase);
}

// Distance to the wave, a stem of `width`, drawn straight into the tile.
void DrawStem(gfx::Bitmap& tile, const Arabesque& s, double phase, double width, Rgb colour, double opacity) {
  const double k = kTau / s.period, a = s.amplitude * s.row;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double slope = a * k * std::cos(k * px + phase);
      const double d = std::abs(py - WaveY(s, px, phase)) / std::sqrt(1 + slope * slope) - width / 2;
      const double cover = Coverage(d) * opacity;
      if (cover <= 0) continue;
      const double shade = 1 - 0.35 * Clamp01((py - WaveY(s, px, phase)) / width + 0.5);
      tile.set(x, y, art::Over(tile.at(x, y), ToPixel(colour * shade), cover));
    }
  }
}

}  // namespace

gfx::Bitmap ArabesqueTile(const Arabesque& s) {
  const int w = s.period, h = s.row;
  gfx::Bitmap tile(w, h, ToPixel(s.ground));
  // A faint texture in the ground, and the second vine half a wave behind.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double n = Noise(x / 7.0, y / 7.0, s.seed);
      tile.set(x, y, ToPixel(s.ground * (0.94 + 0.1 * n)));
    }
  }
  DrawStem(tile, s, kPi, 2.2, s.ghost, 1.0);
  const double a = s.amplitude * h;
  for (int k = 0; k < 2; ++k) {
    // Curls of the ghost vine.
    const double xc = w * (0.25 + 0.5 * k) + w * 0.5;
    const double up = k == 0 ? 1 : -1;  // the ghost wave is half a wave behind
    const Vec centre{std::fmod(xc + w * 0.1, w), h / 2.0 - up * a + up * h * 0.2};
    FillWrapped(tile, Spiral(centre, up > 0 ? -kPi / 2 : kPi / 2, h * 0.2, h * 0.05, 1.0, up, 1.8, 1.0), art::Solid(P(s.ghost)));
  }

  gfx::Bitmap layer = art::NewLayer(w, h);
  DrawStem(layer, s, 0, 4.2, s.stem, 1.0);
  for (int k = 0; k < 2; ++k) {
    // At each turn of the wave a branch curls into its hollow (above the low turn at k = 0,
    // below the high one), winding the way the stem was heading.
    const double xc = w * (0.25 + 0.5 * k);
    const double hollow = k == 0 ? -1.0 : 1.0;
    const double yc = WaveY(s, xc, 0);
    const double r0 = h * 0.25;
    const Vec centre{xc + r0 * 0.35, yc + hollow * r0 * 0.95};
    const double a0 = std::atan2(yc - centre.y, xc - r0 * 0.2 - centre.x);
    const double turns = 0.95;
    FillWrapped(layer, Spiral(centre, a0, r0, r0 * 0.3, turns, hollow, 3.4, 2.0),
                art::Radial(centre, r0 * 1.2, {{0, P(s.stem * 1.05)}, {1, P(s.stem * 0.8)}}));
    const double ea = a0 + hollow * turns * kTau;
    const Vec end{centre.x + r0 * 0.3 * std::cos(ea), centre.y + r0 * 0.3 * std::sin(ea)};
    DrawFlower(layer, end, h * 0.12, s, k * 0.3);
    // A palmette beyond the curl, opening along the stem, and leaves on the stem's far side.
    const double px = xc + w * 0.2;
    const Vec pb{px, WaveY(s, px, 0)};
    DrawPalmette(layer, pb, hollow > 0 ? -kPi / 2 + 0.5 : kPi / 2 - 0.5, h * 0.2, s);
    const double lx = xc - w * 0.1;
    const Vec lb{lx, WaveY(s, lx, 0)};
    DrawLeaf(layer, lb, {lb.x - w * 0.1, lb.y + hollow * h * 0.3}, -0.18 * hollow, h * 0.11, s);
    DrawLeaf(layer, lb, {lb.x - w * 0.02, lb.y - hollow * h * 0.24}, 0.2 * hollow, h * 0.09, s);
    // A bud in the gap outside the turn.
    const Vec bud{xc + w * 0.02, yc - hollow * h * 0.15};
    FillWrapped(layer, art::Circle(bud.x, bud.y, h * 0.04), art::Solid(P(s.flower_heart)));
    FillWrapped(layer, art::Outline(art::Circle(bud.x, bud.y, h * 0.04), 0.8), art::Solid(P(s.flower * 0.4)), 0.8);
  }
  // The vine's soft shadow on the ground, then the vine.
  art::Mask shadow = art::Shifted(art::AlphaMask(layer, 0, 0, 4), 2, 3);
  art::Blur(shadow, 2);
  art::FillMask(tile, shadow, art::palette::kShadow, 0.45);
  art::Composite(tile, layer, 0, 0);
  return tile;
}

void PaintArabesque(gfx::Bitmap& picture, const Arabesque& s, int left, int top) {
  const gfx::Bitmap tile = ArabesqueTile(s);
  const int w = tile.width(), h = tile.height();
  for (int y = 0; y < picture.height(); ++y) {
    const int ty = ((y - top) % h + h) % h;
    const int row = (y - top) >= 0 ? (y - top) / h : (y - top - h + 1) / h;
    const bool odd = row % 2 != 0;
    const int shift = odd ? static_cast<int>(s.shift * w) : 0;
    Pixel* out = picture.row(y);
    for (int x = 0; x < picture.width(); ++x) {
      int tx = ((x - left + shift) % w + w) % w;
      if (odd && s.mirror_rows) tx = w - 1 - tx;
      out[x] = tile.at(tx, ty);
    }
  }
}

}  // namespace varendal::disc::pictures::figures
