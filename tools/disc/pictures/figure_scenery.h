#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_canvas.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Backgrounds for the animal and garden pictures, painted straight into the picture: skies
// at any hour, dunes, hills, the sea, grass, the world under water.
namespace varendal::disc::pictures::figures {

enum class Daylight { kDawn, kMorning, kNoon, kAfternoon, kSunset, kDusk, kNight };

struct Sky {
  Rgb zenith, middle, horizon;
  Vec sun{300, 120};
  double sun_radius = 22;
  Rgb sun_colour{1, 0.97, 0.85};
  double glow = 0.6;      // the halo around the sun
  bool moon = false;      // the sun is the moon
  double stars = 0;       // 0 to 1
  double clouds = 0.3;    // 0 to 1
  Rgb cloud_lit{1, 1, 1}, cloud_shade{0.7, 0.72, 0.8};
  Rgb haze;               // far things fade into this
  Look look;              // how figures are lit under this sky
};

Sky SkyFor(Daylight time, double sun_x, double sun_y);

// Nights of different colours, so that night pictures differ: 0 deep blue, 1 teal, 2 violet,
// 3 moonlit (a bright blue), 4 a warm night with a low orange moon.
Sky NightSky(int tint, double moon_x, double moon_y, double moon_radius);

// The sky, its gradient reaching the horizon colour at row `bottom` (with its sun or moon,
// stars and clouds); it covers the whole picture, for the grounds to be painted over it.
void PaintSky(gfx::Bitmap& picture, const Sky& sky, double bottom, std::uint32_t seed);

// A ground whose top edge is height(x): every pixel below it coloured by
// colour(x, y, depth, slope), with depth the distance below the edge and slope the edge's
// rise per pixel; the edge anti-aliased. The edge is worked out once for every column.
// `span`: the slope is measured over this many columns each side (wider: softer shading).
template <typename Height, typename ColourAt>
void PaintGround(gfx::Bitmap& picture, Height height, ColourAt colour, int span = 1) {
  const int w = picture.width();
  std::vector<double> tops(static_cast<std::size_t>(w) + 2);
  double highest = 1e9;
  for (int i = 0; i < w + 2; ++i) {
    tops[static_cast<std::size_t>(i)] = height(i - 0.5);
    highest = std::min(highest, tops[static_cast<std::size_t>(i)]);
  }
  std::vector<double> slopes(static_cast<std::size_t>(w) + 2, 0.0);
  for (int i = 1; i <= w; ++i) {
    const auto a = static_cast<std::size_t>(std::max(0, i - span)), b = static_cast<std::size_t>(std::min(w + 1, i + span));
    slopes[static_cast<std::size_t>(i)] = (tops[a] - tops[b]) / static_cast<double>(b - a);
  }
  for (int y = std::max(0, static_cast<int>(highest) - 1); y < picture.height(); ++y) {
    Pixel* row = picture.row(y);
    for (int x = 0; x < w; ++x) {
      const auto i = static_cast<std::size_t>(x) + 1;
      const double depth = y + 0.5 - tops[i];
      if (depth < -0.5) continue;
      const Rgb c = colour(x + 0.5, y + 0.5, depth, slopes[i]);
      row[x] = depth >= 0.5 ? ToPixel(c) : ToPixel(Over(ToRgb(row[x]), c, Coverage(-depth)));
    }
  }
}

// Rows of dunes from the horizon down, lit from the sun's side.
void PaintDunes(gfx::Bitmap& picture, const Sky& sky, double horizon, Rgb sand, std::uint32_t seed);
// Ranges of hills or mountains fading into the haze, from `top` down to `bottom`.
void PaintHills(gfx::Bitmap& picture, const Sky& sky, double top, double bottom, Rgb near, int ranges, double roughness,
                std::uint32_t seed);
// The sea from the horizon down, with waves and the sun's glitter on it.
void PaintSea(gfx::Bitmap& picture, const Sky& sky, double horizon, Rgb water, std::uint32_t seed);
// Grass from `top` down (its edge waving a little), flecked with flowers of `flowers`.
void PaintMeadow(gfx::Bitmap& picture, const Sky& sky, double top, Rgb grass, Rgb flowers, double flower_amount,
                 std::uint32_t seed);
// Under water: light from above, rays, caustics, and a sandy floor from `floor` down.
void PaintUnderwater(gfx::Bitmap& picture, Rgb shallow, Rgb deep, double floor, std::uint32_t seed);
// A line of far trees or bushes, in one colour, standing on `base`.
void PaintTreeline(gfx::Bitmap& picture, double base, double height, Rgb colour, std::uint32_t seed);
// Still water from `top` to `bottom` mirroring what the picture holds above `top`, rippled.
void PaintReflection(gfx::Bitmap& picture, double top, double bottom, Rgb water, double strength);
// A rock or boulder, rounded and lit, its foot at `base`.
void DrawRock(gfx::Bitmap& picture, Vec base, double width, double height, Rgb colour, const Look& look, std::uint32_t seed);
// Snow over the ground from `top` down, with soft drifts.
void PaintSnow(gfx::Bitmap& picture, const Sky& sky, double top, std::uint32_t seed);
// Blades of grass in front, along the bottom.
void PaintGrassBlades(gfx::Bitmap& picture, double base, double height, Rgb colour, int count, std::uint32_t seed);

}  // namespace varendal::disc::pictures::figures
