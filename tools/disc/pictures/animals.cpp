#include "tools/disc/pictures/figure_animal_scenes.h"
#include "tools/disc/pictures/figure_canvas.h"
#include "tools/disc/pictures/picture_families.h"

// Animals in their settings: beasts of the desert, the savanna and the fields, birds on
// branches, on the water and in flight, and the creatures of the sea; the kinds taking
// turns down the variants.
namespace varendal::disc::pictures {

namespace {

enum Kind { kLand, kBirds, kWater };

struct Scene {
  Kind kind;
  int index;
};

constexpr Scene kScenes[kVariantsPerFamily] = {
    {kLand, 0}, {kBirds, 0}, {kWater, 0}, {kLand, 1}, {kBirds, 1}, {kLand, 2},
    {kBirds, 2}, {kLand, 3}, {kWater, 1}, {kBirds, 3}, {kLand, 4}, {kBirds, 4},
    {kLand, 5}, {kWater, 2}, {kBirds, 5}, {kLand, 6}, {kLand, 7}, {kBirds, 6},
    {kWater, 3}, {kLand, 8}, {kBirds, 7}, {kLand, 9}, {kBirds, 8}, {kLand, 10},
    {kWater, 4}, {kBirds, 9}, {kLand, 11}, {kBirds, 10}, {kLand, 12}, {kWater, 5},
    {kLand, 13}, {kBirds, 11}, {kLand, 14}, {kBirds, 12}, {kWater, 6}, {kLand, 15},
    {kBirds, 13}, {kLand, 16}, {kBirds, 14}, {kLand, 17}, {kWater, 7}, {kBirds, 15},
    {kLand, 18}, {kLand, 19}, {kBirds, 16}, {kWater, 8}, {kLand, 20}, {kBirds, 17},
    {kLand, 21}, {kBirds, 18}, {kWater, 9}, {kLand, 22}, {kBirds, 19}, {kLand, 23},
    {kBirds, 20}, {kLand, 24}, {kWater, 10}, {kBirds, 21}, {kLand, 25},
};

}  // namespace

void PaintAnimal(gfx::Bitmap& picture, int variant) {
  const Scene s = kScenes[variant];
  switch (s.kind) {
    case kLand: figures::PaintLandScene(picture, s.index); break;
    case kBirds: figures::PaintBirdScene(picture, s.index); break;
    case kWater: figures::PaintWaterScene(picture, s.index); break;
  }
  figures::MakeOpaque(picture);
}

}  // namespace varendal::disc::pictures
