#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/text/glyph_cache.h"

namespace varendal::text {

// One FreeType face: its charmap, its current pixel size, and the rendering of its glyphs.
class FontFace {
 public:
  // nullptr when FreeType cannot read the file as a scalable font; then `cause`, if given,
  // says why.
  static std::unique_ptr<FontFace> Open(FT_Library library, const std::filesystem::path& file, std::uint32_t serial,
                                        std::string* cause = nullptr);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  std::uint32_t serial() const { return serial_; }

  // The glyph of byte `code` of a display-font text: through the symbol charmap at
  // 0xF000 + code (or at code) where the font has one, else through its charmap at code.
  std::uint32_t GlyphOfByte(unsigned char code) const;
  // The glyph of a Unicode code point (0 when the font has none).
  std::uint32_t GlyphOfCodePoint(char32_t code) const;

  // Sets the em size in pixels; false when FreeType refuses it.
  bool SetEm(int em);
  // Of the current size, in whole pixels: ascent above the baseline, descent below it.
  int Ascent() const;
  int Descent() const;

  // Renders at the current size; synthetic bold widens the strokes by about em/24.
  RenderedGlyph Render(std::uint32_t glyph, bool synthetic_bold) const;

 private:
  FontFace(std::vector<FT_Byte> bytes, FT_Face face, std::uint32_t serial, bool symbol);

  std::vector<FT_Byte> bytes_;  // the font file, which FreeType reads from for as long as the face lives
  FT_Face face_;
  std::uint32_t serial_;
  bool symbol_;
  int em_ = 0;
};

}  // namespace varendal::text
