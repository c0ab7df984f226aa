#pragma once

#include <vector>

#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// Plain tilings of one or two shapes, each piece shaded on its own.
struct Tessellation {
  enum Kind {
    kBlocks,     // rhombi in three shades: stacked cubes
    kScales,     // overlapping fish scales
    kParquet,    // planks in chevrons
    kBasket,     // woven strips, over and under
    kHexFloor,   // hexagonal floor tiles in grout
    kTruchet,    // quarter circles joining the middles of square tiles' edges
    kTriangles,  // triangles, their colours drifting across the picture
  };
  Kind kind = kBlocks;
  double cell = 40;         // pixels
  std::vector<Rgb> colours;  // at least three
  Rgb grout = Hex(0x2A2420);
  std::uint32_t seed = 1;
};

Rgb TessellationAt(const Tessellation& t, double x, double y);

}  // namespace varendal::disc::pictures::figures
