#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/text/font_library.h"

namespace varendal::text::testing {

inline const gfx::Pixel kPaper = gfx::MakePixel(255, 255, 255);

// Debian's DejaVu, the substitute face, also serves as the "display font" of the tests.
inline std::filesystem::path DejaVu(std::string_view name) {
  return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
}

#define VARENDAL_REQUIRE_DEJAVU()                                                              \
  do {                                                                                         \
    if (!std::filesystem::exists(::varendal::text::testing::DejaVu("DejaVuSans.ttf")) ||       \
        ::varendal::text::SubstituteFontFile(false).empty())                                  \
      GTEST_SKIP() << "fonts-dejavu-core is not installed";                                   \
  } while (false)

inline gfx::FontSpec Font(std::string face, int points, bool bold = false) {
  gfx::FontSpec font;
  font.face = std::move(face);
  font.points = points;
  font.bold = bold;
  return font;
}

// The text drawn at 10, 5 on white paper.
inline gfx::Bitmap Drawn(FontLibrary& fonts, const gfx::FontSpec& font, std::string_view text) {
  gfx::Bitmap paper(240, 80, kPaper);
  fonts.DrawText(paper, {0, 0, paper.width(), paper.height()}, 10, 5, font, text);
  return paper;
}

// How much ink there is: the sum over the pixels of how far they are from white.
inline long InkOf(const gfx::Bitmap& bitmap) {
  long ink = 0;
  for (const gfx::Pixel p : bitmap.pixels()) ink += 255 * 3 - gfx::RedOf(p) - gfx::GreenOf(p) - gfx::BlueOf(p);
  return ink;
}

}  // namespace varendal::text::testing
