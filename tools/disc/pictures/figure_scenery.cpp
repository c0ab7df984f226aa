/*
 * Paints outdoor backdrops straight into a bitmap. SkyFor or NightSky fills a Sky with colours, a
 * sun or moon and a Look for figures; PaintSky covers the whole picture with it, and the land and
 * sea painters that take the same Sky draw their light and haze from it, so the parts agree. Each
 * painter covers what is already there, so the calls run from far to near, and PaintReflection has
 * to follow whatever it mirrors. Smooth light is worked out on a coarse grid and fine grain at
 * each pixel.
 */
#include "tools/disc/pictures/figure_scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

// Each case sets the colours, glow and clouds, and leaves the rest at the defaults of Sky: the
// sun's radius, the moon flag, the stars and the ambient light change just where a case names
// them. A new time of day should set the full group of colours, or it would mix with those
// defaults.
Sky SkyFor(Daylight time, double sun_x, double sun_y) {
  Sky s;
  s.sun = {sun_x, sun_y};
  switch (time) {
    case Daylight::kDawn:
      s.zenith = Hex(0x3A4A8A);
      s.middle = Hex(0xC89AB0);
      s.horizon = Hex(0xFFD0A0);
      s.sun_colour = Hex(0xFFF0D0);
      s.glow = 0.7;
      s.clouds = 0.35;
      s.cloud_lit = Hex(0xFFD8C0);
      s.cloud_shade = Hex(0x9A88A8);
      s.haze = Hex(0xD8B0B8);
      s.look.light_colour = Hex(0xFFE8D0);
      s.look.shade_colour = Hex(0xB8B0D8);
      break;
    case Daylight::kMorning:
      s.zenith = Hex(0x4A86D0);
      s.middle = Hex(0x8AC0E8);
      s.horizon = Hex(0xDDEFF5);
      s.sun_colour = Hex(0xFFFBE8);
      s.glow = 0.45;
      s.clouds = 0.45;
      s.cloud_lit = Hex(0xFFFFFF);
      s.cloud_shade = Hex(0xB8C8DE);
      s.haze = Hex(0xC8DCEA);
      s.look.light_colour = Hex(0xFFF8E8);
      s.look.shade_colour = Hex(0xB8C8E8);
      break;
    case Daylight::kNoon:
      s.zenith = Hex(0x2A6AC8);
      s.middle = Hex(0x6AAAE8);
      s.horizon = Hex(0xCDE6F5);
      s.sun_colour = Hex(0xFFFFF4);
      s.glow = 0.35;
      s.clouds = 0.3;
      s.cloud_lit = Hex(0xFFFFFF);
      s.cloud_shade = Hex(0xC0D0E4);
      s.haze = Hex(0xB8D4EA);
      s.look.light_colour = Hex(0xFFFFF4);
      s.look.shade_colour = Hex(0xC0CCE8);
      break;
    case Daylight::kAfternoon:
      s.zenith = Hex(0x3A70B8);
      s.middle = Hex(0x90B8D8);
      s.horizon = Hex(0xF2DEB8);
      s.sun_colour = Hex(0xFFF4D0);
      s.glow = 0.5;
      s.clouds = 0.4;
      s.cloud_lit = Hex(0xFFF4E0);
      s.cloud_shade = Hex(0xB8B8C8);
      s.haze = Hex(0xE0D0B8);
      s.look.light_colour = Hex(0xFFF0D0);
      s.look.shade_colour = Hex(0xB8B8D0);
      break;
    case Daylight::kSunset:
      s.zenith = Hex(0x2A2460);
      s.middle = Hex(0xB04A78);
      s.horizon = Hex(0xFFB060);
      s.sun_colour = Hex(0xFFE8A8);
      s.sun_radius = 28;
      s.glow = 0.9;
      s.clouds = 0.35;
      s.cloud_lit = Hex(0xFFA870);
      s.cloud_shade = Hex(0x6A3A6A);
      s.haze = Hex(0xC86A7A);
      s.look.light_colour = Hex(0xFFD8A0);
      s.look.shade_colour = Hex(0x9A7AA8);
      break;
    case Daylight::kDusk:
      s.zenith = Hex(0x141838);
      s.middle = Hex(0x3A3070);
      s.horizon = Hex(0xC86A5A);
      s.sun_colour = Hex(0xFFF4D8);
      s.sun_radius = 14;
      // Besides the shape of the disc, this flag weakens the glitter in PaintSea from 0.8 to 0.5.
      // The sun's fields then describe the moon.
      s.moon = true;
      s.glow = 0.3;
      s.stars = 0.5;
      s.clouds = 0.15;
      s.cloud_lit = Hex(0xC07080);
      s.cloud_shade = Hex(0x2A2450);
      s.haze = Hex(0x6A4A7A);
      s.look.light_colour = Hex(0xE8C8C8);
      s.look.shade_colour = Hex(0x6A6A9A);
      s.look.ambient = 0.45;
      break;
    case Daylight::kNight:
      s.zenith = Hex(0x070A1E);
      s.middle = Hex(0x141E48);
      s.horizon = Hex(0x2A3A6A);
      s.sun_colour = Hex(0xFFF8E0);
      s.sun_radius = 18;
      s.moon = true;
      s.glow = 0.35;
      s.stars = 1;
      s.clouds = 0.1;
      s.cloud_lit = Hex(0x5A6A9A);
      s.cloud_shade = Hex(0x141A38);
      s.haze = Hex(0x243060);
      s.look.light_colour = Hex(0xC8D4F0);
      s.look.shade_colour = Hex(0x4A5A8A);
      s.look.ambient = 0.42;
      break;
  }
  // Figures are lit from the sun's side.
  const double dx = sun_x - 200;
  // The sideways part follows the sun's distance from column 200 and is held within 0.9: a sun at
  // 290 gives 0.6, one at 20 gives -0.9. The upward part is fixed, so the height of the sun
  // doesn't change how figures are lit.
  s.look.light = {std::clamp(dx / 150, -0.9, 0.9), -0.75};
  return s;
}

// Starts from the plain night, so the light's direction already follows moon_x, and then replaces
// some of the colours. A tint other than 1 to 4 keeps the plain night with the given radius.
Sky NightSky(int tint, double moon_x, double moon_y, double moon_radius) {
  Sky s = SkyFor(Daylight::kNight, moon_x, moon_y);
  s.sun_radius = moon_radius;
  switch (tint) {
    case 1:
      s.zenith = Hex(0x041C22);
      s.middle = Hex(0x0C3A46);
      s.horizon = Hex(0x2A6A72);
      s.haze = Hex(0x1E4A52);
      s.look.shade_colour = Hex(0x3A6A70);
      break;
    case 2:
      s.zenith = Hex(0x12061E);
      s.middle = Hex(0x341446);
      s.horizon = Hex(0x7A3E7A);
      s.haze = Hex(0x4A2A5A);
      s.look.shade_colour = Hex(0x6A4A80);
      break;
    case 3:
      s.zenith = Hex(0x0E2246);
      s.middle = Hex(0x2E5488);
      s.horizon = Hex(0x7A9ACA);
      s.haze = Hex(0x5A78A8);
      s.look.light_colour = Hex(0xE0EAFF);
      s.look.shade_colour = Hex(0x5A6A9A);
      s.look.ambient = 0.5;
      break;
    case 4:
      s.zenith = Hex(0x0A0A1E);
      s.middle = Hex(0x2A1A3A);
      s.horizon = Hex(0x8A4A3A);
      s.sun_colour = Hex(0xFFB060);
      s.glow = 0.7;
      // Without the moon flag PaintSky draws a full glowing disc. The stars stay as the plain
      // night set them.
      s.moon = false;
      s.haze = Hex(0x5A3A3A);
      s.look.light_colour = Hex(0xFFC890);
      s.look.shade_colour = Hex(0x4A3A5A);
      break;
    default:
      break;
  }
  return s;
}

void PaintSky(gfx::Bitmap& p, const Sky& s, double bottom, std::uint32_t seed) {
  // The whole picture, so that no row is left unpainted under a ground whose edge dips below
  // `bottom`; the grounds drawn after it cover the rest.
  const int rows = p.height();
  // Everything but the stars is smooth: work it out every few pixels.
  const CoarseField field(p.width(), rows, 4, [&](double px, double py) {
    // Below `bottom` t stays at 1, so those rows take the horizon's colour. The lower limit of 1
    // avoids dividing by zero or by a negative height.
    const double t = Clamp01(py / std::max(bottom, 1.0));
    // Two blends that meet at t = 0.55: at t = 0.775 the second is half way, since 0.225 / 0.45 =
    // 0.5.
    Rgb c = t < 0.55 ? Lerp(s.zenith, s.middle, t / 0.55) : Lerp(s.middle, s.horizon, (t - 0.55) / 0.45);
    const double dx = px - s.sun.x, dy = py - s.sun.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    // The glow of the sun, wide and soft, and a brighter halo close in.
    c = c + s.sun_colour * (s.glow * 0.35 * std::exp(-r / 110)) + s.sun_colour * (s.glow * 0.5 * std::exp(-r / 30));
    if (s.clouds > 0) {
      // Long soft clouds, denser towards the horizon, lit on the sun's side.
      const double n = Fbm(px / 150 + seed, py / 38, seed + 5, 4);
      // More clouds lower the point where the noise begins to show: an amount of 0.45 starts at
      // 0.53, one of 0.1 at 0.6. The last factor keeps 30 percent of the strength at the top of
      // the sky.
      const double amount = SmoothStep(0.62 - s.clouds * 0.2, 0.8, n) * (0.3 + 0.7 * t);
      if (amount > 0) {
        const double lit = Clamp01(0.5 + (Fbm(px / 150 + seed - dx / 9000, (py - 4) / 38, seed + 5, 4) - n) * 6);
        c = Lerp(c, Lerp(s.cloud_shade, s.cloud_lit, lit), amount * 0.85);
      }
    }
    return c;
  });
  for (int y = 0; y < rows; ++y) {
    Pixel* row = p.row(y);
    const double t = Clamp01((y + 0.5) / std::max(bottom, 1.0));
    for (int x = 0; x < p.width(); ++x) {
      Rgb c = field.At(x + 0.5, y + 0.5);
      if (s.stars > 0) {
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y) + seed * 977u);
        // About one pixel in 997 becomes a star, some 160 in a picture of 400 by 400. The hash
        // depends on the position and the seed, so the stars stay put when the picture is painted
        // again. They fade out towards `bottom`.
        if (h % 997 == 0) c = Lerp(c, Rgb{1, 1, 0.95}, s.stars * (0.4 + 0.6 * Unit(h, 3)) * (1 - t));
      }
      row[x] = ToPixel(c);
    }
  }
  // The sun (or the moon, with its dark side and a few shadows).
  const Vec sun = s.sun;
  const double sr = s.sun_radius;
  // The box around the disc is cut to the picture, so a sun partly or wholly outside it is
  // allowed.
  for (int y = std::max(0, static_cast<int>(sun.y - sr - 2)); y < std::min(rows, static_cast<int>(sun.y + sr + 2)); ++y) {
    for (int x = std::max(0, static_cast<int>(sun.x - sr - 2)); x < std::min(p.width(), static_cast<int>(sun.x + sr + 2)); ++x) {
      const double dx = x + 0.5 - sun.x, dy = y + 0.5 - sun.y;
      const double d = std::sqrt(dx * dx + dy * dy) - sr;
      if (d > 0.5) continue;
      Rgb c = s.sun_colour;
      if (s.moon) {
        // A crescent: the disc less a disc shifted towards the sunward side.
        const double shadow = std::sqrt((dx - sr * 0.45) * (dx - sr * 0.45) + (dy + sr * 0.2) * (dy + sr * 0.2)) - sr * 0.92;
        // Reads back the sky that the loop above has just written, so the disc must come after it.
        const Rgb sky = ToRgb(p.at(x, y));
        const double mottle = 0.9 + 0.1 * Noise(dx / 4, dy / 4, 3);
        c = Lerp(c * mottle, sky * 1.1, Coverage(-shadow) * 0.92);
      } else {
        c = Lerp(c, Rgb{1, 1, 1}, 0.3 * Clamp01(-d / sr));
      }
      p.set(x, y, ToPixel(Over(ToRgb(p.at(x, y)), c, Coverage(d))));
    }
  }
}

void PaintDunes(gfx::Bitmap& p, const Sky& s, double horizon, Rgb sand, std::uint32_t seed) {
  const double so = Unit(seed, 1) * 100;
  const double side = s.sun.x < 200 ? -1 : 1;
  for (int layer = 0; layer < 4; ++layer) {
    // The layers go from far to near, at 0, 0.21, 0.6 and 1.17 of the way from the horizon to the
    // bottom edge. The widening steps suggest depth, and the last base lies below the picture, so
    // that layer shows just where its crests rise into it.
    const double base = horizon + (p.height() - horizon) * (layer * layer * 0.09 + layer * 0.12);
    const double amp = 10 + layer * 9;
    const double wave = 70 + layer * 45;
    const auto top = [=](double x) {
      return base - amp * (0.6 * std::sin(x / wave + so + layer * 2.1) + 0.4 * std::sin(x / (wave * 0.45) + layer));
    };
    // Falls from 1 for the farthest layer to about 0.14 for the nearest, so the share of haze
    // drops from 45 to about 6 percent.
    const double far = 1 - layer / 3.5;
    const Rgb near = sand * (0.9 + 0.05 * layer);
    const Rgb shade = near * 0.62 * s.look.shade_colour, lit = near * 1.12 * s.look.light_colour;
    PaintGround(p, top, [&](double x, double y, double depth, double slope) {
      // The face turned to the sun is bright, the other in shade; far dunes fade to the haze.
      const double facing = Clamp01(0.5 - side * slope * 0.8);
      Rgb c = Lerp(shade, lit, facing) * (1 - 0.18 * Clamp01(depth / 90));
      if (layer >= 2) c = c * (1 + 0.05 * std::sin((y + 6 * std::sin(x / 23)) / 2.6) * Noise(x / 40, y / 20, seed + 9));
      // The crest catches the light.
      if (depth < 2) c = Over(c, s.look.light_colour * 1.1, Coverage(depth - 1.2) * 0.4 * facing);
      return Lerp(c, s.haze, far * 0.45);
    });
  }
}

void PaintHills(gfx::Bitmap& p, const Sky& s, double top, double bottom, Rgb near, int ranges, double roughness,
                std::uint32_t seed) {
  for (int r = 0; r < ranges; ++r) {
    // Runs from 0 for the farthest range to 1 for the nearest: three ranges give 0, 0.5 and 1. A
    // single range counts as the nearest, which also avoids dividing by zero.
    const double f = ranges == 1 ? 1.0 : static_cast<double>(r) / (ranges - 1);
    const double base = top + (bottom - top) * f;
    const double amp = 30 + 30 * (1 - f) * roughness;
    // A different seed for each range keeps the ridges from repeating one another.
    const std::uint32_t rs = seed + static_cast<std::uint32_t>(r) * 31u;
    const auto height = [=](double x) {
      const double n = Fbm(x / (160 - 60 * roughness), r * 3.7, rs, 4);
      // Folding the noise at its middle makes sharp crests: a value of 0.5 gives 1, while 0.25 and
      // 0.75 both give 0.5.
      const double ridge = 1 - std::abs(2 * Fbm(x / 90, r * 1.3 + 7, rs + 1, 3) - 1);
      // Roughness shifts the weight from rolling noise to crests: at 0 the crests vanish, at 1 the
      // weights are 0.5 and 0.6.
      return base - amp * (n * (1 - roughness * 0.5) + ridge * roughness * 0.6);
    };
    const Rgb colour = Lerp(s.haze, near, 0.3 + 0.7 * f);
    PaintGround(p, height, [&](double x, double y, double depth, double slope) {
      // Faces towards the sun lit near the ridge, fading lower down into gullies of noise.
      const double side = (s.sun.x < x ? -1.0 : 1.0) * -slope * 4;
      const double near_top = std::exp(-depth / 45);
      const double gully = Noise(x / 25, y / 60, rs + 7) - 0.5;
      Rgb c = colour * (0.92 + 0.15 * (Clamp01(0.5 - side * 0.2) - 0.5) * near_top + 0.08 * gully - 0.1 * Clamp01(depth / 120));
      c = c * (0.96 + 0.06 * Noise(x / 12, y / 8, rs + 5));
      return Lerp(c, s.haze, 0.25 * (1 - f) * Clamp01(1 - depth / 200));
    }, 7);
  }
}

void PaintSea(gfx::Bitmap& p, const Sky& s, double horizon, Rgb water, std::uint32_t seed) {
  for (int y = std::max(0, static_cast<int>(horizon)); y < p.height(); ++y) {
    Pixel* row = p.row(y);
    const double py = y + 0.5;
    // No row is visited when the horizon lies at or below the bottom edge, so the divisor stays
    // above zero here.
    const double depth = Clamp01((py - horizon) / (p.height() - horizon));
    // Nearer water shows its own colour; far off it mirrors the sky at the horizon.
    const Rgb base = Lerp(Lerp(s.horizon, water, 0.55), water * 0.75, depth);
    // Stretches the waves towards the viewer: from the horizon to the bottom edge the scale goes
    // from 0.15 to 1.75, and the broad waves grow from about 4.5 to 52 pixels across.
    const double scale = 0.15 + depth * 1.6;
    for (int x = 0; x < p.width(); ++x) {
      const double px = x + 0.5;
      const double wave = Noise(px / (30 * scale), py / (3 * scale), seed) * 0.6 + Noise(px / (9 * scale), py / (1.3 * scale), seed + 1) * 0.4;
      Rgb c = base * (0.88 + 0.24 * wave);
      // A path of glitter under the sun.
      const double path = std::exp(-std::pow((px - s.sun.x) / (30 + 90 * depth), 2));
      const double glint = SmoothStep(0.72, 0.9, wave) * path;
      c = c + s.sun_colour * (glint * (s.moon ? 0.5 : 0.8)) + s.sun_colour * (0.12 * path * (1 - depth));
      row[x] = ToPixel(c);
    }
  }
}

void PaintMeadow(gfx::Bitmap& p, const Sky& s, double top, Rgb grass, Rgb flowers, double flower_amount,
                 std::uint32_t seed) {
  // The edge wavers up to 7 pixels to either side of `top`, so what is painted before has to reach
  // a little below that row.
  const auto edge = [=](double x) { return top - 4 * std::sin(x / 47 + seed) - 3 * std::sin(x / 19); };
  // The broad patches of light and dark grass, worked out every few pixels.
  const Rgb lit = Lerp(s.look.shade_colour, s.look.light_colour, 0.6);
  const CoarseField patches(p.width(), p.height(), 4, [&](double x, double y) {
    const double k = 0.85 + 0.2 * Fbm(x / 80, y / 40, seed + 3, 2);
    return lit * k;
  });
  PaintGround(p, edge, [&](double x, double y, double depth, double) {
    const double far = Clamp01(1 - depth / (p.height() - top));
    // Tufts and flowers grow from 0.3 of their size at the far edge to full size at the bottom of
    // the picture, in step with the fading haze.
    const double scale = 0.3 + 0.7 * (1 - far);
    const double tuft = Noise(x / (5 * scale), y / (9 * scale), seed) * 0.6 + Noise(x / (1.6 * scale), y / (5 * scale), seed + 1) * 0.4;
    Rgb c = grass * (0.72 + 0.45 * tuft) * patches.At(x, y);
    if (flower_amount > 0) {
      const double fleck = Noise(x / (2.2 * scale), y / (2.2 * scale), seed + 7);
      // The amount lowers the threshold: 1 lets flowers begin at a noise of 0.88 and reach full
      // colour at 0.94, while 0.5 moves these to 0.94 and 0.97.
      if (fleck > 1 - 0.12 * flower_amount) {
        c = Lerp(c, flowers * (0.8 + 0.3 * Unit(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y))),
                 SmoothStep(1 - 0.12 * flower_amount, 1 - 0.06 * flower_amount, fleck));
      }
    }
    return Lerp(c, s.haze, far * 0.35);
  });
}

// Fills every pixel, water and sand alike, so it replaces a sky and needs nothing painted before
// it.
void PaintUnderwater(gfx::Bitmap& p, Rgb shallow, Rgb deep, double floor, std::uint32_t seed) {
  // The water's light (rays slanting down, the net of light the surface throws) is soft:
  // work it out every few pixels; only the sand needs its grain at every pixel.
  const CoarseField water(p.width(), p.height(), 3, [&](double px, double py) {
    const double t = Clamp01(py / p.height());
    Rgb c = Lerp(shallow, deep, t);
    // The noise depends on px + 0.35 py alone, so it is constant along slanting lines, and these
    // become the rays. The cube darkens the middling values and leaves narrow bright shafts.
    const double ray = IntPow(Noise((px + py * 0.35) / 28, 0.5, seed), 3);
    c = c + Rgb{0.6, 0.85, 0.9} * (ray * 0.35 * (1 - t));
    const double n1 = Noise(px / 18, py / 18, seed + 2), n2 = Noise(px / 18 + 3.3, py / 18 + 1.7, seed + 3);
    // Bright where the two noises are nearly equal, which happens along thin winding lines. The
    // high power sharpens them: a difference of 0.1 gives 0.8 to the eighth, about 0.17.
    const double caustic = IntPow(1 - std::abs(n1 - n2) * 2, 8);
    return c + Rgb{0.5, 0.8, 0.8} * (caustic * 0.12 * (1 - t * 0.7));
  });
  for (int y = 0; y < p.height(); ++y) {
    Pixel* row = p.row(y);
    const double py = y + 0.5;
    for (int x = 0; x < p.width(); ++x) {
      const double px = x + 0.5;
      Rgb c = water.At(px, py);
      const double sand_top = floor + 10 * std::sin(px / 60 + seed) + 5 * std::sin(px / 23);
      // Starts half a pixel early so that the sand's edge can blend with the water.
      if (py > sand_top - 0.5) {
        const double depth = py - sand_top;
        Rgb sand = Lerp(Hex(0xD8C89A), Hex(0x9A8A6A), Clamp01(depth / 120)) * (0.9 + 0.15 * Noise(px / 6, py / 3, seed + 4));
        // The same light on the sand, brighter: what the rays and the net add to the water.
        sand = sand + (c - Lerp(shallow, deep, Clamp01(py / p.height()))) * 1.6;
        // The far edge of the sand sinks into the deep colour by 35 percent, and this is gone 60
        // pixels further down.
        sand = Lerp(sand, deep, 0.35 * (1 - Clamp01(depth / 60)));
        c = Over(c, sand, Coverage(-depth));
      }
      row[x] = ToPixel(c);
    }
  }
}

void PaintTreeline(gfx::Bitmap& p, double base, double height, Rgb colour, std::uint32_t seed) {
  const auto top = [=](double x) {
    // The absolute value of a sine gives round humps with sharp notches between them, like
    // neighbouring crowns. Two unrelated widths keep the row from looking regular.
    const double crowns = std::abs(std::sin(x / 13 + seed)) * 0.5 + std::abs(std::sin(x / 7.3 + seed * 2)) * 0.3;
    return base - height * (0.45 + 0.55 * Fbm(x / 40, 1.5, seed, 3)) - height * 0.25 * crowns;
  };
  PaintGround(p, top, [&](double x, double y, double, double) {
    return colour * (0.9 + 0.2 * Noise(x / 5, y / 5, seed + 1));
  });
}

void PaintReflection(gfx::Bitmap& p, double top, double bottom, Rgb water, double strength) {
  // The mirror reads from this copy, because a row at the waterline can be its own source, and the
  // sideways wobble would then pick up pixels already replaced.
  const gfx::Bitmap above = p;
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(p.height(), static_cast<int>(bottom)); ++y) {
    Pixel* row = p.row(y);
    const double py = y + 0.5;
    const double t = Clamp01((py - top) / std::max(1.0, bottom - top));
    // With the waterline at 250, the row centred on 270.5 reads row 229, about as far above it.
    // Where the mirror would reach past the top of the picture, the top row is repeated.
    const int my = std::clamp(static_cast<int>(2 * top - py), 0, p.height() - 1);
    for (int x = 0; x < p.width(); ++x) {
      // The sway grows from 1 pixel at the waterline to 5 at the bottom.
      const double wobble = (1 + 4 * t) * std::sin(py * 0.7 + std::sin(x * 0.05) * 2);
      const int mx = std::clamp(static_cast<int>(x + wobble), 0, p.width() - 1);
      const Rgb mirrored = ToRgb(above.at(mx, my));
      // A strength of 0.6 gives the water's own colour a weight of 0.4 at the waterline and 0.7 at
      // the bottom.
      row[x] = ToPixel(Lerp(mirrored, water, Clamp01((1 - strength) + 0.3 * t)));
    }
  }
}

void DrawRock(gfx::Bitmap& p, Vec base, double w, double h, Rgb colour, const Look& look, std::uint32_t seed) {
  const Vec c{base.x, base.y - h * 0.45};
  const Shape rock{[=](double x, double y) {
                     const double dx = (x - c.x) / (w / 2), dy = (y - c.y) / (h * 0.55);
                     const double a = std::atan2(dy, dx);
                     // Whole multiples of the angle let the outline close on itself. The bumps add
                     // at most 0.13, so the rock stays within 0.565 of w to each side and 0.62 of
                     // h upwards, inside the bounds given to the shape; larger bumps would need
                     // wider bounds.
                     const double bumps = 0.08 * std::sin(a * 3 + seed) + 0.05 * std::sin(a * 7 + seed * 3);
                     // The first part is the bumpy ellipse scaled roughly to pixels, and the
                     // second cuts it flat at the ground line.
                     return std::max((std::sqrt(dx * dx + dy * dy) - 1 - bumps) * std::min(w / 2, h * 0.55), y - base.y);
                   },
                   {c.x - w * 0.6, c.y - h * 0.7, c.x + w * 0.6, base.y + 1}};
  // The caller's look is copied so that the relief can follow the rock's smaller side and leave
  // other figures alone.
  Look l = look;
  l.relief = std::min(w, h) * 0.3;
  SculptWithShadow(p, rock, [&](double x, double y) {
    const double n = Noise(x / 9, y / 9, seed) * 0.6 + Noise(x / 3, y / 3, seed + 1) * 0.4;
    const double strata = std::sin((y + 8 * Noise(x / 30, y / 30, seed + 2)) / 6);
    return colour * (0.75 + 0.35 * n) * (0.95 + 0.05 * strata);
  }, l, w * 0.06, h * 0.04, std::max(2, static_cast<int>(w * 0.03)), 0.4);
}

void PaintSnow(gfx::Bitmap& p, const Sky& s, double top, std::uint32_t seed) {
  PaintGround(p, [=](double x) { return top - 6 * std::sin(x / 90 + seed) - 4 * std::sin(x / 37); },
              [&](double x, double y, double depth, double slope) {
                const double drift = Noise(x / 60, y / 14, seed) * 0.6 + Noise(x / 14, y / 5, seed + 1) * 0.4;
                // Drifts and slope both move the tone between shade and light. Level snow starts
                // at 0.55, and the noise adds up to 0.35 to it.
                const Rgb snow = Lerp(s.look.shade_colour * 0.85, s.look.light_colour, 0.55 + 0.35 * drift + slope * 0.5);
                return Lerp(snow, s.haze, 0.3 * Clamp01(1 - depth / 80));
              });
}

// Each property of a blade comes from its index and one of the seeds from seed to seed + 5. Two
// calls whose seeds are less than 6 apart therefore share some of these numbers; the positions of
// one may follow the heights of the other. Later blades cover earlier ones, and a count of zero
// draws nothing.
void PaintGrassBlades(gfx::Bitmap& p, double base, double height, Rgb colour, int count, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    const double x = Unit(k, seed) * p.width();
    const double h = height * (0.5 + 0.5 * Unit(k, seed + 1));
    const double lean = (Unit(k, seed + 2) - 0.5) * h * 0.7;
    const Vec root{x, base + 4 + Unit(k, seed + 3) * 10}, tip{x + lean, root.y - h};
    // At 60 percent of the height the blade has taken just 20 percent of its lean, so it rises
    // almost straight and bends near the tip.
    const Vec mid{x + lean * 0.2, root.y - h * 0.6};
    const double tone = 0.7 + 0.5 * Unit(k, seed + 4);
    art::Fill(p, Blade(root, mid, tip, 2.4 + 2 * Unit(k, seed + 5)), ToPixel(colour * tone));
  }
}

}  // namespace varendal::disc::pictures::figures
