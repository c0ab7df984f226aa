/*
 * Paints ready-made effects onto a bitmap: shadows, glows, gold frames, round pieces, a star
 * pattern and haloed lettering. The soft effects share one path, in which a coverage mask with
 * spare room around it is blurred, strengthened for glows and halos, and filled with a colour. The
 * solid ones stack fills and strokes from back to front, so their order decides what stays
 * visible. Nothing is kept between calls; the target holds the whole result.
 */
#include "tools/disc/art/style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varendal::disc::art {
namespace {

double BoxDistance(double x, double y, double half) {
  const double qx = std::abs(x) - half, qy = std::abs(y) - half;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}

}  // namespace

// Darkens the whole silhouette, not just its rim, so it belongs before the shape itself. The
// margin of 3 * blur is about five standard deviations, enough for the blur to fade out before the
// mask ends.
void DropShadow(gfx::Bitmap& target, const Shape& shape, double dx, double dy, int blur, double opacity) {
  Mask mask = Rasterize(Translate(shape, dx, dy), 3 * blur);
  Blur(mask, blur);
  FillMask(target, mask, palette::kShadow, opacity);
}

void Glow(gfx::Bitmap& target, const Shape& shape, gfx::Pixel color, int radius, double strength) {
  Mask mask = Rasterize(shape, 3 * radius);
  Blur(mask, radius);
  // Blurring leaves a straight edge near 0.5; a strength of 2 lifts that to 1 and widens the dense
  // part.
  Strengthen(mask, strength);
  FillMask(target, mask, color);
}

void LayerGlow(gfx::Bitmap& target, const gfx::Bitmap& layer, int x, int y, gfx::Pixel color, int radius,
               double strength) {
  Mask mask = AlphaMask(layer, x, y, 3 * radius);
  Blur(mask, radius);
  Strengthen(mask, strength);
  FillMask(target, mask, color);
}

void GoldFrame(gfx::Bitmap& target, const Box& box, double radius, double width, bool lit) {
  using namespace palette;
  const Box band = box.Inset(1);
  const Box inside = band.Inset(width);
  // Radii shrink with the insets to keep the band even round the corners: radius 6 and width 2
  // give 5 outside and 3 inside.
  const Shape ring = Subtract(RoundRect(band, radius - 1), RoundRect(inside, std::max(0.0, radius - 1 - width)));
  const Paint gold = lit ? Linear({0, box.top}, {0, box.bottom}, {{0, 0xFFFFF8D0u}, {0.45, 0xFFFFD45Au}, {1, 0xFFD08C26u}})
                         : Linear({0, box.top}, {0, box.bottom}, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
  // Covers the full box, so the middle stays dark until the caller fills it; a pixel of it remains
  // visible outside the band.
  Fill(target, RoundRect(box, radius), lit ? 0xFF7A4A14u : 0xFF4A2E12u, 0.95);
  Fill(target, ring, gold);
  // A bright line along the band's upper half catches the light.
  Stroke(target, RoundRect(band.Inset(width * 0.35), radius - 1 - width * 0.35), std::max(0.6, width * 0.18),
         lit ? kWhite : kGoldLight, lit ? 0.7 : 0.45);
  Stroke(target, RoundRect(inside, std::max(0.0, radius - 1 - width)), 1.0, kGoldDark, 0.75);
}

void Piece(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel base) {
  // At least 1, as small pieces would round to none: r = 3 gives 0.45.
  const int blur = std::max(1, static_cast<int>(std::lround(r * 0.15)));
  DropShadow(target, Ellipse(cx, cy + r * 0.12, r * 0.98, r * 0.95), r * 0.1, r * 0.12, blur, 0.5);
  Fill(target, Circle(cx, cy, r),
       Radial({cx - 0.35 * r, cy - 0.4 * r}, 1.55 * r, {{0, Lighter(base, 0.5)}, {0.45, base}, {1, Darker(base, 0.5)}}));
  Stroke(target, Circle(cx, cy, r * 0.66), std::max(0.7, r * 0.07), Darker(base, 0.3), 0.45);
  // Sits one dark line's width further out, so the pair reads as a groove: for r = 20 the radii
  // are 13.2 and 14.6.
  Stroke(target, Circle(cx, cy, r * 0.66 + std::max(0.7, r * 0.07)), std::max(0.5, r * 0.04), Lighter(base, 0.5), 0.35);
  Stroke(target, Circle(cx, cy, r - 0.4), std::max(0.8, r * 0.08), Darker(base, 0.55), 0.8);
  const double hx = cx - 0.3 * r, hy = cy - 0.45 * r;
  Fill(target, Ellipse(hx, hy, 0.42 * r, 0.22 * r),
       Radial({hx, hy}, 0.45 * r, {{0, WithAlpha(palette::kWhite, 0.85)}, {1, WithAlpha(palette::kWhite, 0.0)}}));
}

void StarLattice(gfx::Bitmap& target, const Shape& region, double cell, gfx::Pixel color, double opacity) {
  const double half = cell * 0.26;
  const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
  const Shape stars{[=](double x, double y) {
                      // Offset from the centre of the point's cell: with cell 20, x = 37 gives 7.
                      // Cells count from the bitmap's origin, so patterns in neighbouring regions
                      // line up.
                      const double lx = x - cell * (std::floor(x / cell) + 0.5);
                      const double ly = y - cell * (std::floor(y / cell) + 0.5);
                      const double a = BoxDistance(lx, ly, half);
                      const double b = BoxDistance(lx * c - ly * s, lx * s + ly * c, half);
                      return std::abs(std::min(a, b)) - 0.45;
                    },
                    region.bounds};
  Fill(target, Intersect(stars, region), color, opacity);
}

void Letters(gfx::Bitmap& target, const Mask& ink, gfx::Pixel color, gfx::Pixel halo, int halo_radius,
             double halo_strength) {
  if (ink.area.empty()) return;
  if (halo_radius > 0) {
    // Blurs a padded copy, so `ink` stays sharp for the final fill over the halo.
    Mask soft = Padded(ink, 3 * halo_radius);
    Blur(soft, halo_radius);
    Strengthen(soft, halo_strength);
    FillMask(target, soft, halo);
  }
  FillMask(target, ink, color);
}

}  // namespace varendal::disc::art
