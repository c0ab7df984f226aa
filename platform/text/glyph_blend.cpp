/*
 * Lays a glyph's coverage mask over a bitmap in one colour, row by row, within the part of the
 * glyph's box that clip and bitmap leave.
 */
#include "platform/text/glyph_blend.h"

#include <cstdint>

#include "platform/gfx/canvas.h"

namespace varendal::text {

void BlendGlyph(gfx::Bitmap& target, const gfx::Rect& clip, int x, int baseline, const RenderedGlyph& glyph,
                gfx::Pixel color) {
  const gfx::Rect box{x + glyph.left, baseline - glyph.top, glyph.width, glyph.rows};
  const gfx::Rect area = box.Intersect(clip).Intersect({0, 0, target.width(), target.height()});
  if (area.empty()) return;
  const std::uint32_t color_alpha = gfx::AlphaOf(color);
  const gfx::Pixel rgb = color & 0x00FFFFFFu;
  for (int y = area.top; y < area.bottom(); ++y) {
    // Rows count from the glyph's own top, so one cut off above starts at its first visible row.
    const std::uint8_t* coverage =
        glyph.coverage.data() + static_cast<std::size_t>(y - box.top) * static_cast<std::size_t>(glyph.width);
    gfx::Pixel* row = target.row(y);
    for (int px = area.left; px < area.right(); ++px) {
      const std::uint32_t c = coverage[px - box.left];
      if (c == 0) continue;
      // Rounds the scaled coverage: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      const std::uint32_t alpha = color_alpha == 0xFF ? c : (c * color_alpha + 127) / 255;
      if (alpha == 0xFF) {
        row[px] = color | 0xFF000000u;
      } else if ((row[px] >> 24) == 0xFF) {
        row[px] = gfx::BlendOverOpaque(row[px], rgb, alpha);
      } else if (alpha != 0) {
        row[px] = gfx::Blend(row[px], rgb | (alpha << 24));
      }
    }
  }
}

}  // namespace varendal::text
