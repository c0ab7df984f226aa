/*
 * Paints one of 59 landscape pictures, chosen by variant number, on a bitmap laid out as 400 by
 * 400 pixels. PaintLandscape looks up the land, hour and season in a table, hashes the variant
 * into a seed, runs the painter for that land and finishes with a vignette. Each painter picks a
 * horizon, makes the light from it, paints the sky and then works broadly from far to near, so
 * that later layers cover the unfinished lower parts of earlier ones. Random choices come from the
 * seed through numbered slots, so no state passes between calls. Rows count downward: a smaller y
 * is higher in the picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/picture_families.h"
#include "tools/disc/pictures/picture_helpers.h"
#include "tools/disc/pictures/scenery.h"
#include "tools/disc/pictures/sky.h"

namespace varendal::disc::pictures {
namespace {

// The scene table runs through these in the order given here, ten at a time, so the last digit of
// a variant number tells its land: variant 33 is a mountain scene. PaintLandscape needs a case for
// each value, since its switch has no default.
enum class Land { kDunes, kOasis, kCoast, kMountains, kRiver, kFields, kMesas, kIslands, kForestLake, kWaterfall };

struct Scene {
  Land land;
  Hour hour;
  // Dunes is not given the season, and Coast and Islands take it without using it, so for those
  // lands only the hour and the seed change the picture.
  Season season;
};

using enum Hour;
using enum Season;

// Ten kinds of country, each at several hours and seasons: 59 scenes. The terrain of each
// is shaped by its variant number too, so two scenes of one kind differ in more than light.
constexpr Scene kScenes[kVariantsPerFamily] = {
    {Land::kDunes, kDusk, kSummer},          {Land::kOasis, kGolden, kSummer},
    {Land::kCoast, kNoon, kSummer},          {Land::kMountains, kMorning, kSummer},
    {Land::kRiver, kMorning, kSpring},       {Land::kFields, kNoon, kSummer},
    {Land::kMesas, kGolden, kSummer},        {Land::kIslands, kNoon, kSummer},
    {Land::kForestLake, kMorning, kAutumn},  {Land::kWaterfall, kMorning, kSummer},
    {Land::kDunes, kNoon, kSummer},          {Land::kOasis, kNoon, kSummer},
    {Land::kCoast, kDusk, kSummer},          {Land::kMountains, kDawn, kWinter},
    {Land::kRiver, kGolden, kAutumn},        {Land::kFields, kMorning, kSpring},
    {Land::kMesas, kNoon, kSummer},          {Land::kIslands, kDusk, kSummer},
    {Land::kForestLake, kNoon, kWinter},     {Land::kWaterfall, kGolden, kAutumn},
    {Land::kDunes, kNight, kSummer},         {Land::kOasis, kDusk, kSummer},
    {Land::kCoast, kMorning, kSpring},       {Land::kMountains, kGolden, kAutumn},
    {Land::kRiver, kDusk, kSummer},          {Land::kFields, kGolden, kAutumn},
    {Land::kMesas, kDusk, kSummer},          {Land::kIslands, kDawn, kSummer},
    {Land::kForestLake, kDusk, kSummer},     {Land::kWaterfall, kNoon, kSpring},
    {Land::kDunes, kDawn, kSummer},          {Land::kOasis, kNight, kSummer},
    {Land::kCoast, kNight, kSummer},         {Land::kMountains, kNight, kWinter},
    {Land::kRiver, kTwilight, kSummer},      {Land::kFields, kOvercast, kWinter},
    {Land::kMesas, kNight, kSummer},         {Land::kIslands, kNight, kSummer},
    {Land::kForestLake, kDawn, kSpring},     {Land::kWaterfall, kTwilight, kSummer},
    {Land::kDunes, kGolden, kSummer},        {Land::kOasis, kDawn, kSummer},
    {Land::kCoast, kOvercast, kAutumn},      {Land::kMountains, kNoon, kSpring},
    {Land::kRiver, kNoon, kSummer},          {Land::kFields, kDusk, kSummer},
    {Land::kMesas, kDawn, kSummer},          {Land::kIslands, kGolden, kSummer},
    {Land::kForestLake, kNight, kWinter},    {Land::kWaterfall, kOvercast, kAutumn},
    {Land::kDunes, kOvercast, kSummer},      {Land::kOasis, kMorning, kSpring},
    {Land::kCoast, kGolden, kSummer},        {Land::kMountains, kDusk, kSummer},
    {Land::kRiver, kOvercast, kWinter},      {Land::kFields, kDawn, kSpring},
    {Land::kMesas, kMorning, kSpring},       {Land::kIslands, kTwilight, kSummer},
    {Land::kForestLake, kGolden, kAutumn},
};

// Eases from 0 at edge0 to 1 at edge1, flat at both ends and 0.5 halfway. The edges may be given
// in falling order, which turns the ramp round: Smooth(20, 0, v) is 1 at v = 0 and 0 from v = 20
// on. They must differ, or the division is by zero.
double Smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Derives an independent number for slot k of a scene. The same seed and slot give the same
// number, so giving a feature another slot changes its look in each scene that uses it. A negative
// k wraps round to a large unsigned value, which is well defined.
std::uint32_t Sub(std::uint32_t seed, int k) { return Hash(seed, static_cast<std::uint32_t>(k)); }

gfx::Pixel Grass(Season s) {
  switch (s) {
    case kSpring: return 0xFF74A83Eu;
    case kSummer: return 0xFF7E9A3Au;
    case kAutumn: return 0xFFA08A3Eu;
    case kWinter: return 0xFFE6ECF2u;
  }
  // Reached only by a value outside the four seasons; it falls back to the summer colour.
  return 0xFF7E9A3Au;
}

// Here k is a random number, not a colour: it picks among the season's shades, so neighbouring
// trees differ while each keeps its own. In spring about three in ten come out pink, in autumn
// four colours share the draw, and in winter k has no effect.
gfx::Pixel Foliage(Season s, std::uint32_t k) {
  switch (s) {
    case kSpring: return Unit(k) < 0.3 ? 0xFFE8A8C0u : 0xFF64A83Au;
    case kSummer: return Unit(k) < 0.5 ? 0xFF3F7A2Eu : 0xFF4E8A34u;
    case kAutumn: {
      const gfx::Pixel colours[] = {0xFFD0702Au, 0xFFE0A534u, 0xFFB4422Au, 0xFF8A9A34u};
      return colours[Hash(k) % 4];
    }
    case kWinter: return 0xFF5E6A50u;
  }
  return 0xFF3F7A2Eu;
}

// ---------------------------------------------------------------- deserts

// A dune whose crest runs along top(x): the face turned to the sun bright, the other in
// shadow, with wind ripples over the sand.
void Dune(gfx::Bitmap& b, const Light& l, const std::function<double(double)>& top, gfx::Pixel sand, double distance,
          std::uint32_t seed, int bottom = 400) {
  // The sign of SunSide sets which way the shadows slant and the ripples lean, so the whole dune
  // turns with the sun.
  const double side = l.SunSide();
  const gfx::Pixel bright = Hazed(Lit(sand, l, 1.0), l, distance);
  const gfx::Pixel shade = Hazed(Lit(art::Darker(sand, 0.12), l, 0.0), l, distance);
  const gfx::Pixel crest = Hazed(Lit(art::Lighter(sand, 0.35), l, 1.0), l, distance);
  // One entry more than there are columns, because column x needs the crest height at both its
  // left edge x and its right edge x + 1.
  std::vector<double> edge(static_cast<std::size_t>(b.width()) + 1);
  for (std::size_t x = 0; x < edge.size(); ++x) edge[x] = top(static_cast<double>(x));
  const std::vector<double> face = Facing(edge, side, 2);
  for (int x = 0; x < b.width(); ++x) {
    const double t0 = edge[static_cast<std::size_t>(x)], t1 = edge[static_cast<std::size_t>(x) + 1], t = (t0 + t1) / 2;
    // The fill starts at the higher of the two edge heights, and at row 0 if the crest rises out
    // of the picture.
    const int first = std::max(0, static_cast<int>(std::floor(std::min(t0, t1))));
    for (int y = first; y < std::min(bottom, b.height()); ++y) {
      // The share of the pixel below the crest, averaged over its left and right edges, which
      // smooths a sloping outline. With the crest at 10 on the left and 11 on the right, row 10
      // gets (1 + 0) / 2 = 0.5.
      const double cover = (std::clamp(y + 1 - t0, 0.0, 1.0) + std::clamp(y + 1 - t1, 0.0, 1.0)) / 2;
      if (cover <= 0) continue;
      const double depth = y + 0.5 - t;
      // The slip face's shadow runs down from the crest aslant, wavering a little.
      const double wander = 10 * (ValueNoise(x, y, 30, seed) - 0.5);
      // Looks up the crest column whose light reaches this pixel, by walking back along the slant.
      // At depth 20 with side 1 and no wander, that is 18 columns to the left. The clamp keeps the
      // lookup inside the picture, so near its borders the outermost column is used again.
      const int from = std::clamp(static_cast<int>(x - side * 0.9 * depth + wander), 0, b.width() - 1);
      // A slope value of -0.12 or less is full shadow, 0 is half and 0.12 or more is full sun, so
      // the line between the two faces stays soft.
      const double sunny = Smooth(-0.12, 0.12, face[static_cast<std::size_t>(from)]);
      // Contrast dies away down the slope: at depth 160 this is about 0.63, and the light has
      // moved that far from sun or shadow towards an even 0.4.
      const double far = 1 - std::exp(-depth / 160);
      // The ripples fade in over the first 12 rows so that they don't break up the crest line, and
      // they weaken with distance.
      const double ripple = std::sin((x + 0.5) * 0.2 * side + (y + 0.5) * 0.85 + 9 * ValueNoise(x, y, 45, seed + 1)) *
                            Smooth(0, 12, depth) * (1 - distance);
      const double lit = std::clamp(sunny * (1 - far) + 0.4 * far + ripple * (0.05 + 0.1 * sunny), 0.0, 1.0);
      gfx::Pixel p = Blend(shade, bright, lit);
      // A bright rim 2.5 rows deep, strongest at the crest itself and present only where the face
      // is sunlit.
      if (depth < 2.5) p = Blend(p, crest, sunny * (1 - depth / 2.5) * 0.8);
      gfx::Pixel& to = b.row(y)[x];
      to = Blend(to, p, cover);
    }
  }
}

// Returns the crest height as a function of x. It holds copies of its parameters, so it can be
// kept after this call and asked again, as Dunes does to set camels on the same line it painted.
std::function<double(double)> DuneCrest(double base, double amplitude, double cell, std::uint32_t seed) {
  const double phase = Unit(seed) * 6.28;
  return [=](double x) {
    // Long swells with sharp crests: a sine folded at its top.
    const double s = std::sin(x / cell + phase + 0.6 * std::sin(x / (cell * 2.3) + phase));
    // The fold lies where s is 0.3: there the crest stands a full amplitude above base, with a
    // sharp peak as the slope changes sign. At s = -1 the factor is 1 - 1.3 * 0.8 = -0.04, so the
    // hollows lie close to base.
    return base - amplitude * (1 - std::abs(s - 0.3) * 0.8) - 6 * ValueNoise(x, 3, 60, seed);
  };
}

// Every measure is a share of size, and f mirrors the parts that point forward or back. The body's
// centre stands 0.62 of size above ground, so a camel of size 26 has it about 16 rows up, with the
// legs reaching down to ground.
void Camel(gfx::Bitmap& b, double x, double ground, double size, gfx::Pixel color, bool left) {
  const double f = left ? -1 : 1;
  const double body_y = ground - size * 0.62;
  art::Fill(b, art::Ellipse(x, body_y, size * 0.36, size * 0.16), color);
  art::Fill(b, art::Ellipse(x - f * size * 0.04, body_y - size * 0.14, size * 0.16, size * 0.13), color);
  art::Fill(b, art::Curve({x + f * size * 0.3, body_y}, {x + f * size * 0.52, body_y - size * 0.05},
                          {x + f * size * 0.52, body_y - size * 0.34}, size * 0.08),
            color);
  art::Fill(b, art::Ellipse(x + f * size * 0.58, body_y - size * 0.36, size * 0.09, size * 0.05), color);
  for (double leg : {-0.25, -0.15, 0.16, 0.26}) {
    art::Fill(b, art::Segment({x + f * leg * size, body_y + size * 0.05}, {x + f * leg * size * 1.05, ground}, size * 0.05),
              color);
  }
}

void Dunes(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 200, 245);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 4, 34, 90, Sub(seed, 2), false, 0xFFD8A070u, 0xFFC89060u, 0.65, -1,
                   static_cast<int>(horizon) + 22});
  const gfx::Pixel sands[] = {0xFFE8B070u, 0xFFEEBA78u, 0xFFF2C27Fu, 0xFFE9AA66u};
  // Spreads four dunes from just below the horizon to the bottom. With the horizon at 200 the step
  // is 62.5 and the bases are 218, 280.5, 343 and 405.5, the last one below the picture.
  const double step = (400 - horizon) / 3.2;
  for (int i = 0; i < 4; ++i) {
    const double base = horizon + 18 + step * i;
    // Amplitude and swell length grow with i, so the nearer dunes are taller and broader, while
    // the haze in the next call falls from 0.35 to 0.05.
    const auto crest = DuneCrest(base, 26 + 14 * i, 40 + 22 * i + 20 * Unit(Sub(seed, 10 + i)), Sub(seed, 20 + i));
    // Rows below the next dune's base are always hidden by it.
    Dune(b, l, crest, sands[i], 0.35 - 0.1 * i, Sub(seed, 30 + i), i == 3 ? 400 : static_cast<int>(base + step) + 2);
    // The caravan is painted straight after the second dune and before the two nearer ones, so
    // that their sand can hide whatever lies behind it.
    if (i == 1 && Unit(Sub(seed, 5)) < 0.7) {
      // A caravan along the crest, against the light.
      const gfx::Pixel color = Hazed(Lit(0xFF6A4A34u, l, 0.2), l, 0.3);
      const double start = Between(Sub(seed, 6), 60, 220);
      const bool left = Unit(Sub(seed, 7)) < 0.5;
      for (int c = 0; c < 4; ++c) {
        // The camels stand 30 columns apart and start no further right than 220, so the last is at
        // 310 at most and the whole row stays in the picture. Each is 1.5 smaller than the one
        // before it.
        const double cx = start + c * 30;
        Camel(b, cx, crest(cx) + 2, 26 - c * 1.5, color, left);
      }
    }
  }
  // Scrub is left out when the light calls for lamps. This is the last step of the scene, so
  // returning here skips nothing else.
  if (l.lamps) return;
  // Dry scrub on the nearest dune.
  for (int i = 0; i < 7; ++i) {
    const double x = Between(Sub(seed, 50 + i), 10, 390), y = Between(Sub(seed, 60 + i), 360, 395);
    Tuft(b, l, x, y, 9 + 6 * Unit(Sub(seed, 70 + i)), 0xFF8A7A40u, Sub(seed, 80 + i));
  }
}

void Oasis(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 190, 215);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 2, 30, 80, Sub(seed, 2), false, 0xFFE0A870u, 0xFFD09860u, 0.6, -1, 400});
  Dune(b, l, DuneCrest(horizon + 40, 30, 55, Sub(seed, 3)), 0xFFEEBA78u, 0.35, Sub(seed, 4));
  // The centre and half-axes of the pool. The palms and tufts below are placed from the same four
  // values, so moving the pool moves its planting too.
  const double cx = Between(Sub(seed, 5), 150, 250), cy = Between(Sub(seed, 8), 290, 310), rx = 150, ry = 40;
  // The pool and the green around it, both with a wandering edge.
  const gfx::Pixel grass = Grass(season == kWinter ? kSpring : season);
  const art::Paint water = WaterPaint(b, l, cy - ry * 1.2, 0xFF2E6E78u, seed);
  const gfx::Pixel mud = Lit(0xFF7A6A48u, l, 0.5);
  // With the centre between 150 and 250 and a reach of 255 on each side, these limits come out as
  // 0 and 400, so the loop covers the full width; only the rows are really narrowed.
  const int x0 = std::max(0, static_cast<int>(cx - rx * 1.7)), x1 = std::min(400, static_cast<int>(cx + rx * 1.7));
  const int y0 = static_cast<int>(cy - ry * 1.9), y1 = std::min(400, static_cast<int>(cy + ry * 2.2));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      // Distance from the centre in units of the ellipse: 1 lies on the pool's nominal outline,
      // whatever the direction.
      const double q = std::sqrt(u * u + v * v);
      // One noise value moves both edges, so the green belt follows the bends of the shore. At n =
      // 0.5 the green ends at q = 1.5 and the water at q = 1.
      const double n = Fbm(x, y * 3, 60, 2, seed + 2);
      const double green_edge = 1.5 + 0.7 * (n - 0.5) - q;
      if (green_edge <= -0.05) continue;
      gfx::Pixel p = b.at(x, y);
      const double tone = Fbm(x, y, 7, 2, seed + 3);
      p = Blend(p, Lit(Blend(grass, 0xFF3E6A2Au, tone), l, 0.3 + 0.6 * tone), std::clamp(green_edge * 14, 0.0, 1.0));
      const double pool_edge = 1.0 + 0.35 * (n - 0.5) - q;
      // The order of the blends matters: mud begins 0.06 outside the pool's edge and reaches its
      // full 0.8 before the water starts, and the water then covers it, leaving only a rim of mud
      // round the shore.
      if (pool_edge > -0.06) p = Blend(p, mud, std::clamp((pool_edge + 0.06) * 25, 0.0, 0.8));
      if (pool_edge > 0) p = Blend(p, water(x + 0.5, y + 0.5), std::clamp(pool_edge * 30, 0.0, 1.0));
      b.set(x, y, p);
    }
  }
  // Palms behind the pool, then in front of it, larger.
  const int back = 3 + static_cast<int>(Unit(Sub(seed, 6)) * 3);
  for (int i = 0; i < back; ++i) {
    // Each palm gets an equal slot across the pool's width and is then shifted by up to 15
    // columns. Three palms round a pool centred at 200 start from 100, 200 and 300, so they can't
    // bunch together.
    const double x = cx - rx + (2 * rx) * (i + 0.5) / back + Between(Sub(seed, 10 + i), -15, 15);
    const double base = cy - ry - 4 + Between(Sub(seed, 20 + i), -4, 4);
    const double h = Between(Sub(seed, 30 + i), 70, 110);
    Palm(b, l, {x, base}, {x + Between(Sub(seed, 40 + i), -18, 18), base - h}, h * 0.55, 0.2);
  }
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 0.52 radians make 6.24, almost a full turn, and the random shift breaks the
    // even spacing.
    const double a = i * 0.52 + Unit(Sub(seed, 90 + i));
    Tuft(b, l, cx + std::cos(a) * (rx + 14), cy + std::sin(a) * (ry + 12), 12, 0xFF5E8A34u, Sub(seed, 100 + i));
  }
  const bool left = Unit(Sub(seed, 7)) < 0.5;
  const double fx = left ? 55 : 345;
  // The two large palms come last, at the left or right border with their feet near the bottom
  // row, and both lean towards the middle so that they frame the pool.
  Palm(b, l, {fx, 398}, {fx + (left ? 25 : -25), 170}, 110, 0.0);
  Palm(b, l, {fx + (left ? 60 : -60), 392}, {fx + (left ? 90 : -90), 235}, 80, 0.05);
}

// ---------------------------------------------------------------- water

void Coast(gfx::Bitmap& b, Hour hour, Season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 175, 205);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  Water(b, l, static_cast<int>(horizon), 0xFF1E6A94u, seed);
  const bool left = Unit(Sub(seed, 2)) < 0.5;
  // A headland of layered rock running out into the sea, grass on its top.
  const double reach = Between(Sub(seed, 3), 150, 230), height = Between(Sub(seed, 9), 60, 100);
  // Distance from the border the headland grows out of. The shape is worked out in this measure,
  // so the same formulas serve both sides: on the right, x = 390 gives 10.
  const auto along = [=](double x) { return left ? x : 400 - x; };
  const auto cliff_top = [=](double x) {
    const double u = along(x);
    const double rise = Smooth(reach, reach - 70, u);
    // A height of 1000 is far below the picture, so columns beyond the headland's tip are left
    // unfilled. The same value marks empty columns in Islands and Mesas.
    if (rise <= 0) return 1000.0;
    return horizon + 36 - height * rise * (0.8 + 0.2 * Fbm(u, 5, 60, 3, seed)) - 6 * (u / reach);
  };
  const gfx::Pixel rock = 0xFFB89068u;
  const double face_side = left ? 1.0 : -1.0;
  // The waterline of the cliff, below the horizon because the rock stands in the nearer sea. The
  // boulders ask for it again to sit along the same line.
  const auto foot = [=](double x) { return horizon + 48 + 10 * ValueNoise(x, 4, 25, seed) + along(x) * 0.08; };
  FillBetween(b, cliff_top, foot, [&](double x, double y, double depth) {
    const double strata = std::sin(y * 0.35 + 4 * ValueNoise(x, y, 30, seed)) * 0.5 + 0.5;
    const double crack = ValueNoise(x * 1.0, y * 0.12, 5, seed + 2);
    const double end = Smooth(reach - 90, reach, along(x));
    // Starts from an even light, then turns the tip towards or away from the sun, lifts alternate
    // bands of rock, darkens the cracks where the noise drops below 0.25 and darkens the last 20
    // rows above the water.
    const double lit = 0.5 + 0.35 * end * face_side * l.SunSide() + 0.25 * (strata - 0.5) - Smooth(0.25, 0.12, crack) * 0.3 -
                       Smooth(20, 0, foot(x) - y) * 0.3;
    gfx::Pixel p = Lit(Blend(rock, 0xFF8A6448u, strata * 0.45), l, lit);
    // Grass caps the cliff: solid down to depth 2.5, half at depth 5 and nearly gone at 7, where
    // the test cuts it off.
    if (depth < 7) p = Blend(p, Lit(Blend(0xFF6E8A3Cu, 0xFF8A9A4Au, crack), l, 0.75), std::clamp(1.5 - depth / 5, 0.0, 1.0));
    return Hazed(p, l, 0.08);
  });
  // Boulders and foam at the cliff's foot.
  for (int i = 0; i < 7; ++i) {
    const double u = Between(Sub(seed, 110 + i), 20, reach - 10);
    const double x = left ? u : 400 - u, y = foot(x) + Between(Sub(seed, 120 + i), -2, 8);
    const double r = 6 + 8 * Unit(Sub(seed, 130 + i));
    art::Fill(b, art::Ellipse(x, y + r * 0.4, r * 1.6, r * 0.35), Lit(0xFFFFFFFFu, l, 0.9), 0.5);
    art::Fill(b, art::Ellipse(x, y, r, r * 0.7), [&, x, y, r](double px, double py) {
      return Lit(0xFF8A7A66u, l, 0.45 + 0.4 * ((px - x) / r * l.SunSide() - (py - y) / r));
    });
  }
  // Short wave crests over the sea, smaller towards the horizon.
  for (int i = 0; i < 60; ++i) {
    const double v = Unit(Sub(seed, 200 + i));
    // Squaring v crowds the crests towards the horizon, as perspective would. At v = 0.5 a crest
    // lies 38.5 rows below the horizon and reaches about 15.6 columns to each side. Crests that
    // fall too low are covered by the beach painted next.
    const double y = horizon + 6 + v * v * 130;
    const double len = 6 + (y - horizon) * 0.25;
    const double x = Between(Sub(seed, 300 + i), -20, 420);
    art::Fill(b, art::Curve({x - len, y + 1}, {x, y - 1.5}, {x + len, y + 1}, 0.8 + (y - horizon) * 0.012), Lit(0xFFFFFFFFu, l, 0.9),
              0.35);
  }
  // The beach curving across the foreground, its wet edge and the foam of the breakers.
  const double beach = Between(Sub(seed, 4), 315, 345);
  // The outline of the sand. It is filled twice: first a darker strip starting 6 rows higher, then
  // the beach itself, which covers all of the strip but those 6 rows.
  const auto shore = [=](double x) { return beach + 18 * std::sin(x / 90 + Unit(seed) * 6) + 8 * ValueNoise(x, 9, 40, seed); };
  FillBelow(b, [&](double x) { return shore(x) - 6; }, [&](double x, double y, double) {
    return Blend(Lit(0xFF9A8A70u, l, 0.5), Lit(0xFFE9D2A0u, l, 0.8), Fbm(x, y, 8, 2, seed) * 0.4);
  }, 0.8);
  FillBelow(b, shore, [&](double x, double y, double depth) {
    // Runs from 0 at the waterline to 1 at depth 18, so 1 stands for dry sand and the damp colour
    // shows only near the sea.
    const double wet = Smooth(0, 18, depth);
    return Blend(Lit(0xFFB8A078u, l, 0.6), Lit(0xFFF0D8A4u, l, 0.75 + 0.25 * Fbm(x, y, 12, 2, seed)), wet);
  });
  for (int i = 0; i < 3; ++i) {
    // Three breakers, 12 rows apart going out to sea, each thinner and fainter than the one nearer
    // the beach.
    const double y = beach - 6 - i * 12;
    const double x0 = Between(Sub(seed, 40 + i), -60, 120);
    art::Fill(b, art::Curve({x0, y + 3}, {x0 + 160, y - 5}, {x0 + 330, y + 2}, 2.2 - i * 0.4), Lit(0xFFFFFFFFu, l, 0.9),
              0.5 - i * 0.1);
  }
  art::Fill(b, art::Curve({-10, beach - 4}, {200, beach + 14}, {410, beach - 2}, 3), Lit(0xFFFFFFFFu, l, 0.9), 0.35);
  for (int i = 0; i < 5; ++i) {
    Bird(b, Between(Sub(seed, 60 + i), 60, 340), Between(Sub(seed, 70 + i), 40, horizon - 50), 10 + 6 * Unit(Sub(seed, 80 + i)),
         Lit(0xFF4A4A58u, l, 0.3));
  }
  for (int i = 0; i < 6; ++i) {
    Tuft(b, l, Between(Sub(seed, 90 + i), 0, 400), Between(Sub(seed, 95 + i), 385, 400), 14, 0xFF8A9A4Au, Sub(seed, 99 + i));
  }
}

// Draws one boat with its hull at waterline. The parts go on from back to front: reflection, hull,
// mast, then the sail over most of the mast. All are scaled by size, and f turns the mast and sail
// to the heading.
void Sail(gfx::Bitmap& b, const Light& l, double x, double waterline, double size, bool left, std::uint32_t seed) {
  const double f = left ? -1 : 1;
  const gfx::Pixel hull = Lit(0xFF7A4A2Au, l, 0.5);
  const art::Shape body = art::Polygon({{x - size * 0.55, waterline - size * 0.14}, {x + size * 0.6 * f, waterline - size * 0.2},
                                        {x + size * 0.35, waterline + size * 0.02}, {x - size * 0.35, waterline + size * 0.02}});
  // Its reflection first, a dark wavering shape below the hull.
  art::Fill(b, art::Ellipse(x, waterline + size * 0.12, size * 0.45, size * 0.08), Lit(0xFF3A2A20u, l, 0.3), 0.35);
  art::Fill(b, body, hull);
  // The floor of 1.2 keeps the mast visible on a small boat and takes effect below size 40.
  // Islands asks for 48 or more.
  art::Fill(b, art::Segment({x, waterline - size * 0.15}, {x + f * size * 0.05, waterline - size * 1.1}, std::max(1.2, size * 0.03)),
            Lit(0xFF4A3020u, l, 0.4));
  const art::Shape sail = art::Polygon({{x + f * size * 0.05, waterline - size * 1.15},
                                        {x + f * size * 0.55, waterline - size * 0.3},
                                        {x - f * size * 0.42, waterline - size * 0.25}});
  const gfx::Pixel canvas = Unit(seed) < 0.3 ? 0xFFE8C8A0u : 0xFFF4ECD8u;
  art::Fill(b, sail, [&](double px, double) {
    return Lit(canvas, l, std::clamp(0.45 + 0.4 * (px - x) / size * l.SunSide() * f, 0.0, 1.0));
  });
}

void Islands(gfx::Bitmap& b, Hour hour, Season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 215, 245);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  // Two or three islands on the horizon, one near enough to show its palms.
  const int count = 2 + static_cast<int>(Unit(Sub(seed, 2)) * 2);
  for (int i = 0; i < count; ++i) {
    const double cx = Between(Sub(seed, 10 + i), 30, 370), w = Between(Sub(seed, 20 + i), 40, 110);
    const double h = Between(Sub(seed, 30 + i), 14, 34) * (i == 0 ? 1.6 : 1.0);
    // The first island is the near one: taller by 1.6, less hazy and the only one to get palms.
    const double dist = i == 0 ? 0.3 : 0.65;
    FillBelow(b, [=](double x) {
      const double u = (x - cx) / w;
      if (std::abs(u) >= 1) return 1000.0;
      // A low dome that meets the horizon at both ends. Halfway out from the centre, at u = 0.5,
      // it has three quarters of its full height before the noise trims it.
      return horizon - h * (1 - u * u) * (0.8 + 0.2 * ValueNoise(x, 1, 20, seed + static_cast<std::uint32_t>(i)));
    }, [&](double x, double y, double) {
      return Hazed(Lit(Blend(0xFF4E7A3Au, 0xFF7A8A4Au, Fbm(x, y, 8, 2, seed)), l, 0.4 + 0.4 * (x - cx) / w * l.SunSide()), l, dist);
    });
    if (i == 0) {
      for (int p = 0; p < 3; ++p) {
        const double px = cx - w * 0.4 + p * w * 0.3;
        // The foot of each palm is set at 0.6 of the island's height. The lowest ground at the
        // three places is 0.84 * 0.8 = 0.67 of it, so no palm floats above the outline.
        Palm(b, l, {px, horizon - h * 0.6}, {px + 6, horizon - h * 0.6 - 40}, 26, dist);
      }
    }
  }
  // Painted after the islands and their palms, so that the sea cuts everything off cleanly at the
  // horizon.
  Water(b, l, static_cast<int>(horizon), 0xFF1A6E8Eu, seed);
  const int boats = 2 + static_cast<int>(Unit(Sub(seed, 3)) * 2);
  for (int i = 0; i < boats; ++i) {
    // The shift of up to 30 is smaller than the step of 50, so each boat lies lower than the one
    // before it, and nearer boats are painted over farther ones. The size below grows with y to
    // match.
    const double y = horizon + 30 + i * 50 + Between(Sub(seed, 40 + i), 0, 30);
    const double size = 30 + (y - horizon) * 0.6;
    Sail(b, l, Between(Sub(seed, 50 + i), 60, 340), y, size, Unit(Sub(seed, 60 + i)) < 0.5, Sub(seed, 70 + i));
  }
  for (int i = 0; i < 4; ++i) {
    Bird(b, Between(Sub(seed, 80 + i), 40, 360), Between(Sub(seed, 85 + i), 30, horizon - 60), 9 + 5 * Unit(Sub(seed, 90 + i)),
         Lit(0xFF40404Cu, l, 0.3));
  }
}

// ---------------------------------------------------------------- green country

void Mountains(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 250, 275);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  // A row in the picture, so a larger value lies lower on the slopes. With the horizon at 260 it
  // is 110 in summer, 150 in spring and autumn, and 400, the bottom of the picture, in winter.
  const double snow = season == kWinter ? 400 : season == kSummer ? horizon - 150 : horizon - 110;
  FillRange(b, l, {horizon - 20, 170, 150, Sub(seed, 2), true, 0xFF7E8498u, 0xFF646C82u, 0.35, snow,
                   static_cast<int>(horizon) + 10});
  FillRange(b, l, {horizon + 5, 110, 110, Sub(seed, 3), true, 0xFF7E7466u, 0xFF5E6A4Cu, 0.22,
                   season == kWinter ? horizon - 20 : -1.0, static_cast<int>(horizon) + 40});
  const gfx::Pixel grass = Grass(season);
  const bool lake = Unit(Sub(seed, 4)) < 0.55;
  // Without a lake the nearer ground shows all the way down to the meadow in front.
  FillRange(b, l, {horizon + 35, 35, 90, Sub(seed, 5), false, art::Darker(grass, 0.1), art::Darker(grass, 0.25), 0.15, -1,
                   lake ? static_cast<int>(horizon) + 60 : 400});
  // The top row of the lake when there is one, and otherwise the line along which a row of small
  // firs is planted at the end.
  const double shore = horizon + 45;
  if (lake) {
    Water(b, l, static_cast<int>(shore), season == kWinter ? 0xFF8AA6BEu : 0xFF2A5E7Au, seed);
  }
  // With a lake the meadow starts 30 rows lower, which leaves a broad band of water open between
  // shore and grass. The water is painted first and runs on below the meadow.
  const double front = lake ? 360 : 330;
  FillBelow(b, [&](double x) { return front + 20 * ValueNoise(x, 2, 70, seed) - 12; }, [&](double x, double y, double) {
    return Lit(Blend(grass, art::Darker(grass, 0.3), Fbm(x, y, 14, 3, seed)), l, 0.45 + 0.3 * Fbm(x, y + 50, 5, 2, seed));
  });
  const int trees = 5 + static_cast<int>(Unit(Sub(seed, 6)) * 6);
  for (int i = 0; i < trees; ++i) {
    const double x = Between(Sub(seed, 10 + i), 0, 400);
    const double ground = front + 10 + Between(Sub(seed, 20 + i), -4, 30);
    // Height follows the position of the foot: 6 rows below front gives 63, and 40 rows below
    // gives 138, so the lower trees look nearer.
    const double h = 50 + (ground - front) * 2.2;
    Conifer(b, l, x, ground, h, 0xFF2E5A3Au, season == kWinter, 0.0);
  }
  if (!lake) {
    for (int i = 0; i < 8; ++i) {
      const double x = Between(Sub(seed, 30 + i), 0, 400);
      Conifer(b, l, x, shore + 8 + 6 * Unit(Sub(seed, 40 + i)), 26, 0xFF2E5A3Au, season == kWinter, 0.25);
    }
  }
}

void River(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 165, 195);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  const gfx::Pixel grass = Grass(season);
  FillRange(b, l, {horizon + 4, 50, 120, Sub(seed, 2), false, 0xFF6A7E6Au, 0xFF5A6E58u, 0.55, season == kWinter ? 0.0 : -1.0, 400});
  FillRange(b, l, {horizon + 16, 30, 80, Sub(seed, 3), false, art::Darker(grass, 0.15), art::Darker(grass, 0.3), 0.3,
                   season == kWinter ? 0.0 : -1.0, 400});
  // The valley floor: a patchwork of fields in perspective.
  const double floor = horizon + 22;
  FillBelow(b, [&](double) { return floor; }, [&](double x, double y, double depth) {
    // Shrinks with depth to imitate perspective: 1 at the far edge, 0.5 at depth 18. Multiplying
    // the offset from the middle by it makes a field 26 columns wide at the far edge and 52 at
    // depth 18. The haze below uses it as well and so thins towards the viewer.
    const double z = 18 / (depth + 18);
    const double fx = (x - 200) * z;
    // A number for the field this pixel belongs to, made from its column and row. It may be
    // negative, which does no harm as it only feeds the hashes that pick a tone. Different fields
    // may share a number and then look alike.
    const int patch = static_cast<int>(std::floor(fx / 26 + 3 * ValueNoise(x * z, 0, 9, seed))) * 7 +
                      static_cast<int>(std::floor(depth * 0.05 + 0.2 * fx * 0.05));
    const gfx::Pixel tone = Blend(grass, Foliage(season, static_cast<std::uint32_t>(patch) + seed), 0.25 + 0.35 * Unit(Sub(seed, patch)));
    return Hazed(Lit(tone, l, 0.55 + 0.2 * Fbm(x, y, 6, 2, seed)), l, 0.4 * z);
  });
  // The river winding from the far hills to the bottom of the picture.
  const double phase = Unit(Sub(seed, 4)) * 6.28, mouth = Between(Sub(seed, 5), 150, 250);
  const auto centre = [=](double y) {
    const double d = y - floor;
    // The bends widen with the distance d from the far edge. At d = 0 there is no swing, so the
    // river starts exactly at mouth, up by the hills, not at the bottom.
    return mouth + std::sin(d * 0.035 + phase) * d * 0.6;
  };
  const auto half = [=](double y) { return 2 + (y - floor) * 0.38; };
  const art::Paint water = WaterPaint(b, l, horizon, season == kWinter ? 0xFF7E98ACu : 0xFF2A5E78u, seed);
  for (int y = static_cast<int>(floor); y < 400; ++y) {
    const double c = centre(y + 0.5), h = half(y + 0.5);
    // Covers 4 columns beyond the water on each side, which leaves room for the bank. Where a bend
    // carries the river out of the picture the limits cross and the row is skipped.
    for (int x = std::max(0, static_cast<int>(c - h - 4)); x < std::min(400, static_cast<int>(c + h + 4)); ++x) {
      // Signed distance to the water's edge, negative inside. Water is solid from -1 inwards and
      // hides the bank colour there, so the brown shows only across the narrow rim between about
      // -1 and 1.
      const double d = std::abs(x + 0.5 - c) - h;
      const double bank = std::clamp(1 - std::abs(d + 2) / 3, 0.0, 1.0);
      gfx::Pixel p = b.at(x, y);
      p = Blend(p, Lit(0xFF6A5A40u, l, 0.4), bank * 0.8);
      p = Blend(p, water(x + 0.5, y + 0.5), std::clamp(-d, 0.0, 1.0));
      b.set(x, y, p);
    }
  }
  // Trees along both banks, larger towards the front.
  for (int i = 0; i < 16; ++i) {
    const double y = floor + 6 + std::pow(Unit(Sub(seed, 10 + i)), 1.4) * (390 - floor);
    // Trees alternate between the banks and start 6 columns outside the river's half width, so the
    // trunks don't stand in the water. The extra scatter grows towards the front, where the fields
    // are wider.
    const double sidex = (i % 2 == 0 ? -1 : 1) * (half(y) + 6 + 30 * Unit(Sub(seed, 20 + i)) * (y - floor) / 200);
    const double size = 8 + (y - floor) * 0.4;
    if (season == kWinter) {
      // The haze can't turn negative: floor is at least 187 and y at most 396, so y - floor stays
      // within 209, below the 220 it is divided by.
      Conifer(b, l, centre(y) + sidex, y, size * 1.6, 0xFF3A5A40u, true, 0.3 * (1 - (y - floor) / 220));
    } else {
      RoundTree(b, l, centre(y) + sidex, y, size, Foliage(season, Sub(seed, 30 + i)), 0.3 * (1 - (y - floor) / 220), Sub(seed, 40 + i));
    }
  }
}

void Fields(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 160, 190);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 4, 34, 110, Sub(seed, 2), false, 0xFF70866Au, 0xFF64785Eu, 0.55, season == kWinter ? 0.0 : -1.0, 400});
  // Three rolling swells of fields, each a patchwork of crops whose furrows run towards the
  // horizon.
  const gfx::Pixel crops[4][3] = {{0xFF7CB042u, 0xFFE8D84Au, 0xFF5E9A3Au},
                                  {0xFFE0B852u, 0xFF8AA23Eu, 0xFFD4A040u},
                                  {0xFF8A5E3Au, 0xFFC08A40u, 0xFF9A8A3Eu},
                                  {0xFFEEF2F6u, 0xFFE2E8EEu, 0xFFF4F6F8u}};
  // The season's numeric value picks the row, so the rows must stay in the order of the Season
  // enumerators.
  const auto& crop = crops[static_cast<int>(season)];
  for (int band = 0; band < 3; ++band) {
    // The gaps widen towards the viewer: the three bases lie 20, 64 and 152 rows below the
    // horizon.
    const double base = horizon + 20 + band * (band + 1) * 22;
    const auto top = [=](double x) { return base - 26 * ValueNoise(x, band, 160 - band * 30, seed + static_cast<std::uint32_t>(band)); };
    FillBelow(b, top, [&](double x, double y, double depth) {
      const double z = 1.0 / (1 + (y - horizon) * 0.02);
      // Fields are columns that narrow towards the horizon: 45 wide at the horizon itself and 90
      // wide 50 rows below it. The noise over y makes their borders wander.
      const int id = static_cast<int>(std::floor((x - 200) * z / 45 + ValueNoise(y, band, 60, seed) * 2 + band * 3));
      // Adding 50 lifts the slightly negative numbers on the left above zero before the
      // conversion.
      const gfx::Pixel tone = crop[Hash(static_cast<std::uint32_t>(id + 50), seed) % 3];
      const double furrow = 0.5 + 0.5 * std::sin((x - 200) * z * 1.3 + id);
      // The fractional part of the same expression that id is made from, so hedges fall exactly on
      // the field borders; change one and the other must follow. The added 100 keeps the value
      // positive, because fmod of a negative number would give a negative remainder.
      const double hedge = std::abs(std::fmod((x - 200) * z / 45 + ValueNoise(y, band, 60, seed) * 2 + band * 3 + 100, 1.0));
      gfx::Pixel p = Lit(Blend(tone, art::Darker(tone, 0.25), furrow * 0.35), l, 0.8 - Smooth(0, 30, depth) * 0.3);
      // A hedge takes 4 percent of a field's width in the farthest band and 12 in the nearest.
      if (hedge < 0.04 * (1 + band)) p = Lit(season == kWinter ? 0xFF5A5A4Au : 0xFF3E5A2Au, l, 0.3);
      return Hazed(p, l, 0.35 * (1 - band / 2.5));
    });
    // Hedgerow trees on the crest.
    for (int i = 0; i < 5; ++i) {
      // The trees stand on the line that top gives, 2 rows into the ground. They are painted
      // before the next band, so that the nearer swell can cover their lower parts.
      const double x = Between(Sub(seed, 100 + band * 10 + i), 0, 400);
      const double size = 10 + band * 8;
      if (season == kWinter) {
        Conifer(b, l, x, top(x) + 2, size * 1.5, 0xFF3A5040u, true, 0.2 * (2 - band));
      } else {
        RoundTree(b, l, x, top(x) + 2, size, Foliage(season, Sub(seed, 120 + band * 10 + i)), 0.2 * (2 - band), Sub(seed, 140 + i));
      }
    }
  }
  if (season == kSummer || season == kAutumn) {
    for (int i = 0; i < 6; ++i) {
      const double x = Between(Sub(seed, 200 + i), 20, 380), y = Between(Sub(seed, 210 + i), 330, 385);
      // Bales grow towards the viewer, from 11 at y = 330 to 16.5 at y = 385. Each is laid down as
      // shadow, body and then a lighter end on the side facing the sun.
      const double r = 8 + (y - 300) * 0.1;
      art::Fill(b, art::Ellipse(x + 3, y + r * 0.1, r * 1.3, r * 0.35), art::palette::kShadow, 0.3);
      art::Fill(b, art::RoundRect({x - r, y - r * 1.5, x + r, y}, r * 0.3), Lit(0xFFD8B050u, l, 0.6));
      art::Fill(b, art::Ellipse(x + r * 0.6 * l.SunSide(), y - r * 0.75, r * 0.45, r * 0.72), Lit(0xFFE8C870u, l, 0.9));
    }
  }
  if (season == kSpring) {
    for (int i = 0; i < 80; ++i) {
      const double x = Unit(Sub(seed, 300 + i)) * 400, y = 350 + Unit(Sub(seed, 400 + i)) * 50;
      art::Fill(b, art::Circle(x, y, 1.6), Lit(i % 3 == 0 ? 0xFFFFFFFFu : i % 3 == 1 ? 0xFFE84A3Au : 0xFFF4D040u, l, 0.8));
    }
  }
}

void ForestLake(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 215, 240);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon - 10, 80, 130, Sub(seed, 2), true, 0xFF7A8492u, 0xFF5E6C7Au, 0.5, season == kWinter ? 0 : horizon - 70,
                   400});
  FillRange(b, l, {horizon, 20, 60, Sub(seed, 3), false, 0xFF3E5E44u, 0xFF2E4A36u, 0.3, season == kWinter ? 0.0 : -1.0, 400});
  // The forest of the far shore, a crowded row of firs and leafy trees.
  for (int i = 0; i < 34; ++i) {
    // Steps of 12.5 carry 34 trees from 0 to 412.5, past the right border, and a shift of at most
    // 5 either way leaves no wide gap in the row.
    const double x = i * 12.5 + Between(Sub(seed, 10 + i), -5, 5);
    const double h = Between(Sub(seed, 20 + i), 22, 44);
    if (season == kAutumn && Unit(Sub(seed, 30 + i)) < 0.55) {
      RoundTree(b, l, x, horizon + 2, h * 0.7, Foliage(season, Sub(seed, 40 + i)), 0.2, Sub(seed, 50 + i));
    } else {
      Conifer(b, l, x, horizon + 3, h, 0xFF2A4E36u, season == kWinter, 0.2);
    }
  }
  // The lake starts about where the tree trunks end, and it is painted after them, so it gives the
  // forest a clean waterline.
  const int shore = static_cast<int>(horizon) + 3;
  Water(b, l, shore, 0xFF2A4E62u, seed);
  if (season == kWinter) {
    // Ice over the lake, with cracks.
    PaintRows(b, shore + 8, 400, [&](double x, double y) {
      const double n = Fbm(x, y * 3, 40, 3, seed + 3);
      return Blend(Lit(0xFFDDE8F2u, l, 0.7), Lit(0xFFB8CCDCu, l, 0.5), n);
    }, 0.6);
  }
  // The near shore: rocks and grass in a corner, a large tree on it.
  const bool left = Unit(Sub(seed, 4)) < 0.5;
  const gfx::Pixel grass = Grass(season);
  FillBelow(b, [&](double x) {
    const double u = left ? x : 400 - x;
    // The bank slopes down away from its corner. Without noise it reaches row 400 at u = 200, so
    // the grass stays in one half of the picture and the lake remains open in the other.
    return 330 + u * 0.35 + 12 * ValueNoise(x, 7, 30, seed);
  }, [&](double x, double y, double depth) {
    gfx::Pixel p = Lit(Blend(grass, art::Darker(grass, 0.3), Fbm(x, y, 10, 3, seed)), l, 0.55);
    if (depth < 4) p = Blend(p, Lit(0xFF6A6458u, l, 0.5), 1 - depth / 4);
    return p;
  });
  for (int i = 0; i < 4; ++i) {
    const double x = left ? 40 + i * 45 : 360 - i * 45;
    // The stones step 45 columns inwards and 14 rows down, which roughly follows the slope of the
    // bank, and get smaller on the way.
    const double y = 345 + i * 14;
    art::Fill(b, art::Ellipse(x, y, 16 - i * 2, 9 - i), [&](double px, double py) {
      return Lit(0xFF8A8478u, l, 0.6 + 0.4 * (px - x) / 16 * l.SunSide() - (py - y) / 20);
    });
  }
  const double tx = left ? 70 : 330;
  // In winter the tree is always a fir, since the leafy kind would stand in full foliage; in other
  // seasons the two are equally likely.
  if (season == kWinter || Unit(Sub(seed, 5)) < 0.5) {
    Conifer(b, l, tx, 392, 210, 0xFF284A32u, season == kWinter, 0.0);
  } else {
    RoundTree(b, l, tx, 392, 150, Foliage(season, Sub(seed, 6)), 0.0, Sub(seed, 7));
  }
}

// ---------------------------------------------------------------- rock

void Mesas(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 250, 280);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  // Flat-topped buttes of banded red rock: each a plateau with steep sides.
  for (int layer = 0; layer < 2; ++layer) {
    const int count = layer == 0 ? 3 : 2;
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::uint32_t>(layer * 10 + i);
      const double cx = Between(Sub(seed, 10 + static_cast<int>(k)), 20, 380);
      const double w = Between(Sub(seed, 20 + static_cast<int>(k)), 40, 100) * (layer == 0 ? 0.8 : 1.2);
      const double h = Between(Sub(seed, 30 + static_cast<int>(k)), 50, 120) * (layer == 0 ? 0.7 : 1.0);
      const double ground = horizon + layer * 25;
      const double dist = layer == 0 ? 0.45 : 0.15;
      FillBelow(b, [=](double x) {
        const double u = std::abs(x - cx) / w;
        // 0 over the flat top, rising to 1 where the slope meets the ground. With w = 60 the top
        // reaches 60 columns from the centre, the slope ends at 81 and a low skirt at ground level
        // runs on to 111, beyond which the column is left empty.
        const double shoulder = std::clamp((u - 1) / 0.35, 0.0, 1.0);
        if (u > 1.35 + 0.5) return 1000.0;
        return ground - h * (1 - shoulder * shoulder * (3 - 2 * shoulder)) + 4 * ValueNoise(x, k, 9, seed) -
               (u > 1.0 ? 0.0 : 0.0);
      }, [&, cx, w, h, ground, dist](double x, double y, double) {
        const double band = std::sin(y * 0.32 + 2.5 * ValueNoise(x, y, 30, seed)) * 0.5 + 0.5;
        const double u = (x - cx) / w;
        // The steep sides get plain light or shade. If SunSide is 1, the right flank has 1.0 and
        // the left 0.0, while the front between them varies only from 0.4 to 0.7, which makes the
        // butte look solid.
        const double lit = std::abs(u) > 1 ? 0.5 + 0.5 * (u > 0 ? 1 : -1) * l.SunSide() : 0.55 + 0.15 * u * l.SunSide();
        const gfx::Pixel rock = Blend(0xFFC0603Au, 0xFFE09058u, band * 0.6);
        const gfx::Pixel p = Blend(Lit(rock, l, lit), Lit(0xFF8A4030u, l, 0.3), Smooth(ground - h * 0.3, ground, y) * 0.4);
        return Hazed(p, l, dist);
      });
    }
  }
  // The desert floor with scrub and scattered stones.
  const double floor = horizon + 20;
  FillBelow(b, [&](double x) { return floor + 6 * ValueNoise(x, 1, 50, seed); }, [&](double x, double y, double depth) {
    const double z = 20 / (depth + 20);
    return Hazed(Lit(Blend(0xFFD89060u, 0xFFB8704Au, Fbm(x * z + 300, y, 10, 2, seed)), l, 0.65), l, 0.3 * z);
  });
  const gfx::Pixel scrub = season == kSpring ? 0xFF6A9A3Au : 0xFF7A7A42u;
  for (int i = 0; i < 22; ++i) {
    // The power above 1 gathers the bushes towards the far edge, where they are also smallest, so
    // the plain seems to stretch back.
    const double y = floor + 8 + std::pow(Unit(Sub(seed, 50 + i)), 1.3) * (390 - floor);
    const double x = Unit(Sub(seed, 60 + i)) * 400;
    const double s = 3 + (y - floor) * 0.12;
    art::Fill(b, art::Ellipse(x + s * 0.5, y + 1, s * 1.4, s * 0.3), art::palette::kShadow, 0.3);
    art::Fill(b, art::Ellipse(x, y - s * 0.4, s, s * 0.6), [&](double px, double py) {
      return Lit(scrub, l, 0.4 + 0.4 * ((px - x) / s * l.SunSide() - (py - y) / s) + 0.3 * (ValueNoise(px, py, 2.5, seed) - 0.5));
    });
  }
}

void Waterfall(gfx::Bitmap& b, Hour hour, Season season, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 110, 140);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 10, 40, 90, Sub(seed, 2), false, 0xFF5A7A5Au, 0xFF4A6A4Au, 0.5, -1, 400});
  const double fall_x = Between(Sub(seed, 3), 150, 250), fall_w = Between(Sub(seed, 4), 36, 70);
  const double lip = horizon + 50, pool = Between(Sub(seed, 5), 290, 320);
  // The cliff face behind the fall: dark wet rock with ledges.
  PaintRows(b, static_cast<int>(lip), static_cast<int>(pool), [&](double x, double y) {
    const double ledge = std::sin(y * 0.18 + 4 * ValueNoise(x, y, 24, seed)) * 0.5 + 0.5;
    return Lit(Blend(0xFF5A5048u, 0xFF7A6E60u, ledge * 0.6), l, 0.35 + 0.4 * Fbm(x, y, 10, 3, seed));
  });
  // The pool below.
  Water(b, l, static_cast<int>(pool), 0xFF2A5A5Au, seed);
  // The fall itself: streaks of white water.
  for (int y = static_cast<int>(lip) - 4; y < static_cast<int>(pool) + 4; ++y) {
    // The fall widens by 0.08 columns on each side with every row, about 10 columns on each side
    // over a drop of 120 rows.
    const double spread = fall_w / 2 + (y - lip) * 0.08;
    for (int x = std::max(0, static_cast<int>(fall_x - spread - 2)); x < std::min(400, static_cast<int>(fall_x + spread + 2)); ++x) {
      const double edge = std::clamp(spread - std::abs(x + 0.5 - fall_x), 0.0, 1.0);
      // Scaling y down so strongly stretches the noise into vertical streaks: a cell 3 columns
      // wide covers 75 rows. The second, coarser layer breaks up their regularity.
      const double streak = ValueNoise(x * 1.0, y * 0.04 - 0, 3, seed) * 0.6 + ValueNoise(x, y * 0.1, 7, seed + 1) * 0.4;
      const gfx::Pixel p = Blend(Lit(0xFF9CC4D4u, l, 0.6), Lit(0xFFFFFFFFu, l, 0.9), Smooth(0.3, 0.8, streak));
      b.set(x, y, Blend(b.at(x, y), p, edge * 0.95));
    }
  }
  // Mist where it lands.
  art::Mask mist = art::Rasterize(art::Ellipse(fall_x, pool + 4, fall_w * 1.3, 22), 12);
  art::Blur(mist, 10);
  // Mist goes on before the side cliffs, which then cover its outer ends, so it appears to hang
  // inside the gorge.
  art::FillMask(b, mist, Lit(0xFFFFFFFFu, l, 0.8), 0.8);
  // Cliffs of layered rock framing the fall, moss on their ledges, bushes along the top.
  const gfx::Pixel grass = Grass(season == kWinter ? kAutumn : season);
  for (double side : {-1.0, 1.0}) {
    const double inner = fall_x + side * (fall_w / 2 + 4);
    // The gorge opens out where the fall lands, leaving the pool wide in front.
    const auto wall = [=](double y) {
      // Counts rows from 6 above the pool downwards and is 0 higher up. At 40 the two terms below
      // add 56 + 24 = 80 columns, so the walls curve away quickly once the water has landed.
      const double open = std::max(0.0, y - pool + 6);
      return inner + side * (10 * ValueNoise(y, side + 2, 22, seed) + (y - lip) * 0.06 + open * open * 0.035 + open * 0.6);
    };
    // The top edge of the cliff, highest near the fall and 15 rows lower at 100 columns from it,
    // give or take the noise. The bushes are planted along it too.
    const auto crown = [=](double x) { return lip - 24 + 22 * ValueNoise(x, 3, 50, seed) + 0.15 * std::abs(x - fall_x); };
    for (int y = std::max(0, static_cast<int>(lip - 30)); y < 400; ++y) {
      const double edge_x = wall(y + 0.5);
      // Each side fills from its wall out to the picture's border, with a column or so to spare
      // for the soft edge. If the wall has moved beyond the border, from is not below to and the
      // row is empty.
      const int from = side < 0 ? 0 : std::max(0, static_cast<int>(edge_x) - 1);
      const int to = side < 0 ? std::min(400, static_cast<int>(edge_x) + 2) : 400;
      for (int x = from; x < to; ++x) {
        // Distance into the rock from the wall's edge, positive inside on both sides; cover and
        // the wet band depend on this sign.
        const double inside = side < 0 ? edge_x - (x + 0.5) : (x + 0.5) - edge_x;
        const double top = crown(x + 0.5);
        // The product of the soft side edge and the soft top edge, so a pixel at the corner of the
        // cliff is faded by both.
        const double cover = std::clamp(inside + 0.5, 0.0, 1.0) * std::clamp(y + 1 - top, 0.0, 1.0);
        if (cover <= 0) continue;
        const double depth = y + 0.5 - top;
        const double strata = std::sin(y * 0.3 + 3 * ValueNoise(x, y, 26, seed)) * 0.5 + 0.5;
        const double crack = ValueNoise(x * 1.0, y * 0.15, 6, seed + 2);
        const double wet = Smooth(30, 0, inside);
        const double lit = 0.5 + 0.2 * side * l.SunSide() + 0.25 * (strata - 0.5) - Smooth(0.25, 0.1, crack) * 0.3 - wet * 0.25;
        gfx::Pixel p = Lit(Blend(0xFF8A7A66u, 0xFF6A5E52u, strata * 0.5), l, lit);
        // Moss favours ledges and the 45 rows below the top. The narrow step from 0.7 to 0.8 that
        // follows turns this smooth sum into patches with clear borders.
        const double moss = Fbm(x, y, 14, 2, seed + 4) * 0.6 + Smooth(45, 0, depth) * 0.5 + strata * 0.2;
        p = Blend(p, Lit(Blend(grass, art::Darker(grass, 0.4), crack), l, lit + 0.1), Smooth(0.7, 0.8, moss));
        b.set(x, y, Blend(b.at(x, y), p, cover));
      }
    }
    for (int i = 0; i < 6; ++i) {
      // The right side uses slots 20 higher, so the two rows of bushes don't mirror each other.
      // The next line drops those whose centre lies more than 20 columns outside the picture.
      const double x = fall_x + side * (fall_w / 2 + 14 + i * 30 + 12 * Unit(Sub(seed, 10 + i + (side > 0 ? 20 : 0))));
      if (x < -20 || x > 420) continue;
      RoundTree(b, l, x, crown(x) + 8, 28 + 20 * Unit(Sub(seed, 40 + i + (side > 0 ? 20 : 0))),
                Foliage(season, Sub(seed, 60 + i + (side > 0 ? 20 : 0))), 0.0, Sub(seed, 80 + i));
    }
  }
  // Rocks in the pool, foam around them.
  for (int i = 0; i < 5; ++i) {
    const double y = pool + Between(Sub(seed, 130 + i), 25, 80);
    // The spread grows by 1.2 columns for each row below the pool's edge, in keeping with the
    // gorge as it opens, so lower rocks may lie farther from the fall.
    const double x = fall_x + Between(Sub(seed, 120 + i), -1, 1) * (fall_w / 2 + (y - pool) * 1.2);
    const double r = 8 + (y - pool) * 0.15;
    art::Fill(b, art::Ellipse(x, y + r * 0.4, r * 1.5, r * 0.3), Lit(0xFFFFFFFFu, l, 0.9), 0.55);
    art::Fill(b, art::Ellipse(x, y, r, r * 0.65), [&, x, y, r](double px, double py) {
      return Lit(0xFF7A7266u, l, 0.45 + 0.4 * ((px - x) / r * l.SunSide() - (py - y) / r));
    });
  }
  for (int i = 0; i < 8; ++i) {
    Tuft(b, l, Between(Sub(seed, 50 + i), 0, 400), Between(Sub(seed, 60 + i), 385, 400), 16, 0xFF4E7A30u, Sub(seed, 70 + i));
  }
}

}  // namespace

void PaintLandscape(gfx::Bitmap& picture, int variant) {
  // An out-of-range variant gets the first or last scene instead of reading past the table. The
  // table must fill all kVariantsPerFamily entries: a shorter list would still compile and leave
  // the rest zeroed, that is, as dunes.
  const Scene& s = kScenes[std::clamp(variant, 0, kVariantsPerFamily - 1)];
  // Made from the unclamped number, so variants past the end share the last scene's land, hour and
  // season but not its shapes. Changing the added constant would reshape every landscape.
  const auto seed = Hash(static_cast<std::uint32_t>(variant) + 0x51A7u);
  switch (s.land) {
    case Land::kDunes: Dunes(picture, s.hour, seed); break;
    case Land::kOasis: Oasis(picture, s.hour, s.season, seed); break;
    case Land::kCoast: Coast(picture, s.hour, s.season, seed); break;
    case Land::kMountains: Mountains(picture, s.hour, s.season, seed); break;
    case Land::kRiver: River(picture, s.hour, s.season, seed); break;
    case Land::kFields: Fields(picture, s.hour, s.season, seed); break;
    case Land::kMesas: Mesas(picture, s.hour, s.season, seed); break;
    case Land::kIslands: Islands(picture, s.hour, s.season, seed); break;
    case Land::kForestLake: ForestLake(picture, s.hour, s.season, seed); break;
    case Land::kWaterfall: Waterfall(picture, s.hour, s.season, seed); break;
  }
  // Comes last so that it covers the finished scene, whichever painter ran.
  Vignette(picture, 0.3);
}

}  // namespace varendal::disc::pictures
