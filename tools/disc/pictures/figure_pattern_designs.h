#pragma once

#include "platform/gfx/bitmap.h"

// The designs of the pattern pictures, by kind; each paints design 0 to its count - 1.
namespace varendal::disc::pictures::figures {

inline constexpr int kStarDesigns = 22;
inline constexpr int kRosetteDesigns = 10;
inline constexpr int kArabesqueDesigns = 7;
inline constexpr int kKilimDesigns = 7;
inline constexpr int kGlassDesigns = 6;
inline constexpr int kTessellationDesigns = 7;

void PaintStarDesign(gfx::Bitmap& picture, int design);
void PaintRosetteDesign(gfx::Bitmap& picture, int design);
void PaintArabesqueDesign(gfx::Bitmap& picture, int design);
void PaintKilimDesign(gfx::Bitmap& picture, int design);
void PaintGlassDesign(gfx::Bitmap& picture, int design);
void PaintTessellationDesign(gfx::Bitmap& picture, int design);

}  // namespace varendal::disc::pictures::figures
