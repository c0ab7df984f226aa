#include "tools/disc/art/entry_card.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr int kLargestName = 15;  // the names on the menu's cards, in pixels
constexpr int kSmallestName = 10;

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
  const Box card = BoxOf(entry.hot_spot).Inset(2);
  const bool small = card.height() < 50;
  const double radius = small ? 5.5 : 7;
  const double band = small ? 1.5 : 2;
  CardFrame(target, card, radius, band, lit);
  const Box inner = card.Inset(band + 1);
  Fill(target, RoundRect(inner, radius - band),
       Linear({0, inner.top}, {0, inner.bottom},
              lit ? std::vector<Stop>{{0, 0xFFFFFBEAu}, {1, 0xFFFBE3A8u}} : std::vector<Stop>{{0, kParchment}, {1, kParchmentShade}}));
  const double strip = std::clamp(std::round(card.height() * 0.24), 12.0, 18.0);
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  GlazedTile(target, tile, std::max(2.0, radius - band - 1), art.tile, lit);
  DrawEmblem(target, lettering, art, tile.Inset(2), lit);
  const int em = lettering.FittingEm(art.name, std::min(kLargestName, Round(strip)), kSmallestName, true, inner.width() - 4);
  Letters(target, lettering.Ink(art.name, em, true, inner.cx(), inner.bottom - strip / 2 + 0.5), lit ? kInkLit : kInk,
          kWhite, 0, 0);
  if (lit) Glint(target, card.right - 4.5, card.top + 4.5, small ? 5 : 6.5);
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
  const double ribbon = std::clamp(std::round(h * 0.2), 18.0, 36.0);
  const Box tile{inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - ribbon};
  GlazedTile(picture, tile, std::max(3.0, radius - band - 2), art.tile, true);
  DrawEmblem(picture, lettering, art, tile.Inset(3), true);
  const double cy = inner.bottom - ribbon / 2 + 0.5;
  const int em = lettering.FittingEm(art.name, Round(ribbon * 0.85), kSmallestName, true, inner.width() - 22);
  const Mask ink = lettering.Ink(art.name, em, true, inner.cx(), cy);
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
