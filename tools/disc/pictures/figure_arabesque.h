#pragma once

#include "platform/gfx/bitmap.h"
#include "tools/disc/pictures/figure_canvas.h"

namespace varendal::disc::pictures::figures {

// A scrolling vine: a wave of stem whose every crest sends a branch curling into a spiral that
// ends in a flower, with leaves and split palmettes along the way, over a fainter second vine.
struct Arabesque {
  int period = 200;   // pixels along one wave (a tile's width)
  int row = 134;      // a tile's height; the rows repeat down the picture
  double amplitude = 0.2;  // of the row height
  Rgb ground = Hex(0x1B2A6B);
  Rgb ghost = Hex(0x2F3F8A);  // the second, fainter vine
  Rgb stem = Hex(0xE8C26A);
  Rgb leaf = Hex(0x3E9A7A);
  Rgb leaf_dark = Hex(0x1E5A4A);
  Rgb flower = Hex(0xD8483A);
  Rgb flower_heart = Hex(0xF2D27A);
  int petals = 6;
  bool mirror_rows = true;  // every other row mirrored left to right
  double shift = 0;         // every other row shifted by this part of a period
  std::uint32_t seed = 1;
};

// Paints the picture (whole) with the vine, rows from `top`, tiles from x = `left`.
void PaintArabesque(gfx::Bitmap& picture, const Arabesque& style, int left, int top);
// One tile of the vine, opaque, `style.period` x `style.row`.
gfx::Bitmap ArabesqueTile(const Arabesque& style);

}  // namespace varendal::disc::pictures::figures
