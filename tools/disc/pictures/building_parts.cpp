/*
 * Draws architectural parts onto a bitmap that already holds the scene behind them. Daylight
 * colours go through Lit for the hour and then, in most parts, Hazed for the distance, and domes
 * and minarets share RoundLight for their shading. The larger parts are built from the smaller:
 * Minaret and House place openings cut by ArchShape, House puts up its faces with WallFace, and
 * Dome and Minaret end in a Finial with its Crescent. Later fills cover the edges of earlier ones,
 * so their order inside a part matters.
 */
#include "tools/disc/pictures/building_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/picture_helpers.h"

namespace varendal::disc::pictures {
namespace {

constexpr gfx::Pixel kGilt = 0xFFE8B84Au;

// How much a point of a round body (shaft, dome) faces the light: across is -1 at its left
// edge and +1 at its right, up is -1 at its top.
double RoundLight(const Light& l, double across, double up) {
  const double side = l.SunSide();
  const double noon = l.hour == Hour::kNoon ? 0.25 : 0.0;
  // With SunSide 1 and no noon term, the right edge gets 0.55 + 0.45 - 0.25 = 0.75, the middle
  // 0.55, and the left edge -0.15, clamped to 0. Noon cuts the sideways swing by a quarter and
  // adds 0.05.
  return std::clamp(0.55 + 0.45 * across * side * (1 - noon) - 0.25 * across * across - 0.2 * up + noon * 0.2, 0.0, 1.0);
}

// A disc with a smaller one taken out, shifted right and up, so the horns open to the right.
void Crescent(gfx::Bitmap& b, const Light& l, double x, double y, double r, double distance) {
  const gfx::Pixel gilt = Hazed(Lit(kGilt, l, 0.9), l, distance);
  art::Fill(b, art::Subtract(art::Circle(x, y, r), art::Circle(x + r * 0.45, y - r * 0.2, r * 0.82)), gilt);
}

void Finial(gfx::Bitmap& b, const Light& l, double x, double top, double size, double distance) {
  const gfx::Pixel gilt = Hazed(Lit(kGilt, l, 0.8), l, distance);
  art::Fill(b, art::Segment({x, top}, {x, top - size}, std::max(1.0, size * 0.09)), gilt);
  art::Fill(b, art::Circle(x, top - size * 0.3, std::max(1.0, size * 0.14)), gilt);
  art::Fill(b, art::Circle(x, top - size * 0.55, std::max(0.9, size * 0.1)), gilt);
  Crescent(b, l, x, top - size * 0.95, std::max(1.4, size * 0.22), distance);
}

}  // namespace

art::Shape ArchShape(double cx, double bottom, double w, double h, bool pointed) {
  const double half = w / 2;
  if (!pointed) {
    // The spring line, where the straight sides meet the curve, is set so the crown lands at
    // bottom - h.
    const double spring = bottom - h + half;
    return art::Union(art::RoundRect({cx - half, spring, cx + half, bottom}, 0), art::Circle(cx, spring, half));
  }
  // Each circle passes through one side at the spring line, and the two cross above cx. Their
  // centres lie 0.8 w - 0.5 w = 0.3 w from cx, so the rise is sqrt(0.64 - 0.09) w, about 0.74 w.
  const double r = w * 0.8;
  const double rise = std::sqrt(r * r - (r - half) * (r - half));
  const double spring = bottom - h + rise;
  const art::Shape lens = art::Intersect(art::Circle(cx - half + r, spring, r), art::Circle(cx + half - r, spring, r));
  // The box cuts away the lower half of the lens; its extra pixel below the spring line overlaps
  // the straight part so no seam shows.
  return art::Union(art::RoundRect({cx - half, spring, cx + half, bottom}, 0),
                    art::Intersect(lens, art::RoundRect({cx - half - 1, bottom - h - 1, cx + half + 1, spring + 1}, 0)));
}

void WallFace(gfx::Bitmap& b, const Light& l, const art::Shape& shape, gfx::Pixel day, double facing, double distance,
              std::uint32_t seed, bool blocks) {
  const double base = FacingLight(l, facing);
  const double course = std::max(3.0, 9 * (1 - distance * 0.8));
  art::Fill(b, shape, [=, &l](double x, double y) {
    const double grain = ValueNoise(x, y, 3, seed) * 0.4 + ValueNoise(x, y, 13, seed + 1) * 0.6;
    double lit = base + (grain - 0.5) * 0.22;
    gfx::Pixel c = day;
    if (blocks) {
      const double row = std::floor(y / course);
      // Each row is shifted by 0.9 of a course so upright joints do not line up. The 1000 keeps
      // the argument positive, as fmod of a negative number is negative and would pass the joint
      // test below.
      const double along = std::fmod(x + row * course * 0.9 + 1000, course * 2.2);
      const double in_row = y - row * course;
      if (in_row < 0.9 || along < 0.9) lit -= 0.22;
      // Hashes the row with the same stone index that `along` is cut by, so the shade changes at a
      // joint and one stone keeps one shade.
      c = Blend(day, art::Darker(day, 0.12), Unit(Hash(static_cast<std::uint32_t>(row + 500) * 31u +
                                                     static_cast<std::uint32_t>((x + row * course * 0.9 + 1000) / (course * 2.2)), seed)));
    }
    return Hazed(Lit(c, l, lit), l, distance);
  });
}

void Opening(gfx::Bitmap& b, const Light& l, const art::Shape& shape, gfx::Pixel trim, double distance, std::uint32_t seed) {
  art::Stroke(b, art::Grow(shape, 0.8), 1.6, Hazed(Lit(trim, l, 0.6), l, distance));
  const double top = shape.bounds.top, bottom = shape.bounds.bottom;
  if (l.lamps && Unit(seed) < 0.62) {
    // The glow comes before the fill, which covers its inner part and leaves a halo around the
    // opening.
    art::Glow(b, shape, 0xFFFFB050u, 2, 0.5 * (1 - distance * 0.5));
    art::Fill(b, shape, art::Linear({0, top}, {0, bottom}, {{0, 0xFFFFE08Au}, {1, 0xFFE88A30u}}));
    return;
  }
  const gfx::Pixel deep = Hazed(Lit(0xFF2E2430u, l, 0.2), l, distance);
  const gfx::Pixel sill = Hazed(Lit(0xFF4A3A3Au, l, 0.4), l, distance);
  art::Fill(b, shape, art::Linear({0, top}, {0, bottom}, {{0, deep}, {1, sill}}));
}

void Dome(gfx::Bitmap& b, const Light& l, double cx, double base, double r, gfx::Pixel day, bool onion, double distance) {
  art::Shape dome = art::Intersect(art::Circle(cx, base, r), art::RoundRect({cx - r - 1, base - r - 1, cx + r + 1, base}, 0));
  double top = base - r, cy = base;
  if (onion) {
    // A bulb, a pointed crown and a neck joined together; with r = 50 the tip stands 92.5 above
    // the base. `top` and `cy` move with it, since the finial and the shading depend on them.
    dome = art::Union(art::Ellipse(cx, base - r * 0.62, r * 1.06, r * 0.78),
                      art::Polygon({{cx - r * 0.62, base - r * 1.05}, {cx, base - r * 1.85}, {cx + r * 0.62, base - r * 1.05}}));
    dome = art::Union(dome, art::RoundRect({cx - r * 0.8, base - r * 0.3, cx + r * 0.8, base}, 0));
    top = base - r * 1.85, cy = base - r * 0.62;
  }
  const gfx::Pixel bright = Hazed(Lit(art::Lighter(day, 0.25), l, 1.0), l, distance);
  const gfx::Pixel dark = Hazed(Lit(art::Darker(day, 0.2), l, 0.0), l, distance);
  const Light& light = l;
  art::Fill(b, dome, [=, &light](double x, double y) {
    const double across = std::clamp((x - cx) / r, -1.0, 1.0), up = std::clamp((y - cy) / r, -1.0, 1.0);
    double lit = RoundLight(light, across, up);
    // Faint ribs from the crown down.
    lit += 0.05 * std::sin(std::asin(across) * 14);
    // Taking the maximum before squaring matters: past 1 / 2.2 of a radius from the highlight the
    // value is negative, and its square would shine again.
    const double shine = std::pow(std::max(0.0, 1 - std::hypot(across + 0.35 * light.SunSide(), up + 0.45) * 2.2), 2);
    return Blend(Blend(dark, bright, std::clamp(lit, 0.0, 1.0)), 0xFFFFFFFFu, shine * 0.5 * (1 - distance));
  });
  // A band of trim at its foot.
  art::Fill(b, art::RoundRect({cx - r * (onion ? 0.8 : 1.0), base - std::max(1.5, r * 0.08), cx + r * (onion ? 0.8 : 1.0), base}, 0),
            Hazed(Lit(art::Darker(day, 0.35), l, 0.5), l, distance));
  Finial(b, l, cx, top + 1, std::max(6.0, r * 0.55), distance);
}

void Minaret(gfx::Bitmap& b, const Light& l, double x, double ground, double height, double w, gfx::Pixel day,
             gfx::Pixel cap, double distance, std::uint32_t seed) {
  const double half = w / 2;
  const double top = ground - height;
  const Light& light = l;
  const auto shaft = [&](double x0, double x1, double y0, double y1, gfx::Pixel c) {
    const gfx::Pixel bright = Hazed(Lit(c, l, 1.0), l, distance), dark = Hazed(Lit(c, l, 0.0), l, distance);
    const double mid = (x0 + x1) / 2, hw = (x1 - x0) / 2;
    art::Fill(b, art::RoundRect({x0, y0, x1, y1}, 0.5), [=, &light](double px, double py) {
      const double grain = ValueNoise(px, py, 4, seed) - 0.5;
      return Blend(dark, bright, std::clamp(RoundLight(light, (px - mid) / hw, 0) + grain * 0.1, 0.0, 1.0));
    });
  };
  shaft(x - half, x + half, top + w * 1.2, ground, day);
  // Balconies on corbels, with a shadow under each.
  for (double at : {0.42, 0.72}) {
    const double y = ground - height * at;
    shaft(x - half * 1.25, x + half * 1.25, y + w * 0.18, y + w * 0.5, art::Darker(day, 0.15));
    shaft(x - half * 1.55, x + half * 1.55, y - w * 0.05, y + w * 0.2, art::Lighter(day, 0.1));
    for (int i = -1; i <= 1; ++i) {
      Opening(b, l, ArchShape(x + i * w * 0.32, y - w * 0.12, w * 0.16, w * 0.45, true), day, distance, seed + 7u * static_cast<std::uint32_t>(i + 5));
    }
  }
  // The lantern and its cap.
  shaft(x - half * 0.8, x + half * 0.8, top + w * 0.2, top + w * 1.3, day);
  Opening(b, l, ArchShape(x, top + w * 1.15, w * 0.34, w * 0.75, true), day, distance, seed + 3);
  const gfx::Pixel cap_bright = Hazed(Lit(art::Lighter(cap, 0.2), l, 1.0), l, distance);
  const gfx::Pixel cap_dark = Hazed(Lit(cap, l, 0.0), l, distance);
  // The cap rises 1.3 w over `top`, so the whole minaret is taller than `height` by that and its
  // finial.
  art::Fill(b, art::Polygon({{x - half * 1.05, top + w * 0.25}, {x, top - w * 1.3}, {x + half * 1.05, top + w * 0.25}}),
            [=, &light](double px, double) {
              return Blend(cap_dark, cap_bright, RoundLight(light, (px - x) / half, 0));
            });
  Finial(b, l, x, top - w * 1.25, std::max(5.0, w * 0.9), distance);
}

void House(gfx::Bitmap& b, const Light& l, double left, double ground, double w, double h, double side, gfx::Pixel day,
           double distance, std::uint32_t seed) {
  const double right = left + w, top = ground - h;
  const double rise = std::abs(side) * 0.35;
  // The side face goes first so the front covers their common edge; its far edge is lifted by 0.35
  // of its width, 2.8 for a side of 8.
  if (side != 0) {
    const double edge = side > 0 ? right : left;
    WallFace(b, l, art::Polygon({{edge, ground}, {edge, top}, {edge + side, top - rise}, {edge + side, ground - rise}}),
             art::Darker(day, 0.05), side > 0 ? 1.0 : -1.0, distance, seed + 1, false);
  }
  WallFace(b, l, art::RoundRect({left, top, right, ground}, 0), day, 0, distance, seed, false);
  // The parapet: a lighter coping with a line of shadow under it.
  art::Fill(b, art::RoundRect({left - 0.5, top - 1.5, right + 0.5, top + 1.5}, 0), Hazed(Lit(art::Lighter(day, 0.2), l, 0.9), l, distance));
  art::Fill(b, art::RoundRect({left, top + 1.5, right, top + 2.5}, 0), art::palette::kShadow, 0.25 * (1 - distance));
  // A wall 60 wide and 34 high gives unit 9, two columns (60 / 21.6) and one row; the maximum of 1
  // keeps the tiniest house from having none.
  const double unit = std::clamp(w / 5, 2.5, 9.0);
  const int across = std::max(1, static_cast<int>(w / (unit * 2.4)));
  const int rows = std::max(1, static_cast<int>(h / (unit * 3.2)));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < across; ++c) {
      // One hash serves a whole cell: the low two bits leave about a quarter of the cells blank,
      // the next bit allows a door in the middle of the bottom row, and the bits above seed a
      // window's lamplight.
      const auto k = Hash(seed + 17u * static_cast<std::uint32_t>(r * 8 + c));
      if ((k & 3u) == 0) continue;
      const double cx = left + w * (c + 0.5) / across;
      const double sill = top + (r + 1) * h / (rows + 0.6) - unit * 0.3;
      if (r == rows - 1 && c == across / 2 && (k & 4u)) {
        Opening(b, l, ArchShape(cx, ground, unit * 1.3, unit * 2.4, (seed & 1u) != 0), 0xFF6A4A30u, distance, k);
        continue;
      }
      Opening(b, l, ArchShape(cx, sill, unit * 0.8, unit * 1.5, (seed & 1u) != 0), art::Lighter(day, 0.2), distance, k >> 3);
    }
  }
}

void Merlons(gfx::Bitmap& b, const Light& l, double x0, double x1, double y, double size, gfx::Pixel day, double distance) {
  const gfx::Pixel lit = Hazed(Lit(day, l, FacingLight(l, 0)), l, distance);
  const gfx::Pixel shade = Hazed(Lit(day, l, 0.1), l, distance);
  // Places whole merlons only, with gaps of 0.7 size. `size` must be above 0, or x never advances.
  for (double x = x0; x + size <= x1 + 0.5; x += size * 1.7) {
    art::Fill(b, art::RoundRect({x, y - size, x + size, y + 0.5}, 0.6), lit);
    art::Fill(b, art::RoundRect({x + (l.SunSide() > 0 ? 0 : size * 0.75), y - size, x + (l.SunSide() > 0 ? size * 0.25 : size), y + 0.5}, 0), shade, 0.6);
  }
}

void Flag(gfx::Bitmap& b, const Light& l, double x, double y, double size, gfx::Pixel cloth, std::uint32_t seed) {
  art::Fill(b, art::Segment({x, y}, {x, y - size * 1.6}, std::max(1.0, size * 0.06)), Lit(0xFF5A4A3Au, l, 0.5));
  const double top = y - size * 1.6, phase = Unit(seed) * 6;
  std::vector<art::Vec> edge;
  for (int i = 0; i <= 6; ++i) edge.push_back({x + size * i / 6.0, top + size * 0.08 * std::sin(i * 1.1 + phase)});
  for (int i = 6; i >= 0; --i) edge.push_back({x + size * i / 6.0, top + size * 0.55 + size * 0.08 * std::sin(i * 1.1 + phase + 0.4)});
  // The factor 6.6 is the edge's 1.1 per step over six steps, so light and shade follow the wave
  // of the top edge.
  art::Fill(b, art::Polygon(edge), [=, &l](double px, double) {
    return Lit(cloth, l, 0.55 + 0.35 * std::sin((px - x) / size * 6.6 + phase));
  });
}

}  // namespace varendal::disc::pictures
