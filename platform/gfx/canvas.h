#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font_spec.h"
#include "platform/gfx/rect.h"

namespace varendal::gfx {

struct Pen {
  enum class Style { kSolid, kDot, kClear };
  Pixel color = MakePixel(0, 0, 0);
  int width = 1;
  Style style = Style::kSolid;
};

struct Brush {
  enum class Style { kSolid, kClear, kDiagCross };
  Pixel color = MakePixel(255, 255, 255);
  Style style = Style::kSolid;
};

// Drawing on a bitmap, clipped to `clip` (in the bitmap's coordinates) and offset by
// `origin`, so that a control draws in its own coordinates into the composed desktop.
class Canvas {
 public:
  explicit Canvas(Bitmap& target);
  Canvas(Bitmap& target, Point origin, Rect clip);

  Bitmap& target() { return target_; }

  Pen pen;
  Brush brush;
  FontSpec font;
  FontRenderer* fonts = nullptr;  // needed by TextOut and TextWidth only

  // Copies `source_rect` of `source` into `dest`; stretched (nearest pixel) when the sizes
  // differ; parts outside either bitmap are skipped.
  void CopyRect(const Rect& dest, const Bitmap& source, const Rect& source_rect);
  // Draws `source` at x, y: opaque pixels copied, translucent ones blended, and, when
  // `transparent_color` is given, pixels of that colour left out.
  void Draw(int x, int y, const Bitmap& source, const Pixel* transparent_color = nullptr);
  void StretchDraw(const Rect& dest, const Bitmap& source, const Pixel* transparent_color = nullptr);
  // Fills with the brush (a hatch draws its lines in the brush colour over what is there).
  void FillRect(const Rect& rect);
  // Outline with the pen, inside filled with the brush.
  void Rectangle(const Rect& rect);
  void MoveTo(int x, int y);
  // A line from the pen position to x, y (the end point left out), then moves there.
  void LineTo(int x, int y);
  void SetPixel(int x, int y, Pixel color);

  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text);
  int TextHeight();

 private:
  void Plot(int x, int y, Pixel color);

  Bitmap& target_;
  Point origin_;
  Rect clip_;
  Point pen_position_;
  int dot_phase_ = 0;
};

// `top` blended over `bottom` by top's alpha.
Pixel Blend(Pixel bottom, Pixel top);

// Blend for an opaque `bottom`, with top's alpha `a` given, inline for the loops
// that blend many pixels: each channel is round((top * a + bottom * (255 - a)) / 255), red
// and blue side by side in one word; (v + 128 + ((v + 128) >> 8)) >> 8 is that rounding.
inline Pixel BlendOverOpaque(Pixel bottom, Pixel top, std::uint32_t a) {
  const std::uint32_t rest = 255 - a;
  std::uint32_t rb = (top & 0x00FF00FFu) * a + (bottom & 0x00FF00FFu) * rest + 0x00800080u;
  std::uint32_t g = ((top >> 8) & 0xFFu) * a + ((bottom >> 8) & 0xFFu) * rest + 0x80u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return 0xFF000000u | rb | (g << 8);
}

}  // namespace varendal::gfx
