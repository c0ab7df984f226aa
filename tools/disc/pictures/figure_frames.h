#pragma once

#include "tools/disc/pictures/figure_canvas.h"

// Outlines and bands that frame the ornament pictures: arches, panels and friezes.
namespace varendal::disc::pictures::figures {

// Signed distances in pixels (negative inside).
double BoxDistance(double x, double y, const Box& box);
// An arch over `box`: straight sides up to `spring` (a y), then two arcs meeting in a point
// at the box's top (round when the rise equals half the span, flatter below).
double ArchDistance(double x, double y, const Box& box, double spring);
// A lobed (cusped) medallion: a circle of radius r with `lobes` bumps of depth `depth`.
double LobedDistance(double x, double y, Vec centre, double r, int lobes, double depth);

enum class Frieze {
  kBraid,     // two strands plaited over and under
  kStars,     // a row of eight-pointed stars between diamonds
  kWave,      // a running scroll
  kChevron,   // zigzag stripes
  kBeads,     // beads and reels
  kKey,       // a square meander
};

struct FriezeStyle {
  Frieze kind = Frieze::kBraid;
  Rgb ground{0.1, 0.1, 0.3};
  Rgb motif{0.9, 0.75, 0.35};
  Rgb accent{0.7, 0.15, 0.1};
};

// The frieze at `along` pixels along a band of `width` pixels, `across` pixels from its
// inner edge (0 to width).
Rgb FriezeAt(const FriezeStyle& style, double along, double across, double width);

// A band of `width` pixels inside `box`'s edge, coloured by the frieze, over `inside`
// (which is only asked for points inside the band's inner edge). Returns the colour.
template <typename Inside>
Rgb Bordered(double x, double y, const Box& box, double width, const FriezeStyle& style, Rgb rule, Inside inside) {
  const double outer = -BoxDistance(x, y, box);  // depth inside the box
  if (outer > width + 1.5) return inside(x, y);
  // Along the nearest side, measured clockwise so that the motifs run round the frame.
  const double l = x - box.left, t = y - box.top, r = box.right - x, b = box.bottom - y;
  double along, across;
  const double m = std::min(std::min(l, r), std::min(t, b));
  if (m == t) { along = x - box.left; across = t; }
  else if (m == r) { along = y - box.top; across = r; }
  else if (m == b) { along = box.right - x; across = b; }
  else { along = box.bottom - y; across = l; }
  Rgb c = FriezeAt(style, along, width - across, width);
  // Rules on both edges of the band.
  c = Over(c, rule, Coverage(std::abs(across - 1.5) - 1.5));
  c = Over(c, rule, Coverage(std::abs(across - width) - 1.2));
  if (outer > width) c = Over(c, inside(x, y), Clamp01(outer - width - 0.3));
  return c;
}

}  // namespace varendal::disc::pictures::figures
