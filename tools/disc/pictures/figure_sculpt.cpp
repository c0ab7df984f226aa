/*
 * Turns a shape into a shaded figure in two stages: a Form samples the shape's distance over its
 * clipped box, then shadow, halo and paint are drawn from that stored field without asking the
 * shape again. Distances are negative inside, and a pixel counts as covered below 0.5. The shadow
 * or halo goes first and Paint last, since each is laid over what the picture already holds. The
 * relief given to a Form should be the one in the look it is painted with, because deeper
 * distances are cut off. FlatFill, RoundGlow and SoftPatch need no Form.
 */
#include "tools/disc/pictures/figure_sculpt.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"

namespace varendal::disc::pictures::figures {
namespace {

constexpr float kFar = 1e6f;

std::size_t Index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Coverage falls from 1 to 0 across one pixel centred on the edge: a distance of 0.2 gives 0.3,
// and -0.5 or less gives 1. The empty `margin` on every side is room for a later blur to spread
// into.
art::Mask CoverMask(const gfx::Rect& area, const std::vector<float>& distance, int margin) {
  art::Mask m;
  m.area = {area.left - margin, area.top - margin, area.width + 2 * margin, area.height + 2 * margin};
  m.cover.assign(static_cast<std::size_t>(m.area.width) * static_cast<std::size_t>(m.area.height), 0.0f);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const float d = distance[Index(x, y, area.width)];
      if (d < 0.5f) m.cover[Index(x + margin, y + margin, m.area.width)] = std::clamp(0.5f - d, 0.0f, 1.0f);
    }
  }
  return m;
}

}  // namespace

Form::Form(const gfx::Bitmap& target, const Shape& shape, double relief, int margin) {
  const Box& b = shape.bounds;
  // The box is cut to the picture plus `margin`, so coordinates may be negative; a shape wholly
  // outside leaves a width or height of 0 and the loops below do nothing.
  const int l = std::max(-margin, static_cast<int>(std::floor(b.left)) - 1);
  const int t = std::max(-margin, static_cast<int>(std::floor(b.top)) - 1);
  const int r = std::min(target.width() + margin, static_cast<int>(std::ceil(b.right)) + 1);
  const int bt = std::min(target.height() + margin, static_cast<int>(std::ceil(b.bottom)) + 1);
  area_ = {l, t, std::max(0, r - l), std::max(0, bt - t)};
  distance_.assign(static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height), kFar);
  // Blocks of 8 pixels: one distance at the centre tells whether the block lies clear outside
  // or deeper inside than the relief reaches (the margin allows for estimated distances).
  constexpr int kBlock = 8;
  // 5.66 is half the diagonal of an 8 by 8 block, the farthest a pixel can lie from its centre.
  // The factor 1.5 tolerates distances that change by up to 1.5 per pixel and still leaves 2 to
  // spare.
  constexpr double kMargin = 1.5 * 5.66 + 2;
  // Values stop here because Paint no longer tilts the surface at this depth; with a relief of 10,
  // whatever lies deeper than 12 pixels is stored as -12.
  const float deep = static_cast<float>(-(relief + 2));
  for (int by = 0; by < area_.height; by += kBlock) {
    const int ye = std::min(by + kBlock, area_.height);
    for (int bx = 0; bx < area_.width; bx += kBlock) {
      const int xe = std::min(bx + kBlock, area_.width);
      const double centre = shape.distance(area_.left + (bx + xe) / 2.0, area_.top + (by + ye) / 2.0);
      if (centre > kMargin) continue;
      const bool inside = centre < -(relief + 2) - kMargin;
      for (int y = by; y < ye; ++y) {
        for (int x = bx; x < xe; ++x) {
          distance_[Index(x, y, area_.width)] =
              inside ? deep : std::max(deep, static_cast<float>(shape.distance(area_.left + x + 0.5, area_.top + y + 0.5)));
        }
      }
    }
  }
}

// Takes picture coordinates, not ones relative to the area. Inside the shape the answer goes no
// lower than -(relief + 2), and blocks the constructor skipped also read as kFar.
double Form::DistanceAt(int x, int y) const {
  if (!area_.Contains(x, y)) return kFar;
  return distance_[Index(x - area_.left, y - area_.top, area_.width)];
}

void Form::Shadow(gfx::Bitmap& target, double dx, double dy, int blur, double opacity, Rgb colour) const {
  art::Mask m = CoverMask(area_, distance_, 3 * blur + 1);
  m = art::Shifted(m, static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
  art::Blur(m, blur);
  art::FillMask(target, m, ToPixel(colour), opacity);
}

void Form::Halo(gfx::Bitmap& target, int radius, double strength, Rgb colour) const {
  art::Mask m = CoverMask(area_, distance_, 3 * radius + 1);
  art::Blur(m, radius);
  art::Strengthen(m, strength);
  art::FillMask(target, m, ToPixel(colour));
}

void Form::Paint(gfx::Bitmap& target, Rgb colour, const Look& look) const {
  Paint(target, [colour](double, double) { return colour; }, look);
}

void Form::Paint(gfx::Bitmap& target, const Colouring& colour, const Look& look) const {
  // The light's depth is fixed at the square root of 0.8, so a longer `light` comes in at a lower
  // angle rather than brighter. The default becomes about (-0.43, -0.58, 0.69) at length 1.
  const double ll = std::sqrt(look.light.x * look.light.x + look.light.y * look.light.y + 0.8);
  const double lx = look.light.x / ll, ly = look.light.y / ll, lz = std::sqrt(0.8) / ll;
  // The half vector between the light and the eye (straight out of the picture).
  const double hl = std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1));
  const double hx = lx / hl, hy = ly / hl, hz = (lz + 1) / hl;
  const gfx::Rect on = area_.Intersect({0, 0, target.width(), target.height()});
  const int w = area_.width;
  const int shininess = static_cast<int>(std::lround(look.shininess));
  // Neighbours beyond the area repeat its border value, so the slope there comes from one side
  // only and no index leaves the array.
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, area_.width - 1);
    y = std::clamp(y, 0, area_.height - 1);
    return static_cast<double>(distance_[Index(x, y, w)]);
  };
  for (int y = on.top; y < on.bottom(); ++y) {
    Pixel* row = target.row(y);
    const int ly0 = y - area_.top;
    for (int x = on.left; x < on.right(); ++x) {
      const int lx0 = x - area_.left;
      const double d = distance_[Index(lx0, ly0, w)];
      if (d >= 0.5) continue;
      const double cover = Coverage(d);
      double gx = at(lx0 + 1, ly0) - at(lx0 - 1, ly0), gy = at(lx0, ly0 + 1) - at(lx0, ly0 - 1);
      const double gl = std::sqrt(gx * gx + gy * gy);
      if (gl > 1e-6) {
        gx /= gl;
        gy /= gl;
      } else {
        gx = gy = 0;
      }
      // The edge rounds off like the side of a pebble: the surface's normal leans outwards
      // near the edge and faces the eye deeper in.
      const double s = 1 - Clamp01(-d / look.relief);
      // s runs from 1 at the edge to 0 at `relief` pixels in, eased at both ends: halfway the tilt
      // is 0.46, at the edge 0.92. Staying under 1 keeps part of the normal towards the eye.
      const double tilt = s * s * (3 - 2 * s) * 0.92;
      const double nx = gx * tilt, ny = gy * tilt, nz = std::sqrt(std::max(0.0, 1 - tilt * tilt));
      const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
      const double spec = IntPow(std::max(0.0, nx * hx + ny * hy + nz * hz), shininess);
      const Rgb base = colour(x + 0.5, y + 0.5);
      const double lit = look.ambient + (1 - look.ambient) * diffuse * 1.15;
      const Rgb tint = Lerp(look.shade_colour, look.light_colour, Clamp01(diffuse));
      Rgb c = base * tint * lit + Rgb{1, 1, 1} * (look.gloss * spec);
      c = Over(c, look.outline_colour, look.outline_opacity * Coverage(-d - look.outline));
      row[x] = ToPixel(Over(ToRgb(row[x]), c, cover));
    }
  }
}

void Sculpt(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, const Look& look) {
  Form(target, shape, look.relief).Paint(target, colour, look);
}

void Sculpt(gfx::Bitmap& target, const Shape& shape, Rgb colour, const Look& look) {
  Form(target, shape, look.relief).Paint(target, colour, look);
}

void SculptWithShadow(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, const Look& look, double dx,
                      double dy, int blur, double opacity) {
  // The margin keeps parts of the shape just off the picture, whose shadow may still fall on it:
  // blur 2 with an offset of 3 and 4 gives 6 + 7 + 2 = 15 pixels.
  const Form form(target, shape, look.relief, 3 * blur + static_cast<int>(std::abs(dx) + std::abs(dy)) + 2);
  form.Shadow(target, dx, dy, blur, opacity);
  form.Paint(target, colour, look);
}

void SculptWithShadow(gfx::Bitmap& target, const Shape& shape, Rgb colour, const Look& look, double dx, double dy, int blur,
                      double opacity) {
  SculptWithShadow(target, shape, [colour](double, double) { return colour; }, look, dx, dy, blur, opacity);
}

void FlatFill(gfx::Bitmap& target, const Shape& shape, const Colouring& colour, double opacity) {
  art::Fill(target, shape, [&colour](double x, double y) { return ToPixel(colour(x, y)); }, opacity);
}

void FlatFill(gfx::Bitmap& target, const Shape& shape, Rgb colour, double opacity) {
  art::Fill(target, shape, ToPixel(colour), opacity);
}

void RoundGlow(gfx::Bitmap& target, Vec c, double radius, Rgb colour, double strength) {
  // At 2.2 radii the falloff is exp(-4.84), about 0.008, so the square cuts off almost nothing; at
  // `radius` itself it is 0.37 of `strength`.
  const double reach = radius * 2.2;
  const int x0 = std::max(0, static_cast<int>(c.x - reach)), x1 = std::min(target.width(), static_cast<int>(c.x + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(c.y - reach)), y1 = std::min(target.height(), static_cast<int>(c.y + reach) + 1);
  const double k = 1 / (radius * radius);
  for (int y = y0; y < y1; ++y) {
    Pixel* row = target.row(y);
    const double dy = y + 0.5 - c.y;
    for (int x = x0; x < x1; ++x) {
      const double dx = x + 0.5 - c.x;
      const double a = strength * std::exp(-(dx * dx + dy * dy) * k);
      if (a < 0.004) continue;
      row[x] = ToPixel(Over(ToRgb(row[x]), colour, a), 1.0);
    }
  }
}

void SoftPatch(gfx::Bitmap& target, const Shape& shape, int blur, Rgb colour, double opacity) {
  art::Mask m = art::Rasterize(shape, 3 * blur);
  art::Blur(m, blur);
  art::FillMask(target, m, ToPixel(colour), opacity);
}

}  // namespace varendal::disc::pictures::figures
