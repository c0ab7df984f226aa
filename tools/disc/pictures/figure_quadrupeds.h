#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_frame.h"
#include "tools/disc/pictures/figure_sculpt.h"

namespace varendal::disc::pictures::figures {

enum class Beast { kCamel, kHorse, kGazelle, kOryx, kFox, kLion, kElephant, kGiraffe, kGoat };

struct BeastPose {
  double phase = 0;      // of the walk, 0 to 1 (each leg a quarter apart)
  double stride = 0.5;   // 0: standing square, 1: long strides; above 1: a gallop
  double head = 0;       // 0: head up, 1: down to the ground (grazing, drinking)
  bool lying = false;    // resting with the legs folded under (camels, lions)
};

struct Coat {
  Rgb base;
  Rgb belly;
  Rgb dark;      // mane, tail, hooves, muzzle
  Rgb marking;   // patches, stripes, masks
};

Coat CoatOf(Beast beast);

// Draws the animal standing on `frame.ground`, `frame.size` pixels from chest to rump,
// with its shadow on the ground.
void DrawBeast(gfx::Bitmap& picture, Beast beast, const FigureFrame& frame, const BeastPose& pose, const Coat& coat,
               const Look& look);

}  // namespace varendal::disc::pictures::figures
