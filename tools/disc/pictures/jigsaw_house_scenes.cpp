/*
 * Paints the sixteen house scenes of the jigsaw back to front onto a 400x400 bitmap, so whatever
 * is drawn later covers what is there already. PaintHouseScene picks the scene and derives one
 * seed from its number, which makes every run give the same picture. The rooms and courtyards are
 * built from the figures helpers and lit by a Look, while the town scenes use the scenery helpers
 * and a Light; the garden gate uses both. The small functions above the switch hold arrangements
 * that scenes share, such as a wall with its table, rows of houses or market stalls.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/building_parts.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/figure_arrangements.h"
#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/jigsaw_scenes.h"
#include "tools/disc/pictures/picture_helpers.h"
#include "tools/disc/pictures/scenery.h"

// Still lifes on tables, lanterns, courtyards, and towns seen from afar or close by.
namespace varendal::disc::pictures::jigsaw {

namespace {

namespace fig = figures;
using fig::Hex;
using fig::Rgb;
using fig::Vec;

// ---------------------------------------------------------------- indoors

// A wall down to the table, a band of star tiles along its foot when `tiles`, and the table.
void Wall(gfx::Bitmap& p, Rgb wall, double table_top, bool tiles, fig::Tabletop top, Rgb a, Rgb b, std::uint32_t seed) {
  // The wall ends exactly where the table starts and the table is painted last, so tiles and wall
  // meet it in a clean edge. This uses up seed and seed + 1, and scenes give their windows seed +
  // 2 onwards.
  fig::PaintPlasterWall(p, 0, table_top, wall, 90, seed);
  if (tiles) {
    fig::StarField f = fig::MakeStarField(fig::Tiling::kOctagonSquare, 67.5, 56, 2, Hex(0xE9E4D8), Hex(0x2F559C), Hex(0x2A9D9B),
                                          Hex(0x2F559C), Hex(0xF2EFE6), fig::Material::kGlaze, 1.0);
    f.strap_edge = 0;
    // The pattern is anchored at the middle of the picture and on the table's edge, so it runs out
    // evenly to the left and right. The tiles take the 100 above table_top: with a table at 300
    // they cover 200 to 300, and windows or niches have to end above that.
    f.origin = {200, table_top};
    fig::PaintTileDado(p, table_top - 100, table_top, f, wall * 0.8);
  }
  fig::PaintTable(p, table_top, top, a, b, seed + 1);
}

// Profile and glaze are taken by value and moved in, so the vessel owns them and callers can pass
// temporaries or lambdas. Every other field of the vessel keeps its default.
fig::Vessel Turned(Vec foot, double height, std::function<double(double)> profile, std::function<Rgb(double, double)> glaze) {
  fig::Vessel v;
  v.foot = foot;
  v.height = height;
  v.radius = std::move(profile);
  v.glaze = std::move(glaze);
  return v;
}

std::function<Rgb(double, double)> Banded(Rgb ground, Rgb band, Rgb motif, int motifs, std::uint32_t seed) {
  return fig::BandedGlaze(ground, band, motif, motifs, 0.45, seed);
}

// Everything scales from the width of the bowl: at 120 the bowl is 54 high and each fruit has size
// 36. The fruit are handed over in list order, and one seed serves both glaze and heap.
void FruitHeap(gfx::Bitmap& p, Vec foot, double width, Rgb ground, Rgb band, const std::vector<fig::Fruit>& fruit,
               const fig::Look& look, std::uint32_t seed) {
  fig::DrawFruitBowl(p, Turned(foot, width * 0.45, fig::BowlProfile(width), Banded(ground, band, Hex(0xF4F0E8), 8, seed)),
                     fruit, width * 0.3, look, seed);
}

void Glasses(gfx::Bitmap& p, double x, double y, int count, double size, const fig::Look& look) {
  // x is the place of the first glass, not the middle of the group. Three glasses of size 44 from
  // x = 300, y = 385 stand at 300, 333 and 366, the middle one 6 higher so that the row looks less
  // stiff.
  for (int i = 0; i < count; ++i) fig::DrawTeaGlass(p, {x + i * size * 0.75, y - 6.0 * (i % 2)}, size, Hex(0xC8501A), look);
}

void Scattered(gfx::Bitmap& p, fig::Fruit fruit, double left, double right, double y, int count, double size,
               const fig::Look& look, std::uint32_t seed) {
  // The span is cut into count equal cells with one fruit in the middle of each, so none sits
  // right on left or right. Four fruit between 180 and 400 land at 207.5, 262.5, 317.5 and 372.5.
  // Height and seed vary with the index, which keeps the row from looking stamped.
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    fig::DrawFruit(p, fruit, {left + (right - left) * (i + 0.5) / count, y + 8 * fig::Unit(k, seed)}, size, look, seed + k);
  }
}

// Lanterns hanging in a row from `top`, their chains of different lengths.
void LanternRow(gfx::Bitmap& p, int count, double top, double drop, double size, const std::vector<Rgb>& lights,
                const fig::Look& look) {
  // Each lantern hangs in the middle of its own share of the 400 width, so five of them come to
  // 40, 120, 200, 280 and 360. Every second one hangs lower by drop, and the sizes run through
  // 0.85, 1.0 and 1.15 times size.
  for (int i = 0; i < count; ++i) {
    const double x = 400.0 * (i + 0.5) / count;
    // The colours repeat when there are fewer of them than lanterns, so one colour is enough for a
    // whole row. The list must not be empty, because the remainder would then divide by zero.
    fig::DrawLantern(p, {x, top + drop * (i % 2)}, size * (0.85 + 0.15 * (i % 3)), Hex(0xB8903A),
                     lights[static_cast<std::size_t>(i) % lights.size()], look);
  }
}

// ---------------------------------------------------------------- towns

constexpr gfx::Pixel kWalls[] = {0xFFF2E6D0u, 0xFFE8D2AAu, 0xFFF0DCC8u, 0xFFDCC49Au, 0xFFF4EEE4u, 0xFFE6C6A8u};
constexpr gfx::Pixel kMud[] = {0xFFC89A68u, 0xFFB8865Au, 0xFFD4A878u, 0xFFC0905Eu};
constexpr gfx::Pixel kDomes[] = {0xFFE0B040u, 0xFF3AA8A0u, 0xFFF0ECE0u, 0xFF3A64B8u, 0xFF4E9A6Au};

// Taking the array by reference lets the compiler find N, so the remainder always stays inside the
// table. A plain pointer will not compile here, which is why HouseRows, given a pointer, needs
// wall_count as well.
template <std::size_t N>
gfx::Pixel Pick(const gfx::Pixel (&colours)[N], std::uint32_t k) {
  return colours[Hash(k) % N];
}

// Rows of houses from `first` down to `last` (their ground lines), each row nearer and
// larger; domes and minarets stand out among them when `towers`.
void HouseRows(gfx::Bitmap& b, const Light& l, int rows, double first, double last, const gfx::Pixel* walls, std::size_t wall_count,
               bool towers, std::uint32_t seed) {
  for (int r = 0; r < rows; ++r) {
    // t runs from 0 in the farthest row to 1 in the nearest; a single row counts as nearest, which
    // also avoids dividing by zero. Six rows from 140 to 300 stand at 140, 172, 204, 236, 268 and
    // 300, while scale grows from 0.5 to 1.3 and distance falls from 0.4 to 0.
    const double t = rows == 1 ? 1 : static_cast<double>(r) / (rows - 1);
    const double ground = first + (last - first) * t;
    const double scale = 0.5 + 0.8 * t, distance = 0.4 * (1 - t);
    // Each row begins at its own offset near the left edge, so houses of neighbouring rows do not
    // line up in columns.
    double x = -15 + 20 * Unit(Hash(seed, static_cast<std::uint32_t>(r)));
    // The position x ends the row, not the index. The limit lies 15 beyond the picture's edge, so
    // the last house overhangs and no bare strip is left on the right.
    for (int i = 0; x < 415; ++i) {
      // Each row has 64 keys to itself. The narrowest step is about 13.5, from a width of 30 and a
      // gap of -3 at scale 0.5, so a row needs some 32 houses at most and never reaches the keys
      // of the next one. The values k + 1 to k + 7 serve as separate rolls for the same house;
      // changing one offset changes the town.
      const std::uint32_t k = Hash(seed, static_cast<std::uint32_t>(r * 64 + i));
      const double w = Between(k, 30, 52) * scale, h = Between(k + 1, 26, 46) * scale;
      const gfx::Pixel wall = walls[Hash(k + 2) % wall_count];
      const double u = Unit(k + 3);
      // Minarets are kept out of the front row, where one would stand large before the rest. A
      // roll below 0.1 there goes on to the next test and becomes a domed house, so a town of a
      // single row has domes but no minarets.
      if (towers && u < 0.1 && r < rows - 1) {
        Minaret(b, l, x + w / 2, ground, 120 * scale, 9 * scale, wall, Pick(kDomes, k + 4), distance, k);
      } else if (towers && u < 0.22) {
        // A domed house is 1.2 times as wide as the rolled width. The dome therefore sits at 0.6
        // of w, the middle of its roof, and x moves on by the extra 0.2 so that the next house
        // does not cover it.
        House(b, l, x, ground, w * 1.2, h, 0, wall, distance, k);
        Dome(b, l, x + w * 0.6, ground - h, w * 0.45, Pick(kDomes, k + 5), Unit(k + 6) < 0.4, distance);
        x += w * 0.2;
      } else {
        // The seventh argument changes sign at the middle of the picture and grows with the row:
        // -6.5 on the left and 6.5 on the right at scale 1.3.
        House(b, l, x, ground, w, h, (x < 200 ? -1 : 1) * 5 * scale, wall, distance, k);
      }
      // A negative gap makes neighbours overlap a little and a positive one leaves a slit between
      // them. Even the smallest house is far wider than the overlap, so x always moves forward and
      // the loop ends.
      x += w + Between(k + 7, -3, 3) * scale;
    }
  }
}

// A crenellated wall across the picture from `top` to `bottom`, with towers at `towers`.
void CityWall(gfx::Bitmap& b, const Light& l, double top, double bottom, const std::vector<double>& towers, gfx::Pixel stone,
              std::uint32_t seed) {
  // The wall reaches 2 beyond both sides of the picture so that its ends are not seen. It goes
  // first, with its merlons, because the towers have to cover the battlements where they stand.
  WallFace(b, l, art::RoundRect({-2, top, 402, bottom}, 0), stone, 0, 0.05, seed, true);
  Merlons(b, l, 0, 400, top, 9, stone, 0.05);
  for (std::size_t i = 0; i < towers.size(); ++i) {
    const double x = towers[i], tw = 46;
    // A tower is 46 wide, rises 40 above the wall and shares its foot. With the wall's top at 190,
    // a tower at 60 spans 37 to 83 and starts at 150. The seeds for towers, windows and flags lie
    // ten apart, so up to ten towers get seeds of their own.
    WallFace(b, l, art::RoundRect({x - tw / 2, top - 40, x + tw / 2, bottom}, 0), stone, i % 2 ? 1 : -1, 0.03, seed + 10 + static_cast<std::uint32_t>(i), true);
    Merlons(b, l, x - tw / 2, x + tw / 2, top - 40, 8, stone, 0.03);
    Opening(b, l, ArchShape(x, top - 2, 10, 22, true), 0xFF6B3F22u, 0.03, seed + 20 + static_cast<std::uint32_t>(i));
    // The flag is placed 6 above the tower's top edge, after the merlons, so that it stands clear
    // of them.
    Flag(b, l, x, top - 46, 18, i % 2 ? 0xFF2F7550u : 0xFFD63A3Au, seed + 30 + static_cast<std::uint32_t>(i));
  }
}

// Market stalls under striped awnings along the front, their counters heaped with fruit.
void Stalls(gfx::Bitmap& b, const Light& l, double roof, double counter, std::uint32_t seed) {
  // One pair of colours belongs to each stall and is looked up by the stall's number, so a fourth
  // stall would need a fourth pair.
  const gfx::Pixel stripes[][2] = {{0xFFD63A3Au, 0xFFF4ECD8u}, {0xFF2F559Cu, 0xFFF4ECD8u}, {0xFF2F7550u, 0xFFF0E0B0u}};
  const gfx::Pixel goods[] = {0xFFF09A2Au, 0xFFD63A3Au, 0xFFE8C840u, 0xFF7AA83Au, 0xFF8A4A8Au};
  for (int s = 0; s < 3; ++s) {
    const double cx = 400.0 * (s + 0.5) / 3, w = 120;
    const gfx::Pixel* st = stripes[s];
    // The awning widens towards the front, from 108 at the top to 132 below. Each stall has a
    // third of the picture, about 133.3, so the lower edges nearly touch without overlapping.
    const art::Shape awning = art::Polygon({{cx - w / 2 + 6, roof - 28}, {cx + w / 2 - 6, roof - 28}, {cx + w / 2 + 6, roof + 6}, {cx - w / 2 - 6, roof + 6}});
    art::Fill(b, awning, [=, &l](double px, double) {
      // Stripes are 15 wide and counted from the stall's own middle, so all three awnings are
      // divided alike. Adding w, which is eight stripes, keeps the number positive on the left
      // half without swapping the two colours.
      const bool stripe = static_cast<int>(std::floor((px - cx + w) / 15)) % 2 == 0;
      return Lit(stripe ? st[0] : st[1], l, 0.8);
    });
    // The shade under the awning goes down before the counter and the fruit, which are painted
    // over it and keep their full colour.
    art::Fill(b, art::RoundRect({cx - w / 2 + 4, roof + 6, cx + w / 2 - 4, counter}, 0), art::palette::kShadow, 0.3);
    WallFace(b, l, art::RoundRect({cx - w / 2, counter, cx + w / 2, counter + 44}, 1), 0xFFB97A45u, 0, 0, seed + static_cast<std::uint32_t>(s), false);
    for (int heap = 0; heap < 4; ++heap) {
      const double hx = cx - w * 0.375 + heap * w / 4;
      // The count of goods runs on from stall to stall: the first takes colours 0 to 3, the second
      // 4, 0, 1, 2 and the third 3, 4, 0, 1. Four consecutive entries out of five never repeat, so
      // the heaps on one counter all differ.
      const gfx::Pixel c = goods[(s * 4 + heap) % 5];
      for (int row = 0; row < 3; ++row) {
        // The rows hold three, two and one fruit, each shifted by half a fruit so that it rests in
        // the gaps below. Rows rise by 8.5 rather than the full 10, which lets the circles of
        // radius 5 just overlap. A heap is 30 wide, the distance between heaps, so neighbouring
        // heaps touch.
        for (int f = 0; f <= 2 - row; ++f) {
          const double fx = hx - (2 - row) * 5 + f * 10, fy = counter - 5 - row * 8.5;
          art::Fill(b, art::Circle(fx, fy, 5), art::Radial({fx - 2, fy - 2}, 7, {{0, Lit(art::Lighter(c, 0.4), l, 0.9)}, {1, Lit(c, l, 0.45)}}));
        }
      }
    }
  }
}

}  // namespace

void PaintHouseScene(gfx::Bitmap& p, int scene) {
  // Scenes lie 71 apart, more than any offset added in the scenes and helpers here, so two scenes
  // never pass on the same seed.
  const auto seed = static_cast<std::uint32_t>(scene) * 71 + 37;
  // This is the morning light shared by several indoor scenes. Scenes in the open, at night or by
  // lantern light use a look of their own instead.
  const fig::Look look = fig::SkyFor(fig::Daylight::kMorning, 60, 40).look;
  using fig::Fruit;
  // Scenes 0 to 14 have a case each and scene 15 is the default, which also takes any number
  // outside the range.
  switch (scene) {
    case 0: {  // a bowl of fruit, a teapot and glasses of tea by the window
      Wall(p, Hex(0xF0E4CC), 290, false, fig::Tabletop::kStripes, Hex(0x2F559C), Hex(0xF0E0B0), seed);
      fig::PaintWindow(p, {40, 30, 200, 250}, 90, fig::SkyFor(fig::Daylight::kMorning, 120, 80), Hex(0x6A4A30), seed + 2);
      // The curtain ends at 290, the height of the table's edge, and has to come after the wall
      // but before the things on the table.
      fig::PaintCurtain(p, 250, 400, 0, 290, Hex(0x8A2A3A), true);
      FruitHeap(p, {120, 360}, 120, Hex(0xF4F0E8), Hex(0x2A5AA8), {Fruit::kOrange, Fruit::kPomegranate, Fruit::kOrange, Fruit::kGrapes, Fruit::kLemon}, look, seed + 3);
      fig::DrawTeapot(p, {270, 340}, 120, Hex(0xC8CCD0), look);
      Glasses(p, 300, 385, 3, 44, look);
      return;
    }
    case 1: {  // roses in a blue vase, the coffee pot and pomegranates on the tiled wall's table
      Wall(p, Hex(0xE8DCC4), 300, true, fig::Tabletop::kWood, Hex(0x8A5A3A), Hex(0xD9A441), seed);
      // The tiles start at 200 on this wall, so the window ending at 180 stays clear of them.
      fig::PaintWindow(p, {240, 20, 380, 180}, 70, fig::SkyFor(fig::Daylight::kAfternoon, 300, 60), Hex(0x6A4A30), seed + 2);
      fig::DrawBouquet(p, Turned({130, 350}, 140, fig::VaseProfile(52, 16, 0.35), Banded(Hex(0x2A5AA8), Hex(0xF0D080), Hex(0xF4F0E8), 5, seed)),
                       {{fig::Bloom::kRose, Hex(0xE8304A)}, {fig::Bloom::kRose, Hex(0xF48AA0)}, {fig::Bloom::kRose, Hex(0xF4F0E8)}}, 13, 0.9, 30,
                       Hex(0x3A7A30), look, seed + 3);
      fig::DrawDallah(p, {300, 345}, 150, look);
      Scattered(p, Fruit::kPomegranate, 180, 400, 365, 4, 38, look, seed + 4);
      return;
    }
    case 2: {  // glazed jars of every colour on a marble table in a niche
      Wall(p, Hex(0xD8C8A8), 320, false, fig::Tabletop::kMarble, Hex(0xE8E4DC), Hex(0x8A8A90), seed);
      // The niche ends at 320, exactly on the table's edge, so it seems to rise from the table.
      // The jars stand lower, at 365 and 375, and therefore in front of it.
      fig::PaintNiche(p, {60, 30, 340, 320}, 140, Hex(0xD8C8A8));
      const Rgb glazes[] = {Hex(0x2A5AA8), Hex(0x2E7A50), Hex(0xB4553A), Hex(0xE0B040), Hex(0x2AA0B0)};
      for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // The remainder mixes the heights instead of letting them climb: 110, 210, 160, 110 and
        // 210 from left to right. Vases and jars alternate, and each motif is the jar's own glaze
        // taken 60 percent of the way to white.
        const double x = 50 + i * 75.0, h = 110 + 50 * ((i * 2) % 3);
        fig::DrawVessel(p, Turned({x, 365.0 + 10 * (i % 2)}, h, i % 2 ? fig::JarProfile(34) : fig::VaseProfile(40, 13, 0.35),
                                  Banded(glazes[i], Hex(0xF0E0B0), Lerp(glazes[i], Rgb{1, 1, 1}, 0.6), 4 + i, seed + k)),
                        look);
      }
      return;
    }
    case 3: {  // lanterns of coloured glass in a covered bazaar
      // There is no wall or table here, so every pixel is first given a brown that lightens
      // downwards. The noise is stretched far more across than down, 30 against 8, which makes it
      // lie in flat streaks.
      fig::PaintEvery(p, [seed](double x, double y) {
        return Lerp(Hex(0x2A1A14), Hex(0x5A3420), y / 400) * (0.9 + 0.1 * fig::Noise(x / 30, y / 8, seed));
      });
      fig::PaintArcade(p, 230, 400, 4, Hex(0x5A3A2A), Hex(0x8A4A1A), Hex(0x8A5A2A));
      // Only the light of this night sky is used; the sky itself is never painted.
      const fig::Look night = fig::NightSky(0, 320, 60, 18).look;
      LanternRow(p, 5, 0, 40, 80, {Hex(0xFFB040), Hex(0x6AD0FF), Hex(0xFF6A3A), Hex(0x9AFF8A), Hex(0xFF70C0)}, night);
      // The second row hangs lower and has four lanterns instead of five, so they come at 50, 150,
      // 250 and 350, between those of the row above.
      LanternRow(p, 4, 150, 30, 70, {Hex(0xFFE070), Hex(0xFF70C0), Hex(0x6AD0FF), Hex(0xFFB040)}, night);
      return;
    }
    case 4: {  // dates, the coffee pot and cups on a striped cloth between curtains
      Wall(p, Hex(0x6A3A2A), 300, false, fig::Tabletop::kStripes, Hex(0x8A2A22), Hex(0xE8C070), seed);
      fig::PaintCurtain(p, 0, 100, 0, 300, Hex(0x2E7A50), true);
      fig::PaintCurtain(p, 300, 400, 0, 300, Hex(0x2E7A50), true);
      fig::PaintWindow(p, {120, 40, 280, 260}, 80, fig::SkyFor(fig::Daylight::kSunset, 200, 150), Hex(0x4A2A1A), seed + 2);
      fig::DrawDallah(p, {90, 370}, 170, look);
      FruitHeap(p, {250, 370}, 110, Hex(0xD9A441), Hex(0x8A2A22), {Fruit::kDate, Fruit::kDate, Fruit::kFig, Fruit::kDate, Fruit::kDate, Fruit::kFig}, look, seed + 3);
      for (int i = 0; i < 3; ++i) {
        // The cup's radius goes from 9 at t = 0 to 13 at t = 1. All three cups share one glaze
        // seed and match as a set; only their places differ, at 330, 355 and 380.
        fig::Vessel cup = Turned({330.0 + 25 * i, 395.0 - 6 * (i % 2)}, 22, [](double t) { return 9 + 4 * t; },
                                 Banded(Hex(0xF4F0E8), Hex(0xD9A441), Hex(0x2A5AA8), 3, seed + 4));
        fig::DrawVessel(p, cup, look);
      }
      return;
    }
    case 5: {  // tulips in a jug, lemons and apples, the sunset in the window
      Wall(p, Hex(0xE0C8B0), 300, false, fig::Tabletop::kCloth, Hex(0xF4F0E8), Hex(0x2F559C), seed);
      fig::PaintWindow(p, {220, 30, 380, 270}, 90, fig::SkyFor(fig::Daylight::kSunset, 300, 160), Hex(0x5A3A2A), seed + 2);
      fig::DrawBouquet(p, Turned({120, 360}, 120, fig::JarProfile(46), Banded(Hex(0xF2F0EA), Hex(0x2E7A50), Hex(0xE8C040), 6, seed)),
                       {{fig::Bloom::kTulip, Hex(0xE83A3A)}, {fig::Bloom::kTulip, Hex(0xF0C030)}, {fig::Bloom::kTulip, Hex(0xF07AA0)}}, 11, 0.8,
                       30, Hex(0x3A7A30), look, seed + 3);
      Scattered(p, Fruit::kLemon, 210, 320, 360, 3, 34, look, seed + 4);
      Scattered(p, Fruit::kApple, 260, 400, 390, 3, 40, look, seed + 5);
      return;
    }
    case 6: {  // a courtyard of terracotta walls and a blue floor, a fountain of three bowls
      const fig::Sky sky = fig::SkyFor(fig::Daylight::kAfternoon, 300, 60);
      fig::PaintSky(p, sky, 120, seed);
      // The trees keep 30 percent of the sky's haze, which sets them far behind the courtyard. The
      // arcade, painted next from 100, covers their foot.
      fig::PaintTreeline(p, 110, 25, Lerp(sky.haze, Hex(0x2A4A2A), 0.7), seed + 1);
      fig::PaintArcade(p, 100, 255, 4, Hex(0xC8684A), Hex(0x3A2A2A), Hex(0xF0E0C0));
      // The floor starts at 255, exactly where the arcade ends. If one height moves, the other has
      // to move with it, or a gap or an overlap appears.
      fig::PaintTiledFloor(p, 255, 140, Hex(0x2F559C), Hex(0xF0EADC), Hex(0xC8C0B0), 38, true);
      fig::DrawPottedTree(p, {60, 330}, 150, Hex(0xB8643A), Hex(0x3A7A3A), Hex(0xF0D030), sky.look, seed + 2);
      fig::DrawPottedTree(p, {340, 330}, 150, Hex(0xB8643A), Hex(0x3A7A3A), Hex(0xF08A1A), sky.look, seed + 3);
      fig::DrawFountain(p, {200, 320}, 110, Hex(0xF0E8DA), Hex(0x3A9AC8), sky.look, 3);
      fig::DrawBush(p, {200, 400}, 90, 25, Hex(0x3A6A30), Hex(0xE84A6A), sky.look, seed + 4);
      return;
    }
    case 7: {  // a courtyard by night, lanterns in the arches and the fountain playing
      const fig::Sky sky = fig::NightSky(2, 300, 50, 20);
      fig::PaintSky(p, sky, 40, seed);
      fig::PaintArcade(p, 30, 270, 3, Hex(0x6A6A9A), Hex(0x1A1A2A), Hex(0xD9A441));
      fig::PaintTiledFloor(p, 270, 160, Hex(0x2A2A4A), Hex(0xD9A441), Hex(0x1A1A2A), 40, true);
      // Three lanterns over the full width fall in line with the three divisions of the arcade. A
      // drop of 0 hangs them level, and the single colour is used for all.
      LanternRow(p, 3, 110, 0, 75, {Hex(0xFFC860)}, sky.look);
      fig::DrawFountain(p, {200, 340}, 110, Hex(0xC8C8D8), Hex(0x3A5A9A), sky.look, 2);
      fig::DrawBush(p, {40, 380}, 60, 40, Hex(0x2A4A30), Hex(0xF8F8F0), sky.look, seed + 1);
      fig::DrawBush(p, {360, 380}, 60, 40, Hex(0x2A4A30), Hex(0xF8F8F0), sky.look, seed + 2);
      return;
    }
    case 8: {  // a town of white houses climbing from the sea at noon
      const Light l = MakeLight(Hour::kNoon, 90, seed);
      PaintSky(p, l, 90, seed);
      FillRange(p, l, {100, 30, 110, seed + 1, false, 0xFF9A9A88u, 0xFF8A8A78u, 0.5, -1, 400});
      HouseRows(p, l, 6, 140, 300, kWalls, std::size(kWalls), true, seed + 2);
      // The water goes last, so its edge at 310 cuts off whatever the town has painted below that
      // line.
      Water(p, l, 310, 0xFF1E5A8Au, seed + 3);
      return;
    }
    case 9: {  // a desert town of mud houses among palms, its minaret at golden evening
      const Light l = MakeLight(Hour::kGolden, 150, seed);
      PaintSky(p, l, 150, seed);
      FillRange(p, l, {160, 25, 140, seed + 1, false, 0xFFD0A070u, 0xFFB8865Au, 0.4, -1, 400});
      // The large minaret and the dome come before the rows of houses, which then hide their feet
      // and make them rise out of the town.
      Minaret(p, l, 290, 240, 190, 18, 0xFFD4A878u, 0xFFC0905Eu, 0.1, seed + 2);
      Dome(p, l, 120, 232, 34, 0xFF3AA8A0u, false, 0.15);
      HouseRows(p, l, 4, 220, 330, kMud, std::size(kMud), true, seed + 3);
      for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Position across, height and size each draw on a different seed, so they vary
        // independently of one another.
        Bird(p, 30 + 340 * Unit(Hash(seed, k)), 40 + 80 * Unit(Hash(seed + 1, k)), 9 + 8 * Unit(Hash(seed + 2, k)), 0xFF4A2E2Au);
      }
      for (int i = 0; i < 4; ++i) {
        const double x = 30 + i * 110.0;
        const bool edge = i == 0 || i == 3;
        // The palms stand at 30, 140, 250 and 360 and lean 15 towards the middle. The outer two
        // reach up to 110, while the inner ones stop at 270 and 250 and leave the view of the town
        // open.
        Palm(p, l, {x, 395}, {x + (i < 2 ? 15 : -15), edge ? 110.0 : 250.0 + 20 * (i % 2)}, edge ? 90 : 70, 0);
      }
      return;
    }
    case 10: {  // domes and minarets against the dusk, lamps lit in the windows
      const Light l = MakeLight(Hour::kDusk, 200, seed);
      PaintSky(p, l, 200, seed);
      // The second circle lies 8 to the right and 6 above the first, so a sickle remains at the
      // lower left, 12 across at its thickest. The glow is laid before the fill so that it stays a
      // halo behind the moon.
      const art::Shape crescent = art::Subtract(art::Circle(320, 60, 16), art::Circle(328, 54, 14));
      art::Glow(p, crescent, 0xFFFFF0C8u, 6, 0.7);
      art::Fill(p, crescent, 0xFFFFF4D8u);
      for (int i = 0; i < 9; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        Bird(p, 20 + 360 * Unit(Hash(seed, k)), 30 + 120 * Unit(Hash(seed + 1, k)), 8 + 8 * Unit(Hash(seed + 2, k)), 0xFF2A1E3Au);
      }
      FillRange(p, l, {205, 12, 120, seed + 5, false, 0xFF7A6A70u, 0xFF5A4A58u, 0.3, -1, 400});
      Minaret(p, l, 80, 300, 230, 16, 0xFFF0E6D8u, 0xFF3AA8A0u, 0.15, seed + 1);
      Minaret(p, l, 330, 300, 200, 14, 0xFFF0E6D8u, 0xFF3AA8A0u, 0.15, seed + 2);
      // The house spans 120 to 290 and its roof is at 210, so the dome at 205, 210 sits in the
      // middle of it. The rows of plain houses follow from 320 down and stay in front.
      House(p, l, 120, 300, 170, 90, 0, 0xFFF0E6D8u, 0.1, seed + 3);
      Dome(p, l, 205, 210, 70, 0xFF3A64B8u, false, 0.1);
      HouseRows(p, l, 3, 320, 400, kWalls, std::size(kWalls), false, seed + 4);
      return;
    }
    case 11: {  // a walled harbour town in the morning, flags on its towers
      const Light l = MakeLight(Hour::kMorning, 100, seed);
      PaintSky(p, l, 100, seed);
      FillRange(p, l, {110, 15, 110, seed + 4, false, 0xFFB8A888u, 0xFFA89878u, 0.3, -1, 400});
      HouseRows(p, l, 3, 130, 170, kWalls, std::size(kWalls), true, seed + 1);
      // The wall begins at 190, below the last row's ground line at 170, while its towers reach up
      // to 150 and stand before the houses. Its foot at 280 is also where the water starts.
      CityWall(p, l, 190, 280, {60, 200, 340}, 0xFFC8B090u, seed + 2);
      Water(p, l, 280, 0xFF1E4A7Au, seed + 3);
      return;
    }
    case 12: {  // a cat on the sill of a window full of flowering pots
      Wall(p, Hex(0xF0E0C8), 320, true, fig::Tabletop::kWood, Hex(0x7A4A2A), Hex(0xD9A441), seed);
      // The window's lower edge at 220 meets the top of the tiles, which reach from 220 to the
      // table at 320.
      fig::PaintWindow(p, {60, 20, 340, 220}, 140, fig::SkyFor(fig::Daylight::kNoon, 250, 60), Hex(0x2F559C), seed + 2);
      fig::DrawCat(p, {{200, 350}, 150, false}, Hex(0x8A8A90), Hex(0x4A4A50), look);
      const fig::Bloom blooms[] = {fig::Bloom::kHibiscus, fig::Bloom::kCarnation, fig::Bloom::kDaisy};
      // Each pot mixes its own main flower, hibiscus on the left and carnation on the right, with
      // the daisies from the last entry that both share.
      for (int i = 0; i < 2; ++i) {
        const double x = i ? 340 : 60;
        fig::DrawBouquet(p, Turned({x, 380}, 60, fig::JarProfile(30), Banded(Hex(0xB8643A), Hex(0xE8C070), Hex(0x6A3A2A), 4, seed + 3)),
                         {{blooms[i], i ? Hex(0xE84A6A) : Hex(0xE8302A)}, {blooms[2], Hex(0xF8F6F0)}}, 9, 0.9, 24, Hex(0x3A7A30), look, seed + 4 + static_cast<std::uint32_t>(i));
      }
      return;
    }
    case 13: {  // a brass lantern, glazed jugs and figs on a kilim-striped cloth at evening
      Wall(p, Hex(0x7A4A4A), 280, true, fig::Tabletop::kStripes, Hex(0xB4553A), Hex(0x2F559C), seed);
      const fig::Look evening = fig::SkyFor(fig::Daylight::kSunset, 200, 100).look;
      fig::PaintNiche(p, {10, 40, 110, 170}, 60, Hex(0x7A4A4A));
      fig::PaintNiche(p, {290, 40, 390, 170}, 60, Hex(0x7A4A4A));
      // Each small lantern hangs on the middle line of its niche: 10 to 110 gives 60, and 290 to
      // 390 gives 340. Moving a niche means moving its lantern too.
      fig::DrawLantern(p, {60, 50}, 70, Hex(0xB8903A), Hex(0x9AFF8A), evening);
      fig::DrawLantern(p, {340, 50}, 70, Hex(0xB8903A), Hex(0x6AD0FF), evening);
      fig::DrawLantern(p, {200, 0}, 170, Hex(0xC8A048), Hex(0xFFC860), evening);
      fig::DrawVessel(p, Turned({70, 360}, 150, fig::VaseProfile(48, 14, 0.35), Banded(Hex(0x2E7A50), Hex(0xE8C070), Hex(0xF4F0E8), 5, seed)), evening);
      fig::DrawVessel(p, Turned({330, 370}, 110, fig::JarProfile(44), Banded(Hex(0x74407F), Hex(0xF0E0B0), Hex(0xE8C040), 6, seed + 1)), evening);
      Scattered(p, Fruit::kFig, 130, 270, 370, 4, 34, evening, seed + 2);
      return;
    }
    case 14: {  // the fruit stalls of the market square in the morning
      const Light l = MakeLight(Hour::kMorning, 80, seed);
      PaintSky(p, l, 80, seed);
      FillRange(p, l, {95, 20, 120, seed + 3, false, 0xFF9AA090u, 0xFF8A9080u, 0.4, -1, 400});
      HouseRows(p, l, 2, 150, 215, kWalls, std::size(kWalls), true, seed + 1);
      art::Fill(p, art::RoundRect({0, 215, 400, 400}, 0), [&l, seed](double x, double y) {
        const bool joint = std::fmod(x + (y - 215) * (x - 200) / 200, 40) < 1.5 || std::fmod(y - 215, 28) < 1.5;
        return Lit(joint ? 0xFFB8A888u : 0xFFD8C8A8u, l, 0.7 + 0.1 * (ValueNoise(x, y, 5, seed) - 0.5));
      });
      Stalls(p, l, 260, 340, seed + 2);
      return;
    }
    default: {  // through a gate in a garden wall: a fountain among cypresses
      // The garden is painted in full first, and the wall is then laid over it with the arch cut
      // out, so only the part behind the opening stays visible.
      const fig::Sky sky = fig::SkyFor(fig::Daylight::kMorning, 200, 60);
      fig::PaintSky(p, sky, 200, seed);
      fig::PaintTreeline(p, 205, 50, Hex(0x2E5A34), seed + 1);
      fig::PaintMeadow(p, sky, 205, Hex(0x5A8A3A), Hex(0xF088B0), 0.4, seed + 2);
      for (int i = 0; i < 2; ++i) fig::DrawCypress(p, {140.0 + i * 120, 250}, 150, 30, Hex(0x2A4A2A), sky.look, seed + 3 + static_cast<std::uint32_t>(i));
      fig::DrawFountain(p, {200, 300}, 80, Hex(0xE8E0D0), Hex(0x3A9AC8), sky.look, 2);
      // The wall in front with its pointed arch, tiles round the opening.
      const Light l = MakeLight(Hour::kMorning, 200, seed);
      const art::Shape arch = ArchShape(200, 400, 250, 320, true);
      WallFace(p, l, art::Subtract(art::RoundRect({-2, -2, 402, 402}, 0), arch), 0xFFE8D2AAu, 0, 0, seed + 5, true);
      fig::StarField frieze = fig::MakeStarField(fig::Tiling::kOctagonSquare, 67.5, 44, 2, Hex(0xE9E4D8), Hex(0x2F559C),
                                                 Hex(0x2A9D9B), Hex(0xD9A441), Hex(0xF2EFE6), fig::Material::kGlaze, 1.0);
      fig::PaintTileDado(p, 0, 46, frieze, Hex(0x8A6A4A));
      // Both strokes follow the same line, 6 outside the opening. The wide blue one has to come
      // first, so that the narrow gold one leaves 3.5 of blue showing on either side.
      art::Stroke(p, art::Grow(arch, 6), 10, 0xFF2F559Cu);
      art::Stroke(p, art::Grow(arch, 6), 3, 0xFFD9A441u);
      const fig::Foliage vine{Hex(0x4A3424), Hex(0x3A7A30), Hex(0xE8304A), 16};
      // The two vines start at the left and right edges and climb inwards over the finished wall,
      // with different seeds so that they are not mirror images.
      fig::DrawBranch(p, {0, 330}, {60, 60}, 7, vine, sky.look, seed + 8);
      fig::DrawBranch(p, {400, 320}, {340, 70}, 7, vine, sky.look, seed + 9);
      fig::DrawFlower(p, fig::Bloom::kRose, {30, 400}, 140, 40, Hex(0xE8304A), Hex(0x3A7A30), sky.look, seed + 6);
      fig::DrawFlower(p, fig::Bloom::kRose, {370, 400}, 120, 36, Hex(0xF48AA0), Hex(0x3A7A30), sky.look, seed + 7);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::jigsaw
