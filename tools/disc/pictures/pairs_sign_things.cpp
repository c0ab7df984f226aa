#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/figure_sculpt.h"
#include "tools/disc/pictures/figure_shapes.h"
#include "tools/disc/pictures/pairs_things.h"

// The themes a child learns from: shapes, colours, counted pieces and letters, each sign
// large and glossy on a plain parchment ground.
namespace varendal::disc::pictures::pairs {
namespace {

using namespace figures;

constexpr Vec kMiddle{200, 150};

// Parchment shaded from the top, a little lighter behind the middle.
void Parchment(gfx::Bitmap& p, Rgb tint) {
  PaintEvery(p, [tint](double x, double y) {
    const double dx = (x - kMiddle.x) / 260, dy = (y - kMiddle.y) / 200;
    const double light = 1.04 - 0.12 * (dx * dx + dy * dy) - 0.05 * y / kThingHeight;
    return Lerp(Hex(0xF6E8C6), tint, 0.35) * light;
  });
}

Look SignLook() {
  Look look;
  look.relief = 18;
  look.outline = 2.2;
  look.gloss = 0.35;
  look.shininess = 20;
  return look;
}

void Sign(gfx::Bitmap& p, const Shape& shape, Rgb colour) {
  SculptWithShadow(p, shape, colour, SignLook(), 6, 8, 7, 0.45);
}

// A heart: two round lobes over a point.
Shape Heart(Vec c, double r) {
  const Shape lobes = art::Union(art::Circle(c.x - r * 0.5, c.y - r * 0.25, r * 0.55), art::Circle(c.x + r * 0.5, c.y - r * 0.25, r * 0.55));
  return Blend(lobes, Triangle({c.x - r * 1.0, c.y - r * 0.05}, {c.x + r * 1.0, c.y - r * 0.05}, {c.x, c.y + r * 1.05}, r * 0.12), r * 0.2);
}

}  // namespace

void PaintShape(gfx::Bitmap& p, int thing) {
  static constexpr std::array<Rgb, kThings> colours = {Hex(0xD83A3A), Hex(0x2F6FC0), Hex(0x2F9A50), Hex(0xE8A020),
                                                        Hex(0x8A4AB8), Hex(0x2AA0A0), Hex(0xE8C030), Hex(0xD8407A)};
  const Rgb colour = colours.at(static_cast<std::size_t>(thing));
  Parchment(p, colour);
  const double r = 105;
  const Vec c = kMiddle;
  switch (thing) {
    case 0:  // a circle
      Sign(p, art::Circle(c.x, c.y, r), colour);
      return;
    case 1:  // a square
      Sign(p, art::RoundRect({c.x - r * 0.9, c.y - r * 0.9, c.x + r * 0.9, c.y + r * 0.9}, 6), colour);
      return;
    case 2:  // a triangle
      Sign(p, Triangle({c.x, c.y - r * 1.05}, {c.x + r * 1.15, c.y + r * 0.9}, {c.x - r * 1.15, c.y + r * 0.9}, 6), colour);
      return;
    case 3:  // a rectangle, lying long
      Sign(p, art::RoundRect({c.x - r * 1.45, c.y - r * 0.7, c.x + r * 1.45, c.y + r * 0.7}, 6), colour);
      return;
    case 4:  // a rhombus
      Sign(p, art::Polygon({{c.x, c.y - r * 1.15}, {c.x + r * 0.85, c.y}, {c.x, c.y + r * 1.15}, {c.x - r * 0.85, c.y}}), colour);
      return;
    case 5:  // a five-pointed star
      Sign(p, art::Star(c.x, c.y + 8, r * 1.15, r * 0.48, 5, 0), colour);
      return;
    case 6:  // a crescent
      Sign(p, art::Subtract(art::Circle(c.x, c.y, r), art::Circle(c.x + r * 0.45, c.y - r * 0.15, r * 0.85)), colour);
      return;
    default:  // a heart
      Sign(p, Heart({c.x, c.y - 5}, r), colour);
      return;
  }
}

void PaintColour(gfx::Bitmap& p, int thing) {
  // Red, blue, green, yellow, orange, purple, white, black: a glossy ball of each.
  static constexpr std::array<Rgb, kThings> colours = {Hex(0xD8262A), Hex(0x2050C8), Hex(0x209A40), Hex(0xF4D020),
                                                        Hex(0xF0801A), Hex(0x7A2AA8), Hex(0xF8F8F4), Hex(0x202024)};
  const Rgb colour = colours.at(static_cast<std::size_t>(thing));
  // The ground takes a little of the colour, but never so much that white or black vanish.
  Parchment(p, thing >= 6 ? Hex(0xB0A080) : colour);
  Look look = SignLook();
  look.gloss = 0.6;
  look.shininess = 30;
  SculptWithShadow(p, art::Circle(kMiddle.x, kMiddle.y - 5, 110), colour, look, 8, 10, 9, 0.45);
  // A splash of the same paint under the ball, so that the card says "this colour".
  for (int k = 0; k < 7; ++k) {
    const double a = k * kTau / 7 + 0.3;
    const double d = 118 + 12 * Unit(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(thing) + 5);
    Sign(p, art::Circle(kMiddle.x + d * 1.25 * std::cos(a), kMiddle.y + 10 + d * 0.9 * std::sin(a), 9 + 5 * Unit(static_cast<std::uint32_t>(k), 9u)), colour);
  }
}

void PaintNumber(gfx::Bitmap& p, int thing) {
  // One to eight pieces laid as on a die and a domino, so that the count shows at a glance.
  static const std::array<std::vector<Vec>, kThings> layouts = {{
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}},
      {{-1.5, -1}, {-0.5, -1}, {0.5, -1}, {1.5, -1}, {-1.5, 1}, {-0.5, 1}, {0.5, 1}, {1.5, 1}},
  }};
  static constexpr std::array<gfx::Pixel, kThings> colours = {0xFFD63A3Au, 0xFF2F6FC0u, 0xFF2F9A50u, 0xFFE8A020u,
                                                               0xFF8A4AB8u, 0xFF2AA0A0u, 0xFFC8503Au, 0xFF3C3F8Fu};
  const gfx::Pixel colour = colours.at(static_cast<std::size_t>(thing));
  Parchment(p, ToRgb(colour));
  const double step = 80, r = 30;
  for (const Vec& at : layouts.at(static_cast<std::size_t>(thing))) {
    const double x = kMiddle.x + at.x * step, y = kMiddle.y + at.y * step;
    art::DropShadow(p, art::Circle(x, y, r), 4, 6, 5, 0.5);
    art::Piece(p, x, y, r, colour);
  }
}

void PaintLetter(gfx::Bitmap& p, int thing, art::Lettering& lettering) {
  // The first letters of the alphabet, each on its own.
  static constexpr std::array<const char*, kThings> letters = {"أ", "ب", "ت", "ث", "ج", "ح", "خ", "د"};
  static constexpr std::array<Rgb, kThings> colours = {Hex(0xC02A2A), Hex(0x2F559C), Hex(0x2F7550), Hex(0xB4553A),
                                                        Hex(0x74407F), Hex(0x2A7F7E), Hex(0x8A5A1C), Hex(0x3C3F8F)};
  const Rgb colour = colours.at(static_cast<std::size_t>(thing));
  Parchment(p, colour);
  const art::Mask ink = lettering.Ink(letters.at(static_cast<std::size_t>(thing)), 230, true, kMiddle.x, kMiddle.y);
  // Raised like the other signs: a shadow, the letter, a light edge at its top.
  art::FillMask(p, art::Shifted(ink, 5, 7), art::palette::kShadow, 0.35);
  art::FillMask(p, ink, ToPixel(colour));
  art::FillMask(p, art::Shifted(ink, -2, -2), ToPixel(Lerp(colour, Rgb{1, 1, 1}, 0.45)), 0.35);
  art::FillMask(p, art::Shifted(ink, 0, 0), ToPixel(colour), 0.6);
}

}  // namespace varendal::disc::pictures::pairs
