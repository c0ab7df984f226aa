#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/paint.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/sky.h"

// Things of the open air that the landscapes and the buildings both show: ridges of hills,
// water that mirrors what stands above it, palms and trees. Colours are given in daylight
// and shown under the picture's light; `distance` (0 near, 1 at the horizon) fades them into
// the haze.
namespace varendal::disc::pictures {

// The height of a range at x: `base` raised by up to `amplitude` with features `cell`
// pixels wide; sharp ranges have peaked ridges (mountains), soft ones rounded (hills).
double Ridge(double x, double base, double amplitude, double cell, std::uint32_t seed, bool sharp);

// A range of hills or mountains: the ground below a ridge, shaded by its slopes against the
// sun, darkening towards its foot; snow above `snow_line` when that is not negative.
struct Range {
  double base = 200, amplitude = 60, cell = 120;
  std::uint32_t seed = 0;
  bool sharp = false;
  gfx::Pixel day = 0;   // the slopes' daylight colour
  gfx::Pixel foot = 0;  // the colour lower down
  double distance = 0;
  double snow_line = -1;
  int bottom = 400;  // rows below this are hidden by nearer ground
};
void FillRange(gfx::Bitmap& b, const Light& light, const Range& range);
// How much the slope between neighbouring ridge heights `top` faces the sun (positive) or
// turns from it, smoothed over `window` columns either side.
std::vector<double> Facing(const std::vector<double>& top, double side, int window);

// Water from row `top` down to the bottom of the picture (or inside a shape): the picture
// above `axis` mirrored in slow ripples, over the water's own `deep` colour, with the
// glitter of the sun or moon on it.
art::Paint WaterPaint(const gfx::Bitmap& b, const Light& light, double axis, gfx::Pixel deep, std::uint32_t seed);
void Water(gfx::Bitmap& b, const Light& light, int top, gfx::Pixel deep, std::uint32_t seed);

// A date palm from `base` to its crown, `size` about the fronds' reach.
void Palm(gfx::Bitmap& b, const Light& light, art::Vec base, art::Vec crown, double size, double distance);
// A leafy tree standing on `ground` at x, its crown `size` across.
void RoundTree(gfx::Bitmap& b, const Light& light, double x, double ground, double size, gfx::Pixel leaves,
               double distance, std::uint32_t seed);
// A fir of `height` pixels; snow lies on its branches in winter.
void Conifer(gfx::Bitmap& b, const Light& light, double x, double ground, double height, gfx::Pixel needles, bool snow,
             double distance);
// A low tuft of grass blades.
void Tuft(gfx::Bitmap& b, const Light& light, double x, double ground, double size, gfx::Pixel blades, std::uint32_t seed);
// A bird far off: two curved wings.
void Bird(gfx::Bitmap& b, double x, double y, double span, gfx::Pixel color);

}  // namespace varendal::disc::pictures
