/*
 * Turns shapes given as distance functions into blended pixels. The direct way walks the pixels a
 * shape covers and lays the paint on each by its share of cover. The other way keeps the cover in
 * a mask, which can be blurred, strengthened, padded or moved before it is painted. A mask's area
 * is in the target's coordinates and may reach outside the picture, since clipping waits until
 * painting.
 */
#include "tools/disc/art/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace varendal::disc::art {
namespace {

// Row by row. Both coordinates must be non-negative and relative to the buffer's own corner, since
// the casts would turn a negative one into a huge index.
std::size_t Index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The pixels whose centres may lie inside the box, within the bitmap.
gfx::Rect PixelsOf(const Box& box, int width, int height) {
  const int l = std::max(0, static_cast<int>(std::floor(box.left)));
  const int t = std::max(0, static_cast<int>(std::floor(box.top)));
  const int r = std::min(width, static_cast<int>(std::ceil(box.right)));
  const int b = std::min(height, static_cast<int>(std::ceil(box.bottom)));
  // A box wholly outside the bitmap would give a negative size, so it becomes an empty area.
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

// Averages each row or column over 2 * radius + 1 values with a running sum, so the cost doesn't
// grow with the radius. Values past the ends count as zero: with radius 1, 0 0 3 0 0 becomes 0 1 1
// 1 0.
void BoxPass(std::vector<float>& v, int width, int height, int radius, bool horizontal) {
  const int length = horizontal ? width : height;
  const int lines = horizontal ? height : width;
  std::vector<float> line(static_cast<std::size_t>(length));
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    const auto at = [&](int i) -> float& {
      return horizontal ? v[Index(i, l, width)] : v[Index(l, i, width)];
    };
    // The sum must later drop the original values, which are overwritten in place by then, so it
    // reads from a copy.
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
      if (i >= 0 && i < length) sum += line[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < length; ++i) {
      at(i) = sum * scale;
      // Moves the window on by one for the next value: the oldest leaves and a new one enters.
      const int out = i - radius, in = i + radius + 1;
      if (out >= 0) sum -= line[static_cast<std::size_t>(out)];
      if (in < length) sum += line[static_cast<std::size_t>(in)];
    }
  }
}

// Calls `visit(x, y, cover)` for every pixel of `area` that the shape covers. The area is
// walked in blocks: one distance at a block's centre tells whether the whole block lies
// clear outside or deep inside (distances grow at most about one pixel a pixel; the margin
// allows half as much again for the estimated ones, an ellipse's or a curve's).
template <typename Visit>
void ForEachCovered(const Shape& shape, const gfx::Rect& area, Visit visit) {
  constexpr int kBlock = 8;
  constexpr double kMargin = 1.5 * 5.66 + 1;  // the block's half diagonal, and some
  for (int by = area.top; by < area.bottom(); by += kBlock) {
    const int y_end = std::min(by + kBlock, area.bottom());
    for (int bx = area.left; bx < area.right(); bx += kBlock) {
      const int x_end = std::min(bx + kBlock, area.right());
      const double centre = shape.distance((bx + x_end) / 2.0, (by + y_end) / 2.0);
      if (centre > kMargin) continue;
      const bool inside = centre < -kMargin;
      for (int y = by; y < y_end; ++y) {
        for (int x = bx; x < x_end; ++x) {
          // Cover falls from 1 to 0 over the one pixel around the edge: a centre right on the edge
          // gets 0.5, one half a pixel outside gets nothing. This is what smooths the outline.
          const double cover = inside ? 1.0 : std::clamp(0.5 - shape.distance(x + 0.5, y + 0.5), 0.0, 1.0);
          if (cover > 0) visit(x, y, cover);
        }
      }
    }
  }
}

}  // namespace

// Only pixels within the shape's bounds are visited, so bounds that are too tight would cut the
// shape off. The paint is asked at pixel centres, in the target's coordinates.
void Fill(gfx::Bitmap& target, const Shape& shape, const Paint& paint, double opacity) {
  const gfx::Rect area = PixelsOf(shape.bounds, target.width(), target.height());
  ForEachCovered(shape, area, [&](int x, int y, double cover) {
    gfx::Pixel& to = target.row(y)[x];
    to = Over(to, paint(x + 0.5, y + 0.5), cover * opacity);
  });
}

void Fill(gfx::Bitmap& target, const Shape& shape, gfx::Pixel color, double opacity) {
  Fill(target, shape, Solid(color), opacity);
}

void Stroke(gfx::Bitmap& target, const Shape& shape, double width, gfx::Pixel color, double opacity) {
  Fill(target, Outline(shape, width), Solid(color), opacity);
}

// Takes target coordinates and gives zero outside the area, so callers needn't check first.
float Mask::at(int x, int y) const {
  if (!area.Contains(x, y)) return 0;
  return cover[Index(x - area.left, y - area.top, area.width)];
}

// Unlike Fill, this doesn't clip to a picture, so a shape partly outside still blurs correctly at
// the border. The margin leaves empty cells for a blur to spread into.
Mask Rasterize(const Shape& shape, int margin) {
  Mask mask;
  const Box& b = shape.bounds;
  const int l = static_cast<int>(std::floor(b.left)) - margin, t = static_cast<int>(std::floor(b.top)) - margin;
  const int r = static_cast<int>(std::ceil(b.right)) + margin, bottom = static_cast<int>(std::ceil(b.bottom)) + margin;
  mask.area = {l, t, std::max(0, r - l), std::max(0, bottom - t)};
  mask.cover.assign(static_cast<std::size_t>(mask.area.width) * static_cast<std::size_t>(mask.area.height), 0.0f);
  ForEachCovered(shape, mask.area, [&](int x, int y, double cover) {
    mask.cover[Index(x - l, y - t, mask.area.width)] = static_cast<float>(cover);
  });
  return mask;
}

// The area starts a margin before x, y while the cells are written a margin further in, so the
// layer's pixel 0,0 still lies at x, y.
Mask AlphaMask(const gfx::Bitmap& layer, int x, int y, int margin) {
  Mask mask;
  mask.area = {x - margin, y - margin, layer.width() + 2 * margin, layer.height() + 2 * margin};
  mask.cover.assign(static_cast<std::size_t>(mask.area.width) * static_cast<std::size_t>(mask.area.height), 0.0f);
  for (int j = 0; j < layer.height(); ++j) {
    for (int i = 0; i < layer.width(); ++i) {
      mask.cover[Index(i + margin, j + margin, mask.area.width)] = static_cast<float>(gfx::AlphaOf(layer.at(i, j))) / 255.0f;
    }
  }
  return mask;
}

// Three box passes each way come close to a Gaussian blur. Cover spreads up to 3 * radius pixels
// but the area doesn't grow, so a radius of 2 needs a margin of 6 or the fringe is cut off.
void Blur(Mask& mask, int radius) {
  if (radius <= 0 || mask.area.empty()) return;
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(mask.cover, mask.area.width, mask.area.height, radius, true);
    BoxPass(mask.cover, mask.area.width, mask.area.height, radius, false);
  }
}

void Strengthen(Mask& mask, double gain) {
  // Capped at full cover: a gain of 2 takes 0.3 to 0.6, but 0.7 only to 1.
  for (float& c : mask.cover) c = std::min(1.0f, static_cast<float>(c * gain));
}

// Adds an empty border without moving the cover in the target, making room for a later blur.
Mask Padded(const Mask& mask, int margin) {
  Mask padded;
  padded.area = {mask.area.left - margin, mask.area.top - margin, mask.area.width + 2 * margin, mask.area.height + 2 * margin};
  padded.cover.assign(static_cast<std::size_t>(padded.area.width) * static_cast<std::size_t>(padded.area.height), 0.0f);
  for (int y = 0; y < mask.area.height; ++y) {
    for (int x = 0; x < mask.area.width; ++x) {
      padded.cover[Index(x + margin, y + margin, padded.area.width)] = mask.cover[Index(x, y, mask.area.width)];
    }
  }
  return padded;
}

// The mask is taken by value, so the caller's stays where it was. Only the area moves, the cover
// cells are untouched.
Mask Shifted(Mask mask, int dx, int dy) {
  mask.area = mask.area.Offset(dx, dy);
  return mask;
}

void FillMask(gfx::Bitmap& target, const Mask& mask, const Paint& paint, double opacity) {
  // After this clipping each x, y lies in both the mask and the target, so the cells are read
  // without a further check.
  const gfx::Rect area = mask.area.Intersect({0, 0, target.width(), target.height()});
  for (int y = area.top; y < area.bottom(); ++y) {
    gfx::Pixel* row = target.row(y);
    for (int x = area.left; x < area.right(); ++x) {
      const float c = mask.cover[Index(x - mask.area.left, y - mask.area.top, mask.area.width)];
      // The paint sees the target's coordinates, so moving a mask doesn't move a gradient along
      // with it.
      if (c > 0) row[x] = Over(row[x], paint(x + 0.5, y + 0.5), c * opacity);
    }
  }
}

void FillMask(gfx::Bitmap& target, const Mask& mask, gfx::Pixel color, double opacity) {
  FillMask(target, mask, Solid(color), opacity);
}

// Starts fully transparent, so what is drawn builds up its own alpha and the layer can be laid
// over a picture later.
gfx::Bitmap NewLayer(int width, int height) { return gfx::Bitmap(width, height, 0x00000000u); }

void Composite(gfx::Bitmap& target, const gfx::Bitmap& layer, int x, int y, double opacity) {
  // x, y may be negative or the layer may overhang: only the common part is walked, and i - x, j -
  // y stay within the layer.
  const gfx::Rect area = gfx::Rect{x, y, layer.width(), layer.height()}.Intersect({0, 0, target.width(), target.height()});
  for (int j = area.top; j < area.bottom(); ++j) {
    gfx::Pixel* row = target.row(j);
    for (int i = area.left; i < area.right(); ++i) {
      const gfx::Pixel p = layer.at(i - x, j - y);
      if (gfx::AlphaOf(p) != 0) row[i] = Over(row[i], p, opacity);
    }
  }
}

}  // namespace varendal::disc::art
