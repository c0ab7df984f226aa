/*
 * Computes the colours that shapes are filled with. A gradient builder returns a callable holding
 * its own copy of the stops, which turns a point into a position along the gradient and looks its
 * colour up between two stops. Over then lays such a colour on a pixel. Colour channels are stored
 * unmultiplied by alpha, and computed channels are clamped and rounded by one helper.
 */
#include "tools/disc/art/paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace varendal::disc::art {
namespace {

// Clamping comes before the half is added, so 255 becomes 255.5 and truncates to 255 instead of
// wrapping to 0.
std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

// Needs at least one stop, in ascending order. Positions beyond the ends take the end colours, and
// two stops at one place make a hard edge.
gfx::Pixel AlongStops(const std::vector<Stop>& stops, double t) {
  if (t <= stops.front().at) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const double span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1.0);
    }
  }
  return stops.back().color;
}

}  // namespace

gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t) {
  const auto lerp = [t](std::uint8_t x, std::uint8_t y) { return Channel(x + (y - x) * t); };
  return gfx::MakePixel(lerp(gfx::RedOf(a), gfx::RedOf(b)), lerp(gfx::GreenOf(a), gfx::GreenOf(b)),
                        lerp(gfx::BlueOf(a), gfx::BlueOf(b)), lerp(gfx::AlphaOf(a), gfx::AlphaOf(b)));
}

// Replaces the old alpha instead of scaling it.
gfx::Pixel WithAlpha(gfx::Pixel p, double alpha) { return (p & 0x00FFFFFFu) | (gfx::Pixel{Channel(alpha * 255)} << 24); }

// Mix moves alpha as well, so the pixel's own is put back afterwards.
gfx::Pixel Lighter(gfx::Pixel p, double t) { return WithAlpha(Mix(p, gfx::MakePixel(255, 255, 255), t), gfx::AlphaOf(p) / 255.0); }

gfx::Pixel Darker(gfx::Pixel p, double t) { return WithAlpha(Mix(p, gfx::MakePixel(0, 0, 0), t), gfx::AlphaOf(p) / 255.0); }

gfx::Pixel Brighter(gfx::Pixel p, double factor) {
  return gfx::MakePixel(Channel(gfx::RedOf(p) * factor), Channel(gfx::GreenOf(p) * factor), Channel(gfx::BlueOf(p) * factor),
                        gfx::AlphaOf(p));
}

Paint Solid(gfx::Pixel color) {
  return [color](double, double) { return color; };
}

Paint Linear(Vec from, Vec to, std::vector<Stop> stops) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  // The floor keeps two coinciding points from dividing by zero.
  const double len2 = std::max(dx * dx + dy * dy, 1e-9);
  return [=, stops = std::move(stops)](double x, double y) {
    // Projects the point onto the line: from 0,0 to 0,10, a point at y 5 gives 50 / 100 = 0.5,
    // whatever its x.
    return AlongStops(stops, ((x - from.x) * dx + (y - from.y) * dy) / len2);
  };
}

Paint Radial(Vec centre, double radius, std::vector<Stop> stops) {
  return [=, stops = std::move(stops)](double x, double y) {
    const double dx = x - centre.x, dy = y - centre.y;
    return AlongStops(stops, std::sqrt(dx * dx + dy * dy) / radius);
  };
}

Paint Vertical(const Box& box, gfx::Pixel top, gfx::Pixel bottom) {
  return Linear({box.cx(), box.top}, {box.cx(), box.bottom}, {{0, top}, {1, bottom}});
}

Paint Glowing(const Box& box, gfx::Pixel centre, gfx::Pixel edge) {
  // Half the diagonal is the distance to the corners, so the edge colour is reached just there:
  // radius 5 for a 6 x 8 box.
  return Radial({box.cx(), box.cy()}, std::hypot(box.width(), box.height()) / 2, {{0, centre}, {1, edge}});
}

gfx::Pixel Over(gfx::Pixel bottom, gfx::Pixel top, double coverage) {
  const double a = gfx::AlphaOf(top) / 255.0 * std::clamp(coverage, 0.0, 1.0);
  if (a <= 0) return bottom;
  if (a >= 1) return top;
  const double b = gfx::AlphaOf(bottom) / 255.0;
  if (b >= 1) {
    // The common case, paint over an opaque picture.
    const auto channel = [a](std::uint8_t t, std::uint8_t u) { return Channel(u + (t - u) * a); };
    return gfx::MakePixel(channel(gfx::RedOf(top), gfx::RedOf(bottom)), channel(gfx::GreenOf(top), gfx::GreenOf(bottom)),
                          channel(gfx::BlueOf(top), gfx::BlueOf(bottom)));
  }
  // Each colour is weighted by its share of the joint alpha: 0.5 over 0.5 gives 0.75, two thirds
  // of it from the top. It can't be zero here, as a is above zero.
  const double out = a + b * (1 - a);
  const auto channel = [&](std::uint8_t t, std::uint8_t u) { return Channel((t * a + u * b * (1 - a)) / out); };
  return gfx::MakePixel(channel(gfx::RedOf(top), gfx::RedOf(bottom)), channel(gfx::GreenOf(top), gfx::GreenOf(bottom)),
                        channel(gfx::BlueOf(top), gfx::BlueOf(bottom)), Channel(out * 255));
}

}  // namespace varendal::disc::art
