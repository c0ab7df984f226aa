/*
 * Paints two sets of garden pictures, chosen by scene number, from back to front: sky, distant
 * trees or hills, walls and ground, then plants and fountains. Later calls cover earlier ones, so
 * the order of the calls is the depth of the scene. The sky's look is passed on to the things in
 * front of it, which ties their light to the time of day. Positions are fixed pixels around a
 * middle at x = 200, and random details come from a seed derived from the scene number.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_arrangements.h"
#include "tools/disc/pictures/figure_garden_scenes.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

namespace {

// Hex() can't produce negative channels, so this differs from every colour written that way. It is
// passed as the fruit colour of the night court's trees, and as the flower colour of bushes whose
// blooms are drawn one by one afterwards.
constexpr Rgb kNone{-1, -1, -1};

// Settings of one tiled courtyard, filled in by position in PaintCourtyard. Many neighbours are
// plain Rgb values, so swapping two fields here without changing the initialisers still compiles
// and just puts colours in the wrong place.
struct Court {
  Daylight time;
  double sun_x, sun_y;
  Rgb wall, beyond, trim;
  Rgb floor_a, floor_b, grout;
  bool stars;
  int arches;
  int tiers;
  Rgb stone, water;
  Rgb tree_fruit;      // the potted trees' fruit
  Rgb bush_flowers;
  bool cypresses;
};

// Paints the layers the tiled courts share. The rows depend on each other: the arcade starts at
// 112, above the sky's lower limit of 130, and its foot, the floor and the floor's shadow all meet
// at 262, so they have to be moved together. The seeds used, up to seed + 5, stay within the step
// of 13 between scenes.
void TiledCourt(gfx::Bitmap& p, const Court& c, std::uint32_t seed) {
  const Sky sky = SkyFor(c.time, c.sun_x, c.sun_y);
  PaintSky(p, sky, 130, seed);
  if (c.cypresses) {
    // Treetops beyond the wall.
    PaintTreeline(p, 118, 26, Lerp(sky.haze, Hex(0x2A4A2A), 0.7), seed + 1);
  }
  PaintArcade(p, 112, 262, c.arches, c.wall, c.beyond, c.trim);
  PaintTiledFloor(p, 262, 150, c.floor_a, c.floor_b, c.grout, 40, c.stars);
  // The gallery's shadow along the foot of the wall.
  ReworkRows(p, 262, 280, [](double, double y, Rgb col) { return col * (0.75 + 0.25 * Clamp01((y - 262) / 18)); });
  // The shadow above darkens whatever is already in rows 262 to 279, from about 76% at the wall to
  // nearly full strength, so the trees and fountain have to come after it or be darkened too.
  const Look look = sky.look;
  DrawPottedTree(p, {62, 330}, 150, Hex(0xB8643A), Hex(0x3A7A3A), c.tree_fruit, look, seed + 2);
  DrawPottedTree(p, {338, 330}, 150, Hex(0xB8643A), Hex(0x3A7A3A), c.tree_fruit, look, seed + 3);
  DrawFountain(p, {200, 318}, 105, c.stone, c.water, look, c.tiers);
  DrawBush(p, {20, 392}, 56, 34, Hex(0x3A6A30), c.bush_flowers, look, seed + 4);
  DrawBush(p, {380, 392}, 56, 34, Hex(0x3A6A30), c.bush_flowers, look, seed + 5);
}

// A Persian garden: a long pool running away to a pavilion between rows of cypresses.
void Charbagh(gfx::Bitmap& p, const Sky& sky, Rgb pavilion, Rgb water, Rgb flowers, bool lit, std::uint32_t seed) {
  // The pool, jets and cypresses are placed by t, which is 0 at this row and 1 at the bottom of
  // the picture. Their sizes grow linearly with t, which gives the depth.
  const double horizon = 170;
  PaintSky(p, sky, horizon, seed);
  PaintHills(p, sky, horizon - 25, horizon, Lerp(sky.haze, Hex(0x4A6A4A), 0.5), 2, 0.3, seed + 1);
  PaintMeadow(p, sky, horizon, Hex(0x5A8A3A), flowers, 0.5, seed + 2);
  const Look look = sky.look;
  // The pavilion at the far end: a block with an arch and a dome.
  const Vec pv{200, horizon + 4};
  const Shape body = art::RoundRect({pv.x - 42, pv.y - 46, pv.x + 42, pv.y + 2}, 1);
  const Shape dome = Egg({pv.x, pv.y - 52}, 26, 24, -kPi / 2, 0.35);
  SculptWithShadow(p, art::Union(body, dome), pavilion, look, 3, 2, 2, 0.3);
  const Shape door = art::Intersect(art::RoundRect({pv.x - 12, pv.y - 34, pv.x + 12, pv.y + 2}, 0), art::Circle(pv.x, pv.y - 18, 16));
  if (lit) SoftPatch(p, door, 6, Hex(0xFFC060), 0.8);
  FlatFill(p, door, lit ? Hex(0xFFD080) : pavilion * 0.35);
  // The pool: a strip narrowing into the distance, the sky mirrored in it.
  ReworkRows(p, static_cast<int>(horizon + 4), p.height(), [&](double x, double y, Rgb c) {
    const double t = (y - horizon) / (p.height() - horizon);
    // At t = 0.5 the water reaches 43 pixels to each side of x = 200 and the stone rim adds
    // another 5. edge is negative within the water. The early return loses nothing, since the
    // stone's coverage has already reached zero at 8 * t + 1.5.
    const double half = 8 + 70 * t;
    const double edge = std::abs(x - 200) - half;
    if (edge > 8 * t + 2) return c;
    const Rgb stone = Hex(0xE0D4BC) * (0.9 + 0.1 * t);
    const Rgb w = Lerp(sky.horizon, water, 0.5 + 0.4 * t) * (0.9 + 0.1 * std::sin(y * 0.9 + std::sin(x * 0.2)));
    Rgb out = Over(c, stone, Coverage(edge - 8 * t - 1));
    return Over(out, w, Coverage(edge));
  });
  // Jets along the pool.
  for (int k = 0; k < 5; ++k) {
    // Five jets from t = 0.2 to 0.92, with h from 18 to about 47 pixels. The curve's middle point
    // is above h and its end is back down at a fifth of h, so the water rises and falls.
    const double t = 0.2 + 0.18 * k;
    const double y = horizon + (p.height() - horizon) * t;
    const double h = 10 + 40 * t;
    art::Fill(p, Stem({200, y}, {200 + 2 * t, y - h * 1.2}, {200 + 6 * t, y - h * 0.2}, 1 + 2 * t), ToPixel(Rgb{0.95, 0.97, 1}), 0.55);
  }
  // Cypresses down both sides, larger as they come nearer.
  for (int k = 5; k >= 0; --k) {
    const double t = 0.12 + 0.16 * k;
    const double y = horizon + (p.height() - horizon) * t;
    for (double side : {-1.0, 1.0}) {
      // The rows of trees spread faster than the pool and stay clear of it: at t = 0.12 they stand
      // 50 pixels from the middle, where the stone ends at about 18; at t = 0.92 it is 186 against
      // 81.
      const double x = 200 + side * (30 + 170 * t);
      DrawCypress(p, {x, y}, 40 + 220 * t, 6 + 22 * t, Hex(0x2A4A2A), look, seed + static_cast<std::uint32_t>(k) * 3 + (side > 0));
    }
  }
}

}  // namespace

// Numbers 0 to 8 pick a scene and all others, negative ones included, give the night court. The
// seed still follows the number, so two such values share a layout but not a seed.
void PaintCourtyard(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 13 + 7;
  switch (scene) {
    case 0:  // a morning courtyard of white walls and blue tiles, oranges in pots
      TiledCourt(p, {Daylight::kMorning, 90, 60, Hex(0xF2EADC), Hex(0x6A5A5A), Hex(0x2F559C), Hex(0xF0EADC), Hex(0x2F559C),
                     Hex(0xD8D0C0), true, 4, 2, Hex(0xF0E8DA), Hex(0x3A9AC8), Hex(0xF08A1A), Hex(0xF0F0F0), true},
                 seed);
      return;
    case 1:  // the same in the evening: rose walls, terracotta and cream floor, lemons
      TiledCourt(p, {Daylight::kSunset, 330, 100, Hex(0xE8B8A0), Hex(0x4A2A3A), Hex(0x8A3A2A), Hex(0xC8683E), Hex(0xF0DEC0),
                     Hex(0x6A3A2A), false, 3, 3, Hex(0xE8D4B8), Hex(0x4A8AB0), Hex(0xF0D030), Hex(0xE84A6A), false},
                 seed);
      return;
    case 2:  // noon: ochre walls, a green and white floor, pomegranates
      TiledCourt(p, {Daylight::kNoon, 200, 40, Hex(0xE0B870), Hex(0x5A4A3A), Hex(0x2E7A50), Hex(0x2E7A50), Hex(0xF2EFE6),
                     Hex(0xC8C0B0), true, 5, 1, Hex(0xE8DCC8), Hex(0x2A8AB8), Hex(0xC8201A), Hex(0xF0A0C0), true},
                 seed);
      return;
    case 3:  // afternoon: emerald walls, white arches, lemons
      TiledCourt(p, {Daylight::kAfternoon, 300, 70, Hex(0x3A8A6A), Hex(0x1A3A2A), Hex(0xF2EFE6), Hex(0xF2EFE6), Hex(0x2E7A50),
                     Hex(0x1A3A2A), true, 4, 2, Hex(0xF0F0E8), Hex(0x2AB0C0), Hex(0xF0D030), Hex(0xF0F0F0), true},
                 seed);
      return;
    case 4:  // afternoon: sandstone and a chequered floor
      TiledCourt(p, {Daylight::kAfternoon, 120, 80, Hex(0xD8B890), Hex(0x5A3A2A), Hex(0xA8432A), Hex(0xF0E6D0), Hex(0x3A2A22),
                     Hex(0x8A7A6A), false, 3, 1, Hex(0xF0E6D0), Hex(0x3AA0C0), Hex(0xF08A1A), Hex(0xF0D040), false},
                 seed);
      return;
    case 5: Charbagh(p, SkyFor(Daylight::kMorning, 120, 90), Hex(0xF0E6D8), Hex(0x3A8AC0), Hex(0xF05A7A), false, seed); return;
    case 6: Charbagh(p, SkyFor(Daylight::kSunset, 200, 90), Hex(0xE8C8A0), Hex(0x6A5AA0), Hex(0xF0E060), false, seed); return;
    case 7: Charbagh(p, NightSky(3, 300, 70, 26), Hex(0xC8D0E8), Hex(0x1A2A5A), Hex(0xF0F0F0), true, seed); return;
    case 8: {  // a fountain on the lawn among trees and flower beds
      const Sky sky = SkyFor(Daylight::kMorning, 320, 70);
      PaintSky(p, sky, 200, seed);
      PaintTreeline(p, 205, 50, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 200, Hex(0x5A9A3A), Hex(0xF0F0F0), 0.2, seed + 2);
      const Look look = sky.look;
      DrawFruitTree(p, {70, 250}, 170, 70, Hex(0x3A7A3A), Hex(0xF08A1A), look, seed + 3);
      DrawFruitTree(p, {335, 245}, 160, 65, Hex(0x3A7A3A), Hex(0xC8201A), look, seed + 4);
      DrawFountain(p, {200, 290}, 110, Hex(0xE8E0D0), Hex(0x3A9AC8), look, 3);
      for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 45;
        // i % 2 picks the kind of flower and i % 3 its colour and size, so the row repeats after
        // six flowers.
        DrawFlower(p, i % 2 ? Bloom::kRose : Bloom::kTulip, {x, 392}, 50 + 10 * (i % 3), 28, i % 3 == 0 ? Hex(0xE83A4A) : i % 3 == 1 ? Hex(0xF0C030) : Hex(0xF088B0), Hex(0x3A7A3A), look, seed + static_cast<std::uint32_t>(i));
      }
      return;
    }
    default: {  // night in the courtyard: the fountain by moonlight, lanterns on the wall
      TiledCourt(p, {Daylight::kNight, 300, 50, Hex(0x6A7090), Hex(0x1A1A2A), Hex(0x4A5A8A), Hex(0x4A5070), Hex(0x8A90A8),
                     Hex(0x2A2A3A), true, 4, 2, Hex(0xA8B0C8), Hex(0x2A4A7A), kNone, Hex(0xF0F0F0), true},
                 seed);
      // TiledCourt doesn't hand back its look, so the sky is worked out again. The time and sun
      // position must match those in the court above, or the lanterns are lit differently from the
      // rest.
      const Look look = SkyFor(Daylight::kNight, 300, 50).look;
      for (double x : {50.0, 150.0, 250.0, 350.0}) DrawLantern(p, {x, 118}, 46, Hex(0xB8903A), Hex(0xFFC860), look);
      return;
    }
  }
}

// Numbers outside 0 to 8 give the hibiscus scene. Scattered items take Unit(k, seed + n) with a
// different n for each property, so that position, size and turn don't vary in step.
void PaintFlowerBed(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 17 + 3;
  const Rgb leaf = Hex(0x3A7A30);
  switch (scene) {
    case 0: {  // red roses before a white wall
      const Sky sky = SkyFor(Daylight::kNoon, 300, 50);
      PaintSky(p, sky, 90, seed);
      PaintPlasterWall(p, 90, 242, Hex(0xF2EEE6), 300, seed);
      // The meadow starts 12 rows above the wall's foot at 242, so no gap opens between them; the
      // sunset scene overlaps its arcade in the same way.
      PaintMeadow(p, sky, 230, Hex(0x4A7A30), Hex(0xE8303A), 0.4, seed + 1);
      DrawBush(p, {80, 220}, 80, 50, Hex(0x3A6A2A), Hex(0xE8303A), sky.look, seed + 2);
      DrawBush(p, {320, 220}, 80, 50, Hex(0x3A6A2A), Hex(0xE8303A), sky.look, seed + 3);
      DrawFlowerBed(p, 230, {{Bloom::kRose, Hex(0xE8303A)}, {Bloom::kRose, Hex(0xC81A2A)}, {Bloom::kRose, Hex(0xF04A5A)}, {Bloom::kRose, Hex(0xD8203A)}},
                    leaf, 9, sky.look, seed);
      return;
    }
    case 1: {  // stripes of tulips running to the hills
      const Sky sky = SkyFor(Daylight::kMorning, 100, 60);
      PaintSky(p, sky, 150, seed);
      PaintHills(p, sky, 130, 160, Hex(0x5A8A4A), 2, 0.2, seed + 1);
      PaintMeadow(p, sky, 160, Hex(0x4A8A30), Hex(0xF0C030), 0.0, seed + 2);
      // Far away the rows are bands of colour.
      ReworkRows(p, 160, 240, [](double x, double y, Rgb c) {
        // Undoes the perspective: a stripe is 60 wide in u, but 12 pixels wide at row 160 and 60
        // at row 240, and the stripes close in on x = 200.
        const double u = (x - 200) / (0.2 + (y - 160) / 80 * 0.8) + 200;
        // u falls to about -770 at the far left. Adding 100 keeps the value positive, as a
        // negative remainder would index before the array, and being a multiple of 4 it doesn't
        // shift the colours: at x = 200, u / 60 is 3.3 and the band is 3.
        const int band = static_cast<int>(std::floor(u / 60 + 100)) % 4;
        const Rgb colours[] = {Hex(0xE8303A), Hex(0xF0C030), Hex(0xF088B0), Hex(0xF4F0E8)};
        return Lerp(c, colours[band], 0.75 * (0.8 + 0.2 * Noise(x / 2, y / 2, 3)));
      });
      DrawFlowerBed(p, 230, {{Bloom::kTulip, Hex(0xE8303A)}, {Bloom::kTulip, Hex(0xF0C030)}, {Bloom::kTulip, Hex(0xF088B0)}, {Bloom::kTulip, Hex(0xE8303A)}},
                    leaf, 9, sky.look, seed);
      return;
    }
    case 2: {  // poppies in the grass, afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 300, 80);
      PaintSky(p, sky, 170, seed);
      PaintHills(p, sky, 140, 175, Hex(0x7A9A5A), 3, 0.4, seed + 1);
      PaintMeadow(p, sky, 175, Hex(0x7A9A40), Hex(0xE8302A), 1.0, seed + 2);
      DrawFlowerBed(p, 250, {{Bloom::kPoppy, Hex(0xE8302A)}, {Bloom::kPoppy, Hex(0xE8402A)}, {Bloom::kDaisy, Hex(0xF4F0E8)}, {Bloom::kPoppy, Hex(0xD8201A)}},
                    Hex(0x5A8A30), 7, sky.look, seed);
      return;
    }
    case 3: {  // daisies under a high blue sky
      const Sky sky = SkyFor(Daylight::kNoon, 100, 60);
      PaintSky(p, sky, 200, seed);
      PaintTreeline(p, 205, 40, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 200, Hex(0x5A9A3A), Hex(0xF4F4F0), 1.0, seed + 2);
      DrawFlowerBed(p, 230, {{Bloom::kDaisy, Hex(0xF4F4F0)}, {Bloom::kDaisy, Hex(0xF0E060)}, {Bloom::kDaisy, Hex(0xF4F4F0)}, {Bloom::kDaisy, Hex(0xF4F0F0)}},
                    leaf, 8, sky.look, seed);
      return;
    }
    case 4: {  // a lotus pond
      const Sky sky = SkyFor(Daylight::kMorning, 300, 60);
      PaintSky(p, sky, 110, seed);
      PaintTreeline(p, 115, 40, Hex(0x3A5A3A), seed + 1);
      PaintSea(p, sky, 112, Hex(0x2A6A6A), seed + 2);
      for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const double t = Unit(k, seed);
        // Squaring t crowds the pads towards the far shore and shrinks them there: t = 0.5 gives y
        // = 195 and r = 20, while t near 1 gives y = 390 and r = 50.
        const double y = 130 + t * t * 260;
        const double x = Unit(k, seed + 1) * 400;
        const double r = 10 + 40 * t * t;
        // The wedge runs from the pad's centre to 1.2 r, past the rim, so it cuts an open notch.
        const Shape pad = art::Subtract(art::Ellipse(x, y, r, r * 0.4), art::Polygon({{x, y}, {x + r * 1.2, y - r * 0.15}, {x + r * 1.2, y + r * 0.15}}));
        SculptWithShadow(p, pad, [&](double px, double py) { return Hex(0x3A8A3A) * (0.85 + 0.2 * std::sin(std::atan2(py - y, px - x) * 10)); }, sky.look, 2, 2, 2, 0.3);
        if (i % 3 == 0) DrawBloom(p, Bloom::kLotus, {x - r * 0.2, y - r * 0.35}, r * 0.9, Hex(0xF4A0C0), 0.5, 0.2, sky.look);
      }
      return;
    }
    case 5: {  // irises along a stream in the afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 90);
      PaintSky(p, sky, 190, seed);
      PaintHills(p, sky, 160, 195, Hex(0x3A3A5A), 2, 0.5, seed + 1);
      PaintMeadow(p, sky, 195, Hex(0x3A5A30), Hex(0x8A6AC8), 0.4, seed + 2);
      ReworkRows(p, 270, 330, [&](double x, double y, Rgb c) {
        // The middle swings between rows 290 and 310 and the water reaches 18 to each side, so it
        // spans 272 to 328. That just fits the reworked rows; a wider stream needs more of them,
        // or its banks are cut off straight.
        const double mid = 300 + 10 * std::sin(x / 50);
        const double d = std::abs(y - mid) - 18;
        return Over(c, Lerp(sky.horizon, Hex(0x2A3A6A), 0.5) * (0.9 + 0.1 * std::sin(x * 0.3 + y)), Coverage(d));
      });
      DrawFlowerBed(p, 240, {{Bloom::kIris, Hex(0x6A4AC8)}, {Bloom::kIris, Hex(0x8A5AD8)}, {Bloom::kIris, Hex(0x4A3AA8)}}, Hex(0x3A6A40), 7,
                    sky.look, seed);
      return;
    }
    case 6: {  // a mixed border under a garden wall at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 80, 100);
      PaintSky(p, sky, 120, seed);
      PaintArcade(p, 120, 262, 3, Hex(0xE8C0A0), Hex(0x5A3A3A), Hex(0xB86A4A));
      PaintMeadow(p, sky, 250, Hex(0x4A6A2A), Hex(0xF0D060), 0.3, seed + 1);
      DrawFlowerBed(p, 250, {{Bloom::kCarnation, Hex(0xE84A6A)}, {Bloom::kLily, Hex(0xF4F0E8)}, {Bloom::kRose, Hex(0xF0A030)}, {Bloom::kCarnation, Hex(0xC8203A)}},
                    leaf, 8, sky.look, seed);
      return;
    }
    case 7: {  // pink rose bushes and a rose arch
      const Sky sky = SkyFor(Daylight::kAfternoon, 300, 60);
      PaintSky(p, sky, 210, seed);
      PaintTreeline(p, 215, 60, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 210, Hex(0x5A8A3A), Hex(0xF4F4F0), 0.2, seed + 2);
      for (double x : {110.0, 290.0}) {
        SculptWithShadow(p, Limb({x, 360}, {x, 120}, 6, 5), Hex(0x5A4A3A), sky.look, 3, 3, 2, 0.3);
      }
      // The half circle from kPi to kTau is the upper one, as y grows downwards. Its ends at x =
      // 110 and 290, y = 130 land on the posts, whose tops at 120 overlap them.
      SculptWithShadow(p, art::Arc(200, 130, 90, kPi, kTau, 10), Hex(0x5A4A3A), sky.look, 3, 3, 2, 0.3);
      for (int i = 0; i < 22; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const double a = kPi + kPi * Unit(k, seed);
        // The first 13 roses sit on the arch at a random angle; the other nine alternate between
        // the posts.
        const bool on_arch = i < 13;
        const Vec c = on_arch ? Vec{200 + 90 * std::cos(a), 130 + 90 * std::sin(a)} : Vec{i % 2 ? 110.0 : 290.0, 140 + 200 * Unit(k, seed + 1)};
        DrawBush(p, c, 16, 12, Hex(0x3A6A2A), kNone, sky.look, seed + k);
        DrawBloom(p, Bloom::kRose, {c.x + 4, c.y - 3}, 18, Hex(0xF080A0), 0.2, Unit(k, seed + 2) * kTau, sky.look);
      }
      DrawFlowerBed(p, 300, {{Bloom::kRose, Hex(0xF080A0)}, {Bloom::kRose, Hex(0xF4F0F0)}, {Bloom::kRose, Hex(0xE85A80)}}, leaf, 8, sky.look, seed);
      return;
    }
    case 8: {  // jasmine over a wall by moonlight
      const Sky sky = NightSky(1, 310, 70, 24);
      // The sky is painted down to 400 and the wall then hides it from row 180; the bushes below
      // straddle that upper edge.
      PaintSky(p, sky, 400, seed);
      PaintPlasterWall(p, 180, 400, Hex(0x5A6A90), 310, seed);
      for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        DrawBush(p, {Unit(k, seed) * 400, 180 + 30 * Unit(k, seed + 1)}, 50 + 30 * Unit(k, seed + 2), 40, Hex(0x1E3A2A), Hex(0xF4F4F0), sky.look, seed + k);
      }
      DrawBranch(p, {0, 260}, {260, 300}, 8, {Hex(0x2A2A2A), Hex(0x1E3A2A), Hex(0xF4F4F0), 18}, sky.look, seed + 9);
      DrawBranch(p, {400, 320}, {150, 360}, 7, {Hex(0x2A2A2A), Hex(0x1E3A2A), Hex(0xF4F4F0), 14}, sky.look, seed + 10);
      return;
    }
    default: {  // hibiscus by the sea in the evening
      const Sky sky = SkyFor(Daylight::kSunset, 250, 150);
      PaintSky(p, sky, 200, seed);
      PaintSea(p, sky, 200, Hex(0x2A4A8A), seed + 1);
      PaintMeadow(p, sky, 300, Hex(0x3A5A2A), Hex(0xE8303A), 0.2, seed + 2);
      for (int i = 0; i < 3; ++i) {
        const double x = 60 + 140 * i;
        DrawBush(p, {x, 300}, 75, 60, Hex(0x2A5A2A), kNone, sky.look, seed + static_cast<std::uint32_t>(i));
        for (int k = 0; k < 5; ++k) {
          // Steps of 10 between bushes with five blooms each keep kk different for every bloom.
          const auto kk = static_cast<std::uint32_t>(i * 10 + k);
          DrawBloom(p, Bloom::kHibiscus, {x + (Unit(kk, seed) - 0.5) * 110, 270 + Unit(kk, seed + 1) * 70}, 36, Hex(0xE82A3A), 0.2, Unit(kk, seed + 2) * kTau, sky.look);
        }
      }
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
