#pragma once

#include "platform/gfx/bitmap.h"

// The scenes of the jigsaw pictures, by kind; each paints scene 0 to its count - 1 over the
// whole 400x400 picture. They are put together from the figures of the board pictures
// (skies, grounds, animals, plants, vessels, rooms) in arrangements of their own.
namespace varendal::disc::pictures::jigsaw {

inline constexpr int kWildScenes = 17;    // animals and birds in open country
inline constexpr int kGardenScenes = 17;  // the sea, shores, meadows and gardens
inline constexpr int kHouseScenes = 16;   // still lifes, courtyards and towns

void PaintWildScene(gfx::Bitmap& picture, int scene);
void PaintGardenScene(gfx::Bitmap& picture, int scene);
void PaintHouseScene(gfx::Bitmap& picture, int scene);

}  // namespace varendal::disc::pictures::jigsaw
