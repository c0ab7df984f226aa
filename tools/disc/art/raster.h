#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/art/paint.h"
#include "tools/disc/art/shape.h"

namespace varendal::disc::art {

// Fills the shape, anti-aliased over one pixel, blending `paint` (times `opacity`) over
// whatever is there; the target may be translucent (a layer).
void Fill(gfx::Bitmap& target, const Shape& shape, const Paint& paint, double opacity = 1.0);
void Fill(gfx::Bitmap& target, const Shape& shape, gfx::Pixel color, double opacity = 1.0);
// The shape's edge as a line of `width` pixels.
void Stroke(gfx::Bitmap& target, const Shape& shape, double width, gfx::Pixel color, double opacity = 1.0);

// Coverage (0 to 1) over a rectangle of pixels, for glows, shadows and lettering.
struct Mask {
  gfx::Rect area;
  std::vector<float> cover;

  float at(int x, int y) const;  // in the target's coordinates; 0 outside the area
};

// The shape's coverage, over its bounds grown by `margin` pixels (room for a blur).
Mask Rasterize(const Shape& shape, int margin);
// The alpha of a layer placed with its top-left corner at x, y, grown by `margin`.
Mask AlphaMask(const gfx::Bitmap& layer, int x, int y, int margin);
// Three box passes, close to a Gaussian of standard deviation about `radius` / 1.7.
void Blur(Mask& mask, int radius);
// Every coverage times `gain`, at most 1 (a blurred mask made denser near the shape).
void Strengthen(Mask& mask, double gain);
// The same coverage in an area grown by `margin` pixels on every side.
Mask Padded(const Mask& mask, int margin);
// Shifted by dx, dy pixels.
Mask Shifted(Mask mask, int dx, int dy);
void FillMask(gfx::Bitmap& target, const Mask& mask, const Paint& paint, double opacity = 1.0);
void FillMask(gfx::Bitmap& target, const Mask& mask, gfx::Pixel color, double opacity = 1.0);

// A transparent picture of the target's size to draw on and lay over it afterwards.
gfx::Bitmap NewLayer(int width, int height);
// `layer` laid over `target` with its top-left corner at x, y.
void Composite(gfx::Bitmap& target, const gfx::Bitmap& layer, int x, int y, double opacity = 1.0);

}  // namespace varendal::disc::art
