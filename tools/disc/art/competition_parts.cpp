/*
 * Draws the titles, rules, framed cards, plates and signs that make up the competition screens. A
 * card function insets its click area to leave room for shadow or halo, lays the frame and face,
 * puts a sign or fitted words on the face and, when lit, adds the glint last so that it lies on
 * top. A sign is a closure that scales itself to the box it is given. DrawSign runs it on a layer
 * of its own, so that brightening touches the sign alone and not the card beneath.
 */
#include "tools/disc/art/competition_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr double kRadius = 5.5, kBand = 1.5;  // every card here is a small one

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The ink of `utf8` at the largest size from `largest` down whose ink fits width x height.
Mask FittingInk(Lettering& lettering, std::string_view utf8, int largest, double width, double height, double cx,
                double cy) {
  Mask ink;
  // Ink that still doesn't fit at size 8 is returned as it is and may stick out. With `largest`
  // below 8 the loop never runs and the mask stays empty.
  for (int em = largest; em >= 8; --em) {
    ink = lettering.Ink(utf8, em, true, cx, cy);
    if (ink.area.width <= width && ink.area.height <= height) break;
  }
  return ink;
}

Paint ParchmentFace(const Box& inner, bool lit) {
  // Both branches name the vector type because the conditional operator can't choose between bare
  // braced lists.
  return Linear({0, inner.top}, {0, inner.bottom},
                lit ? std::vector<Stop>{{0, 0xFFFFFBEAu}, {1, 0xFFFBE3A8u}} : std::vector<Stop>{{0, kParchment}, {1, kParchmentShade}});
}

// The card's frame and parchment face; returns the face.
Box CardFace(gfx::Bitmap& target, const gfx::Rect& area, bool lit) {
  // The 2 pixels round the card hold its shadow or halo within the area. An area of 100 x 40 gives
  // a card of 96 x 36 and, after the band and one more pixel, a face of 91 x 31.
  const Box card = BoxOf(area).Inset(2);
  CardFrame(target, card, kRadius, kBand, lit);
  const Box inner = card.Inset(kBand + 1);
  Fill(target, RoundRect(inner, kRadius - kBand), ParchmentFace(inner, lit));
  return inner;
}

void CardGlint(gfx::Bitmap& target, const gfx::Rect& area) {
  const Box card = BoxOf(area).Inset(2);
  // The centre lies 4.5 pixels in from the corner and the arms are 5 long, so they pass the card's
  // edge by half a pixel and still end inside the click area.
  Glint(target, card.right - 4.5, card.top + 4.5, 5);
}

// The sign drawn on a layer over `box`; lit, 12 % brighter with a thin warm halo.
void DrawSign(gfx::Bitmap& target, const Box& box, const Sign& sign, bool lit) {
  constexpr int kMargin = 5;
  // The layer starts on a whole pixel and the box keeps its fraction inside it, so the sign lands
  // where it would without a layer. A box from 10.5 to 30.5 gives a layer 31 wide starting at 5,
  // with the box at 5.5.
  const int left = static_cast<int>(std::floor(box.left)) - kMargin, top = static_cast<int>(std::floor(box.top)) - kMargin;
  gfx::Bitmap layer = NewLayer(static_cast<int>(std::ceil(box.right)) + kMargin - left,
                               static_cast<int>(std::ceil(box.bottom)) + kMargin - top);
  sign(layer, {box.left - left, box.top - top, box.right - left, box.bottom - top});
  if (lit) {
    for (gfx::Pixel& p : layer.pixels()) p = Brighter(p, 1.12);
    // The halo must reach the target before the sign does, so that it shows only around the sign;
    // the layer's margin leaves it room to spread.
    LayerGlow(target, layer, left, top, 0xFFFFD97Au, 1, 1.1);
  }
  Composite(target, layer, left, top);
}

// A figure of the signs: a soft shadow, a dark edge, the paint.
void Figure(gfx::Bitmap& b, const Shape& s, const Paint& paint, double edge) {
  DropShadow(b, s, 0.7, 1.1, 1, 0.55);
  // The grown shape is covered by the paint except for a rim `edge` pixels wide, which becomes the
  // dark outline.
  Fill(b, Grow(s, edge), kOutline, 0.75);
  Fill(b, s, paint);
}

}  // namespace

void DrawSheetTitle(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const Box& strip, int largest) {
  const double cx = strip.cx(), cy = strip.cy();
  const Mask ink = FittingInk(lettering, utf8, largest, strip.width() - 70, strip.height() - 3, cx, cy);
  // Pressed into the paper: a light edge under the ink.
  FillMask(target, Shifted(ink, 0, 1), kWhite, 0.55);
  // The gradient spans the ink's own height, not the strip's, so its full range of colour shows at
  // whatever size was fitted.
  FillMask(target, ink, Linear({0, static_cast<double>(ink.area.top)}, {0, static_cast<double>(ink.area.bottom())},
                               {{0, 0xFF5A3418u}, {1, kInk}}));
  for (double side : {-1.0, 1.0}) {
    // The ornaments follow the ink, not the strip. On each side come a gap of 9, a diamond 7 wide,
    // a gap of 3 and a line of 21, so they reach 40 pixels beyond the words.
    const double r = 3.5, x = side < 0 ? ink.area.left - 9 - r : ink.area.right() + 9 + r;
    const Shape diamond = Polygon({{x, cy - r}, {x + r, cy}, {x, cy + r}, {x - r, cy}});
    DropShadow(target, diamond, 0.5, 0.8, 1, 0.35);
    Fill(target, diamond, Linear({0, cy - r}, {0, cy + r}, {{0, kGoldLight}, {1, kGoldDark}}));
    Fill(target, Segment({x + side * (r + 3), cy}, {x + side * (r + 24), cy}, 1.2), kGold, 0.85);
  }
}

void DrawSheetRule(gfx::Bitmap& target, double cx, double cy, double half_width) {
  const double r = 3;
  // Each line stops 3 pixels short of the diamond, so half_width must be more than 6; at 40 each
  // line is 34 long.
  Fill(target, Segment({cx - half_width, cy}, {cx - r - 3, cy}, 1.1), kGold, 0.8);
  Fill(target, Segment({cx + r + 3, cy}, {cx + half_width, cy}, 1.1), kGold, 0.8);
  const Shape diamond = Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
  Fill(target, diamond, Linear({0, cy - r}, {0, cy + r}, {{0, kGoldLight}, {1, kGoldDark}}));
}

void DrawWord(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const gfx::Rect& area, int largest,
              gfx::Pixel ink) {
  const Box box = BoxOf(area);
  Letters(target, FittingInk(lettering, utf8, largest, box.width() - 4, box.height() - 2, box.cx(), box.cy()), ink,
          kWhite, 0, 0);
}

Sign ArrowSign(bool pointing_left) {
  return [pointing_left](gfx::Bitmap& layer, const Box& box) {
    const double cx = box.cx(), cy = box.cy();
    // Half the arrow's length. A 40 x 40 box gives 16, hence a head of half-height 12 that is 11.4
    // deep, and a shaft of half-height 5.
    const double length = std::min(box.width() * 0.4, box.height() * 0.55);
    const double head = std::min(box.height() * 0.36, length * 0.75), shaft = head * 0.42, neck = head * 0.95;
    const double s = pointing_left ? 1 : -1;  // the tip's side
    // The first point is the tip, at cx - s * length: s = 1 puts it on the left, and s = -1
    // mirrors the whole outline.
    const Shape arrow = Polygon({{cx - s * length, cy}, {cx - s * (length - neck), cy - head}, {cx - s * (length - neck), cy - shaft},
                                 {cx + s * length, cy - shaft}, {cx + s * length, cy + shaft}, {cx - s * (length - neck), cy + shaft},
                                 {cx - s * (length - neck), cy + head}});
    Figure(layer, arrow, Linear({0, cy - head}, {0, cy + head}, {{0, kWhite}, {1, kGoldLight}}), 0.8);
  };
}

Sign StarsSign(int count) {
  return [count](gfx::Bitmap& layer, const Box& box) {
    const double w = box.width(), h = box.height(), cx = box.cx(), cy = box.cy();
    std::vector<Vec> centres;
    double r = 0;
    // Zero or less also draws one star, and any count above 2 draws three.
    if (count <= 1) {
      centres = {{cx, cy + h * 0.03}};
      r = std::min(w, h) * 0.44;
    } else if (count == 2) {
      r = std::min(h * 0.34, w * 0.25);
      centres = {{cx - r * 1.02, cy + h * 0.03}, {cx + r * 1.02, cy + h * 0.03}};
    } else {
      // Three stars stand as a triangle. In a 40 x 40 box r is 10, with centres at (20, 12.8),
      // (9.8, 27.8) and (30.2, 27.8); the factor 1.02 keeps the lower two just apart.
      r = std::min(h * 0.27, w * 0.25);
      centres = {{cx, cy - r * 0.72}, {cx - r * 1.02, cy + r * 0.78}, {cx + r * 1.02, cy + r * 0.78}};
    }
    for (const Vec& c : centres) {
      const Shape star = Star(c.x, c.y, r, r * 0.45, 5, 0);
      Figure(layer, star, Linear({0, c.y - r}, {0, c.y + r}, {{0, 0xFFFFF6D0u}, {0.5, kGoldLight}, {1, kGold}}), 0.7);
      Fill(layer, Star(c.x - r * 0.08, c.y - r * 0.12, r * 0.42, r * 0.17, 5, 0), kWhite, 0.55);
    }
  };
}

Sign TrophySign() {
  return [](gfx::Bitmap& layer, const Box& box) {
    // The cup is 40 x 40 units: a bowl with two handles, a stem and a foot.
    const double k = std::min(box.width(), box.height()) / 40, ox = box.cx() - 20 * k, oy = box.cy() - 20 * k;
    const auto P = [&](double u, double v) { return Vec{ox + u * k, oy + v * k}; };
    const Shape bowl = Union(Polygon({P(6, 3), P(34, 3), P(31, 17), P(25, 25), P(15, 25), P(9, 17)}),
                             Ellipse(ox + 20 * k, oy + 3 * k, 14 * k, 2.5 * k));
    const Shape handles = Union(Arc(ox + 6 * k, oy + 11 * k, 6 * k, std::numbers::pi * 0.45, std::numbers::pi * 1.5, 2.8 * k),
                                Arc(ox + 34 * k, oy + 11 * k, 6 * k, -std::numbers::pi * 0.5, std::numbers::pi * 0.55, 2.8 * k));
    const Shape stem = Union(RoundRect({ox + 17 * k, oy + 24 * k, ox + 23 * k, oy + 32 * k}, k),
                             RoundRect({ox + 10 * k, oy + 31 * k, ox + 30 * k, oy + 37 * k}, 1.5 * k));
    // Joined into one shape so that Figure gives the cup a single shadow and outline; drawn one by
    // one, the parts would show dark seams where they meet.
    const Shape cup = Union(bowl, Union(handles, stem));
    Figure(layer, cup, Linear(P(4, 0), P(36, 0), {{0, kGoldDark}, {0.3, kGoldLight}, {0.55, kGold}, {1, kGoldDark}}), 0.7);
    Fill(layer, Ellipse(ox + 20 * k, oy + 3 * k, 12 * k, 1.6 * k), kGoldDark, 0.8);
    Fill(layer, Star(ox + 20 * k, oy + 13 * k, 5 * k, 2.2 * k, 5, 0), kWhite, 0.85);
  };
}

Sign PiecesSign(int players) {
  return [players](gfx::Bitmap& layer, const Box& box) {
    if (players <= 1) {
      Piece(layer, box.cx(), box.cy(), std::min(box.width(), box.height()) * 0.4, kPlayerRed);
      return;
    }
    // Two pieces with their gap span 4.1 radii, and 0.24 of the width keeps that just inside the
    // box. The red one is on the right, where reading starts, as the first player's.
    const double r = std::min(box.height() * 0.4, box.width() * 0.24);
    Piece(layer, box.cx() - r * 1.05, box.cy(), r, kPlayerYellow);
    Piece(layer, box.cx() + r * 1.05, box.cy(), r, kPlayerRed);
  };
}

void DrawTileCard(gfx::Bitmap& target, const gfx::Rect& area, gfx::Pixel tile, const Sign& sign, bool lit) {
  const Box card = BoxOf(area).Inset(2);
  CardFrame(target, card, kRadius, kBand, lit);
  const Box face = card.Inset(kBand + 1);
  GlazedTile(target, face, kRadius - kBand, tile, lit);
  DrawSign(target, face.Inset(2), sign, lit);
  if (lit) CardGlint(target, area);
}

void DrawSideCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, gfx::Pixel tile, const Sign& sign,
                  std::string_view word, bool lit) {
  const Box inner = CardFace(target, area, lit);
  // The sign takes at most 42 percent of the width as its height and is 1.15 times as wide. A 120
  // x 44 area has a face of 111 x 35, so the sign's box is 35.65 x 31 at the right end and the
  // word gets the rest.
  const double side = std::min(inner.height() - 4, inner.width() * 0.42);
  const Box sign_box{inner.right - 2 - side * 1.15, inner.cy() - side / 2, inner.right - 2, inner.cy() + side / 2};
  GlazedTile(target, sign_box, 3, tile, lit);
  DrawSign(target, sign_box.Inset(2), sign, lit);
  const Box text{inner.left + 3, inner.top + 2, sign_box.left - 3, inner.bottom - 2};
  // The starting size follows the height but stops at 26: a text box 31 high starts at 25, and
  // FittingInk goes down from there if the word is too wide.
  const Mask ink = FittingInk(lettering, word, Round(std::min(26.0, text.height() * 0.8)), text.width(), text.height(), text.cx(),
                              text.cy());
  Letters(target, ink, lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) CardGlint(target, area);
}

void DrawLabelCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, std::string_view word, bool lit) {
  const Box inner = CardFace(target, area, lit);
  const Mask ink = FittingInk(lettering, word, 22, inner.width() - 8, inner.height() - 6, inner.cx(), inner.cy());
  Letters(target, ink, lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) CardGlint(target, area);
}

gfx::Pixel DifficultyColour(int difficulty) {
  switch (difficulty) {
    case 1: return kEmerald;
    case 2: return kTerracotta;
    // Catches 3 and any other number, so an unknown difficulty gets the hardest level's colour.
    default: return kPlum;
  }
}

void DrawNamePlate(gfx::Bitmap& target, const gfx::Rect& label, gfx::Pixel label_color) {
  const Box inside = BoxOf(label);
  // A negative inset grows the box: the plate reaches 4 pixels past the label on each side, and
  // its gold band takes the outer 2.
  const Box plate = inside.Inset(-4);
  DropShadow(target, RoundRect(plate, 5), 1.2, 2, 2, 0.55);
  GoldFrame(target, plate, 5, 2, false);
  // Filled last and with square corners, so the label's rectangle holds nothing but its own colour
  // right into the corners.
  Fill(target, RoundRect(inside, 0), label_color);
}

void DrawPictureFrame(gfx::Bitmap& target, const gfx::Rect& picture) {
  const Box inside = BoxOf(picture);
  const Box frame = inside.Inset(-6);
  DropShadow(target, RoundRect(frame, 6), 1.5, 2.5, 3, 0.6);
  GoldFrame(target, frame, 6, 4, false);
  // Fills exactly the picture's rectangle, leaving a strip 2 pixels wide between it and the
  // 4-pixel band of the frame.
  Fill(target, RoundRect(inside, 0), Vertical(inside, 0xFF2E1C36u, kShadow));
}

}  // namespace varendal::disc::art
