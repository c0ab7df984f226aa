#pragma once

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/cursor_image.h"
#include "platform/gfx/font_spec.h"
#include "platform/gfx/rect.h"

namespace varendal::ui {

// A control's hint shown as a tool tip: a pale box with a thin black frame and the text.
struct ToolTip {
  std::string text;
  gfx::Rect rect;  // on the desktop
};

// How far the default arrow reaches below its hot spot.
inline constexpr int kArrowReach = 20;

// How many rows of `cursor`'s picture, from its hot spot's row down, hold something
// visible; the default arrow (nothing) reaches kArrowReach.
int ReachBelowHotSpot(const gfx::CursorImage* cursor);

// The tool tip of `text` for the pointer at `pointer` showing `cursor`: just below the
// cursor, its left edge under the hot spot, moved as little as needed to lie wholly on the
// desktop of `desktop_width` x `desktop_height`.
ToolTip PlaceToolTip(std::string text, gfx::Point pointer, const gfx::CursorImage* cursor, gfx::FontRenderer& fonts,
                     int desktop_width, int desktop_height);

// Draws the tool tip into `target`, within `clip`.
void PaintToolTip(const ToolTip& tip, gfx::Bitmap& target, const gfx::Rect& clip, gfx::FontRenderer& fonts);

}  // namespace varendal::ui
