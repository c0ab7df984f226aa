#pragma once

#include "platform/gfx/bitmap.h"

// The scenes of the animal pictures, by kind; each paints scene 0 to its count - 1.
namespace varendal::disc::pictures::figures {

inline constexpr int kLandScenes = 26;
inline constexpr int kBirdScenes = 22;
inline constexpr int kWaterScenes = 11;

void PaintLandScene(gfx::Bitmap& picture, int scene);
void PaintBirdScene(gfx::Bitmap& picture, int scene);
void PaintWaterScene(gfx::Bitmap& picture, int scene);

}  // namespace varendal::disc::pictures::figures
