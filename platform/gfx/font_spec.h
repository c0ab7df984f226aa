#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"

namespace varendal::gfx {

// A font as controls name it: face, size in points (96/72 pixels a point) or, when
// `pixels` is set, an em size in pixels; bold; colour.
struct FontSpec {
  std::string face = "MS Sans Serif";
  int points = 8;
  int pixels = 0;
  bool bold = false;
  Pixel color = MakePixel(0, 0, 0);

  int EmPixels() const { return pixels > 0 ? pixels : (points * 96 + 36) / 72; }
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Draws and measures text. Texts of the display face are byte strings of glyph codes; texts
// of other faces are UTF-8. Implemented by the text layer.
class FontRenderer {
 public:
  virtual ~FontRenderer() = default;
  // Advance width of the text in pixels.
  virtual int TextWidth(const FontSpec& font, std::string_view text) = 0;
  // Height of one line in pixels (ascent + descent of the face at that size).
  virtual int LineHeight(const FontSpec& font) = 0;
  // Draws the text with its top-left corner (of the line box) at x, y, anti-aliased,
  // blended into `target` inside `clip`.
  virtual void DrawText(Bitmap& target, const Rect& clip, int x, int y, const FontSpec& font,
                        std::string_view text) = 0;
};

}  // namespace varendal::gfx
