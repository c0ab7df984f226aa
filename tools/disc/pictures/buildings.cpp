/*
 * Paints pictures of buildings: the variant picks a place and an hour from a table, and a seed
 * hashed from the variant settles proportions, colours and small choices. PaintBuilding hands both
 * to one scene function, which makes the Light, paints the sky and then works roughly from the
 * back to the front, later shapes covering the feet and edges of earlier ones. Water is painted
 * from the bitmap as it stands, so what it mirrors must be there first. The scenes count on a
 * picture 400 pixels wide and high.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/building_parts.h"
#include "tools/disc/pictures/picture_families.h"
#include "tools/disc/pictures/picture_helpers.h"
#include "tools/disc/pictures/scenery.h"
#include "tools/disc/pictures/sky.h"

namespace varendal::disc::pictures {
namespace {

enum class Place { kMosque, kOldTown, kTower, kGate, kBridge, kLighthouse, kFortress, kWindmills, kMarket, kCourtyard };

struct Scene {
  Place place;
  Hour hour;
};

using enum Hour;

// Ten kinds of building, each at several hours; the variant number also picks proportions,
// materials and colours.
constexpr Scene kScenes[kVariantsPerFamily] = {
    {Place::kMosque, kDusk},        {Place::kOldTown, kGolden},   {Place::kTower, kNoon},
    {Place::kGate, kGolden},        {Place::kBridge, kMorning},   {Place::kLighthouse, kDusk},
    {Place::kFortress, kNoon},      {Place::kWindmills, kMorning}, {Place::kMarket, kNoon},
    {Place::kCourtyard, kNoon},     {Place::kMosque, kNoon},      {Place::kOldTown, kNight},
    {Place::kTower, kDusk},         {Place::kGate, kNoon},        {Place::kBridge, kDusk},
    {Place::kLighthouse, kNight},   {Place::kFortress, kGolden},  {Place::kWindmills, kGolden},
    {Place::kMarket, kDusk},        {Place::kCourtyard, kTwilight}, {Place::kMosque, kNight},
    {Place::kOldTown, kMorning},    {Place::kTower, kNight},      {Place::kGate, kTwilight},
    {Place::kBridge, kNight},       {Place::kLighthouse, kNoon},  {Place::kFortress, kDusk},
    {Place::kWindmills, kDusk},     {Place::kMarket, kNight},     {Place::kCourtyard, kGolden},
    {Place::kMosque, kDawn},        {Place::kOldTown, kDusk},     {Place::kTower, kGolden},
    {Place::kGate, kMorning},       {Place::kBridge, kGolden},    {Place::kLighthouse, kOvercast},
    {Place::kFortress, kNight},     {Place::kWindmills, kNoon},   {Place::kMarket, kGolden},
    {Place::kCourtyard, kNight},    {Place::kMosque, kGolden},    {Place::kOldTown, kNoon},
    {Place::kTower, kMorning},      {Place::kGate, kDusk},        {Place::kBridge, kOvercast},
    {Place::kLighthouse, kGolden},  {Place::kFortress, kDawn},    {Place::kWindmills, kOvercast},
    {Place::kMarket, kMorning},     {Place::kCourtyard, kMorning}, {Place::kMosque, kTwilight},
    {Place::kOldTown, kTwilight},   {Place::kTower, kOvercast},   {Place::kGate, kNight},
    {Place::kBridge, kNoon},        {Place::kLighthouse, kTwilight}, {Place::kFortress, kMorning},
    {Place::kWindmills, kDawn},     {Place::kMarket, kTwilight},
};

// Gives each choice in a scene its own value from one seed, so a new choice with an unused k
// leaves the others as they were. Two choices with the same k get the same value, which is how
// pairs are made to match. A negative k wraps to a large unsigned number.
std::uint32_t Sub(std::uint32_t seed, int k) { return Hash(seed, static_cast<std::uint32_t>(k)); }

// Smoothstep: 0 at edge0, 1 at edge1, with flat ends. The edges may fall as well as rise:
// Smooth(320, 150, 235) has t = -85 / -170 = 0.5 and gives 0.5. They must differ, since their
// difference is the divisor.
double Smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

template <typename T, std::size_t N>
const T& Pick(const T (&options)[N], std::uint32_t k) {
  return options[Hash(k) % N];
}

constexpr gfx::Pixel kDomeColours[] = {0xFFE0B040u, 0xFF3AA8A0u, 0xFFF0ECE0u, 0xFF3A64B8u, 0xFF4E9A6Au, 0xFF7FB8A8u};
constexpr gfx::Pixel kPlasters[] = {0xFFF2E6D0u, 0xFFE8D2AAu, 0xFFF0DCC8u, 0xFFDCC49Au, 0xFFF4EEE4u, 0xFFE6C6A8u};
constexpr gfx::Pixel kStones[] = {0xFFD8B888u, 0xFFC8A47Au, 0xFFB89C80u, 0xFFD0A070u};

// Flat ground from y down, paved, sanded or grassed.
void Ground(gfx::Bitmap& b, const Light& l, double y, gfx::Pixel day, gfx::Pixel other, std::uint32_t seed) {
  FillBelow(b, [y](double) { return y; }, [&](double x, double py, double depth) {
    // z is 1 at the top edge and 0.5 at depth 30. It narrows the step through the noise towards
    // the viewer, so patches grow wider there, and thins the haze from 0.3 to 0.15 at that depth.
    const double z = 30 / (depth + 30);
    return Hazed(Lit(Blend(day, other, Fbm(x * z + 500, py, 9, 2, seed)), l, 0.6 + 0.1 * Smooth(0, 60, depth)), l, 0.3 * z);
  });
}

// Paving in perspective: square slabs whose joints run to the vanishing point.
void Paving(gfx::Bitmap& b, const Light& l, double horizon, double top, gfx::Pixel a, gfx::Pixel c, bool checker,
            std::uint32_t seed) {
  // `horizon` has to lie above `top`, because depth is a divisor below and must stay positive from
  // the first row. Callers leave about 20 pixels or more between them.
  PaintRows(b, static_cast<int>(top), 400, [&](double x, double y) {
    const double depth = y - horizon;
    const double z = 60 / depth;
    // Perspective by division: at depth 60 z is 1 and a slab is 18 pixels wide, at depth 120 z is
    // 0.5 and it is 36. The joints of constant u therefore meet at x = 200 on the horizon.
    const double u = (x - 200) * z / 18, v = z * 10;
    const double fu = u - std::floor(u), fv = v - std::floor(v);
    // Far slabs crowd together, so the checker fades towards the mean of its two colours, by 0.36
    // at depth 20 but only 0.12 at depth 60.
    const double blur = std::min(1.0, z * 0.12);
    // Distance to the nearest joint, measured in joint widths: under 1 the point is inside a
    // joint, and the light drops from 0.62 to as little as 0.44 at its middle.
    const double joint = std::min(std::min(fu, 1 - fu) / 0.04, std::min(fv, 1 - fv) / (0.04 + z * 0.02));
    const bool odd = checker && ((static_cast<long>(std::floor(u)) + static_cast<long>(std::floor(v))) & 1);
    gfx::Pixel p = odd ? c : a;
    if (checker) p = Blend(p, Blend(a, c, 0.5), blur);
    p = Blend(p, art::Darker(p, 0.08), ValueNoise(std::floor(u) * 7, std::floor(v) * 7, 5, seed));
    const double lit = 0.62 - 0.18 * Smooth(1, 0, std::min(joint, 1.0)) * (1 - blur);
    return Hazed(Lit(p, l, lit), l, std::min(0.5, z * 0.08));
  });
}

void Palms(gfx::Bitmap& b, const Light& l, double ground, std::uint32_t seed) {
  // One palm is always drawn, on a side picked by the seed; a second on the other side depends on
  // a separate value.
  const bool left = Unit(seed) < 0.5;
  Palm(b, l, {left ? 30.0 : 370.0, ground + 70}, {left ? 48.0 : 352.0, ground - 90}, 90, 0.0);
  if (Unit(seed + 1) < 0.6) Palm(b, l, {left ? 370.0 : 30.0, ground + 80}, {left ? 356.0 : 44.0, ground - 60}, 80, 0.0);
}

// ---------------------------------------------------------------- religious and civic

void Mosque(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  // Painted in layers: back minarets, drum and domes, then the hall over their feet, then the
  // portal, front minarets and court. The light and sky use a horizon 20 pixels above the ground
  // line, and Paving takes the same one, so the joints of the court run to the horizon of the sky.
  const double ground = Between(Sub(seed, 1), 285, 310);
  const Light l = MakeLight(hour, ground - 20, seed);
  PaintSky(b, l, ground - 20, seed);
  FillRange(b, l, {ground - 6, 40, 90, Sub(seed, 2), false, 0xFF9A8A7Au, 0xFF8A7A6Au, 0.6, -1, static_cast<int>(ground) + 4});
  const gfx::Pixel wall = Pick(kPlasters, Sub(seed, 3));
  const gfx::Pixel dome = Pick(kDomeColours, Sub(seed, 4));
  const double cx = Between(Sub(seed, 5), 180, 220);
  const double hall_w = Between(Sub(seed, 6), 220, 270), hall_h = Between(Sub(seed, 7), 60, 80);
  const double r = Between(Sub(seed, 8), 52, 68);
  const bool onion = Unit(Sub(seed, 9)) < 0.35;
  const int minarets = Unit(Sub(seed, 10)) < 0.5 ? 2 : 4;
  const double tall = Between(Sub(seed, 11), 200, 250);
  // Back minarets stand behind the hall.
  if (minarets == 4) {
    // This pair stands on the roof line at 0.7 of the front height, 0.38 of the hall's width from
    // the centre, so it falls inside the ends of the hall. Both get one seed, which lights their
    // openings alike.
    for (double s : {-1.0, 1.0}) Minaret(b, l, cx + s * hall_w * 0.38, ground - hall_h, tall * 0.7, 11, wall, dome, 0.15, Sub(seed, 12));
  }
  // The drum is 0.45 r high, 27 pixels for r = 60. It reaches 2 pixels below the roof line, where
  // the hall painted later hides its lower edge.
  const double drum_top = ground - hall_h - r * 0.45;
  WallFace(b, l, art::RoundRect({cx - r * 0.92, drum_top, cx + r * 0.92, ground - hall_h + 2}, 0), wall, 0, 0.05, seed, false);
  for (int i = -2; i <= 2; ++i) {
    Opening(b, l, ArchShape(cx + i * r * 0.34, drum_top + r * 0.38, r * 0.14, r * 0.3, true), wall, 0.05, Sub(seed, 20 + i));
  }
  Dome(b, l, cx, drum_top, r, dome, onion, 0.05);
  for (double s : {-1.0, 1.0}) Dome(b, l, cx + s * hall_w * 0.3, ground - hall_h, r * 0.42, dome, false, 0.05);
  WallFace(b, l, art::RoundRect({cx - hall_w / 2, ground - hall_h, cx + hall_w / 2, ground}, 0), wall, 0, 0.03, seed + 1, false);
  Merlons(b, l, cx - hall_w / 2, cx + hall_w / 2, ground - hall_h, 4, wall, 0.03);
  // The arcade of the facade and the great portal in its middle.
  const int arches = 6;
  for (int i = 0; i < arches; ++i) {
    const double ax = cx - hall_w / 2 + hall_w * (i + 0.5) / arches;
    // The six arch centres lie at 1/12, 3/12 and 5/12 of the hall's width to either side; this
    // skips the two at 1/12, about 0.083, to make room for the portal. The next arches begin at
    // 0.20 of the width, clear of the portal's surround, which ends at 0.18.
    if (std::abs(ax - cx) < hall_w * 0.12) continue;
    Opening(b, l, ArchShape(ax, ground, hall_w / arches * 0.6, hall_h * 0.62, true), wall, 0.03, Sub(seed, 30 + i));
  }
  const double pw = hall_w * 0.24, ph = hall_h * 1.35;
  art::Fill(b, art::RoundRect({cx - pw * 0.75, ground - ph - 8, cx + pw * 0.75, ground}, 0), Lit(art::Lighter(wall, 0.1), l, 0.7));
  const art::Shape frame = art::RoundRect({cx - pw * 0.68, ground - ph - 4, cx + pw * 0.68, ground}, 0);
  art::Fill(b, frame, Lit(dome, l, 0.55));
  art::StarLattice(b, frame, 7, 0xFFFFFFFFu, 0.25);
  Opening(b, l, ArchShape(cx, ground, pw, ph * 0.88, true), 0xFFE8C070u, 0.0, Sub(seed, 40));
  for (double s : {-1.0, 1.0}) Minaret(b, l, cx + s * (hall_w / 2 + 22), ground, tall, 15, wall, dome, 0.0, Sub(seed, 13));
  // The court in front: paving, and a basin mirroring the portal.
  Paving(b, l, ground - 20, ground, 0xFFE8DCC4u, 0xFFC8B498u, Unit(Sub(seed, 14)) < 0.5, seed);
  const art::Shape basin = art::RoundRect({cx - 90, ground + 40, cx + 90, ground + 72}, 3);
  art::Fill(b, art::Grow(basin, 4), Lit(0xFFD8CCB4u, l, 0.8));
  // Comes after the facade and front minarets because the water takes its reflection from the
  // bitmap; the palms, painted next, come too late to be mirrored.
  art::Fill(b, basin, WaterPaint(b, l, ground - 1, 0xFF2A6A80u, seed));
  Palms(b, l, ground, Sub(seed, 15));
}

void Courtyard(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double eave = Between(Sub(seed, 1), 110, 140);
  const double floor_line = Between(Sub(seed, 2), 260, 280);
  const Light l = MakeLight(hour, eave + 20, seed);
  PaintSky(b, l, eave + 20, seed);
  const gfx::Pixel wall = Pick(kPlasters, Sub(seed, 3));
  const gfx::Pixel tile = Pick(kDomeColours, Sub(seed, 4));
  // The far wing: a dome behind, a wall with a tiled dado and an arcade on slim columns.
  if (Unit(Sub(seed, 5)) < 0.7) Dome(b, l, Between(Sub(seed, 6), 120, 280), eave + 4, 44, tile, Unit(Sub(seed, 7)) < 0.4, 0.2);
  WallFace(b, l, art::RoundRect({-2, eave, 402, floor_line}, 0), wall, 0, 0.0, seed, false);
  Merlons(b, l, 0, 400, eave, 5, wall, 0.0);
  // 5 to 7 arches as long as Unit stays below 1; with five, span is 80 and each opening 57.6 wide,
  // leaving 22.4 of wall between them.
  const int arches = 5 + static_cast<int>(Unit(Sub(seed, 8)) * 3);
  const double span = 400.0 / arches;
  const double spring_top = eave + 30;
  for (int i = 0; i < arches; ++i) {
    const double ax = span * (i + 0.5);
    const art::Shape opening = ArchShape(ax, floor_line - 6, span * 0.72, floor_line - 6 - spring_top, Unit(Sub(seed, 9)) < 0.5);
    // Carved stucco round the arch, then the shaded gallery behind it.
    art::Fill(b, art::Grow(opening, 4), Lit(art::Lighter(wall, 0.15), l, 0.8));
    art::StarLattice(b, art::Grow(opening, 4), 5, art::Darker(wall, 0.3), 0.5);
    Opening(b, l, opening, tile, 0.0, Sub(seed, 20 + i));
  }
  // Painted after the arcade: it covers the lowest 16 pixels of the openings, whose sill is at
  // floor_line - 6, while the band starts at floor_line - 22.
  art::Fill(b, art::RoundRect({-2, floor_line - 22, 402, floor_line}, 0), Lit(tile, l, 0.6));
  art::StarLattice(b, art::RoundRect({-2, floor_line - 22, 402, floor_line}, 0), 11, 0xFFFFFFFFu, 0.35);
  Paving(b, l, eave + 20, floor_line, 0xFFF0E8DCu, Lit(tile, l, 1.0), true, seed);
  // The long pool down the middle of the court, a fountain at its head.
  const double top = floor_line + 14;
  // Widens from 60 pixels at the head to 260 at the lower edge of the picture, the foreshortening
  // that makes it lie flat.
  art::Shape pool = art::Polygon({{200 - 30, top}, {200 + 30, top}, {200 + 130, 400}, {200 - 130, 400}});
  art::Fill(b, art::Grow(pool, 5), Lit(0xFFE0D4BCu, l, 0.8));
  art::Fill(b, pool, WaterPaint(b, l, floor_line - 1, 0xFF2A6A80u, seed));
  art::Fill(b, art::Ellipse(200, top, 20, 5), Lit(0xFFD8CCB4u, l, 0.7));
  for (int i = 0; i < 7; ++i) {
    // Seven angles from -2.4 to -0.6 radians; only their cosine is used, about -0.74 to 0.83,
    // which spreads the jets to both sides of the nozzle while their heights stay the same.
    const double a = -2.4 + i * 0.3;
    art::Fill(b, art::Curve({200, top - 18}, {200 + std::cos(a) * 14, top - 30}, {200 + std::cos(a) * 22, top - 2}, 1.2),
              Lit(0xFFE8F4FFu, l, 0.9), 0.7);
  }
  // Orange trees in tubs along the pool.
  for (double s : {-1.0, 1.0}) {
    for (int i = 0; i < 2; ++i) {
      const double y = floor_line + 40 + i * 70;
      // Moves outwards as y grows so the tubs keep beside the widening pool: 106 pixels from the
      // middle at floor_line + 40, 169 at floor_line + 110.
      const double x = 200 + s * (70 + (y - floor_line) * 0.9);
      const double size = 36 + i * 26;
      // The index leaves out the side s, so the two trees of a row share a seed, and the fruit
      // below falls at the same offsets on both.
      RoundTree(b, l, x, y, size, 0xFF3E7A34u, 0.0, Sub(seed, 40 + i));
      for (int f = 0; f < 5; ++f) {
        art::Fill(b, art::Circle(x + Between(Sub(seed, 50 + f + i * 5), -0.35, 0.35) * size,
                                 y - size * 0.9 + Between(Sub(seed, 60 + f + i * 5), -0.2, 0.2) * size, 1.6 + i),
                  Lit(0xFFF09A2Au, l, 0.8));
      }
      art::Fill(b, art::RoundRect({x - size * 0.22, y - size * 0.18, x + size * 0.22, y + 2}, 2), Lit(0xFFB4553Au, l, 0.6));
    }
  }
}

void Gate(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  // The wall and towers go first, the tiled frame over them, and then the opening is filled with
  // sky and a lane, so the view through the arch is painted on top of the wall instead of cut out
  // of it.
  const double ground = Between(Sub(seed, 1), 330, 350);
  const Light l = MakeLight(hour, ground - 40, seed);
  PaintSky(b, l, ground - 40, seed);
  const gfx::Pixel stone = Pick(kStones, Sub(seed, 2));
  const gfx::Pixel tile = Pick(kDomeColours, Sub(seed, 3));
  const double wall_top = Between(Sub(seed, 4), 150, 180);
  WallFace(b, l, art::RoundRect({-2, wall_top, 402, ground}, 0), stone, 0, 0.0, seed, true);
  Merlons(b, l, -2, 402, wall_top, 9, stone, 0.0);
  // Two towers flanking the gate.
  const double gw = Between(Sub(seed, 5), 110, 140), gh = Between(Sub(seed, 6), 150, 175);
  for (double s : {-1.0, 1.0}) {
    const double tx = 200 + s * (gw / 2 + 40);
    const double top = wall_top - 50;
    WallFace(b, l, art::RoundRect({tx - 34, top, tx + 34, ground}, 0), art::Lighter(stone, 0.05), s * 0.3, 0.0, seed + 3, true);
    Merlons(b, l, tx - 36, tx + 36, top, 9, stone, 0.0);
    Opening(b, l, ArchShape(tx, top + 50, 10, 26, true), stone, 0.0, Sub(seed, 10 + static_cast<int>(s)));
    if (Unit(Sub(seed, 7)) < 0.5) Flag(b, l, tx, top - 9, 26, Unit(Sub(seed, 8)) < 0.5 ? 0xFF2F7550u : 0xFFB4302Au, Sub(seed, 9));
  }
  // The portal: a tiled frame round a horseshoe arch, open onto the street beyond.
  const art::Shape frame = art::RoundRect({200 - gw / 2 - 18, ground - gh - 26, 200 + gw / 2 + 18, ground}, 0);
  art::Fill(b, frame, Lit(tile, l, 0.6));
  art::StarLattice(b, frame, 9, 0xFFFFFFFFu, 0.35);
  art::Stroke(b, frame, 2, Lit(0xFFE8C070u, l, 0.7));
  // The spring line sits so that the circle's top, spring - 1.1 * half, comes to ground - gh. The
  // circle is a tenth wider than the straight sides: with half = 60 it bulges 6 pixels past each,
  // which makes the horseshoe.
  const double half = gw / 2, spring = ground - gh + half * 1.1;
  const art::Shape arch = art::Union(art::RoundRect({200 - half, spring, 200 + half, ground}, 0), art::Circle(200, spring, half * 1.1));
  const art::Shape opening = art::Intersect(arch, art::RoundRect({200 - half * 1.2, ground - gh - 2, 200 + half * 1.2, ground}, 0));
  art::Fill(b, art::Grow(opening, 6), Lit(art::Lighter(stone, 0.15), l, 0.8));
  art::Fill(b, art::Outline(art::Grow(opening, 3), 1.2), Lit(0xFF8A5A2Au, l, 0.5));
  // Through the arch: the sky and a lane of houses going off into the light.
  const art::Mask hole = art::Rasterize(opening, 0);
  // Filled pixel by pixel from a coverage mask: one sky colour per row, blended by how much of the
  // pixel the opening covers, which keeps its edge smooth. The bounds are cut to the picture
  // before pixels are read or written.
  for (int y = std::max(0, hole.area.top); y < std::min(400, hole.area.bottom()); ++y) {
    const gfx::Pixel sky = AlongStops(l.sky, (y + 0.5) / (ground - 30));
    for (int x = std::max(0, hole.area.left); x < std::min(400, hole.area.right()); ++x) {
      const float c = hole.at(x, y);
      if (c > 0) b.set(x, y, Blend(b.at(x, y), sky, c));
    }
  }
  art::Fill(b, art::Polygon({{200 - half, ground}, {200 - 8, ground - 24}, {200 + 8, ground - 24}, {200 + half, ground}}),
            Hazed(Lit(0xFFD8C8A8u, l, 0.7), l, 0.2));
  // Counts down to paint the far houses first. House 3 is 32 high, its foot 20 pixels above the
  // ground line, and hazed by 0.36; house 0 is 80 high, 2 above the line, at distance 0. The
  // offsets shrink from 0.98 to 0.38 of the half-width, drawing the lane together.
  for (int i = 3; i >= 0; --i) {
    const double w = half * 0.34 * (1 - 0.2 * i), h = 80 * (1 - 0.2 * i), g = ground - 2 - i * 6;
    const double dist = 0.12 * i;
    House(b, l, 200 - half * (0.98 - 0.2 * i), g, w, h, 0, Pick(kPlasters, Sub(seed, 70 + i)), dist, Sub(seed, 80 + i));
    House(b, l, 200 + half * (0.98 - 0.2 * i) - w, g, w, h, 0, Pick(kPlasters, Sub(seed, 90 + i)), dist, Sub(seed, 100 + i));
  }
  // The open leaves of the door, in the shadow of the arch.
  for (double s : {-1.0, 1.0}) {
    // Each leaf covers 0.28 of the half-width at its side, hiding the outer part of the lane, and
    // ends up to 4 pixels below the ground, where the paving painted next covers it.
    const double x0 = 200 + s * half, x1 = 200 + s * half * 0.72;
    const art::Shape leaf = art::Polygon({{x0, spring - 6}, {x1, spring + 4}, {x1, ground + 4}, {x0, ground}});
    art::Fill(b, leaf, Lit(0xFF6B3F22u, l, 0.3));
    for (int k = 1; k < 5; ++k) {
      const double y = spring + (ground - spring) * k / 5;
      art::Fill(b, art::Segment({x0, y}, {x1, y + 3}, 1.6), Lit(0xFF3A2212u, l, 0.3), 0.8);
    }
  }
  Paving(b, l, ground - 40, ground, 0xFFD8C8A8u, 0xFFB8A888u, false, seed);
  if (l.lamps) {
    for (double s : {-1.0, 1.0}) {
      const double x = 200 + s * (half + 30), y = ground - gh * 0.55;
      art::Glow(b, art::Circle(x, y, 5), 0xFFFFC060u, 8, 1.0);
      art::Fill(b, art::RoundRect({x - 4, y - 7, x + 4, y + 7}, 3), 0xFFFFE8A8u);
    }
  }
}

void Tower(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double ground = Between(Sub(seed, 1), 330, 350);
  const Light l = MakeLight(hour, ground - 60, seed);
  PaintSky(b, l, ground - 60, seed);
  // 0 is the clock tower, 1 the crenellated look-out, 2 the round brick tower, which has a stone
  // colour of its own.
  const int kind = static_cast<int>(Hash(Sub(seed, 2)) % 3);
  const double tx = Between(Sub(seed, 3), 150, 250), w = Between(Sub(seed, 4), 56, 70);
  const double top = Between(Sub(seed, 5), 60, 90);
  const gfx::Pixel stone = kind == 2 ? 0xFFC88A5Au : Pick(kStones, Sub(seed, 6));
  FillRange(b, l, {ground - 50, 30, 80, Sub(seed, 7), false, 0xFF8A9A7Au, 0xFF7A8A6Au, 0.55, -1, 400});
  if (kind == 2) {
    // A round brick tower tapering upwards, banded with patterned courses.
    const double base_half = w * 0.6, top_half = w * 0.42;
    const art::Shape body = art::Polygon({{tx - base_half, ground}, {tx - top_half, top + 40}, {tx + top_half, top + 40}, {tx + base_half, ground}});
    const Light& light = l;
    art::Fill(b, body, [=, &light](double x, double y) {
      // The half-width at this height, going from base_half at the ground to top_half at top + 40.
      // Dividing by it makes u run from -1 to 1 at each height, so the shading narrows with the
      // tower.
      const double half = base_half + (top_half - base_half) * (ground - y) / (ground - top - 40);
      const double u = (x - tx) / half;
      const double band = std::fmod(ground - y, 34) < 8 ? 1 : 0;
      // Courses are 4 pixels high with bricks 8 wide, and each course is shifted by 3 so the
      // upright joints are staggered.
      const double brick = (std::fmod(y, 4) < 0.8 || std::fmod(x + std::floor(y / 4) * 3, 8) < 0.8) ? -0.12 : 0.0;
      const double zig = band * (std::fmod(x + y * 0.7, 6) < 3 ? 0.15 : -0.1);
      const double lit = std::clamp(0.55 + 0.45 * u * light.SunSide() - 0.2 * u * u + brick + zig, 0.0, 1.0);
      return Lit(band > 0 ? 0xFFE0B080u : stone, light, lit);
    });
    WallFace(b, l, art::RoundRect({tx - top_half - 8, top + 22, tx + top_half + 8, top + 42}, 2), art::Lighter(stone, 0.2), 0, 0, seed, false);
    for (int i = -1; i <= 1; ++i) Opening(b, l, ArchShape(tx + i * top_half * 0.6, top + 40, 8, 16, true), stone, 0, Sub(seed, 10 + i));
    Dome(b, l, tx, top + 22, top_half * 0.9, 0xFF3AA8A0u, false, 0.0);
  } else {
    WallFace(b, l, art::RoundRect({tx - w / 2, top + 30, tx + w / 2, ground}, 0), stone, 0, 0, seed, true);
    // Two floors of windows, then the top: a clock under a pyramid roof or a crenellated
    // look-out with a flag.
    for (int f = 0; f < 3; ++f) {
      Opening(b, l, ArchShape(tx, ground - 40 - f * 70, 12, 26, true), stone, 0, Sub(seed, 20 + f));
    }
    if (kind == 0) {
      const double cy = top + 62;
      art::Fill(b, art::Circle(tx, cy, w * 0.34), Lit(0xFFE8C070u, l, 0.8));
      art::Fill(b, art::Circle(tx, cy, w * 0.29), Lit(0xFFF8F0DCu, l, 0.9));
      for (int h = 0; h < 12; ++h) {
        const double a = h * 0.5236;
        art::Fill(b, art::Segment({tx + std::cos(a) * w * 0.24, cy + std::sin(a) * w * 0.24}, {tx + std::cos(a) * w * 0.27, cy + std::sin(a) * w * 0.27}, 1.4), 0xFF3B2312u);
      }
      const double hour_a = Unit(Sub(seed, 8)) * 6.28, minute_a = Unit(Sub(seed, 9)) * 6.28;
      art::Fill(b, art::Segment({tx, cy}, {tx + std::cos(hour_a) * w * 0.15, cy + std::sin(hour_a) * w * 0.15}, 2.2), 0xFF3B2312u);
      art::Fill(b, art::Segment({tx, cy}, {tx + std::cos(minute_a) * w * 0.23, cy + std::sin(minute_a) * w * 0.23}, 1.4), 0xFF3B2312u);
      art::Fill(b, art::RoundRect({tx - w / 2 - 4, top + 26, tx + w / 2 + 4, top + 34}, 1), Lit(art::Lighter(stone, 0.2), l, 0.8));
      const gfx::Pixel roof = Unit(Sub(seed, 11)) < 0.5 ? 0xFF3E7A6Au : 0xFFB4553Au;
      const Light& light = l;
      art::Fill(b, art::Polygon({{tx - w / 2 - 6, top + 27}, {tx, top - 40}, {tx + w / 2 + 6, top + 27}}), [=, &light](double x, double) {
        return Lit(roof, light, std::clamp(0.5 + (x - tx) / w * light.SunSide(), 0.0, 1.0));
      });
      Flag(b, l, tx, top - 38, 18, 0xFFD63A3Au, Sub(seed, 12));
    } else {
      WallFace(b, l, art::RoundRect({tx - w / 2 - 8, top + 10, tx + w / 2 + 8, top + 34}, 0), stone, 0, 0, seed + 2, true);
      Merlons(b, l, tx - w / 2 - 8, tx + w / 2 + 8, top + 10, 8, stone, 0);
      for (int i = -1; i <= 1; i += 2) Opening(b, l, ArchShape(tx + i * w * 0.22, top + 70, 10, 22, false), stone, 0, Sub(seed, 30 + i));
      Flag(b, l, tx, top + 2, 30, Unit(Sub(seed, 13)) < 0.5 ? 0xFF2F7550u : 0xFF2F559Cu, Sub(seed, 14));
    }
  }
  // The roofs of the town crowding round its foot.
  for (int row = 0; row < 2; ++row) {
    // Starts left of the picture, so a house may be cut by the edge instead of leaving a gap. Each
    // row has 40 indices of its own; a step is at least 38 pixels, so some 450 pixels use about
    // 12.
    double x = -10 - Unit(Sub(seed, 40 + row)) * 30;
    int i = 0;
    while (x < 410) {
      const auto k = Sub(seed, 100 + row * 40 + i);
      const double w_house = Between(k, 36, 60), h = Between(k + 1, 34, 56) + row * 14;
      // The second row stands 40 pixels lower and adds 14 to the height of its houses, so it
      // overlaps the first, painted before it.
      const double g = ground + row * 40 - 10;
      House(b, l, x, g, w_house, h, (x < tx ? -1 : 1) * 6.0, Pick(kPlasters, k + 2), 0.0, k + 3);
      x += w_house + Between(k + 4, 2, 10);
      ++i;
    }
  }
  Ground(b, l, ground + 52, 0xFFC8B090u, 0xFFB09878u, seed);
}

// ---------------------------------------------------------------- towns

void OldTown(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 110, 140);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 10, 30, 100, Sub(seed, 2), false, 0xFF8A8070u, 0xFF7A7060u, 0.5, -1, 400});
  // The town climbs a hill: rows of houses from the crest down to the front, each row lower
  // and nearer, with a dome or a minaret standing out here and there.
  const double slope = Between(Sub(seed, 3), -0.25, 0.25);
  FillRange(b, l, {horizon + 40, 20, 150, Sub(seed, 4), false, 0xFFB89A70u, 0xFF9A7A5Au, 0.2, -1, 400});
  const int rows = 7;
  // One colour shared by the caps of the town's minarets and by about half of its domes.
  const gfx::Pixel palette_shift = Pick(kDomeColours, Sub(seed, 5));
  for (int r = 0; r < rows; ++r) {
    const double t = static_cast<double>(r) / (rows - 1);
    // r * (r + 4) is 0, 5, 12 and so on up to 60, so the rows lie 21, then 29.4 pixels apart and
    // spread further towards the viewer; the last is 252 below the first. Size grows from 0.45 to
    // 1.35 over the same rows while the haze falls from 0.35 to 0.
    const double g = horizon + 50 + r * (r + 4) * 4.2;
    const double scale = 0.45 + 0.9 * t;
    const double distance = 0.35 * (1 - t);
    double x = -20 + Unit(Sub(seed, 10 + r)) * 20;
    int i = 0;
    while (x < 420) {
      // 50 indices per row are enough: the smallest step is (28 - 4) * 0.45 = 10.8 pixels, about
      // 41 houses over 440 pixels. k + 1 to k + 6 then serve the single choices of one house.
      const auto k = Sub(seed, 200 + r * 50 + i);
      const double w = Between(k, 28, 48) * scale, h = Between(k + 1, 26, 44) * scale;
      const double ground = g + slope * (x - 200) + Between(k + 2, -4, 4) * scale;
      const double u = Unit(k + 3);
      // u picks the building. Under 0.08 is a minaret except in the two front rows, where it falls
      // through to the domed house that 0.08 to 0.16 gives. From 0.16 to 0.24 is a cypress, but a
      // plain house in the two rows at the back.
      if (u < 0.08 && r < rows - 2) {
        Minaret(b, l, x + w / 2, ground, 110 * scale, 8 * scale, Pick(kPlasters, k + 4), palette_shift, distance, k);
      } else if (u < 0.16) {
        House(b, l, x, ground, w * 1.2, h, 0, Pick(kPlasters, k + 4), distance, k);
        Dome(b, l, x + w * 0.6, ground - h, w * 0.45, Unit(k + 5) < 0.5 ? palette_shift : Pick(kPlasters, k + 4), false, distance);
        x += w * 0.2;
      } else if (u < 0.24 && r > 1) {
        // A cypress between the houses.
        art::Fill(b, art::Ellipse(x + w / 2, ground - h * 0.9, w * 0.2, h * 0.95), Hazed(Lit(0xFF2E5A34u, l, 0.45), l, distance));
      } else {
        House(b, l, x, ground, w, h, (x < 200 ? -1 : 1) * 5 * scale, Pick(kPlasters, k + 4), distance, k);
      }
      x += w + Between(k + 6, -4, 4) * scale;
      ++i;
    }
  }
}

void Market(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 190, 210);
  // The light and sky take a horizon of 90 rather than `horizon`, which is where the paving's
  // joints meet, lower down behind the houses.
  const Light l = MakeLight(hour, 90, seed);
  PaintSky(b, l, 90, seed);
  // The houses across the back of the square, arcaded at the foot.
  double x = -10;
  int i = 0;
  while (x < 410) {
    const auto k = Sub(seed, 10 + i);
    const double w = Between(k, 60, 100), h = Between(k + 1, 120, 170);
    House(b, l, x, horizon + 20, w, h, 0, Pick(kPlasters, k + 2), 0.05, k + 3);
    x += w;
    ++i;
  }
  Paving(b, l, horizon, horizon + 20, 0xFFD8C8A8u, 0xFFC0AC88u, false, seed);
  // Stalls under striped awnings, their goods heaped on the counters.
  const gfx::Pixel stripes[][2] = {{0xFFD63A3Au, 0xFFF4ECD8u}, {0xFF2F7550u, 0xFFF0E0B0u}, {0xFF2F559Cu, 0xFFF4ECD8u},
                                   {0xFFE09A30u, 0xFF8C1D12u}, {0xFF74407Fu, 0xFFF0DCC8u}};
  const gfx::Pixel goods[] = {0xFFF09A2Au, 0xFFD63A3Au, 0xFFE8C840u, 0xFF7AA83Au, 0xFFB4302Au, 0xFFC87A3Au, 0xFF8A4A8Au};
  const int stalls = 3;
  for (int s = 0; s < stalls; ++s) {
    const double cx = 400.0 * (s + 0.5) / stalls + Between(Sub(seed, 40 + s), -10, 10);
    const double w = 124, counter = 330, roof = 225;
    const auto& st = stripes[Hash(Sub(seed, 50 + s)) % 5];
    for (double px : {cx - w / 2 + 4, cx + w / 2 - 4}) {
      art::Fill(b, art::Segment({px, roof}, {px, counter + 50}, 4), Lit(0xFF6B3F22u, l, 0.5));
    }
    // The awning sloping towards us, scalloped along its edge.
    const art::Shape awning = art::Polygon({{cx - w / 2 + 8, roof - 30}, {cx + w / 2 - 8, roof - 30}, {cx + w / 2 + 6, roof + 8}, {cx - w / 2 - 6, roof + 8}});
    const Light& light = l;
    art::Fill(b, awning, [=, &light](double px, double py) {
      // t goes from 0 at the back edge to 1 at the front, 38 pixels lower. The half-width grows
      // with it from 54 to 68, so u stays within -1 to 1 and the stripes fan out with the cloth.
      const double t = (py - roof + 30) / 38;
      const double u = (px - cx) / (w / 2 - 8 + t * 14);
      // Gives nine stripes across; the odd count puts the first colour at both sides.
      const bool stripe = static_cast<int>(std::floor((u + 1) * 4.5)) % 2 == 0;
      return Lit(stripe ? st[0] : st[1], light, 0.55 + 0.35 * t);
    });
    for (int j = 0; j < 7; ++j) {
      const double sx = cx - w / 2 - 6 + (w + 12) * (j + 0.5) / 7;
      art::Fill(b, art::Circle(sx, roof + 8, (w + 12) / 14), Lit(j % 2 == 0 ? st[0] : st[1], l, 0.75));
    }
    // The shade under the awning, then the counter with heaps of fruit and spice.
    art::Fill(b, art::RoundRect({cx - w / 2 + 6, roof + 8, cx + w / 2 - 6, counter}, 0), art::palette::kShadow, 0.35);
    WallFace(b, l, art::RoundRect({cx - w / 2, counter, cx + w / 2, counter + 40}, 1), 0xFFB97A45u, 0, 0, seed + 9, false);
    for (int h = 0; h < 3; ++h) {
      const double hx = cx - w / 3 + h * w / 3;
      const gfx::Pixel c = goods[Hash(Sub(seed, 60 + s * 3 + h)) % 7];
      if (Unit(Sub(seed, 70 + s * 3 + h)) < 0.5) {
        // A cone of spice.
        art::Fill(b, art::Polygon({{hx - 17, counter + 1}, {hx, counter - 26}, {hx + 17, counter + 1}}), [=, &light](double px, double py) {
          return Lit(c, light, 0.5 + 0.35 * (px - hx) / 17 * light.SunSide() + 0.15 * (ValueNoise(px, py, 2, seed) - 0.5));
        });
      } else {
        // A pyramid of fruit.
        for (int row = 0; row < 3; ++row) {
          for (int f = 0; f <= 2 - row; ++f) {
            // Row 0 has three fruits, row 1 two and row 2 one; each row starts 5.5 further in,
            // half the spacing of 11, so a fruit sits over the gap below it.
            const double fx = hx - (2 - row) * 5.5 + f * 11, fy = counter - 5 - row * 9;
            art::Fill(b, art::Circle(fx, fy, 5.5), art::Radial({fx - 2, fy - 2}, 8, {{0, Lit(art::Lighter(c, 0.4), l, 0.9)}, {1, Lit(c, l, 0.4)}}));
          }
        }
      }
    }
    // With the lamps on each stall has a lantern; otherwise its own value has to fall under 0.4,
    // and the lantern hangs unlit and without glow.
    if (l.lamps || Unit(Sub(seed, 80 + s)) < 0.4) {
      // A lantern of coloured glass hanging from the awning.
      const double lx = cx + Between(Sub(seed, 90 + s), -30, 30), ly = roof + 36;
      art::Fill(b, art::Segment({lx, roof + 8}, {lx, ly - 10}, 1), 0xFF3A2A1Au);
      if (l.lamps) art::Glow(b, art::Circle(lx, ly, 6), 0xFFFFB050u, 10, 1.0);
      art::Fill(b, art::Polygon({{lx, ly - 11}, {lx + 6, ly}, {lx, ly + 11}, {lx - 6, ly}}), l.lamps ? 0xFFFFD890u : Lit(0xFFC8A040u, l, 0.7));
      art::Fill(b, art::Circle(lx, ly, 2.5), l.lamps ? 0xFFFFFFF0u : Lit(0xFF8C1D12u, l, 0.6));
    }
  }
  // Baskets and sacks on the paving in front.
  for (int j = 0; j < 5; ++j) {
    const double bx = Between(Sub(seed, 100 + j), 20, 380), by = Between(Sub(seed, 110 + j), 378, 398);
    art::Fill(b, art::Ellipse(bx + 4, by + 2, 22, 5), art::palette::kShadow, 0.3);
    art::Fill(b, art::RoundRect({bx - 18, by - 20, bx + 18, by}, 5), Lit(0xFFC8A060u, l, 0.6));
    for (int k = 0; k < 4; ++k) art::Fill(b, art::Segment({bx - 17, by - 17 + k * 5}, {bx + 17, by - 17 + k * 5}, 1), Lit(0xFF8A6030u, l, 0.5));
    art::Fill(b, art::Ellipse(bx, by - 20, 18, 5), Lit(goods[Hash(Sub(seed, 120 + j)) % 7], l, 0.7));
  }
}

// ---------------------------------------------------------------- by the water and on the hills

void Bridge(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  // The river is painted twice. The first Water starts at the far bank and shows through the
  // arches; the second starts at the bridge's foot once the bridge is drawn, so that it can mirror
  // it.
  const double horizon = Between(Sub(seed, 1), 160, 185);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon + 4, 40, 110, Sub(seed, 2), false, 0xFF7A8A6Au, 0xFF6A7A5Au, 0.5, -1, 400});
  // A town on the far bank.
  for (int i = 0; i < 12; ++i) {
    const auto k = Sub(seed, 10 + i);
    const double w = Between(k, 18, 30);
    House(b, l, i * 34 + Between(k + 1, -6, 6), horizon + 30, w, Between(k + 2, 16, 30), 0, Pick(kPlasters, k + 3), 0.35, k);
  }
  if (Unit(Sub(seed, 3)) < 0.6) Minaret(b, l, Between(Sub(seed, 4), 60, 340), horizon + 28, 90, 7, 0xFFF0E6D0u, 0xFF3AA8A0u, 0.35, seed);
  const double water = Between(Sub(seed, 5), 295, 315);
  const gfx::Pixel stone = Pick(kStones, Sub(seed, 6));
  const double bank = horizon + 40;
  FillBetween(b, [&](double x) { return horizon + 28 + 3 * ValueNoise(x, 1, 20, seed); }, [&](double) { return bank + 1; },
              [&](double x, double y, double) { return Hazed(Lit(0xFF6E8A4Au, l, 0.5 + 0.3 * Fbm(x, y, 6, 2, seed)), l, 0.3); });
  // The river beyond the bridge, seen through its arches.
  Water(b, l, static_cast<int>(bank), 0xFF2A5A6Au, seed);
  // The bridge: a deck on a row of round arches whose piers stand in the river.
  const int arches = 3 + static_cast<int>(Unit(Sub(seed, 7)) * 3);
  // The body runs from -20 to 420, hence 440, so its ends lie outside the picture. Three arches
  // give a span of 146.7, each opening taking 105.6 of it and leaving piers 41 wide.
  const double deck = water - Between(Sub(seed, 8), 65, 80), span = 440.0 / arches;
  art::Shape body = art::RoundRect({-20, deck, 420, water}, 0);
  for (int i = 0; i < arches; ++i) {
    const double ax = -20 + span * (i + 0.5);
    // The openings are cut from the shape rather than painted dark, which leaves the river behind
    // visible. They reach 2 pixels below the body so no sliver of stone stays at the waterline.
    body = art::Subtract(body, ArchShape(ax, water + 2, span * 0.72, (water - deck) * 0.78, false));
  }
  WallFace(b, l, body, stone, 0, 0.05, seed, true);
  art::Fill(b, art::RoundRect({-20, deck - 10, 420, deck}, 0), Lit(art::Lighter(stone, 0.1), l, 0.8));
  for (double px = -10; px < 410; px += 14) art::Fill(b, art::RoundRect({px, deck - 18, px + 5, deck - 9}, 1), Lit(stone, l, 0.7));
  art::Fill(b, art::RoundRect({-20, deck - 20, 420, deck - 17}, 1), Lit(art::Lighter(stone, 0.1), l, 0.8));
  if (l.lamps) {
    for (int i = 0; i <= arches; ++i) {
      // Lamps stand over the piers, at the joins between the spans; the first and last, at -20 and
      // 420, are outside the picture.
      const double lx = -20 + span * i;
      art::Fill(b, art::Segment({lx, deck - 20}, {lx, deck - 40}, 2), 0xFF2A2020u);
      art::Glow(b, art::Circle(lx, deck - 44, 4), 0xFFFFC060u, 8, 1.0);
      art::Fill(b, art::Circle(lx, deck - 44, 3.5), 0xFFFFF0C0u);
    }
  }
  // The near water mirrors the bridge.
  Water(b, l, static_cast<int>(water), 0xFF2A5A6Au, seed + 1);
  // Reeds and a tree on the near banks.
  for (int i = 0; i < 10; ++i) {
    Tuft(b, l, Between(Sub(seed, 30 + i), 0, 400), Between(Sub(seed, 40 + i), 385, 402), 22, 0xFF5E7A34u, Sub(seed, 50 + i));
  }
  const bool left = Unit(Sub(seed, 9)) < 0.5;
  RoundTree(b, l, left ? 40 : 360, 398, 120, 0xFF3E7030u, 0.0, Sub(seed, 60));
}

void Lighthouse(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 225, 250);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  Water(b, l, static_cast<int>(horizon), 0xFF1E5E84u, seed);
  // One choice of side steers the scene: the rocky point and tower go there, and the beams and the
  // boat to the other side.
  const bool left = Unit(Sub(seed, 2)) < 0.5;
  const double tx = left ? Between(Sub(seed, 3), 100, 150) : Between(Sub(seed, 3), 250, 300);
  // The rocky point the tower stands on.
  const auto rock_top = [=](double x) {
    // Mirrors x so that u counts from the tower's side and one formula serves both.
    const double u = left ? x : 400 - x;
    // Full height up to u = 150, where the tower always stands (tx is 100 to 150 pixels from its
    // edge), then falling. At rise 0 the result is 440, below the picture, so the rock ends in the
    // sea.
    const double rise = Smooth(320, 150, u);
    return 400 - (150 + 20 * ValueNoise(x, 3, 30, seed)) * rise + (1 - rise) * 40;
  };
  FillBelow(b, rock_top, [&](double x, double y, double depth) {
    const double crack = ValueNoise(x * 0.7, y * 0.4, 8, seed + 2);
    const double lit = 0.45 + 0.3 * (Fbm(x, y, 14, 2, seed) - 0.5) * 2 - Smooth(0.3, 0.15, crack) * 0.3 + Smooth(8, 0, depth) * 0.2;
    gfx::Pixel p = Lit(Blend(0xFF8A7E70u, 0xFF6A5E54u, crack), l, lit);
    if (depth < 6) p = Blend(p, Lit(0xFF6E8A3Cu, l, 0.7), 1 - depth / 6);
    return p;
  });
  for (int i = 0; i < 8; ++i) {
    const double u = Between(Sub(seed, 10 + i), 230, 340);
    const double x = left ? u : 400 - u, y = horizon + 30 + Between(Sub(seed, 20 + i), 0, 100);
    art::Fill(b, art::Ellipse(x, y + 3, 18, 3), Lit(0xFFFFFFFFu, l, 0.9), 0.45);
  }
  // The foot is sunk 6 pixels below the rock's edge so that no gap shows under it on uneven
  // ground.
  const double base = rock_top(tx) + 6, top = Between(Sub(seed, 4), 70, 95);
  const double bw = 34, tw = 22;
  // A keeper's house beside it.
  House(b, l, tx + (left ? 20 : -80), base + 4, 60, 34, left ? 8 : -8, 0xFFF2ECE0u, 0.0, Sub(seed, 5));
  const bool striped = Unit(Sub(seed, 6)) < 0.6;
  const gfx::Pixel band = Unit(Sub(seed, 7)) < 0.5 ? 0xFFC8302Au : 0xFF2A2A30u;
  const art::Shape tower = art::Polygon({{tx - bw, base}, {tx - tw, top + 40}, {tx + tw, top + 40}, {tx + bw, base}});
  const Light& light = l;
  art::Fill(b, tower, [=, &light](double x, double y) {
    // Half-width at height y, from 34 at the base to 22 at top + 40, so u reaches -1 and 1 at the
    // edges of the taper.
    const double half = bw + (tw - bw) * (base - y) / (base - top - 40);
    const double u = (x - tx) / half;
    // Stripes are 36 pixels high, counted from the base, and the lowest always has the light
    // colour.
    const bool red = striped && static_cast<int>(std::floor((base - y) / 36)) % 2 == 1;
    const double lit = std::clamp(0.55 + 0.45 * u * light.SunSide() - 0.25 * u * u, 0.0, 1.0);
    return Lit(red ? band : 0xFFF4F0E8u, light, lit);
  });
  for (int i = 0; i < 3; ++i) Opening(b, l, ArchShape(tx, base - 40 - i * 55, 7, 14, false), 0xFFE0D8C8u, 0, Sub(seed, 30 + i));
  // The gallery, the lantern and its cap.
  art::Fill(b, art::RoundRect({tx - tw - 10, top + 34, tx + tw + 10, top + 42}, 1), Lit(0xFF3A3A40u, l, 0.5));
  for (double rx = tx - tw - 8; rx <= tx + tw + 8; rx += 4) art::Fill(b, art::Segment({rx, top + 34}, {rx, top + 24}, 1), Lit(0xFF3A3A40u, l, 0.5));
  art::Fill(b, art::Segment({tx - tw - 9, top + 24}, {tx + tw + 9, top + 24}, 1.4), Lit(0xFF3A3A40u, l, 0.5));
  const art::Shape lantern = art::RoundRect({tx - tw * 0.7, top + 4, tx + tw * 0.7, top + 34}, 1);
  // An overcast day lights the lantern too, but the beams below need l.lamps.
  const bool burning = l.lamps || hour == Hour::kOvercast;
  if (burning) art::Glow(b, lantern, 0xFFFFE080u, 10, 1.2);
  art::Fill(b, lantern, burning ? 0xFFFFF4C0u : Lit(0xFFA8C8D8u, l, 0.8));
  for (int i = -1; i <= 1; ++i) art::Fill(b, art::Segment({tx + i * tw * 0.45, top + 4}, {tx + i * tw * 0.45, top + 34}, 1.2), 0xFF2A2A30u);
  art::Fill(b, art::Polygon({{tx - tw * 0.9, top + 5}, {tx, top - 18}, {tx + tw * 0.9, top + 5}}), Lit(band, l, 0.55));
  art::Fill(b, art::Circle(tx, top - 19, 3), Lit(0xFF3A3A40u, l, 0.5));
  if (l.lamps) {
    // The beams sweeping out over the sea.
    const double dir = left ? 1 : -1;
    for (double spread : {0.0, 1.0}) {
      // Two triangles with their tip at the lantern, reaching 420 and 220 pixels out to sea. The
      // gradient runs along the same stretch, from half opaque to clear, so the far edge does not
      // show.
      const double reach = 420 - spread * 200;
      const double far_x = tx + dir * reach, sweep = spread > 0 ? -dir : dir;
      const art::Shape beam = art::Polygon({{tx, top + 14}, {far_x, top + 14 - 40 + spread * 10}, {far_x + sweep * 10, top + 14 + 40}});
      art::Fill(b, beam, art::Linear({tx, top}, {far_x, top}, {{0, art::WithAlpha(0xFFFFF0C0u, 0.5)}, {1, art::WithAlpha(0xFFFFF0C0u, 0.0)}}));
    }
  }
  for (int i = 0; i < 4; ++i) {
    Bird(b, Between(Sub(seed, 40 + i), 30, 370), Between(Sub(seed, 45 + i), 30, horizon - 80), 10, Lit(0xFF40404Cu, l, 0.3));
  }
  if (Unit(Sub(seed, 8)) < 0.6) {
    const double sx = left ? 330 : 70;
    art::Fill(b, art::Polygon({{sx - 16, horizon + 18}, {sx + 16, horizon + 18}, {sx + 10, horizon + 24}, {sx - 10, horizon + 24}}), Lit(0xFF5A3A2Au, l, 0.4));
    art::Fill(b, art::Polygon({{sx, horizon - 16}, {sx + 14, horizon + 16}, {sx - 2, horizon + 16}}), Lit(0xFFF0E8D8u, l, 0.7));
  }
}

void Fortress(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 250, 270);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  // Desert or green country: this one choice also settles the colours of hills, ground, stone,
  // road and flag, and whether tufts or trees grow in front.
  const bool desert = Unit(Sub(seed, 2)) < 0.5;
  FillRange(b, l, {horizon, 40, 120, Sub(seed, 3), false, desert ? 0xFFC89A70u : 0xFF7A8A6Au, desert ? 0xFFB88A60u : 0xFF6A7A5Au, 0.5, -1, 400});
  // The hill the fortress crowns.
  const double crest = Between(Sub(seed, 4), 230, 250);
  // A flat parabola: 145 pixels from the middle the ground is about 38 lower, and 72 at the
  // picture's edges. `crest` is the height at x = 200, before the noise.
  const auto hill = [=](double x) { return crest + 0.0018 * (x - 200) * (x - 200) + 6 * ValueNoise(x, 5, 30, seed); };
  const gfx::Pixel ground = desert ? 0xFFD8A870u : 0xFF7A9A44u;
  FillBelow(b, hill, [&](double x, double y, double depth) {
    return Lit(Blend(ground, art::Darker(ground, 0.25), Fbm(x, y, 12, 3, seed)), l, 0.45 + 0.25 * (x - 200) / 200 * l.SunSide() + 0.1 * Smooth(0, 40, depth));
  });
  const gfx::Pixel stone = desert ? 0xFFD0A070u : Pick(kStones, Sub(seed, 5));
  const int towers = 3 + static_cast<int>(Unit(Sub(seed, 6)) * 2);
  const double left = Between(Sub(seed, 7), 40, 70), right = 400 - Between(Sub(seed, 8), 40, 70);
  const double wall_h = 60;
  // The curtain wall, then its towers, then the keep rising behind the gate.
  const double keep_x = Between(Sub(seed, 9), 150, 250);
  // The keep is painted down to the crest, but the curtain wall drawn after it hides its lowest 60
  // pixels.
  WallFace(b, l, art::RoundRect({keep_x - 40, crest - 150, keep_x + 40, crest}, 0), stone, 0, 0.1, seed + 5, true);
  Merlons(b, l, keep_x - 44, keep_x + 44, crest - 150, 8, stone, 0.1);
  for (int i = 0; i < 2; ++i) Opening(b, l, ArchShape(keep_x - 14 + i * 28, crest - 110, 8, 18, true), stone, 0.1, Sub(seed, 20 + i));
  Flag(b, l, keep_x, crest - 158, 30, desert ? 0xFF2F7550u : 0xFFB4302Au, Sub(seed, 10));
  WallFace(b, l, art::RoundRect({left, crest - wall_h, right, hill(200) + 10}, 0), stone, 0, 0.05, seed, true);
  Merlons(b, l, left, right, crest - wall_h, 7, stone, 0.05);
  for (int i = 0; i < towers; ++i) {
    // Spreads the towers evenly with one at each end of the wall; at least three are made, so the
    // divisor is 2 or more.
    const double x = left + (right - left) * i / (towers - 1);
    const double top = crest - wall_h - 30;
    const Light& light = l;
    const gfx::Pixel bright = Hazed(Lit(stone, l, 1.0), l, 0.05), dark = Hazed(Lit(stone, l, 0.0), l, 0.05);
    // Each tower ends 6 pixels below the hill at its own x, since the ground falls away to the
    // sides.
    art::Fill(b, art::RoundRect({x - 20, top, x + 20, hill(x) + 6}, 0), [=, &light](double px, double py) {
      const double u = (px - x) / 20;
      const double joint = std::fmod(py, 8) < 0.9 ? -0.15 : 0.0;
      return Blend(dark, bright, std::clamp(0.55 + 0.45 * u * light.SunSide() - 0.25 * u * u + joint, 0.0, 1.0));
    });
    Merlons(b, l, x - 22, x + 22, top, 6, stone, 0.05);
    Opening(b, l, ArchShape(x, top + 30, 5, 14, false), stone, 0.05, Sub(seed, 30 + i));
  }
  const double gate_x = keep_x;
  art::Fill(b, art::Grow(ArchShape(gate_x, crest + 2, 30, 44, true), 4), Lit(art::Lighter(stone, 0.15), l, 0.8));
  Opening(b, l, ArchShape(gate_x, crest + 2, 30, 44, true), stone, 0.05, Sub(seed, 11));
  // The road winding up to the gate.
  const art::Shape road = art::Curve({gate_x, crest + 2}, {gate_x + 160, 330}, {gate_x - 40, 420}, 18);
  art::Fill(b, road, Lit(desert ? 0xFFE8C898u : 0xFFC8B088u, l, 0.7));
  for (int i = 0; i < 10; ++i) {
    const double x = Between(Sub(seed, 40 + i), 0, 400), y = Between(Sub(seed, 50 + i), 320, 400);
    if (desert) {
      Tuft(b, l, x, y, 12, 0xFF8A8A40u, Sub(seed, 60 + i));
    } else {
      // Trees grow with y to look nearer: size 26 at y = 320, 50 at y = 400.
      RoundTree(b, l, x, y, 20 + (y - 300) * 0.3, 0xFF3E7030u, 0.0, Sub(seed, 60 + i));
    }
  }
}

// Draws a tapering round mill, `size` high from `ground` to the foot of its cap, with cap and
// sails rising beyond that: the arms are 0.72 of size long. `turn` is the angle of the first arm
// in radians; the other three follow at quarter turns (1.5708), so values from 0 to 1.57 cover
// every position.
void Windmill(gfx::Bitmap& b, const Light& l, double x, double ground, double size, double turn, double distance) {
  const double top = ground - size;
  const double bw = size * 0.2, tw = size * 0.13;
  const gfx::Pixel bright = Hazed(Lit(0xFFF4EEE2u, l, 1.0), l, distance), dark = Hazed(Lit(0xFFF4EEE2u, l, 0.0), l, distance);
  const Light& light = l;
  art::Fill(b, art::Polygon({{x - bw, ground}, {x - tw, top}, {x + tw, top}, {x + bw, ground}}), [=, &light](double px, double py) {
    const double half = bw + (tw - bw) * (ground - py) / size;
    const double u = (px - x) / half;
    return Blend(dark, bright, std::clamp(0.55 + 0.45 * u * light.SunSide() - 0.25 * u * u, 0.0, 1.0));
  });
  Opening(b, l, ArchShape(x, ground, bw * 0.5, bw * 0.9, false), 0xFF6B3F22u, distance, 7);
  Opening(b, l, ArchShape(x, ground - size * 0.5, tw * 0.5, tw * 0.8, false), 0xFF6B3F22u, distance, 9);
  art::Fill(b, art::Polygon({{x - tw * 1.3, top + 2}, {x, top - size * 0.22}, {x + tw * 1.3, top + 2}}), Hazed(Lit(0xFF8A5A3Au, l, 0.6), l, distance));
  // Four lattice sails round the hub.
  const art::Vec hub{x, top - size * 0.02};
  for (int k = 0; k < 4; ++k) {
    const double a = turn + k * 1.5708;
    const double ca = std::cos(a), sa = std::sin(a);
    const double len = size * 0.72;
    const art::Vec tip{hub.x + ca * len, hub.y + sa * len};
    art::Fill(b, art::Segment(hub, tip, std::max(1.0, size * 0.025)), Hazed(Lit(0xFF5A3A22u, l, 0.5), l, distance));
    // (nx, ny) is the arm turned by a right angle; the sail lies on that side of each arm, so the
    // four look alike when the mill is turned by a quarter.
    const double nx = -sa, ny = ca, wsail = size * 0.14;
    const art::Vec p0{hub.x + ca * len * 0.22, hub.y + sa * len * 0.22};
    const art::Shape sail = art::Polygon({p0, tip, {tip.x + nx * wsail, tip.y + ny * wsail}, {p0.x + nx * wsail, p0.y + ny * wsail}});
    art::Fill(b, sail, Hazed(Lit(0xFFE8DCC0u, l, 0.55 + 0.3 * ca * l.SunSide()), l, distance), 0.9);
    for (int j = 1; j < 5; ++j) {
      const double t = 0.22 + 0.78 * j / 5;
      const art::Vec q{hub.x + ca * len * t, hub.y + sa * len * t};
      art::Fill(b, art::Segment(q, {q.x + nx * wsail, q.y + ny * wsail}, std::max(0.7, size * 0.012)), Hazed(Lit(0xFF6A4A2Au, l, 0.5), l, distance));
    }
  }
  art::Fill(b, art::Circle(hub.x, hub.y, std::max(1.5, size * 0.04)), Hazed(Lit(0xFF3A2A1Au, l, 0.5), l, distance));
}

void Windmills(gfx::Bitmap& b, Hour hour, std::uint32_t seed) {
  const double horizon = Between(Sub(seed, 1), 230, 260);
  const Light l = MakeLight(hour, horizon, seed);
  PaintSky(b, l, horizon, seed);
  FillRange(b, l, {horizon, 30, 120, Sub(seed, 2), false, 0xFF7A8A6Au, 0xFF6A7A5Au, 0.5, -1, 400});
  // A ridge with the mills along it, fields of grain below.
  const double ridge = horizon + 20;
  // The line of the ridge as a function, also called for the mills and the path so that they stand
  // on the painted ground.
  const auto top = [=](double x) { return ridge - 30 * ValueNoise(x, 3, 150, seed); };
  const gfx::Pixel grain = Unit(Sub(seed, 3)) < 0.5 ? 0xFFD8B850u : 0xFF8AA83Eu;
  FillBelow(b, top, [&](double x, double y, double depth) {
    // Dividing by depth + 20 makes the furrows spread from x = 200 as they come nearer, like lines
    // from a vanishing point.
    const double rows = 0.5 + 0.5 * std::sin((x - 200) / (depth + 20) * 30);
    return Lit(Blend(grain, art::Darker(grain, 0.25), rows * 0.4 + Fbm(x, y, 16, 2, seed) * 0.4), l, 0.5 + 0.3 * Smooth(0, 80, depth));
  });
  const int mills = 3 + static_cast<int>(Unit(Sub(seed, 4)) * 3);
  for (int i = 0; i < mills; ++i) {
    const double x = 400.0 * (i + 0.5) / mills + Between(Sub(seed, 10 + i), -18, 18);
    // Mills with an odd index are a fifth smaller, and the 0.1 distance below hazes them slightly,
    // so they look further off.
    const double size = Between(Sub(seed, 20 + i), 70, 110) * (i % 2 == 0 ? 1.0 : 0.8);
    Windmill(b, l, x, top(x) + 6, size, Unit(Sub(seed, 30 + i)) * 1.57, 0.1 * (i % 2));
  }
  // The path up to the mills, poppies and grass in front.
  art::Fill(b, art::Curve({200, top(200)}, {120, 330}, {240, 420}, 16), Lit(0xFFD8C090u, l, 0.7));
  for (int i = 0; i < 12; ++i) {
    const double x = Between(Sub(seed, 40 + i), 0, 400), y = Between(Sub(seed, 50 + i), 360, 402);
    Tuft(b, l, x, y, 18, 0xFF6A8A3Au, Sub(seed, 60 + i));
    art::Fill(b, art::Circle(x + 4, y - 14, 2.5), Lit(0xFFE03A2Au, l, 0.8));
  }
}

}  // namespace

// Looks up the scene and runs its function. The clamp keeps an odd variant inside the table,
// showing the first or last scene, while the seed still comes from the number as given. The table
// repeats the ten places at other hours, so the seed is what gives scenes of one place different
// proportions.
void PaintBuilding(gfx::Bitmap& picture, int variant) {
  const Scene& s = kScenes[std::clamp(variant, 0, kVariantsPerFamily - 1)];
  const auto seed = Hash(static_cast<std::uint32_t>(variant) + 0xB01Du);
  switch (s.place) {
    case Place::kMosque: Mosque(picture, s.hour, seed); break;
    case Place::kOldTown: OldTown(picture, s.hour, seed); break;
    case Place::kTower: Tower(picture, s.hour, seed); break;
    case Place::kGate: Gate(picture, s.hour, seed); break;
    case Place::kBridge: Bridge(picture, s.hour, seed); break;
    case Place::kLighthouse: Lighthouse(picture, s.hour, seed); break;
    case Place::kFortress: Fortress(picture, s.hour, seed); break;
    case Place::kWindmills: Windmills(picture, s.hour, seed); break;
    case Place::kMarket: Market(picture, s.hour, seed); break;
    case Place::kCourtyard: Courtyard(picture, s.hour, seed); break;
  }
  // Laid over the finished scene, so it has to come last.
  Vignette(picture, 0.3);
}

}  // namespace varendal::disc::pictures
