#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_frame.h"
#include "tools/disc/pictures/figure_sculpt.h"

namespace varendal::disc::pictures::figures {

enum class Fowl {
  kFalcon, kPeacock, kFlamingo, kHoopoe, kParrot, kSparrow, kGoldfinch, kDove, kSwan, kDuck, kKingfisher, kEagle, kBulbul,
};

struct BirdPose {
  bool flying = false;
  double wings = 0.6;     // flying: -1 down to 1 raised high
  bool floating = false;  // on water: no legs, the body low
  bool fanned = false;    // a peacock's train raised in a fan
  double tilt = 0;        // extra turn of the body, radians (positive: head up)
};

// Draws the bird with its feet at `frame.ground` (or, flying, its body's middle there),
// `frame.size` pixels from breast to tail base.
void DrawBird(gfx::Bitmap& picture, Fowl fowl, const FigureFrame& frame, const BirdPose& pose, const Look& look);

// An owl seen from the front, sitting with its feet at `feet`, `size` pixels tall.
void DrawOwl(gfx::Bitmap& picture, Vec feet, double size, Rgb plumage, const Look& look);

}  // namespace varendal::disc::pictures::figures
