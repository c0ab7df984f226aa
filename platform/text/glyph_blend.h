#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "platform/text/glyph_cache.h"

namespace varendal::text {

// Blends `glyph` in `color` into `target` with its pen position at x on the baseline, only
// inside `clip` and the bitmap. The colour's own alpha scales the coverage.
void BlendGlyph(gfx::Bitmap& target, const gfx::Rect& clip, int x, int baseline, const RenderedGlyph& glyph,
                gfx::Pixel color);

}  // namespace varendal::text
