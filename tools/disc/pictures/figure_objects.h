#pragma once

#include <functional>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// Things for the still lifes and courtyards: turned vessels (vases, jars, pots, glasses),
// a teapot and a coffee pot, lanterns, fountains, fruit and bowls.
namespace varendal::disc::pictures::figures {

// A vessel turned on a wheel: its radius at each height. `t` runs from 0 at the foot to 1
// at the lip; `around` from -1 (its left edge) through 0 (facing us) to 1.
struct Vessel {
  Vec foot;         // the middle of its foot, on the table
  double height = 100;
  std::function<double(double t)> radius;
  std::function<Rgb(double around, double t)> glaze;
  double gloss = 0.5;
  bool open = true;      // the mouth shows, dark inside
  double metal = 0;      // 0: glazed clay; 1: polished metal (sharp bright reflections)
  double glass = 0;      // 0 to 1: see-through, the colour the tea or water inside
  bool front_only = false;  // only the part in front of the lip (a bowl's near wall, over its fruit)
};

void DrawVessel(gfx::Bitmap& picture, const Vessel& vessel, const Look& look);

// Profiles for vessels (t from 0 to 1 to a radius in pixels).
std::function<double(double)> VaseProfile(double width, double neck, double belly_at);
std::function<double(double)> JarProfile(double width);
std::function<double(double)> BowlProfile(double width);
std::function<double(double)> GlassProfile(double width);

// A glaze of bands and a repeated painted motif round the vessel.
std::function<Rgb(double, double)> BandedGlaze(Rgb ground, Rgb band, Rgb motif, int motifs, double motif_at, std::uint32_t seed);

void DrawTeapot(gfx::Bitmap& picture, Vec foot, double size, Rgb colour, const Look& look);
// The long-beaked Arabian coffee pot, in brass.
void DrawDallah(gfx::Bitmap& picture, Vec foot, double size, const Look& look);
void DrawTeaGlass(gfx::Bitmap& picture, Vec foot, double size, Rgb tea, const Look& look);
// A pierced metal lantern hanging from `hook`, lit from within.
void DrawLantern(gfx::Bitmap& picture, Vec hook, double size, Rgb metal, Rgb light, const Look& look);
// A fountain: a round basin with a pedestal and an upper bowl, its jets falling back.
void DrawFountain(gfx::Bitmap& picture, Vec centre, double size, Rgb stone, Rgb water, const Look& look, int tiers);

enum class Fruit { kOrange, kPomegranate, kApple, kLemon, kGrapes, kFig, kDate, kPeach, kMelon, kCherries };
void DrawFruit(gfx::Bitmap& picture, Fruit fruit, Vec centre, double size, const Look& look, std::uint32_t seed);

}  // namespace varendal::disc::pictures::figures
