#pragma once

#include "platform/gfx/bitmap.h"

namespace varendal::disc::art {
class Lettering;
}

// The eight things of each item of the picture pairs game, painted at one design size before
// they are shrunk onto the cards. Each painter fills the whole picture (kThingWidth x
// kThingHeight, already of that size) with thing 0 to 7 of its theme, depends on nothing but
// its arguments (the items are painted on several threads at once), and paints eight
// things that a player tells apart at a glance.
namespace varendal::disc::pictures::pairs {

inline constexpr int kThingWidth = 400;
inline constexpr int kThingHeight = 300;
inline constexpr int kThings = 8;

// One thing on its own, large, on a quiet ground.
void PaintFruit(gfx::Bitmap& picture, int thing);
void PaintFlower(gfx::Bitmap& picture, int thing);
void PaintAnimal(gfx::Bitmap& picture, int thing);
void PaintFish(gfx::Bitmap& picture, int thing);
void PaintButterfly(gfx::Bitmap& picture, int thing);
void PaintVessel(gfx::Bitmap& picture, int thing);
void PaintTree(gfx::Bitmap& picture, int thing);

// Signs to learn: shapes, colours, numbers (as counted pieces), letters. The lettering
// belongs to the calling thread.
void PaintShape(gfx::Bitmap& picture, int thing);
void PaintColour(gfx::Bitmap& picture, int thing);
void PaintNumber(gfx::Bitmap& picture, int thing);
void PaintLetter(gfx::Bitmap& picture, int thing, art::Lettering& lettering);

// Whole scenes of the picture painters, the middle of each 400 x 400 scene.
void PaintBirdScene(gfx::Bitmap& picture, int thing);
void PaintPalmGrove(gfx::Bitmap& picture, int thing);
void PaintRosette(gfx::Bitmap& picture, int thing);
void PaintStarPattern(gfx::Bitmap& picture, int thing);
void PaintRug(gfx::Bitmap& picture, int thing);
void PaintStainedGlass(gfx::Bitmap& picture, int thing);
void PaintSeaScene(gfx::Bitmap& picture, int thing);
void PaintWildScene(gfx::Bitmap& picture, int thing);
void PaintLandscape(gfx::Bitmap& picture, int thing);
void PaintTown(gfx::Bitmap& picture, int thing);
void PaintFlowerGarden(gfx::Bitmap& picture, int thing);
void PaintCalligraphy(gfx::Bitmap& picture, int thing, art::Lettering& lettering);
void PaintCourtyard(gfx::Bitmap& picture, int thing);
void PaintFruitBowl(gfx::Bitmap& picture, int thing);

}  // namespace varendal::disc::pictures::pairs
