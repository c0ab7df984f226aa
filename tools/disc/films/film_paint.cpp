/*
 * Provides the films' shared painting and motion helpers: a row-by-row gradient fill, an easing
 * curve, a repeatable pseudo-random number and seven-segment figures. They keep no state, so equal
 * arguments give equal results and a scene can draw any frame on its own. DrawDigits looks up each
 * character's strokes in SegmentsOf and lays them out from left to right.
 */
#include "tools/disc/films/film_paint.h"

#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"

namespace varendal::disc::films {

void FillVertical(gfx::Bitmap& b, std::initializer_list<art::Stop> stops) {
  const art::Paint paint = art::Linear({0, 0}, {0, static_cast<double>(b.height())}, std::vector<art::Stop>(stops));
  for (int y = 0; y < b.height(); ++y) {
    // The colour varies only with y, so one sample at the row's middle serves the whole row.
    const gfx::Pixel p = paint(0, y + 0.5);
    gfx::Pixel* row = b.row(y);
    for (int x = 0; x < b.width(); ++x) row[x] = p;
  }
}

double Ease(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The slope is 0 at both ends; 0.25 gives 0.15625 and 0.5 gives 0.5.
  return t * t * (3 - 2 * t);
}

double Hash01(unsigned a, unsigned b) {
  // Unsigned overflow wraps by definition, which the mixing relies on. The low 24 bits divided by
  // 2^24 give a result from 0 up to but not including 1.
  unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

namespace {

// Segments a..g of a seven-segment figure, as bits.
int SegmentsOf(char c) {
  // Bit 0 is the top stroke, then clockwise to bit 5 at the upper left, with bit 6 in the middle.
  // The order must match `ends` in DrawDigits: '1' sets bits 1 and 2, the two right-hand strokes.
  switch (c) {
    case '0': return 0b0111111;
    case '1': return 0b0000110;
    case '2': return 0b1011011;
    case '3': return 0b1001111;
    case '4': return 0b1100110;
    case '5': return 0b1101101;
    case '6': return 0b1111101;
    case '7': return 0b0000111;
    case '8': return 0b1111111;
    case '9': return 0b1101111;
    case '-': return 0b1000000;
    // An unknown character draws nothing but still takes up a figure's width.
    default: return 0;
  }
}

}  // namespace

void DrawDigits(gfx::Bitmap& b, std::string_view text, double cx, double cy, double height, gfx::Pixel color) {
  const double w = height * 0.55;
  const double gap = height * 0.2;
  const double stroke = height * 0.14;
  // There is no gap after the last figure: two figures 100 high take 2 x 75 - 20 = 130 pixels.
  const double total = static_cast<double>(text.size()) * (w + gap) - gap;
  double left = cx - total / 2;
  const double top = cy - height / 2;
  for (const char c : text) {
    const int bits = SegmentsOf(c);
    // The stroke's centre lines are inset by half its thickness to keep the coloured figure inside
    // its box.
    const double x0 = left + stroke / 2, x1 = left + w - stroke / 2;
    const double y0 = top + stroke / 2, y1 = top + height / 2, y2 = top + height - stroke / 2;
    const art::Vec ends[7][2] = {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x1, y2}},
                                 {{x0, y2}, {x1, y2}}, {{x0, y1}, {x0, y2}}, {{x0, y0}, {x0, y1}},
                                 {{x0, y1}, {x1, y1}}};
    for (int s = 0; s < 7; ++s) {
      if ((bits & (1 << s)) == 0) continue;
      const art::Shape seg = art::Segment(ends[s][0], ends[s][1], stroke);
      art::Fill(b, art::Translate(art::Grow(seg, stroke * 0.25), stroke * 0.15, stroke * 0.2), art::palette::kShadow,
                0.5);
      art::Fill(b, art::Grow(seg, stroke * 0.22), art::palette::kOutline);
      art::Fill(b, seg, color);
    }
    left += w + gap;
  }
}

}  // namespace varendal::disc::films
