#include "tools/disc/pictures/figure_rooms.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/pictures/figure_frames.h"

namespace varendal::disc::pictures::figures {

void PaintPlasterWall(gfx::Bitmap& p, double top, double bottom, Rgb colour, double light_x, std::uint32_t seed) {
  // The light and the broad strokes of the trowel are smooth: work them out every few pixels.
  const CoarseField light(p.width(), p.height(), 4, [&](double x, double y) {
    const double d = std::hypot(x - light_x, y - top) / 500;
    const double k = (1.1 - 0.45 * Clamp01(d) - 0.1 * Clamp01((y - top) / std::max(1.0, bottom - top))) *
                     (0.95 + 0.06 * Noise(x / 26, y / 18, seed));
    return Rgb{k, k, k};
  });
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(p.height(), static_cast<int>(std::ceil(bottom))); ++y) {
    Pixel* row = p.row(y);
    for (int x = 0; x < p.width(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      row[x] = ToPixel(colour * light.At(px, py) * (0.97 + 0.05 * Noise(px / 6, py / 6, seed + 1)));
    }
  }
}

void PaintTileDado(gfx::Bitmap& p, double y0, double y1, const StarField& tiles, Rgb rule) {
  const StarPainter painter(tiles);
  ReworkRows(p, static_cast<int>(y0) - 2, static_cast<int>(y1) + 1, [&](double x, double y, Rgb) {
    Rgb c = painter.At(x, y);
    // A moulded rule along the top.
    if (y < y0 + 7) c = rule * (0.85 + 0.3 * std::sin((y - y0) / 7 * kPi));
    return c;
  });
}

void PaintTable(gfx::Bitmap& p, double top, Tabletop kind, Rgb colour, Rgb second, std::uint32_t seed) {
  const double cx = p.width() / 2.0;
  ReworkRows(p, static_cast<int>(top), p.height(), [&](double x, double y, Rgb) {
    const double depth = (y - top) / (p.height() - top);  // 0 at the far edge, 1 nearest
    // Lines running away from us converge: x scaled towards the middle with distance.
    const double persp = 0.6 + 0.4 * depth;
    const double u = (x - cx) / persp + cx;
    Rgb c;
    switch (kind) {
      case Tabletop::kWood: {
        const double grain = std::sin(u / 5 + 3 * Noise(u / 50, y / 9, seed)) * 0.5 + 0.5;
        c = Lerp(colour, colour * 0.75, grain * 0.6) * (0.9 + 0.15 * Noise(u / 3, y / 20, seed + 1));
        break;
      }
      case Tabletop::kCloth: {
        // A cloth with a woven border near its front edge and a fine check.
        const double check = (std::sin(u / 3) * std::sin(y / 2.2)) * 0.04;
        c = colour * (0.95 + check);
        const double border = std::abs(y - (top + (p.height() - top) * 0.72));
        if (border < 10) c = border < 3 ? second : Lerp(colour, second, 0.45 + 0.3 * std::sin(u / 6));
        break;
      }
      case Tabletop::kMarble: {
        const double f = Fbm(u / 80, y / 40, seed, 3);
        const double vein = 1 - SmoothStep(0.0, 0.06, std::abs(std::sin(u / 70 + 8 * f)));
        c = colour * (0.95 + 0.08 * f) * (1 - 0.25 * vein) + second * (0.1 * vein);
        break;
      }
      case Tabletop::kStripes: {
        // A woven runner: bands of colour across the table.
        const double band = std::floor(u / 26);
        c = (static_cast<int>(band) % 3 == 0) ? second : (static_cast<int>(band) % 3 == 1 ? colour : Lerp(colour, second, 0.5));
        c = c * (0.9 + 0.1 * std::sin(y * 1.8) * std::sin(u * 1.8));
        break;
      }
    }
    // The light falls off towards the front, and the far edge is lit as a line.
    c = c * (1.05 - 0.2 * depth);
    if (y - top < 2.5) c = Lerp(c, c * 1.35, 1 - (y - top) / 2.5);
    return c;
  });
}

void PaintWindow(gfx::Bitmap& p, const Box& box, double spring, const Sky& sky, Rgb frame, std::uint32_t seed) {
  // The view: sky and a line of trees, painted inside the opening only.
  gfx::Bitmap view(p.width(), p.height());
  const double horizon = box.top + (box.bottom - box.top) * 0.72;
  PaintSky(view, sky, horizon, seed);
  PaintTreeline(view, horizon + 6, 30, Lerp(sky.haze, Hex(0x2A5A30), 0.6), seed + 1);
  PaintMeadow(view, sky, horizon + 4, Hex(0x6A9A3A), Hex(0xF0F0F0), 0.2, seed + 2);
  ReworkRows(p, static_cast<int>(box.top) - 12, static_cast<int>(box.bottom) + 12, [&](double x, double y, Rgb c) {
    const double d = ArchDistance(x, y, box, spring);
    if (d < 0.5) {
      Rgb v = ToRgb(view.at(static_cast<int>(x), static_cast<int>(y)));
      // A grille of thin bars.
      const double gx = std::abs(std::fmod(x - box.left + 1000, 34.0) - 17), gy = std::abs(std::fmod(y - box.top + 1000, 34.0) - 17);
      v = Over(v, frame * 0.6, Coverage(17 - std::max(gx, gy) - 1.2));
      c = Over(c, v, Coverage(d));
    }
    // The frame: a band round the opening, its reveal in shade on the far side.
    c = Over(c, frame * (0.9 + 0.2 * Clamp01((box.cx() - x) / box.width() + 0.5)), Coverage(std::abs(d - 5) - 5));
    c = Over(c, frame * 1.25, Coverage(std::abs(d - 9) - 0.8) * 0.6);
    return c;
  });
}

void PaintNiche(gfx::Bitmap& p, const Box& box, double spring, Rgb wall) {
  ReworkRows(p, static_cast<int>(box.top) - 10, static_cast<int>(box.bottom) + 1, [&](double x, double y, Rgb c) {
    const double d = ArchDistance(x, y, box, spring);
    if (d < 0.5) {
      // Deeper in shade near the top and the left, where the arch overhangs.
      const double shade = 0.55 + 0.25 * Clamp01((x - box.left) / box.width()) + 0.15 * Clamp01((y - spring) / (box.bottom - spring));
      c = Over(c, wall * shade, Coverage(d));
    }
    c = Over(c, wall * 1.15, Coverage(std::abs(d - 4) - 3));
    c = Over(c, wall * 0.6, Coverage(std::abs(d - 8) - 0.8) * 0.6);
    return c;
  });
}

void PaintCurtain(gfx::Bitmap& p, double x0, double x1, double top, double bottom, Rgb colour, bool tied) {
  ReworkRows(p, static_cast<int>(top), static_cast<int>(bottom), [&](double x, double y, Rgb c) {
    double left = x0, right = x1;
    if (tied) {
      // Gathered in towards a tie two thirds of the way down.
      const double t = (y - top) / (bottom - top);
      const double pinch = std::exp(-std::pow((t - 0.66) / 0.18, 2));
      const double w = (x1 - x0) * (1 - 0.55 * pinch);
      if (x0 < p.width() / 2.0) right = x0 + w; else left = x1 - w;
    }
    if (x < left || x > right) return c;
    const double u = (x - left) / std::max(1.0, right - left);
    const double fold = std::sin(u * kTau * 4 + std::sin(y / 60) * 0.8);
    Rgb cur = colour * (0.7 + 0.3 * fold) * (0.95 + 0.05 * std::sin(y * 0.7));
    return Over(c, cur, Clamp01(x - left + 0.5) * Clamp01(right - x + 0.5));
  });
}

void PaintArcade(gfx::Bitmap& p, double top, double bottom, int arches, Rgb wall, Rgb beyond, Rgb trim) {
  const double span = p.width() / static_cast<double>(arches);
  ReworkRows(p, static_cast<int>(top), static_cast<int>(bottom), [&](double x, double y, Rgb) {
    const double k = std::floor(x / span);
    const double cx = (k + 0.5) * span;
    const double half = span * 0.36;
    const Box opening{cx - half, top + (bottom - top) * 0.18, cx + half, bottom};
    const double d = ArchDistance(x, y, opening, top + (bottom - top) * 0.45);
    Rgb c = wall * (0.95 + 0.08 * Noise(x / 7, y / 7, 2));
    // Inside the arches the shade of the gallery, lighter towards the floor.
    const Rgb in = beyond * (0.6 + 0.4 * Clamp01((y - opening.top) / (bottom - opening.top)));
    c = Over(c, in, Coverage(d));
    // The arch's moulding, and a thin band of tiles along the top of the wall.
    c = Over(c, trim, Coverage(std::abs(d - 4) - 2.5));
    if (y < top + 12) c = Lerp(trim, trim * 0.6, std::abs(std::sin((x + y) / 5)));
    return c;
  });
}

void PaintTiledFloor(gfx::Bitmap& p, double top, double horizon, Rgb a, Rgb b, Rgb grout, double tile, bool stars) {
  const double cx = p.width() / 2.0;
  const double focal = 400;
  const StarPattern pattern(Tiling::kOctagonSquare, {1.18, 0, 1.2});
  ReworkRows(p, static_cast<int>(top), p.height(), [&](double x, double y, Rgb) {
    // Depth from the eye, and the floor's own coordinates under this pixel.
    const double dy = std::max(y - horizon, 1.0);
    const double z = focal * 60 / dy;
    const double wx = (x - cx) * z / focal, wz = z;
    const double footprint = z / focal;  // floor units a pixel covers
    const double u = wx / tile, v = wz / tile;
    Rgb c = (static_cast<int>(std::floor(u) + std::floor(v)) % 2 == 0) ? a : b;
    double line = std::min(std::abs(u - std::round(u)), std::abs(v - std::round(v))) * tile;
    if (stars) {
      const StarHit h = pattern.Hit(u, v);
      c = h.in_star ? a : b;
      line = h.line * tile;
    }
    c = Over(c, grout, Clamp01(0.5 - (line - tile * 0.02) / footprint));
    // Farther tiles fade a little and catch the sky's light.
    return c * (0.75 + 0.3 * Clamp01(1 - z / 1400)) ;
  });
}

}  // namespace varendal::disc::pictures::figures
