#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// A window of coloured glass held in lead, lit from behind, in a stone wall.
struct StainedGlass {
  enum Layout {
    kRose,      // a round window of rings and petals
    kStars,     // a star pattern in a pointed arch
    kMosaic,    // irregular pieces forming a scene: sun, hills, a tree
    kQuarries,  // pale diamond panes with painted flowers, a coloured border
    kLancets,   // three tall arched lights with medallions
    kShards,    // large irregular pieces of strong colour
  };
  Layout layout = kRose;
  std::vector<Rgb> glass;    // the colours of the pieces
  Rgb wall = Hex(0x4A4038);  // the stone around the window
  std::uint32_t seed = 1;
};

void PaintStainedGlass(gfx::Bitmap& picture, const StainedGlass& window);

}  // namespace varendal::disc::pictures::figures
