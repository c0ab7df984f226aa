/*
 * Paints one of a fixed set of crowded scenes, picked by number, with helpers that scatter fish,
 * corals, butterflies and flowers. Each scene works from back to front: water or sky first, then
 * hills and ground, then figures, so the order of calls decides what hides what. Positions are
 * fixed pixel values laid out for a picture about 400 across and 400 down, not scaled to the
 * bitmap. Variation comes from `Unit` and `Noise` fed with seeds derived from the scene number.
 * The light is shared through a `Look`, taken from the scene's own sky or, in the water scenes,
 * from a common noon sky.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_arrangements.h"
#include "tools/disc/pictures/figure_birds.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/jigsaw_scenes.h"

// The sea and the gardens: reefs crowded with fish, dolphins and turtles, shores, meadows
// and beds of flowers with butterflies, orchards, and gardens by day and by night.
namespace varendal::disc::pictures::jigsaw {

namespace {

using namespace figures;

// Entries that stop early, as this one does after the fifth value, leave the remaining fields at
// the type's defaults.
const FishLook kClown{Hex(0xF07820), Hex(0xF8A040), Hex(0xF07820), Hex(0xF8F8F0), 3};
const FishLook kTang{Hex(0x2A5AC8), Hex(0x8AC8F0), Hex(0xF0D040), Hex(0x1A2A6A), 0, 0.5, true};
const FishLook kLemon{Hex(0xF0D030), Hex(0xF8E880), Hex(0xF0C020), Hex(0x2A2A2A), 0, 0.6};
const FishLook kAngel{Hex(0x2A3AA8), Hex(0x4A8AD8), Hex(0xF0D040), Hex(0xF0D040), 5, 0.7};
const FishLook kSnapper{Hex(0xD83A3A), Hex(0xF08A7A), Hex(0xD83A3A), Hex(0xF8F0E8), 0, 0.4, true};
const FishLook kWrasse{Hex(0x3AB070), Hex(0xA8E8B0), Hex(0xE85A8A), Hex(0xE85A8A), 4, 0.35};

// Negative channels mark this as no real colour. The night scene passes it to `DrawBranch`, and
// two fruit trees below pass the same value, written out, where the others give a fruit colour.
constexpr Rgb kNoColour{-1, -1, -1};

// A school of fish spread over a box, each turned its own way a little.
void School(gfx::Bitmap& p, const FishLook& fish, int count, const Box& where, double size, bool left, const Look& look,
            std::uint32_t seed) {
  // Each fish uses four successive seeds, for x, y, size and turn. A size draw of 0.25 makes a
  // fish of 34 into 34 * 0.9 = 30.6, and the same draw for the turn gives -0.25. Nothing keeps the
  // fish apart, so later ones may cover earlier ones.
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    const Vec at{where.left + Unit(k, seed) * where.width(), where.top + Unit(k, seed + 1) * where.height()};
    DrawFish(p, {at, size * (0.8 + 0.4 * Unit(k, seed + 2)), left}, fish, Unit(k, seed + 3) - 0.5, look);
  }
}

// The floor of a reef: weed along the bottom and corals of every kind across it.
struct Coral {
  double x, size;
  int kind;
  Rgb colour;
};
void ReefFloor(gfx::Bitmap& p, double floor, const std::vector<Coral>& corals, Rgb weed, const Look& look, std::uint32_t seed) {
  // The weed goes in before the corals, so the corals stand in front of it. Nine clumps at steps
  // of 48 run from x = 8 to 392, rooted just below the 400 line.
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    DrawWeed(p, {8.0 + i * 48, 404}, 70 + 80 * Unit(k, seed), weed, seed + k);
  }
  for (std::size_t i = 0; i < corals.size(); ++i) {
    const Coral& c = corals[i];
    // Bigger corals are set lower, as if nearer: with the floor at 300, a size of 120 sits at y =
    // 366 and one of 90 at 349.5. Seeds from 20 upwards stay clear of the weed's 0 to 8.
    DrawCoral(p, {c.x, floor + c.size * 0.55}, c.size, c.kind, c.colour, seed + 20 + static_cast<std::uint32_t>(i), look);
  }
}

// Butterflies over a meadow, of the given wing colours.
void Butterflies(gfx::Bitmap& p, const std::vector<Wings>& wings, const std::vector<Vec>& at, double size, const Look& look) {
  // Stops at the end of the shorter list, so a surplus colour or place is ignored. Nothing here is
  // random: the sizes cycle through 1, 0.85 and 0.7 of `size`, which for 70 means 70, 59.5 and 49.
  for (std::size_t i = 0; i < wings.size() && i < at.size(); ++i) {
    DrawButterfly(p, at[i], size * (1 - 0.15 * static_cast<double>(i % 3)), 0.4 * std::sin(static_cast<double>(i) * 2.1),
                  wings[i], 0.75 + 0.2 * static_cast<double>(i % 2), look);
  }
}

const Wings kMonarch{Hex(0xF08A20), Hex(0x1A1210), Hex(0xF8F4E8), Hex(0x2A1A10)};
const Wings kBlue{Hex(0x3A7AE0), Hex(0x101830), Hex(0xB8E0FF), Hex(0x0A1020)};
const Wings kSulphur{Hex(0xF0D030), Hex(0x2A2010), Hex(0xF8F0D0), Hex(0x2A2010)};
const Wings kWhite{Hex(0xF4F0E8), Hex(0x3A3040), Hex(0xF0C040), Hex(0x5A5060)};

// A row of flowers along the bottom of the picture, from `left` to `right`.
void FlowerRow(gfx::Bitmap& p, Bloom bloom, double left, double right, double base, int count, double height, double size,
               const std::vector<Rgb>& colours, const Look& look, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    // Each flower stands in the middle of its own equal slot, so none sits right on an end. Eight
    // flowers from 0 to 400 come at 25, 75 and so on up to 375.
    const double x = left + (right - left) * (i + 0.5) / count;
    // Colours repeat in list order, so `colours` must hold at least one entry: with a positive
    // count, an empty list would make the remainder divide by zero.
    DrawFlower(p, bloom, {x, base + 6 * Unit(k, seed)}, height * (0.85 + 0.3 * Unit(k, seed + 1)), size,
               colours[static_cast<std::size_t>(i) % colours.size()], Hex(0x3A7A30), look, seed + k);
  }
}

}  // namespace

void PaintGardenScene(gfx::Bitmap& p, int scene) {
  // Scenes start 67 apart (31, 98, 165 and so on), and the offsets added within a scene below stay
  // under 67, so no two neighbouring scenes pass on the same seed.
  const auto seed = static_cast<std::uint32_t>(scene) * 67 + 31;
  // Used by the scenes that have no sky of their own: the four underwater ones and the lotus pond.
  const Look water_look = SkyFor(Daylight::kNoon, 200, 0).look;
  // Every case returns by itself. Numbers without a case, negative ones included, end in the night
  // garden under `default`.
  switch (scene) {
    case 0: {  // a reef crowded with clownfish, tangs and yellow fish, a turtle above
      PaintUnderwater(p, Hex(0x4AC0D8), Hex(0x0A3A6A), 300, seed);
      ReefFloor(p, 300,
                {{50, 120, 0, Hex(0xE86A5A)}, {150, 90, 2, Hex(0xD8B040)}, {250, 130, 1, Hex(0xB04A9A)}, {350, 100, 0, Hex(0xF09A3A)}},
                Hex(0x3A8A4A), water_look, seed);
      DrawTurtle(p, {{110, 90}, 120, false}, Hex(0x8A6A3A), Hex(0x9A9A6A), water_look);
      School(p, kLemon, 6, {220, 40, 380, 150}, 34, true, water_look, seed + 1);
      DrawFish(p, {{110, 230}, 80, false}, kClown, 0.3, water_look);
      DrawFish(p, {{300, 215}, 90, true}, kTang, -0.2, water_look);
      return;
    }
    case 1: {  // dolphins in the deep blue with a school of fish
      PaintUnderwater(p, Hex(0x3AA8E0), Hex(0x06204A), 380, seed);
      for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // The 10.0 makes the sum a double; a plain int expression in these braces would be a
        // narrowing conversion and fail to compile.
        DrawWeed(p, {10.0 + i * 55, 404}, 60 + 70 * Unit(k, seed + 3), Hex(0x2A6A4A), seed + k);
      }
      DrawTurtle(p, {{70, 250}, 90, false}, Hex(0x6A5A32), Hex(0x8A9A6A), water_look);
      DrawDolphin(p, {{140, 120}, 200, false}, 0.4, Hex(0x6A7A90), water_look);
      DrawDolphin(p, {{270, 250}, 170, true}, 0.2, Hex(0x5A6A80), water_look);
      // The schools come after the turtle and the dolphins, so small fish pass in front of the
      // large animals.
      School(p, kTang, 9, {20, 300, 380, 380}, 32, false, water_look, seed + 1);
      School(p, kLemon, 7, {260, 40, 390, 150}, 26, true, water_look, seed + 2);
      return;
    }
    case 2: {  // a forest of tall weed, angelfish and snappers among it
      PaintUnderwater(p, Hex(0x2A8AA0), Hex(0x061A30), 370, seed);
      for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Twelve clumps at steps of 35 fill the width from 10 to 395 in two alternating greens. A
        // draw of 0.5 gives a height value of 290, far above the weed of the other reefs.
        DrawWeed(p, {10.0 + i * 35, 404}, 200 + 180 * Unit(k, seed), i % 2 ? Hex(0x4A7A2A) : Hex(0x6A8A2A), seed + k);
      }
      DrawFish(p, {{120, 140}, 110, false}, kAngel, 0.1, water_look);
      DrawFish(p, {{290, 110}, 90, true}, kAngel, -0.1, water_look);
      DrawFish(p, {{230, 270}, 100, true}, kSnapper, -0.2, water_look);
      School(p, kWrasse, 5, {40, 300, 200, 360}, 40, false, water_look, seed + 1);
      return;
    }
    case 3: {  // the bright floor of a lagoon: corals, weed, wrasses and a turtle
      PaintUnderwater(p, Hex(0x8AE8E0), Hex(0x2A9AB0), 260, seed);
      ReefFloor(p, 270,
                {{40, 90, 1, Hex(0xE85A8A)}, {130, 110, 0, Hex(0xF0A040)}, {230, 80, 2, Hex(0x9A7AD8)}, {330, 120, 1, Hex(0xE8503A)}},
                Hex(0x5A9A4A), water_look, seed);
      DrawTurtle(p, {{270, 120}, 150, true}, Hex(0x7A6A3A), Hex(0x8A9A6A), water_look);
      School(p, kWrasse, 6, {30, 60, 190, 200}, 40, false, water_look, seed + 1);
      DrawFish(p, {{330, 240}, 70, true}, kClown, 0.2, water_look);
      return;
    }
    case 4: {  // dolphins leaping by a rocky coast at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 110, 150);
      PaintSky(p, sky, 200, seed);
      // Sky and sea share the line y = 200; move both together, or a gap or an overlap appears at
      // the horizon.
      PaintSea(p, sky, 200, Hex(0x4A3A6A), seed + 1);
      DrawRock(p, {360, 330}, 180, 190, Hex(0x6A5A60), sky.look, seed + 2);
      DrawRock(p, {40, 410}, 160, 110, Hex(0x5A4A50), sky.look, seed + 3);
      DrawDolphin(p, {{150, 230}, 150, false}, 1.1, Hex(0x4A5A78), sky.look);
      DrawDolphin(p, {{230, 300}, 120, false}, 1.0, Hex(0x4A5A78), sky.look);
      DrawBird(p, Fowl::kDove, {{280, 90}, 30, true}, {true, 0.8}, sky.look);
      return;
    }
    case 5: {  // turtles on a palm beach at dawn, the sea behind
      const Sky sky = SkyFor(Daylight::kDawn, 90, 120);
      PaintSky(p, sky, 160, seed);
      PaintSea(p, sky, 160, Hex(0x3A7AA0), seed + 1);
      // The first lambda gives the upper edge of the beach, which waves between y = 238 and 262.
      // The sea begins at 160, so a band of water stays visible above the sand.
      PaintGround(p, [](double x) { return 250 + 12 * std::sin(x / 70 + 1); }, [&](double x, double y, double depth, double) {
        const Rgb sand = Hex(0xF0D4A8) * (0.9 + 0.1 * Noise(x / 4, y / 4, seed));
        // Over the first six units of depth the colour goes from near white to sand, which draws a
        // line of foam along the water's edge; at depth 3 it is half of each.
        return Lerp(Rgb{0.97, 0.98, 1}, sand, Clamp01(depth / 6));
      });
      DrawPalm(p, {340, 320}, {300, 70}, 120, Hex(0x3A6A2A), true, sky.look, seed + 2);
      DrawPalm(p, {380, 300}, {395, 140}, 80, Hex(0x3A6A2A), false, sky.look, seed + 3);
      // A fishing boat with its sail up, out on the water.
      const Shape hull = art::Polygon({{120, 205}, {230, 205}, {215, 222}, {138, 222}});
      // The hull's lowest point is y = 222, above the beach edge's highest at 238, so the boat
      // stays on the water. It is painted after the sand and would cover it if moved further down.
      SculptWithShadow(p, hull, Hex(0x7A4A2A), sky.look, 0, 2, 2, 0.3);
      SculptWithShadow(p, art::Polygon({{178, 200}, {180, 110}, {232, 196}}), Hex(0xF4ECD8), sky.look, 1, 1, 2, 0.25);
      DrawRock(p, {40, 280}, 90, 50, Hex(0x8A7A70), sky.look, seed + 4);
      DrawRock(p, {230, 275}, 60, 30, Hex(0x9A8A7A), sky.look, seed + 5);
      DrawReeds(p, 270, 400, 405, 50, Hex(0x8A9A4A), 14, seed + 6);
      DrawBird(p, Fowl::kDove, {{200, 80}, 40, false}, {true, 0.7}, sky.look);
      DrawBird(p, Fowl::kDove, {{260, 110}, 30, false}, {true, -0.2}, sky.look);
      DrawTurtle(p, {{120, 330}, 130, false}, Hex(0x7A6A3A), Hex(0x9A8A6A), sky.look);
      DrawTurtle(p, {{240, 370}, 90, true}, Hex(0x6A5A32), Hex(0x8A8A6A), sky.look);
      return;
    }
    case 6: {  // a meadow of poppies and daisies in spring, butterflies over it
      Sky sky = SkyFor(Daylight::kMorning, 320, 60);
      // The clouds have to be set before `PaintSky` draws them, which is why this sky is not
      // const.
      sky.clouds = 0.6;
      PaintSky(p, sky, 150, seed);
      // Half of the hill colour is the sky's own haze, which makes the hills look distant and
      // keeps them in tune with the light. They reach down to 155, past the meadow's start at 152,
      // so no seam shows.
      PaintHills(p, sky, 110, 155, Lerp(sky.haze, Hex(0x4A7A4A), 0.5), 2, 0.4, seed + 1);
      PaintMeadow(p, sky, 152, Hex(0x6A9A3A), Hex(0xE8302A), 0.9, seed + 2);
      FlowerRow(p, Bloom::kDaisy, 0, 400, 300, 7, 60, 26, {Hex(0xF8F6F0)}, sky.look, seed + 3);
      // The larger poppies come after the daisies and about 100 pixels lower, so they read as
      // nearer. A base of 404 puts their feet below the picture's edge.
      FlowerRow(p, Bloom::kPoppy, 0, 400, 404, 6, 90, 40, {Hex(0xE8302A), Hex(0xF05A2A)}, sky.look, seed + 4);
      Butterflies(p, {kMonarch, kBlue, kSulphur}, {{90, 200}, {250, 160}, {330, 250}}, 70, sky.look);
      return;
    }
    case 7: {  // a tulip field in rows of colour under a cloudy sky
      Sky sky = SkyFor(Daylight::kAfternoon, 90, 70);
      sky.clouds = 0.75;
      PaintSky(p, sky, 150, seed);
      PaintTreeline(p, 155, 40, Hex(0x3A5A30), seed + 1);
      // Begins at the same y = 155 that the treeline was given, so the trees stand directly on the
      // far edge of the field.
      PaintMeadow(p, sky, 155, Hex(0x5A8A3A), Hex(0xF0E060), 0.2, seed + 2);
      DrawFlowerBed(p, 160,
                    {{Bloom::kTulip, Hex(0xE83A3A)}, {Bloom::kTulip, Hex(0xF0C030)}, {Bloom::kTulip, Hex(0xF07AA0)},
                     {Bloom::kTulip, Hex(0xF4F0E8)}, {Bloom::kTulip, Hex(0x8A3AA8)}, {Bloom::kTulip, Hex(0xE8602A)}},
                    Hex(0x3A7A30), 9, sky.look, seed + 3);
      return;
    }
    case 8: {  // a rose garden: bushes in flower, cypresses and a fountain
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 70);
      PaintSky(p, sky, 170, seed);
      PaintTreeline(p, 175, 45, Hex(0x2E5A34), seed + 1);
      PaintMeadow(p, sky, 175, Hex(0x5A8A3A), Hex(0xF088B0), 0.3, seed + 2);
      // The cypresses stand at x = 40, 147, 254 and 361. They come first because the fountain and
      // the bushes, lower in the picture, must overlap them.
      for (int i = 0; i < 4; ++i) DrawCypress(p, {40.0 + i * 107, 230}, 150, 34, Hex(0x2A4A2A), sky.look, seed + 3 + static_cast<std::uint32_t>(i));
      DrawFountain(p, {200, 300}, 100, Hex(0xE8E0D0), Hex(0x3A9AC8), sky.look, 2);
      DrawBush(p, {70, 330}, 70, 45, Hex(0x3A6A30), Hex(0xE8304A), sky.look, seed + 8);
      DrawBush(p, {330, 330}, 70, 45, Hex(0x3A6A30), Hex(0xF4F0F0), sky.look, seed + 9);
      FlowerRow(p, Bloom::kRose, 0, 400, 405, 7, 55, 30, {Hex(0xE8304A), Hex(0xF48AA0), Hex(0xF0C030)}, sky.look, seed + 10);
      return;
    }
    case 9: {  // an orchard of orange trees along a path in the morning
      Sky sky = SkyFor(Daylight::kMorning, 200, 50);
      sky.clouds = 0.7;
      PaintSky(p, sky, 150, seed);
      PaintHills(p, sky, 110, 152, Lerp(sky.haze, Hex(0x5A7A5A), 0.5), 2, 0.3, seed + 1);
      for (int i = 0; i < 5; ++i) {
        // The remainder by 2 alternates height, facing and pose: even birds fly at y = 40 with
        // 0.6, odd ones at 70 with 0.1.
        DrawBird(p, Fowl::kSparrow, {{30 + 85.0 * i, 40 + 30.0 * (i % 2)}, 16, i % 2 == 0}, {true, 0.6 - 0.5 * (i % 2)}, sky.look);
      }
      PaintMeadow(p, sky, 150, Hex(0x6A8A3A), Hex(0xF0F0E0), 0.2, seed + 2);
      // The path runs away between the trees.
      FlatFill(p, art::Polygon({{180, 150}, {220, 150}, {330, 400}, {70, 400}}), [](double, double y) { return Hex(0xD8B888) * (0.85 + 0.15 * y / 400); });
      for (int row = 0; row < 3; ++row) {
        // Squaring t bunches the far rows together as perspective does: the rows stand at about y
        // = 194, 268 and 390 with heights of 110, 160 and 210. Going from far to near lets the
        // front trees cover those behind.
        const double t = (row + 1) / 3.0, y = 170 + 220 * t * t, h = 60 + 150 * t;
        for (double side : {-1.0, 1.0}) {
          // The trees step outwards with the widening path, about 87, 133 and 180 pixels from the
          // middle. The comparison adds 0 or 1, so the six trees get six different seeds.
          DrawFruitTree(p, {200 + side * (40 + 140 * t), y}, h, h * 0.45, Hex(0x3A7A3A), Hex(0xF08A1A), sky.look,
                        seed + 3 + static_cast<std::uint32_t>(row * 2 + (side > 0)));
        }
      }
      return;
    }
    case 10: {  // koi and goldfish in a lotus pond seen from above
      // There is no horizon in this view, so the water fills the whole picture: broad patches
      // about 70 pixels wide, with finer ripples of about 8 over them.
      PaintEvery(p, [seed](double x, double y) {
        return Lerp(Hex(0x15404A), Hex(0x2A6A60), Noise(x / 70, y / 70, seed)) * (0.85 + 0.15 * Noise(x / 8, y / 8, seed + 1));
      });
      const FishLook koi{Hex(0xF4F0E8), Hex(0xF8F8F0), Hex(0xF4F0E8), Hex(0xE8501A), 0, 0.35, true};
      const FishLook gold{Hex(0xF08A1A), Hex(0xF8B060), Hex(0xF08A1A), Hex(0xF8F0E0), 0, 0.35};
      DrawFish(p, {{110, 110}, 130, false}, koi, 0.4, water_look);
      DrawFish(p, {{300, 220}, 120, true}, gold, -0.3, water_look);
      DrawFish(p, {{150, 320}, 100, false}, gold, 0.2, water_look);
      DrawFish(p, {{320, 80}, 80, true}, koi, -0.4, water_look);
      for (int i = 0; i < 9; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Column is i % 3 and row is i / 3. The random shift is scaled by 70 and 60, less than the
        // grid steps of 150 and 140, so the pads look scattered yet stay spread out.
        const double x = 20 + (i % 3) * 150 + Unit(k, seed) * 70, y = 30 + (i / 3) * 140 + Unit(k, seed + 1) * 60;
        const double r = 24 + 16 * Unit(k, seed + 2);
        // The notch is a wedge from the centre to 1.2 r. Reaching past the rim makes it cut right
        // through the edge of the pad.
        const Shape pad = art::Subtract(art::Circle(x, y, r), art::Polygon({{x, y}, {x + r * 1.2, y - r * 0.25}, {x + r * 1.2, y + r * 0.25}}));
        SculptWithShadow(p, pad, Hex(0x3A8A3A), water_look, 4, 5, 3, 0.35);
        // Only the middle column bears flowers, on pads 1, 4 and 7, coloured pink, white and pink.
        // Coming after the fish, pads and blooms float above them.
        if (i % 3 == 1) DrawBloom(p, Bloom::kLotus, {x - r * 0.3, y - r * 0.2}, r * 1.3, i % 2 ? Hex(0xF4A0C0) : Hex(0xF8F4F0), 0.2, 0.3, water_look);
      }
      return;
    }
    case 11: {  // a peacock on a garden terrace, potted orange trees and a flower bed
      const Sky sky = SkyFor(Daylight::kMorning, 300, 60);
      PaintSky(p, sky, 150, seed);
      PaintArcade(p, 60, 230, 3, Hex(0xF0E6D8), Hex(0x4A3A3A), Hex(0x2F7550));
      PaintTiledFloor(p, 230, 120, Hex(0xE8DCC8), Hex(0x2F7550), Hex(0xC8C0B0), 36, false);
      DrawPottedTree(p, {50, 320}, 140, Hex(0xB8643A), Hex(0x3A7A3A), Hex(0xF08A1A), sky.look, seed + 1);
      DrawPottedTree(p, {350, 320}, 140, Hex(0xB8643A), Hex(0x3A7A3A), Hex(0xF0D030), sky.look, seed + 2);
      BirdPose fanned;
      fanned.fanned = true;
      // Placed between the potted trees and the tulips, so the spread tail covers the pots it
      // meets and the front flowers cover the bird.
      DrawBird(p, Fowl::kPeacock, {{200, 340}, 95, false}, fanned, sky.look);
      FlowerRow(p, Bloom::kTulip, 0, 400, 405, 8, 50, 26, {Hex(0xE83A3A), Hex(0xF0C030)}, sky.look, seed + 3);
      return;
    }
    case 12: {  // a lavender field at sunset, cypresses and white butterflies
      const Sky sky = SkyFor(Daylight::kSunset, 300, 140);
      PaintSky(p, sky, 190, seed);
      PaintHills(p, sky, 160, 195, Lerp(sky.haze, Hex(0x4A3A5A), 0.5), 2, 0.3, seed + 1);
      PaintMeadow(p, sky, 192, Hex(0x5A4A7A), Hex(0xA880E0), 1.0, seed + 2);
      // Each cypress is 40 pixels further right and 15 shorter than the last (100, 85, 70), so the
      // row seems to run into the distance.
      for (int i = 0; i < 3; ++i) DrawCypress(p, {60.0 + i * 40, 215}, 100 - 15 * i, 24, Hex(0x2A3A2A), sky.look, seed + 3 + static_cast<std::uint32_t>(i));
      DrawFruitTree(p, {330, 225}, 90, 45, Hex(0x3A4A2A), Rgb{-1, -1, -1}, sky.look, seed + 10);
      DrawBush(p, {250, 240}, 40, 18, Hex(0x3A3A4A), Hex(0xC8A0F0), sky.look, seed + 11);
      for (int i = 0; i < 4; ++i) {
        DrawBird(p, Fowl::kSparrow, {{120 + 70.0 * i, 60 + 25.0 * (i % 2)}, 18, i % 2 == 1}, {true, 0.5 - 0.4 * (i % 2)}, sky.look);
      }
      FlowerRow(p, Bloom::kIris, 0, 400, 405, 9, 80, 26, {Hex(0x8A6AD8), Hex(0x6A4AC8)}, sky.look, seed + 6);
      Butterflies(p, {kWhite, kWhite, kSulphur}, {{250, 220}, {320, 300}, {150, 290}}, 60, sky.look);
      return;
    }
    case 13: {  // a palm grove by a pool at golden evening, ducks on the water
      const Sky sky = SkyFor(Daylight::kSunset, 200, 160);
      PaintSky(p, sky, 230, seed);
      PaintDunes(p, sky, 215, Hex(0xE0A068), seed + 1);
      for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const double x = 30 + i * 85.0;
        // Feet alternate between y = 270 and 280, just above the water line at 285. The draw less
        // 0.5 lets a trunk lean either way; a draw of 0 shifts its top by 15 pixels to the left.
        DrawPalm(p, {x, 270.0 + 10 * (i % 2)}, {x + 30 * (Unit(k, seed) - 0.5), 60 + 60 * Unit(k, seed + 1)}, 90, Hex(0x3A5A2A), i % 2 == 0, sky.look, seed + 2 + k);
      }
      // Must follow the palms and come before the ducks, which are painted on top of the finished
      // water.
      PaintReflection(p, 285, 400, Hex(0x4A6A8A), 0.6);
      DrawBird(p, Fowl::kDuck, {{130, 340}, 55, false}, {false, 0.6, true}, sky.look);
      DrawBird(p, Fowl::kDuck, {{280, 370}, 60, true}, {false, 0.6, true}, sky.look);
      return;
    }
    case 14: {  // irises and lilies along a stream, reeds and a butterfly
      Sky sky = SkyFor(Daylight::kNoon, 80, 50);
      sky.clouds = 0.5;
      PaintSky(p, sky, 140, seed);
      PaintTreeline(p, 145, 45, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 145, Hex(0x6A9A3A), Hex(0xF4F0F0), 0.3, seed + 2);
      // The stream winds down from the trees to the front.
      ReworkRows(p, 150, 400, [&](double x, double y, Rgb c) {
        // Here t runs from 0 at the far end to 1 at the front. The half width grows from 10 to 80
        // while the middle swings from about x = 243 to 152, so the stream both bends and widens
        // towards the viewer.
        const double t = (y - 150) / 250, mid = 200 + 90 * std::sin(t * 3.2 + 0.5), half = 10 + 70 * t;
        // Negative inside the stream and positive on the banks, counted in pixels along the row;
        // `Coverage` turns it into the blend that softens the edge.
        const double d = std::abs(x - mid) - half;
        // The inner sine bends the ripple lines so that they do not run as straight stripes. The
        // water takes more of the sky's horizon colour far away and more blue close by.
        const Rgb w = Lerp(sky.horizon, Hex(0x2A6A8A), 0.4 + 0.4 * t) * (0.92 + 0.08 * std::sin(y * 0.8 + std::sin(x * 0.15) * 2));
        return Over(c, w, Coverage(d));
      });
      DrawFruitTree(p, {80, 200}, 110, 50, Hex(0x3A6A30), Rgb{-1, -1, -1}, sky.look, seed + 6);
      DrawCypress(p, {330, 200}, 120, 28, Hex(0x2A4A2A), sky.look, seed + 7);
      DrawFruitTree(p, {370, 215}, 80, 38, Hex(0x4A7A30), Hex(0xF0D030), sky.look, seed + 8);
      DrawBush(p, {320, 270}, 40, 22, Hex(0x3A6A30), Hex(0xF088B0), sky.look, seed + 9);
      DrawReeds(p, 0, 80, 400, 160, Hex(0x5A8A30), 14, seed + 3);
      FlowerRow(p, Bloom::kIris, 80, 220, 395, 4, 110, 34, {Hex(0x6A4AC8)}, sky.look, seed + 4);
      FlowerRow(p, Bloom::kLily, 250, 400, 400, 4, 100, 38, {Hex(0xF8F6F0), Hex(0xF8C0A0)}, sky.look, seed + 5);
      Butterflies(p, {kBlue}, {{300, 190}}, 70, sky.look);
      return;
    }
    case 15: {  // apples on the trees and in the grass in autumn, a cat watching
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 80);
      PaintSky(p, sky, 160, seed);
      PaintTreeline(p, 165, 40, Hex(0x8A6A30), seed + 1);
      PaintMeadow(p, sky, 162, Hex(0x8A8A3A), Hex(0xE0A030), 0.4, seed + 2);
      DrawFruitTree(p, {90, 300}, 260, 110, Hex(0x6A8A2A), Hex(0xD8302A), sky.look, seed + 3);
      DrawFruitTree(p, {320, 260}, 200, 90, Hex(0x8A8A2A), Hex(0xE8C030), sky.look, seed + 4);
      for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Every third fruit, numbers 0, 3 and 6, is a peach and the other four are apples. The cat
        // is drawn afterwards and covers any fruit lying where it sits.
        DrawFruit(p, i % 3 ? Fruit::kApple : Fruit::kPeach, {30 + 340 * Unit(k, seed + 5), 330 + 60 * Unit(k, seed + 6)}, 22, sky.look, seed + k);
      }
      DrawCat(p, {{220, 380}, 110, false}, Hex(0xE0A060), Hex(0xA8602A), sky.look);
      return;
    }
    default: {  // lanterns in the trees of a garden at night, jasmine in flower
      const Sky sky = NightSky(0, 320, 70, 26);
      PaintSky(p, sky, 240, seed);
      PaintTreeline(p, 245, 70, Hex(0x1A2A2A), seed + 1);
      PaintMeadow(p, sky, 245, Hex(0x2A4A3A), Hex(0xF4F0F0), 0.3, seed + 2);
      // The branch hands back the points where things can hang, so it has to be drawn before the
      // lanterns that use them.
      const auto hooks = DrawBranch(p, {0, 60}, {400, 110}, 12, {Hex(0x2A1E18), Hex(0x2A4A2A), kNoColour, 14}, sky.look, seed + 3);
      const Rgb lights[] = {Hex(0xFFC860), Hex(0xFF9A50), Hex(0xFFE8A0)};
      // Takes every second hook from the second one on, which leaves room between the lanterns;
      // with fewer than two hooks none is hung. Hooks 1, 3 and 5 give sizes 55, 45 and 65.
      for (std::size_t i = 1; i < hooks.size(); i += 2) {
        DrawLantern(p, {hooks[i].x, hooks[i].y + 6}, 45 + 10 * static_cast<double>(i % 3), Hex(0xC8A048), lights[i % 3], sky.look);
      }
      const auto low = DrawBranch(p, {400, 200}, {120, 150}, 9, {Hex(0x2A1E18), Hex(0x2A4A2A), kNoColour, 10}, sky.look, seed + 6);
      // The lower branch starts at hook 0 and shifts the colour by one, so hooks 0, 2 and 4 take
      // lights 1, 0 and 2.
      for (std::size_t i = 0; i < low.size(); i += 2) DrawLantern(p, {low[i].x, low[i].y + 4}, 40, Hex(0xA8803A), lights[(i + 1) % 3], sky.look);
      DrawBush(p, {80, 350}, 90, 60, Hex(0x2A4A30), Hex(0xF8F8F0), sky.look, seed + 4);
      DrawBush(p, {320, 360}, 100, 55, Hex(0x2A4A30), Hex(0xF8F8F0), sky.look, seed + 5);
      // Painted after both bushes, so the basin stands in front wherever they meet.
      DrawFountain(p, {200, 330}, 80, Hex(0xB8B8C8), Hex(0x2A4A7A), sky.look, 1);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::jigsaw
