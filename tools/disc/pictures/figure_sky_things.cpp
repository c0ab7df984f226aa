/*
 * Paints sky and landscape figures in layers from back to front, each layer covering part of the
 * one before. Sizes are fractions of the size passed in, so a figure keeps its proportions at any
 * scale, and y grows downwards. The sun, crescent and star lay a glow first and are then sculpted
 * under a white light of their own, while clouds and mountains take the caller's look with softer
 * outlines. The rainbow reuses the cloud painter for its feet.
 */
#include "tools/disc/pictures/figure_sky_things.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// The light of something that shines by itself: it keeps its own colours under any sky.
Look Shining(const Look& look, double relief, double gloss) {
  Look l = WithRelief(look, relief, gloss);
  l.light_colour = l.shade_colour = Rgb{1, 1, 1};
  l.ambient = 0.8;
  return l;
}

// Heaped round puffs on a flat base: the shape of a fair-weather cloud.
Shape CloudShape(Vec c, double w) {
  // The puffs alone would not sit level: at w = 100 the one at the right reaches 18 below the
  // middle. The closing intersection cuts everything at 17, after the blend, so that its swelling
  // is cut too.
  const Shape puffs =
      UnionAll({art::Circle(c.x - w * 0.26, c.y - w * 0.02, w * 0.2), art::Circle(c.x - w * 0.05, c.y - w * 0.14, w * 0.27),
                art::Circle(c.x + w * 0.22, c.y - w * 0.06, w * 0.22), art::Circle(c.x + w * 0.36, c.y + w * 0.05, w * 0.13),
                art::Circle(c.x - w * 0.4, c.y + w * 0.07, w * 0.1)});
  return art::Intersect(Blend(puffs, art::RoundRect({c.x - w * 0.46, c.y - w * 0.05, c.x + w * 0.46, c.y + w * 0.17}, w * 0.08), w * 0.06),
                        art::RoundRect({c.x - w, c.y - w, c.x + w, c.y + w * 0.17}, 0));
}

void PaintCloud(gfx::Bitmap& p, Vec c, double w, const Look& look) {
  const Shape cloud = CloudShape(c, w);
  Look soft = WithRelief(look, w * 0.12, 0.05);
  soft.outline_opacity = 0.25;
  soft.ambient = 0.75;
  // The whole-pixel figure is held at 2 or more for small clouds: w = 30 would give 1.
  SculptWithShadow(
      p, cloud,
      [&](double, double y) {
        return Lerp(Rgb{1, 1, 1}, Hex(0xC8D4E8), SmoothStep(c.y - w * 0.1, c.y + w * 0.18, y));
      },
      soft, w * 0.02, w * 0.04, std::max(2, static_cast<int>(w * 0.04)), 0.18);
}

}  // namespace

void DrawSun(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double r = s * 0.27;
  RoundGlow(p, c, s * 0.6, Hex(0xFFD060), 0.45);
  // Rays: long and short in turn, pointed.
  std::vector<Shape> rays;
  for (int k = 0; k < 16; ++k) {
    const double a = kTau * k / 16;
    // Long rays set the full size: for s = 200, r is 54 and they end 99.9 from the middle, the
    // short ones 83.7. Rays start at 0.9 r, so the disc painted afterwards hides their blunt
    // joins.
    const double reach = r * (k % 2 ? 1.55 : 1.85);
    const Vec base{c.x + std::cos(a) * r * 0.9, c.y + std::sin(a) * r * 0.9};
    const Vec tip{c.x + std::cos(a) * reach, c.y + std::sin(a) * reach};
    rays.push_back(Blade(base, {(base.x + tip.x) / 2, (base.y + tip.y) / 2}, tip, r * 0.32));
  }
  Sculpt(
      p, UnionAll(rays),
      [&](double x, double y) { return Lerp(Hex(0xFFC020), Hex(0xF08A10), SmoothStep(r, r * 1.8, std::hypot(x - c.x, y - c.y))); },
      Shining(look, r * 0.1, 0.1));
  Sculpt(
      p, art::Circle(c.x, c.y, r),
      [&](double x, double y) {
        // The palest point lies up and to the left of the middle, by 0.3 r each way, which makes
        // the disc look round.
        return Lerp(Hex(0xFFF4B0), Hex(0xFFB820), SmoothStep(0.0, r, std::hypot(x - c.x + r * 0.3, y - c.y + r * 0.3)));
      },
      Shining(look, r * 0.35, 0.2));
}

void DrawCrescent(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double r = s * 0.5;
  // The circle cut away is smaller and set to the right, leaving the horns on that side. With s =
  // 100 the crescent is about 28 pixels thick at the middle's height.
  const Shape crescent = art::Subtract(art::Circle(c.x, c.y, r), art::Circle(c.x + r * 0.42, c.y - r * 0.12, r * 0.86));
  RoundGlow(p, {c.x - r * 0.5, c.y}, r * 1.1, Hex(0xFFF0B0), 0.4);
  Sculpt(
      p, crescent,
      [&](double x, double y) { return Hex(0xFFE68A) * (0.9 + 0.1 * Noise((x - c.x) / (r * 0.15), (y - c.y) / (r * 0.15), 5)); },
      Shining(look, r * 0.1, 0.1));
}

void DrawStar(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  const double r = s * 0.5;
  RoundGlow(p, c, r * 1.2, Hex(0xFFE080), 0.4);
  const Shape star = art::Grow(art::Star(c.x, c.y, r * 0.95, r * 0.42, 5, 0), -r * 0.04);
  Sculpt(
      p, art::Grow(star, r * 0.04),
      [&](double x, double y) {
        // Each point lit on one side, shaded on the other, like a cut star.
        const double a = FastAtan2(y - c.y, x - c.x) + kPi / 2;
        // The angle starts at the top and five waves fit the circle, one to a point. 18 degrees
        // clockwise of a tip the sine is 1 and the gold pale; 18 degrees the other way it is -1
        // and dark.
        const double facet = SmoothStep(-0.15, 0.15, std::sin(a * 5));
        return Lerp(Hex(0xE8A018), Hex(0xFFE880), facet);
      },
      Shining(look, r * 0.25, 0.35));
}

void DrawCloud(gfx::Bitmap& p, Vec c, double s, const Look& look) { PaintCloud(p, c, s, look); }

void DrawRainbow(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  const double r = s * 0.42;
  const Vec c{f.x, f.y};
  const Rgb bands[] = {Hex(0xE8302A), Hex(0xF08A20), Hex(0xF4D030), Hex(0x4AA840), Hex(0x2A80D0), Hex(0x3A4AA8), Hex(0x8A4AB0)};
  const double band = r * 0.07;
  for (int k = 0; k < 7; ++k) {
    // Each band is drawn 5 percent wider than its step, so neighbours overlap and no gap shows
    // between them. The angles from pi to tau give the upper half, as y grows downwards.
    const Shape arc = art::Arc(c.x, c.y, r - band * k, kPi, kTau, band * 1.05);
    art::Fill(p, art::Intersect(arc, art::RoundRect({c.x - s, c.y - s, c.x + s, c.y}, 0)), ToPixel(bands[k]), 0.92);
  }
  // A cloud at either foot of the arch.
  for (double side : {-1.0, 1.0}) PaintCloud(p, {c.x + side * (r - band * 3), c.y - s * 0.02}, s * 0.36, look);
}

void DrawMountain(gfx::Bitmap& p, Vec f, double s, const Look& look) {
  // Two peaks, the far one paler; each with a lit face, a shaded face and snow on its top.
  struct Peak {
    double dx, height, half;
    Rgb rock;
  };
  const Peak peaks[] = {{0.22, 0.55, 0.32, Hex(0x8A8AA8)}, {-0.08, 0.85, 0.45, Hex(0x7A6A60)}};
  // The far peak comes first in the list so that the near one is painted over it.
  for (const Peak& k : peaks) {
    const Vec top{f.x + k.dx * s, f.y - k.height * s};
    const double half = k.half * s;
    std::vector<Vec> outline{{top.x - half, f.y}};
    for (int i = 1; i < 12; ++i) {
      const double t = i / 12.0;
      // The foot and the summit are left out of the jitter and stay exact. The peak's own dx feeds
      // the noise, so the two peaks do not share one ragged edge.
      const double jag = (Noise(t * 6, k.dx * 10, 3) - 0.5) * s * 0.04;
      outline.push_back({top.x - half * (1 - t), f.y - (f.y - top.y) * t + jag});
    }
    outline.push_back(top);
    for (int i = 11; i >= 1; --i) {
      const double t = i / 12.0;
      const double jag = (Noise(t * 6 + 9, k.dx * 10, 4) - 0.5) * s * 0.04;
      outline.push_back({top.x + half * (1 - t), f.y - (f.y - top.y) * t + jag});
    }
    outline.push_back({top.x + half, f.y});
    const Shape mountain = art::Polygon(outline);
    const double snow_line = top.y + (f.y - top.y) * 0.3;
    Look l = WithRelief(look, s * 0.02, 0.05);
    l.outline_opacity = 0.4;
    Sculpt(
        p, mountain,
        [&](double x, double y) {
          // The ridge between light and shade leans right on its way down, 15 pixels for every
          // 100.
          const bool lit = x < top.x + (y - top.y) * 0.15;
          Rgb c = k.rock * (lit ? 1.1 : 0.72) * (0.9 + 0.15 * Noise(x / 9, y / 5, 6));
          const double edge = snow_line + Noise(x / 10, 1, 7) * s * 0.08;
          if (y < edge) c = lit ? Hex(0xFAFAFF) : Hex(0xB8C4DC);
          return c;
        },
        l);
  }
}

}  // namespace varendal::disc::pictures::figures
