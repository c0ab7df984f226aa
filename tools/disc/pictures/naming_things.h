#pragma once

#include <span>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_sculpt.h"

// The things the picture naming quiz shows, each with the painter that draws it and the
// kind of place it is seen in on its answer picture.
namespace varendal::disc::pictures::naming {

using figures::Box;
using figures::Look;
using figures::Rgb;
using figures::Vec;

// Where a thing belongs, for the setting of its answer picture.
enum class Setting {
  kPasture,     // grass under a clear sky: animals that graze, a rabbit
  kDesert,      // dunes at evening: camel, gazelle, a palm, a tent, a pyramid
  kSavanna,     // dry grass and a warm sky: lion, elephant, giraffe
  kGarden,      // a garden bed: flowers, small creatures, vegetables growing
  kSky,         // open sky: flying birds, the sun, a cloud, a rainbow, an aeroplane
  kNight,       // the night sky: the crescent, a star, an owl
  kLake,        // still water: swan, duck, flamingo
  kSea,         // the open sea: a ship
  kUnderwater,  // the world under the sea: fish and the other sea creatures
  kTable,       // on a table against a wall: fruit, vegetables, vessels
  kRoom,        // in a room: furniture and the things of the house
  kFloor,       // a tiled floor seen from above, a strip of wall far off: a carpet
  kWorkshop,    // on a workbench: tools
  kStreet,      // a road under the sky: car, bicycle, train
  kTown,        // ground under an evening sky: buildings
  kMountains,   // a valley before the hills: a mountain itself
};

// Where and how large a painter draws: the point it stands on (or, for a thing that floats
// or hangs, its middle), its size in pixels and the light on it. A painter's drawing grows
// with `size` about `at`, so that the pictures can fit it to their frame.
struct Place {
  Vec at;
  double size = 100;
  Look look;
};

struct Thing {
  std::string_view key;
  Setting setting;
  Rgb ground;  // the calm colour of the question picture's ground
  void (*draw)(gfx::Bitmap& picture, const Place& place);
};

// The things of each family, by key.
std::span<const Thing> LivingThings();  // animals, birds, sea creatures
std::span<const Thing> GrownThings();   // fruit, vegetables, flowers, trees
std::span<const Thing> MadeThings();    // the house, everyday objects, tools, vehicles, buildings
std::span<const Thing> NatureThings();  // the sky and the land

// The thing of `key`; nullptr when no painter has that key.
const Thing* FindThing(std::string_view key);

}  // namespace varendal::disc::pictures::naming
