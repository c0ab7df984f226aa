/*
 * Draws the layered pieces shared by cards and round buttons, painting straight into the target
 * from back to front. The shadow or halo goes down first, then the gold, then the face, so each
 * later shape covers the inner part of the one before. LitRoundButton casts no shadow and relies
 * on a plain button already lying beneath it; LitOverPlain provides that by starting from a copy
 * of the plain picture.
 */
#include "tools/disc/art/card_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/style.h"

namespace varendal::disc::art {

using namespace palette;

Box BoxOf(const gfx::Rect& r) {
  return {static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right()),
          static_cast<double>(r.bottom())};
}

void CardFrame(gfx::Bitmap& target, const Box& card, double radius, double band, bool lit) {
  const Shape outline = RoundRect(card, radius);
  if (lit) {
    Glow(target, outline, kGlow, 2, 3.0);
  } else {
    DropShadow(target, outline, 1.2, 2, 2, 0.6);
  }
  GoldFrame(target, card, radius, band, lit);
}

void GlazedTile(gfx::Bitmap& target, const Box& box, double radius, gfx::Pixel color, bool lit) {
  const Shape tile = RoundRect(box, radius);
  const gfx::Pixel base = lit ? Mix(Brighter(color, 1.3), 0xFFFFB040u, 0.08) : color;
  Fill(target, tile, Linear({0, box.top}, {0, box.bottom}, {{0, Lighter(base, 0.18)}, {1, Darker(base, 0.28)}}));
  // The lattice scales with the tile but stays between 9 and 16: a tile 26 high gets 10, one 60
  // high is held at 16.
  StarLattice(target, Grow(tile, -1.5), std::clamp(box.height() / 2.6, 9.0, 16.0), lit ? kGlow : kWhite, lit ? 0.2 : 0.1);
  Stroke(target, RoundRect(box.Inset(0.5), radius), 1.0, lit ? kGoldLight : kShadow, lit ? 0.8 : 0.45);
}

void Glint(gfx::Bitmap& target, double x, double y, double r) {
  Glow(target, Circle(x, y, r * 0.4), kWhite, 1, 1.2);
  Fill(target, Star(x, y, r, r * 0.2, 4, 0), kWhite);
}

void RoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel dark) {
  const Shape button = Circle(cx, cy, r);
  // The shadow's whole-number argument follows the radius but never drops below 1: r = 20 gives 2,
  // and r = 5, which would round to 0, gives 1.
  DropShadow(target, button, r * 0.06, r * 0.1, std::max(1, static_cast<int>(std::lround(r / 12))), 0.6);
  Fill(target, button, Linear({cx, cy - r}, {cx, cy + r}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  Stroke(target, Circle(cx, cy, r - 0.4), 0.9, kGoldDark, 0.9);
  const double face = r * 0.8;
  Fill(target, Circle(cx, cy, face), Radial({cx - face * 0.3, cy - face * 0.35}, face * 1.5, {{0, light}, {1, dark}}));
  Stroke(target, Circle(cx, cy, face + 0.2), 0.9, kGoldDark, 0.9);
}

void LitRoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel mid,
                    gfx::Pixel dark) {
  // One pixel inside the plain edge, which stays round it.
  const double rim = r - 1;
  Fill(target, Circle(cx, cy, rim), Linear({cx, cy - rim}, {cx, cy + rim}, {{0, 0xFFFFFBE0u}, {0.5, 0xFFFFD24Au}, {1, 0xFFE8901Cu}}));
  Stroke(target, Circle(cx, cy, rim - 0.4), 0.9, 0xFFB0701Eu, 0.8);
  const double face = r * 0.8;
  // The light of the rim spills onto the face's edge.
  Fill(target, Circle(cx, cy, face + 1.2), kWhite);
  // Covers all of the white disc but a ring 1.2 pixels wide, which stays as the light around the
  // face.
  Fill(target, Circle(cx, cy, face), Radial({cx - face * 0.25, cy - face * 0.3}, face * 1.45, {{0, light}, {0.5, mid}, {1, dark}}));
  Stroke(target, Circle(cx, cy, face + 0.2), 0.7, 0xFFB0701Eu, 0.6);
  Glint(target, cx + rim * 0.6, cy - rim * 0.6, std::max(3.0, r * 0.3));
}

gfx::Bitmap LitOverPlain(const gfx::Bitmap& plain, const std::function<void(gfx::Bitmap&)>& draw_lit) {
  gfx::Bitmap lit = plain;
  draw_lit(lit);
  for (int y = 0; y < lit.height(); ++y) {
    for (int x = 0; x < lit.width(); ++x) {
      // The test reads the plain picture, not the lit one: draw_lit may have made an edge pixel
      // opaque, yet even a plain alpha of 0xFE clears it.
      if (gfx::AlphaOf(plain.at(x, y)) != 0xFF) lit.set(x, y, 0x00000000u);
    }
  }
  return lit;
}

void ButtonHighlight(gfx::Bitmap& target, double cx, double cy, double r) {
  const double hy = cy - r * 0.45;
  Fill(target, Ellipse(cx, hy, r * 0.5, r * 0.26),
       Linear({cx, hy - r * 0.26}, {cx, hy + r * 0.26}, {{0, WithAlpha(kWhite, 0.55)}, {1, WithAlpha(kWhite, 0.0)}}));
}

}  // namespace varendal::disc::art
