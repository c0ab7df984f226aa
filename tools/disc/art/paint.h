#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/shape.h"

namespace varendal::disc::art {

// What a shape is filled with: a colour (with alpha) for each point.
using Paint = std::function<gfx::Pixel(double x, double y)>;

struct Stop {
  double at;  // 0 to 1 along the gradient
  gfx::Pixel color;
};

gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t);  // every channel, alpha too
gfx::Pixel WithAlpha(gfx::Pixel p, double alpha);        // alpha 0 to 1, colour kept
gfx::Pixel Lighter(gfx::Pixel p, double t);              // towards white, alpha kept
gfx::Pixel Darker(gfx::Pixel p, double t);               // towards black, alpha kept
gfx::Pixel Brighter(gfx::Pixel p, double factor);        // every channel times factor, alpha kept

Paint Solid(gfx::Pixel color);
Paint Linear(Vec from, Vec to, std::vector<Stop> stops);
Paint Radial(Vec centre, double radius, std::vector<Stop> stops);
// Shorthands: top to bottom of a box, and from its centre outwards.
Paint Vertical(const Box& box, gfx::Pixel top, gfx::Pixel bottom);
Paint Glowing(const Box& box, gfx::Pixel centre, gfx::Pixel edge);

// `top` laid over `bottom`, `top`'s alpha scaled by `coverage` (0 to 1); both may be
// translucent.
gfx::Pixel Over(gfx::Pixel bottom, gfx::Pixel top, double coverage);

}  // namespace varendal::disc::art
