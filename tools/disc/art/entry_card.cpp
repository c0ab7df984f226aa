#include "tools/disc/art/entry_card.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr int kLargestName = 15;  // the names on the menu's cards, in pixels

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The part of the design box that the emblem really covers (its soft shadows left out),
// in design units: the emblem is fitted by it, so every emblem fills its tile.
Box InkedPart(Lettering& lettering, const EntryArt& art) {
  constexpr double kScale = 1.5;
  constexpr int kMargin = 8;
  const Box design{0, 0, art.design_width, art.design_height};
  gfx::Bitmap probe = NewLayer(Round(art.design_width * kScale) + 2 * kMargin, Round(art.design_height * kScale) + 2 * kMargin);
  const Box area{kMargin, kMargin, kMargin + art.design_width * kScale, kMargin + art.design_height * kScale};
  Design d(probe, lettering, area, design, false);
  art.draw(d);
  int left = probe.width(), top = probe.height(), right = 0, bottom = 0;
  for (int y = 0; y < probe.height(); ++y) {
    for (int x = 0; x < probe.width(); ++x) {
      if (gfx::AlphaOf(probe.at(x, y)) < 96) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return design;
  return {(left - kMargin) / kScale, (top - kMargin) / kScale, (right - kMargin) / kScale, (bottom - kMargin) / kScale};
}

// The card of an entry on the menu, inside its hot spot.
struct SmallCard {
  Box card;
  bool small;  // under 50 pixels high
  double radius, band;
  Box inner;  // the parchment inside the frame
  double text_width;  // what the name may take of the parchment's width
};
SmallCard SmallCardOf(const shell::MenuEntry& entry) {
  SmallCard c;
  c.card = BoxOf(entry.hot_spot).Inset(2);
  c.small = c.card.height() < 50;
  c.radius = c.small ? 5.5 : 7;
  c.band = c.small ? 1.5 : 2;
  c.inner = c.card.Inset(c.band + 1);
  c.text_width = c.inner.width() - 4;
  return c;
}

}  // namespace

void DrawEmblem(gfx::Bitmap& target, Lettering& lettering, const EntryArt& art, const Box& area, bool lit) {
  // The layer covers the area and a margin for the emblem's shadows.
  constexpr int kMargin = 6;
  const int left = static_cast<int>(std::floor(area.left)) - kMargin;
  const int top = static_cast<int>(std::floor(area.top)) - kMargin;
  gfx::Bitmap layer = NewLayer(static_cast<int>(std::ceil(area.right)) + kMargin - left,
                               static_cast<int>(std::ceil(area.bottom)) + kMargin - top);
  const Box local{area.left - left, area.top - top, area.right - left, area.bottom - top};
  Design design(layer, lettering, local, InkedPart(lettering, art), lit);
  art.draw(design);
  if (lit) {
    for (gfx::Pixel& p : layer.pixels()) p = Brighter(p, 1.12);
    const int radius = std::max(1, Round(std::min(area.width(), area.height()) / 40));
    LayerGlow(target, layer, left, top, 0xFFFFD97Au, radius, 1.1);
  }
  Composite(target, layer, left, top);
}

void DrawEntryCard(gfx::Bitmap& target, Lettering& lettering, const shell::MenuEntry& entry, bool lit) {
  const EntryArt& art = EntryArtOf(entry.number);
  const SmallCard c = SmallCardOf(entry);
  CardFrame(target, c.card, c.radius, c.band, lit);
  Fill(target, RoundRect(c.inner, c.radius - c.band),
       Linear({0, c.inner.top}, {0, c.inner.bottom},
              lit ? std::vector<Stop>{{0, 0xFFFFFBEAu}, {1, 0xFFFBE3A8u}} : std::vector<Stop>{{0, kParchment}, {1, kParchmentShade}}));
  const double one_line = std::clamp(std::round(c.card.height() * 0.24), 12.0, 18.0);
  const bool two_lines = !FitsOnOneLine(lettering, art.name, c.text_width);
  // Two lines at the smallest size, so that the tile keeps room for the emblem.
  const int largest = two_lines ? CardName::kSmallest : std::min(kLargestName, Round(one_line));
  const CardName name = SetCardName(lettering, art.name, two_lines, largest, c.text_width);
  // A name on two lines takes a higher strip from the tile.
  const double strip = two_lines ? std::max(one_line, std::round(name.height() + 1)) : one_line;
  const Box tile{c.inner.left + 1, c.inner.top + 1, c.inner.right - 1, c.inner.bottom - strip};
  GlazedTile(target, tile, std::max(2.0, c.radius - c.band - 1), art.tile, lit);
  DrawEmblem(target, lettering, art, tile.Inset(2), lit);
  Letters(target, CardNameInk(lettering, name, c.inner.cx(), c.inner.bottom - strip / 2 + 0.5), lit ? kInkLit : kInk,
          kWhite, 0, 0);
  if (lit) Glint(target, c.card.right - 4.5, c.card.top + 4.5, c.small ? 5 : 6.5);
}

gfx::Bitmap DrawLargePicture(Lettering& lettering, const shell::MenuEntry& entry) {
  const EntryArt& art = EntryArtOf(entry.number);
  const int w = entry.large_picture.width, h = entry.large_picture.height;
  gfx::Bitmap picture = NewLayer(w, h);
  const Box card{1, 1, w - 3.0, h - 3.0};
  const double radius = std::clamp(std::min(w, h) / 9.0, 7.0, 14.0);
  const double band = std::clamp(std::min(w, h) / 28.0, 2.5, 5.0);
  DropShadow(picture, RoundRect(card, radius), 1.5, 2, 1, 0.7);
  GoldFrame(picture, card, radius, band, true);
  const Box inner = card.Inset(band + 1);
  Fill(picture, RoundRect(inner, radius - band),
       Linear({0, inner.top}, {0, inner.bottom}, {{0, 0xFFFFFBEAu}, {1, kParchmentShade}}));
  const double one_line = std::clamp(std::round(h * 0.2), 18.0, 36.0);
  // The name takes as many lines as on the menu's card, so that the two look alike.
  const bool two_lines = !FitsOnOneLine(lettering, art.name, SmallCardOf(entry).text_width);
  const CardName name = SetCardName(lettering, art.name, two_lines, Round(one_line * 0.85), inner.width() - 22);
  const double ribbon = two_lines ? std::max(one_line, std::round(name.height() + 4)) : one_line;
  const Box tile{inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - ribbon};
  GlazedTile(picture, tile, std::max(3.0, radius - band - 2), art.tile, true);
  DrawEmblem(picture, lettering, art, tile.Inset(3), true);
  const double cy = inner.bottom - ribbon / 2 + 0.5;
  const Mask ink = CardNameInk(lettering, name, inner.cx(), cy);
  Letters(picture, ink, kInkLit, kGlow, 0, 0);
  // A small gold diamond at either end of the name.
  for (double side : {-1.0, 1.0}) {
    const double r = std::clamp(ribbon / 7, 2.0, 4.0);
    const double x = side < 0 ? ink.area.left - 3 - r : ink.area.right() + 3 + r;
    if (x - r < inner.left + 2 || x + r > inner.right - 2) continue;
    const Shape diamond = Polygon({{x, cy - r}, {x + r, cy}, {x, cy + r}, {x - r, cy}});
    Fill(picture, diamond, kGold);
    Stroke(picture, diamond, 0.7, kGoldDark, 0.9);
  }
  Glint(picture, card.right - 6, card.top + 6, std::clamp(std::min(w, h) / 14.0, 5.0, 9.0));
  return picture;
}

}  // namespace varendal::disc::art
