#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// A flat-woven rug: its design is laid out on a grid of woven cells, so that every edge
// steps like the weave, and each cell shows its two weft threads.
struct Kilim {
  enum Layout {
    kMedallions,  // a column of hooked diamonds on a field, inside borders
    kBands,       // stripes of motifs across the rug
    kLattice,     // a lattice of diamonds all over, inside borders
    kStars,       // eight-pointed stars in a grid, inside borders
  };
  Layout layout = kMedallions;
  int cell = 5;          // pixels per woven cell
  std::vector<Rgb> wool;  // 0: field, 1: main motif, 2: second, 3: outline dark, 4: light
  int border = 9;        // cells
  int motif = 14;        // the size of one motif, cells
  std::uint32_t seed = 1;
  bool fringe = false;   // show the rug's end with its fringe on a floor at the top and bottom
};

void PaintKilim(gfx::Bitmap& picture, const Kilim& kilim);

}  // namespace varendal::disc::pictures::figures
