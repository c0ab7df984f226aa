/*
 * Sizes, places and paints a tool tip. PlaceToolTip measures the text, asks ReachBelowHotSpot how
 * far down the cursor's picture goes, and yields the box that PaintToolTip draws. Both use the
 * same font and paddings, so the text fits the box measured for it.
 */
#include "platform/ui/tool_tip.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/canvas.h"

namespace varendal::ui {
namespace {

const gfx::FontSpec kTipFont{"MS Sans Serif", 8, 0, false, gfx::MakePixel(0, 0, 0)};
constexpr int kPaddingX = 4;
constexpr int kPaddingY = 2;

}  // namespace

int ReachBelowHotSpot(const gfx::CursorImage* cursor) {
  if (!cursor || cursor->image.empty()) return kArrowReach;
  const gfx::Bitmap& image = cursor->image;
  // Looks from the bottom row up, so the first row with a visible pixel is the lowest: a hot spot
  // at row 4 and a last visible row 18 give 15.
  for (int y = image.height() - 1; y >= std::max(0, cursor->hot_y); --y) {
    const gfx::Pixel* row = image.row(y);
    if (std::any_of(row, row + image.width(), [](gfx::Pixel p) { return gfx::AlphaOf(p) != 0; })) {
      return y - cursor->hot_y + 1;
    }
  }
  return 0;
}

ToolTip PlaceToolTip(std::string text, gfx::Point pointer, const gfx::CursorImage* cursor, gfx::FontRenderer& fonts,
                     int desktop_width, int desktop_height) {
  const int width = fonts.TextWidth(kTipFont, text) + 2 * kPaddingX;
  const int height = fonts.LineHeight(kTipFont) + 2 * kPaddingY;
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires; a tip wider
  // than the desktop starts at 0. On a 640-pixel desktop, a 100-pixel tip for x = 600 starts at
  // 540.
  const int left = std::clamp(pointer.x, 0, std::max(0, desktop_width - width));
  const int top = std::clamp(pointer.y + ReachBelowHotSpot(cursor), 0, std::max(0, desktop_height - height));
  return {std::move(text), {left, top, width, height}};
}

void PaintToolTip(const ToolTip& tip, gfx::Bitmap& target, const gfx::Rect& clip, gfx::FontRenderer& fonts) {
  gfx::Canvas canvas(target, {0, 0}, clip);
  canvas.fonts = &fonts;
  canvas.pen = {gfx::MakePixel(0, 0, 0), 1, gfx::Pen::Style::kSolid};
  canvas.brush = {gfx::MakePixel(255, 255, 225), gfx::Brush::Style::kSolid};
  canvas.Rectangle(tip.rect);
  canvas.font = kTipFont;
  canvas.brush.style = gfx::Brush::Style::kClear;
  canvas.TextOut(tip.rect.left + kPaddingX, tip.rect.top + kPaddingY, tip.text);
}

}  // namespace varendal::ui
