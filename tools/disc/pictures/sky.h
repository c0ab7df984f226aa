#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/paint.h"

// The light of an outdoor picture: its sky (gradient, sun or moon, stars, clouds) and how it
// colours the ground. Scenes give their ground in daylight colours and pass them through
// Lit(), so one scene can be shown at any hour.
namespace varendal::disc::pictures {

enum class Hour { kDawn, kMorning, kNoon, kGolden, kDusk, kTwilight, kNight, kOvercast };

enum class Season { kSpring, kSummer, kAutumn, kWinter };

struct Light {
  Hour hour = Hour::kNoon;
  std::vector<art::Stop> sky;  // the top of the picture (0) to the horizon (1)
  gfx::Pixel sun = 0;          // the sun's (or moon's) colour
  gfx::Pixel glow = 0;         // its halo over the sky
  double glow_strength = 0;
  double sun_x = 200, sun_y = 100, sun_r = 0;  // no disc when the radius is 0
  bool moon = false;
  double stars = 0;  // how many stars show, 0 to 1
  // Ground colour = daylight colour x (ambient + lit x direct), every channel on its own.
  double ambient[3] = {1, 1, 1};
  double direct[3] = {0, 0, 0};
  gfx::Pixel haze = 0;  // the colour distance fades to
  gfx::Pixel cloud_lit = 0, cloud_shade = 0;
  double clouds = 0;  // cover, 0 to 1
  bool lamps = false;  // windows and lanterns are lit

  // -1 when the sun is on the left, +1 on the right: the side that surfaces are lit from.
  double SunSide() const { return sun_x < 200 ? -1.0 : 1.0; }
};

// The light of `hour` over a picture whose horizon is at `horizon`; the sun's place along
// the horizon comes from `seed`.
Light MakeLight(Hour hour, double horizon, std::uint32_t seed);

// Fills the rows above `horizon` (and a little below, for water to reflect) with the sky.
void PaintSky(gfx::Bitmap& b, const Light& light, double horizon, std::uint32_t seed);

// A daylight colour under this light; `lit` is 0 in full shade and 1 facing the sun.
gfx::Pixel Lit(gfx::Pixel day, const Light& light, double lit);
// A colour faded towards the light's haze by `distance` (0 near, 1 at the horizon).
gfx::Pixel Hazed(gfx::Pixel color, const Light& light, double distance);

// A standing surface's light from its facing: -1 turned to the left, +1 to the right.
double FacingLight(const Light& light, double facing);

}  // namespace varendal::disc::pictures
