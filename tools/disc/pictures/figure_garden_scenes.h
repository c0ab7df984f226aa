/*
 * Pairs each kind of garden picture with the number of its scenes, so that a caller can run
 * through a kind without knowing what the scenes show.
 */
#pragma once

#include "platform/gfx/bitmap.h"

// The scenes of the garden pictures, by kind; each paints scene 0 to its count - 1.
namespace varendal::disc::pictures::figures {

inline constexpr int kCourtyards = 10;
inline constexpr int kFlowerBeds = 10;
// PaintPalmGrove has branches for 0 to 6 and a default for 7; raising this alone would repeat the
// avenue scene with another seed.
inline constexpr int kPalmGroves = 8;
inline constexpr int kVases = 10;
inline constexpr int kFruitBowls = 8;
inline constexpr int kLanterns = 5;
inline constexpr int kTeaSets = 5;
inline constexpr int kPottery = 3;

void PaintCourtyard(gfx::Bitmap& picture, int scene);
void PaintFlowerBed(gfx::Bitmap& picture, int scene);
void PaintPalmGrove(gfx::Bitmap& picture, int scene);
void PaintVase(gfx::Bitmap& picture, int scene);
void PaintFruitBowl(gfx::Bitmap& picture, int scene);
void PaintLanterns(gfx::Bitmap& picture, int scene);
void PaintTeaSet(gfx::Bitmap& picture, int scene);
void PaintPottery(gfx::Bitmap& picture, int scene);

}  // namespace varendal::disc::pictures::figures
