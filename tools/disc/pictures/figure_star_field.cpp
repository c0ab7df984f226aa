/*
 * Colours a star pattern one pixel at a time. StarPainter keeps its own copy of the field and a
 * pattern built from the field's tiling and rule. At turns a pixel into lattice units, asks the
 * pattern what lies there, chooses the piece's colour, passes it through Textured and lays the
 * lines over it with Strap. At changes no state, so the painter can be asked for pixels in any
 * order.
 */
#include "tools/disc/pictures/figure_star_field.h"

#include <algorithm>
#include <cmath>

namespace varendal::disc::pictures::figures {
namespace {

// Which of the tiling's polygons, by size, has this many sides (0: the largest).
int RankOf(Tiling tiling, int sides) {
  // The result indexes StarField::stars, which has three entries, so it must stay within 0 to 2.
  switch (tiling) {
    case Tiling::kOctagonSquare:
    case Tiling::kDodecagonTriangle:
    case Tiling::kTrihexagon:
      return sides == 3 || sides == 4 ? 1 : 0;
    case Tiling::kDodecagonHexagonSquare:
      return sides == 12 ? 0 : sides == 6 ? 1 : 2;
    default:
      return 0;
  }
}

// A strap of `width` pixels centred on a line `d` pixels away: its coverage and its colour
// with thin dark edges and a rounded sheen.
Rgb Strap(Rgb under, double d, double width, Rgb colour, double edge, bool middle) {
  const double half = width / 2;
  const double cover = Coverage(d - half);
  if (cover <= 0) return under;
  // The sheen falls from 1 on the centre line to 0.88 at the rim. In the soft fringe d exceeds
  // half, so max keeps the root's argument from going negative; the floor of 0.5 prevents division
  // by zero.
  Rgb c = colour * (0.88 + 0.12 * std::sqrt(std::max(0.0, 1 - (d / std::max(half, 0.5)) * (d / std::max(half, 0.5)))));
  if (edge > 0 && width > 2.5) c = Lerp(c, colour * 0.25, edge * Coverage(half - d - 1.0));
  if (middle) c = Lerp(c, colour * 0.45, 0.7 * Coverage(d - 0.45));
  return Over(under, c, cover);
}

}  // namespace

Rgb Textured(Material material, double strength, Rgb c, std::uint32_t piece, double depth, double x, double y) {
  if (strength <= 0) return c;
  switch (material) {
    case Material::kGlaze: {
      // Each piece of its own tone, swelling a little towards its middle, with a soft sheen.
      const double tone = 1 + strength * (Unit(piece, 7) - 0.5) * 0.16;
      // At strength 1 this falls from 1.05 at depth 0 to 0.95 at depth 1, and stays there beyond.
      const double swell = 1 + strength * 0.1 * (0.5 - std::min(depth, 1.0));
      const double n = Noise(x / 23 + piece % 97, y / 23, 31);
      const double sheen = strength * 0.12 * n * n * n;
      return c * (tone * swell) + Rgb{sheen, sheen, sheen};
    }
    case Material::kPaint:
      return c * (1 + strength * 0.06 * (Noise(x / 3, y / 3, 5) - 0.5));
    case Material::kWood: {
      const double a = Unit(piece, 3) * kPi;
      // Coordinates turned to the piece's own angle, so the grain runs along it.
      const double along = x * std::cos(a) + y * std::sin(a), across = -x * std::sin(a) + y * std::cos(a);
      const double grain = std::sin(across / 1.4 + 2.5 * Noise(along / 70, across / 18, piece % 211)) *
                           (0.6 + 0.4 * Noise(along / 9, across / 3, piece % 13));
      const double tone = 1 + (Unit(piece, 11) - 0.5) * 0.2;
      return c * (tone * (1 + strength * (0.1 * grain - 0.04 * Noise(along / 3, across, 9))));
    }
    case Material::kStone: {
      const double f = Fbm(x / 90, y / 90, 17 + piece % 5, 3);
      // Veins lie where the sine crosses zero; f bends them.
      const double vein = std::abs(std::sin((x * 0.6 + y) / 60 + 7 * f));
      const double dark = strength * (0.14 * (1 - SmoothStep(0.0, 0.08, vein)) + 0.1 * (f - 0.5));
      return c * (1 - dark);
    }
    case Material::kMetal: {
      const double brush = Noise(x / 40, y * 1.3, 41);
      // Brightest, 1.15, on the diagonal where x + y is 360.
      const double shine = 0.85 + 0.3 * SmoothStep(0.0, 1.0, 1 - std::abs((x + y) / 400 - 0.9));
      return c * ((1 + strength * 0.12 * (brush - 0.5)) * shine);
    }
  }
  return c;
}

StarPainter::StarPainter(const StarField& field)
    : field_(field), pattern_(field.tiling, field.rule), cos_(std::cos(field.turn)), sin_(std::sin(field.turn)) {}

Rgb StarPainter::At(double x, double y) const {
  const StarField& f = field_;
  const double px = x - f.origin.x, py = y - f.origin.y;
  // Turns the pixel back by the field's turn and divides by cell. The distances in the hit are in
  // lattice units too, hence the factor f.cell below.
  const double u = (px * cos_ + py * sin_) / f.cell, v = (-px * sin_ + py * cos_) / f.cell;
  const StarHit hit = pattern_.Hit(u, v);

  Rgb c;
  if (hit.in_star) {
    c = f.stars[RankOf(f.tiling, hit.sides)];
    if (hit.in_inner) c = f.inner;
  } else if (!f.corner_mix.empty()) {
    c = f.corner_mix[Hash(hit.piece) % f.corner_mix.size()];
  } else {
    c = f.corners;
  }
  c = Textured(f.material, f.glaze, c, hit.piece, hit.depth, x, y);
  if (f.spokes && hit.in_star && !hit.in_inner) c = Strap(c, hit.spoke * f.cell, std::max(1.0, f.strap * 0.35), f.strap_colour, 0, false);
  if (f.rule.inner > 0) c = Strap(c, hit.inner_line * f.cell, std::max(1.2, f.strap * 0.6), f.strap_colour, f.strap_edge, false);
  // Laid last, so the main lines cover the ends of spokes and inner lines.
  return Strap(c, hit.line * f.cell, f.strap, f.strap_colour, f.strap_edge, f.strap_middle);
}

}  // namespace varendal::disc::pictures::figures
