/*
 * Paints the palm grove pictures, one for each branch of a switch on the scene number. A branch
 * first picks a sky, whose look then lights the palms and baskets, and paints sky, ground and
 * objects straight into the one bitmap. Since later calls paint over what is there, their order
 * decides what hides what, and a pool can mirror nothing that is painted after it. Random detail
 * hangs on a seed worked out from the scene number, and positions are fixed pixels.
 */
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_garden_scenes.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

namespace {

constexpr Rgb kFrond = Hex(0x4A7A2A);

// Palms across the picture from back to front: (x, base y, height) each.
struct PalmAt {
  double x, y, height;
};

// Draws in list order, so a later palm covers an earlier one where they cross. Each palm takes the
// next seed, which gives neighbours a different lean; with Unit between 0 and 1, a palm 200 high
// leans at most 30 pixels to either side.
void Palms(gfx::Bitmap& p, std::initializer_list<PalmAt> palms, Rgb fronds, bool dates, const Look& look, std::uint32_t seed) {
  std::uint32_t k = seed;
  for (const PalmAt& a : palms) {
    const double lean = (Unit(k, 3) - 0.5) * a.height * 0.3;
    DrawPalm(p, {a.x, a.y}, {a.x + lean, a.y - a.height}, a.height * 0.62, fronds, dates, look, k);
    ++k;
  }
}

// A pool below `top` mirroring what lies above it, rippled.
void Reflect(gfx::Bitmap& p, double top, double bottom, Rgb water) {
  // The lookups below go to this second bitmap, because p is being rewritten while they run.
  const gfx::Bitmap above = p;
  ReworkRows(p, static_cast<int>(top), static_cast<int>(bottom), [&](double x, double y, Rgb) {
    // With top at 272, row 300 shows what stands at row 244, as far above the edge as the row is
    // below it.
    const double mirror = 2 * top - y;
    const double wobble = 2.5 * std::sin(y * 0.6 + std::sin(x * 0.05) * 2);
    // The ripple shifts the lookup by up to 2.5 pixels and a deep pool can mirror past row 0, so
    // both indices are held inside the picture.
    const int mx = std::clamp(static_cast<int>(x + wobble), 0, p.width() - 1);
    const int my = std::clamp(static_cast<int>(mirror), 0, p.height() - 1);
    // The water's share grows from 0.35 at the far edge to 0.6 at the near one, so the mirrored
    // picture fades towards the viewer.
    return Lerp(ToRgb(above.at(mx, my)), water, 0.35 + 0.25 * Clamp01((y - top) / (bottom - top)));
  });
}

}  // namespace

void PaintPalmGrove(gfx::Bitmap& p, int scene) {
  // The step of 19 keeps scenes apart: scene 2 starts at 43 and its palms reach 52, while scene 3
  // starts at 62.
  const auto seed = static_cast<std::uint32_t>(scene) * 19 + 5;
  switch (scene) {
    case 0: {  // an oasis at sunset: palms mirrored in the pool, dunes beyond
      const Sky sky = SkyFor(Daylight::kSunset, 260, 150);
      PaintSky(p, sky, 220, seed);
      PaintDunes(p, sky, 200, Hex(0xD9975A), seed + 1);
      Palms(p, {{60, 270, 190}, {120, 265, 150}, {300, 268, 170}, {350, 272, 210}}, Hex(0x3A4A2A), false, sky.look, seed);
      // Has to follow the palms, whose feet stand at or just above row 272, or they would be
      // missing from the water.
      Reflect(p, 272, 400, Hex(0x3A2A4A));
      return;
    }
    case 1: {  // one date palm heavy with fruit against a blue sky
      const Sky sky = SkyFor(Daylight::kNoon, 80, 60);
      PaintSky(p, sky, 330, seed);
      PaintDunes(p, sky, 320, Hex(0xE0B070), seed + 1);
      DrawPalm(p, {230, 420}, {200, 120}, 240, kFrond, true, sky.look, seed);
      return;
    }
    case 2: {  // a grove in rows, water running in its channel, morning
      const Sky sky = SkyFor(Daylight::kMorning, 320, 70);
      PaintSky(p, sky, 200, seed);
      PaintMeadow(p, sky, 200, Hex(0x7A8A4A), Hex(0xF0E0A0), 0.1, seed + 1);
      ReworkRows(p, 200, 400, [&](double x, double y, Rgb c) {
        // Perspective: the half width grows from 3 pixels at row 200 to 27 at row 400, while the
        // middle drifts from x 200 to 240.
        const double half = 3 + (y - 200) * 0.12;
        return Over(c, Lerp(sky.horizon, Hex(0x3A7AA0), 0.6), Coverage(std::abs(x - 200 - (y - 200) * 0.2) - half));
      });
      for (int row = 4; row >= 0; --row) {
        // One depth value sets foot, spacing and height together: row 0 has its feet at y 220 and
        // is 86 high, row 4 at y 388 and about 304 high.
        const double t = 0.1 + 0.21 * row;
        const double y = 200 + 200 * t;
        for (double side : {-1.0, 1.0}) {
          // Repeats the drift of the channel's middle, so the two lines of palms stay on either
          // side of the water; change both together.
          const double x = 200 + (y - 200) * 0.2 + side * (40 + 200 * t);
          DrawPalm(p, {x, y}, {x + side * 8 * t, y - (60 + 260 * t)}, (60 + 260 * t) * 0.6, kFrond, row == 2 || row == 3, sky.look, seed + static_cast<std::uint32_t>(row * 2) + (side > 0));
        }
      }
      return;
    }
    case 3: {  // palms by the river at dusk, a sail on the water
      const Sky sky = SkyFor(Daylight::kDusk, 120, 140);
      PaintSky(p, sky, 230, seed);
      PaintSea(p, sky, 230, Hex(0x2A3A6A), seed + 1);
      const Shape sail = art::Polygon({{250, 160}, {310, 228}, {230, 228}});
      FlatFill(p, sail, Hex(0xE8D8C8) * 0.7);
      FlatFill(p, art::Polygon({{225, 230}, {320, 230}, {305, 240}, {238, 240}}), Hex(0x3A2A2A));
      // The bank's edge swings between rows 280 and 320. It is painted after the boat and the sea,
      // and so covers the water below that line.
      PaintGround(p, [](double x) { return 300 + 20 * std::sin(x / 70); }, [&](double x, double y, double, double) {
        return Hex(0x4A3A3A) * (0.8 + 0.2 * Noise(x / 8, y / 8, seed));
      });
      Palms(p, {{40, 320, 220}, {110, 310, 170}, {360, 330, 240}}, Hex(0x2A3A2A), false, sky.look, seed);
      return;
    }
    case 4: {  // palms against a warm night, a great orange moon rising
      const Sky sky = NightSky(4, 250, 250, 55);
      PaintSky(p, sky, 330, seed);
      PaintDunes(p, sky, 310, Hex(0x6A6A8A), seed + 1);
      Palms(p, {{80, 360, 250}, {170, 350, 190}, {330, 365, 230}}, Hex(0x1A2A22), false, sky.look, seed);
      return;
    }
    case 5: {  // the harvest: baskets of dates under the palms
      const Sky sky = SkyFor(Daylight::kAfternoon, 100, 70);
      PaintSky(p, sky, 230, seed);
      PaintMeadow(p, sky, 230, Hex(0xB89A5A), Hex(0xE0C080), 0.0, seed + 1);
      Palms(p, {{40, 280, 230}, {150, 250, 170}, {260, 255, 180}, {370, 285, 240}}, kFrond, true, sky.look, seed);
      for (int b = 0; b < 3; ++b) {
        const double x = 110 + 100 * b, y = 360 + 10 * (b % 2);
        Vessel basket;
        basket.foot = {x, y};
        basket.height = 42;
        basket.radius = [](double t) { return 40 + 10 * t; };
        basket.glaze = [](double around, double t) {
          // The product of the two waves lies between -1 and 1, so the straw's tone stays between
          // 0.6 and 1.
          const double weave = std::sin(around * 40) * std::sin(t * 30);
          return Hex(0xC8A060) * (0.8 + 0.2 * weave);
        };
        basket.gloss = 0.05;
        DrawVessel(p, basket, sky.look);
        for (int k = 0; k < 18; ++k) {
          // Numbers start 40 apart, so the 18 dates of one basket (0 to 17, then 40 to 57, then 80
          // to 97) never share a number with another's.
          const auto kk = static_cast<std::uint32_t>(b * 40 + k);
          DrawFruit(p, Fruit::kDate, {x + (Unit(kk, seed) - 0.5) * 80, y - 44 + (Unit(kk, seed + 1) - 0.5) * 10}, 16, sky.look, kk);
        }
      }
      return;
    }
    case 6: {  // palms on the beach at noon
      const Sky sky = SkyFor(Daylight::kNoon, 300, 60);
      PaintSky(p, sky, 220, seed);
      PaintSea(p, sky, 220, Hex(0x1A8AB0), seed + 1);
      PaintGround(p, [](double x) { return 300 - x * 0.1 + 6 * std::sin(x / 40); }, [&](double x, double y, double depth, double) {
        Rgb c = Hex(0xF0D8A8) * (0.9 + 0.1 * Noise(x / 5, y / 5, seed));
        // Foam: white at the water's edge, turning wholly to sand by depth 6.
        return Lerp(Rgb{1, 1, 1}, c, Clamp01(depth / 6));
      });
      Palms(p, {{60, 330, 260}, {140, 320, 200}}, Hex(0x3A8A3A), false, sky.look, seed);
      return;
    }
    default: {  // an avenue of palms to a domed pavilion at dawn
      const Sky sky = SkyFor(Daylight::kDawn, 200, 150);
      PaintSky(p, sky, 190, seed);
      PaintMeadow(p, sky, 190, Hex(0x6A7A4A), Hex(0xF0D0A0), 0.1, seed + 1);
      // Box and dome are joined before sculpting, so that they are shaded and cast a shadow as one
      // body.
      const Shape hall = art::Union(art::RoundRect({160, 140, 240, 192}, 1), Egg({200, 136}, 30, 28, -kPi / 2, 0.35));
      SculptWithShadow(p, hall, Hex(0xF0E0D0), sky.look, 2, 2, 2, 0.3);
      ReworkRows(p, 190, 400, [&](double x, double y, Rgb c) {
        const double half = 20 + (y - 190) * 0.45;
        return Over(c, Hex(0xE8D4B0) * (0.95 + 0.05 * Noise(x / 3, y / 3, 2)), Coverage(std::abs(x - 200) - half));
      });
      for (int row = 3; row >= 0; --row) {
        const double t = 0.12 + 0.26 * row;
        const double y = 190 + 210 * t;
        for (double side : {-1.0, 1.0}) {
          // The palms keep clear of the path as both widen: at row 379 they stand 201 pixels from
          // the middle, while the path reaches 105.
          const double x = 200 + side * (30 + 190 * t);
          DrawPalm(p, {x, y}, {x, y - (50 + 280 * t)}, (50 + 280 * t) * 0.6, kFrond, false, sky.look, seed + static_cast<std::uint32_t>(row * 2) + (side > 0));
        }
      }
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
