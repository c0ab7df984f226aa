/*
 * Turns a text into a coverage mask by drawing it white on a scratch bitmap and reading the red
 * channel back. Render does that work and crops to the ink; placing, measuring and size fitting
 * all go through it, so they agree on what counts as ink. Masks are not cached, so each
 * measurement draws the text anew.
 */
#include "tools/disc/art/lettering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "textentry/display_text.h"

namespace varendal::disc::art {
namespace {

constexpr const char* kFace = "Read01";
constexpr int kPad = 8;  // room for glyphs that reach outside their line box

gfx::FontSpec Font(int em, bool bold) {
  gfx::FontSpec font;
  font.face = kFace;
  font.pixels = em;
  font.bold = bold;
  font.color = gfx::MakePixel(255, 255, 255);
  return font;
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& disc) {
  for (bool bold : {false, true}) {
    const std::filesystem::path file = disc / (bold ? "read01b.ttf" : "read01.ttf");
    // Both files share one face name and are told apart by the bold flag alone, which Font sets to
    // pick between them.
    if (!fonts_.RegisterFontFile(file, kFace, bold)) {
      throw std::runtime_error("the artwork needs the display font " + file.string() + ", which is missing or unreadable");
    }
  }
}

Mask Lettering::Render(std::string_view utf8, int em, bool bold) {
  const std::string codes = textentry::ToDisplayCodes(utf8);
  const gfx::FontSpec font = Font(em, bold);
  // White on black: the red channel is the coverage, whatever the blending does.
  gfx::Bitmap plate(fonts_.TextWidth(font, codes) + 2 * kPad, fonts_.LineHeight(font) + 2 * kPad);
  fonts_.DrawText(plate, {0, 0, plate.width(), plate.height()}, kPad, kPad, font, codes);
  // The box starts inside out, so that the first inked pixel sets all four sides; right and bottom
  // are exclusive. A text without ink leaves right at 0, and an empty mask is returned.
  int left = plate.width(), top = plate.height(), right = 0, bottom = 0;
  for (int y = 0; y < plate.height(); ++y) {
    for (int x = 0; x < plate.width(); ++x) {
      if (gfx::RedOf(plate.at(x, y)) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  Mask ink;
  if (right <= left) return ink;
  ink.area = {0, 0, right - left, bottom - top};
  ink.cover.reserve(static_cast<std::size_t>(ink.area.width) * static_cast<std::size_t>(ink.area.height));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ink.cover.push_back(static_cast<float>(gfx::RedOf(plate.at(x, y))) / 255.0f);
  }
  return ink;
}

Mask Lettering::Ink(std::string_view utf8, int em, bool bold, double cx, double cy) {
  Mask ink = Render(utf8, em, bold);
  // Centred on the ink rather than the line box: 31 pixels of ink around 100 start at lround(84.5)
  // = 85.
  const int left = static_cast<int>(std::lround(cx - ink.area.width / 2.0));
  const int top = static_cast<int>(std::lround(cy - ink.area.height / 2.0));
  return Shifted(std::move(ink), left, top);
}

int Lettering::InkWidth(std::string_view utf8, int em, bool bold) { return Render(utf8, em, bold).area.width; }

int Lettering::FittingEm(std::string_view utf8, int largest, int smallest, bool bold, double width) {
  for (int em = largest; em > smallest; --em) {
    if (InkWidth(utf8, em, bold) <= width) return em;
  }
  // This size is not measured, so the text may still be wider than the limit.
  return smallest;
}

}  // namespace varendal::disc::art
