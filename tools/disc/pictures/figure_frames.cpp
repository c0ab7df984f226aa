/*
 * Works out ornament one pixel at a time: the distance functions tell how far a point lies from an
 * outline, negative inside, and FriezeAt turns a place along and across a band into a colour.
 * Bordered in the header joins the two, using BoxDistance to tell the band from the interior and
 * FriezeAt to colour the band. Nothing is kept between calls, so pixels can be asked for in any
 * order. Lengths are in pixels and y grows downwards.
 */
#include "tools/disc/pictures/figure_frames.h"

#include <algorithm>
#include <cmath>

namespace varendal::disc::pictures::figures {

// qx and qy are the overshoot past the sides, negative inside. Beyond a corner both count, so 3
// and 4 pixels past give 5; inside, the larger of the two belongs to the nearest side.
double BoxDistance(double x, double y, const Box& box) {
  const double qx = std::abs(x - box.cx()) - box.width() / 2, qy = std::abs(y - box.cy()) - box.height() / 2;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}

double ArchDistance(double x, double y, const Box& box, double spring) {
  const double half = box.width() / 2;
  const double ax = std::abs(x - box.cx());
  const double sides = std::max(ax - half, y - box.bottom);
  if (y >= spring) return sides;
  // Each side's arc is centred on the springing line, c beyond the axis, with the radius
  // half + c that carries it through the apex; a rise below the half span flattens it.
  const double rise = std::max(spring - box.top, 1.0);
  // With half 50 and rise 100, c is 75 and the radius 125, and the apex fits because 75² + 100² =
  // 125². A rise no greater than half gives c = 0, a single centre on the axis.
  const double c = std::max(0.0, (rise * rise - half * half) / (2 * half));
  const double radius = half + c;
  // With rise 25 and half 50, sy is 2: heights are doubled so that a circle of radius 50 fits, and
  // the final division turns the height above the apex back into pixels.
  const double sy = rise >= half ? 1.0 : half / rise;
  const double ex = ax + c, ey = (y - spring) * sy;
  return (std::sqrt(ex * ex + ey * ey) - radius) / sy;
}

double LobedDistance(double x, double y, Vec centre, double r, int lobes, double depth) {
  const double dx = x - centre.x, dy = y - centre.y;
  const double a = FastAtan2(dy, dx);
  // This repeats `lobes` times a turn. The square root below rounds the bumps and leaves sharp
  // notches where the cosine is zero; taking off 0.5 lets the edge run from r - depth / 2 to r +
  // depth / 2.
  const double wave = std::abs(std::cos(a * lobes / 2));
  return std::sqrt(dx * dx + dy * dy) - r - depth * (std::sqrt(wave) - 0.5);
}

Rgb FriezeAt(const FriezeStyle& s, double along, double across, double width) {
  const double v = across - width / 2;  // from the band's middle
  const double h = width / 2;
  Rgb c = s.ground;
  switch (s.kind) {
    case Frieze::kBraid: {
      const double k = kTau / (width * 1.6);
      const double amp = h * 0.55, strand = h * 0.32;
      for (int pass = 0; pass < 2; ++pass) {
        // Draw the strand that lies under first, then the one over it.
        const bool first_over = std::cos(k * along) > 0;
        // The strands cross where the sine is zero, but their order swaps where the cosine is
        // zero, when they are furthest apart, so the swap does not show.
        const double sign = (pass == 0) == first_over ? -1.0 : 1.0;
        const double y = sign * amp * std::sin(k * along);
        const double slope = sign * amp * k * std::cos(k * along);
        // Dividing the vertical gap by the slope's length approximates the distance at right
        // angles to the curve, which keeps the strand evenly thick where it is steep.
        const double d = std::abs(v - y) / std::sqrt(1 + slope * slope);
        const Rgb body = Lerp(s.motif, s.motif * 0.6, Clamp01(d / strand));
        c = Over(c, Rgb{0.05, 0.03, 0.02}, Coverage(d - strand - 1));
        c = Over(c, body, Coverage(d - strand));
        c = Over(c, s.accent, Coverage(d - strand * 0.18) * 0.8);
      }
      return c;
    }
    case Frieze::kStars: {
      const double period = width * 1.2;
      const double u = along - period * (std::floor(along / period) + 0.5);
      // An eight-pointed star: a square and the same square turned an eighth.
      const double q = h * 0.58;
      const double a = std::max(std::abs(u), std::abs(v)) - q;
      const double b = (std::abs(u) + std::abs(v)) / std::sqrt(2.0) - q;
      const double star = std::min(a, b);
      // Centred on the cell's ends, so neighbouring cells each supply half of one diamond.
      const double dia = std::abs(std::abs(u) - period / 2) + std::abs(v) - h * 0.35;
      c = Over(c, s.accent, Coverage(dia));
      c = Over(c, Rgb{0.05, 0.03, 0.02}, Coverage(std::abs(star) - 0.8));
      c = Over(c, s.motif * (1.05 - 0.2 * Clamp01((v + h) / width)), Coverage(star + 0.8));
      const double dot = std::sqrt(u * u + v * v) - h * 0.18;
      return Over(c, s.accent, Coverage(dot));
    }
    case Frieze::kWave: {
      // A running scroll: a wave whose crests curl into spirals.
      const double period = width * 1.8;
      const double k = kTau / period;
      const double y = h * 0.45 * std::sin(k * along);
      const double slope = h * 0.45 * k * std::cos(k * along);
      const double d = std::abs(v - y) / std::sqrt(1 + slope * slope);
      const double local = along - period * std::floor(along / period);
      const double curl_u = local < period / 2 ? period * 0.25 : period * 0.75;
      const double curl_v = local < period / 2 ? -h * 0.05 : h * 0.05;
      const double cu = local - curl_u, cv = v - curl_v;
      const double cr = std::sqrt(cu * cu + cv * cv);
      const double curl = std::abs(cr - h * 0.28) - h * 0.07;
      c = Over(c, s.motif, Coverage(std::min(d - h * 0.1, curl)));
      return Over(c, s.accent, Coverage(cr - h * 0.1));
    }
    case Frieze::kChevron: {
      const double period = width * 0.9;
      const double zig = std::abs(along - period * (std::floor(along / period) + 0.5));
      const double stripe = std::fmod(std::abs(v * 1.2 + zig * 1.4) + 1000 * h, h * 0.9);
      // Adding 1000 * h keeps the value positive where v is negative; otherwise the remainder
      // could fall below 0 and miss its colour.
      const int which = static_cast<int>(std::floor((v * 1.2 + zig * 1.4 + 1000 * h) / (h * 0.9))) % 3;
      const Rgb col = which == 0 ? s.motif : which == 1 ? s.accent : s.ground;
      return Over(col, Rgb{0.05, 0.03, 0.02}, Coverage(std::min(stripe, h * 0.9 - stripe) - 0.5) * 0.5);
    }
    case Frieze::kBeads: {
      const double period = width * 0.9;
      const double u = along - period * (std::floor(along / period) + 0.5);
      const double bead = std::sqrt(u * u / 0.7 + v * v) - h * 0.5;
      const double reel = std::max(std::abs(std::abs(u) - period / 2) - h * 0.12, std::abs(v) - h * 0.55);
      c = Over(c, s.accent, Coverage(reel));
      const Rgb shade = s.motif * (1.15 - 0.45 * Clamp01((u + v + h) / width));
      c = Over(c, Rgb{0.05, 0.03, 0.02}, Coverage(bead - 0.8));
      return Over(c, shade, Coverage(bead + 0.4));
    }
    case Frieze::kKey: {
      // A square meander on a grid of a fifth of the band.
      const double g = width / 5;
      const double period = g * 4;
      const double u = along - period * std::floor(along / period);
      const int i = static_cast<int>(std::floor(u / g));
      // Bordered also samples a little beyond the band, where `across` can be negative; j is then
      // -1 and the test below gives the ground colour instead of reading outside the table.
      const int j = static_cast<int>(std::floor(across / g));
      static constexpr const char* kRows[5] = {"0000", "1111", "1001", "1101", "0001"};
      // The meander: one line of the grid cells in each row.
      const bool on = j >= 0 && j < 5 && kRows[j][std::clamp(i, 0, 3)] == '1';
      return on ? s.motif * (1.0 - 0.15 * ((j + i) % 2)) : s.ground;
    }
  }
  return c;
}

}  // namespace varendal::disc::pictures::figures
