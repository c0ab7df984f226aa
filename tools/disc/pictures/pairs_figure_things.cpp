#include <array>
#include <cstdint>

#include "tools/disc/pictures/figure_arrangements.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_quadrupeds.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/pairs_things.h"
#include "tools/disc/pictures/scenery.h"
#include "tools/disc/pictures/sky.h"

// The themes of single things: each thing large in the middle of a quiet ground of its own
// theme, so that the card shows it clearly at a small size.
namespace varendal::disc::pictures::pairs {
namespace {

using namespace figures;

std::uint32_t SeedOf(int thing, std::uint32_t theme) { return Hash(static_cast<std::uint32_t>(thing) + 1, theme); }

// A wall and a table top beneath it, the wall's tint by thing, so that neighbouring cards differ.
void StillLifeGround(gfx::Bitmap& p, Rgb wall, Tabletop table, Rgb table_a, Rgb table_b, std::uint32_t seed) {
  PaintPlasterWall(p, 0, 215, wall, 120, seed);
  PaintTable(p, 215, table, table_a, table_b, seed + 1);
}

// A soft sky over a low meadow.
void MeadowGround(gfx::Bitmap& p, Daylight time, Rgb grass, Rgb flowers, std::uint32_t seed) {
  const Sky sky = SkyFor(time, 320, 60);
  PaintSky(p, sky, 220, seed);
  PaintMeadow(p, sky, 215, grass, flowers, 0.25, seed + 1);
}

}  // namespace

void PaintFruit(gfx::Bitmap& p, int thing) {
  struct Kind {
    Fruit fruit;
    double size;
    Rgb wall;
  };
  static constexpr std::array<Kind, kThings> kinds = {{
      {Fruit::kOrange, 170, Hex(0xE8E0F0)},      // an orange on a lilac wall
      {Fruit::kPomegranate, 175, Hex(0xE4EEDA)}, // a pomegranate
      {Fruit::kApple, 165, Hex(0xF2E6C8)},       // an apple
      {Fruit::kLemon, 160, Hex(0xD8E4F0)},       // a lemon
      {Fruit::kGrapes, 190, Hex(0xF0E0D0)},      // a bunch of grapes
      {Fruit::kFig, 160, Hex(0xF4EAD0)},         // a fig
      {Fruit::kCherries, 170, Hex(0xE0ECE4)},    // cherries
      {Fruit::kMelon, 210, Hex(0xF0DCDC)},       // a melon
  }};
  const Kind& k = kinds.at(static_cast<std::size_t>(thing));
  const std::uint32_t seed = SeedOf(thing, 11);
  StillLifeGround(p, k.wall, Tabletop::kWood, Hex(0x9A6A42), Hex(0xC89A62), seed);
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  DrawFruit(p, k.fruit, {200, 165}, k.size, look, seed);
}

void PaintFlower(gfx::Bitmap& p, int thing) {
  struct Kind {
    Bloom bloom;
    Rgb colour;
    double tilt;
  };
  static constexpr std::array<Kind, kThings> kinds = {{
      {Bloom::kRose, Hex(0xD82A3A), 0.3},
      {Bloom::kTulip, Hex(0xF0B020), 1.0},
      {Bloom::kDaisy, Hex(0xF8F6F0), 0.2},
      {Bloom::kPoppy, Hex(0xE8401A), 0.3},
      {Bloom::kLily, Hex(0xF4D0E0), 0.4},
      {Bloom::kHibiscus, Hex(0xE02A6A), 0.2},
      {Bloom::kIris, Hex(0x6A4AC8), 0.5},
      {Bloom::kLotus, Hex(0xF4A0C0), 0.6},
  }};
  const Kind& k = kinds.at(static_cast<std::size_t>(thing));
  const std::uint32_t seed = SeedOf(thing, 13);
  // The sun high above the picture: its light without its disc.
  const Sky sky = SkyFor(Daylight::kMorning, 330, -80);
  PaintSky(p, sky, 300, seed);
  PaintTreeline(p, 250, 40, Hex(0x7AA068), seed + 1);
  PaintMeadow(p, sky, 262, Hex(0x6A9A4A), Hex(0xF0F0E0), 0.1, seed + 2);
  DrawFlower(p, k.bloom, {200, 300}, 195, 135, k.colour, Hex(0x3A7A30), sky.look, seed + 3);
}

void PaintAnimal(gfx::Bitmap& p, int thing) {
  struct Kind {
    Beast beast;
    double size;
    double ground;
    Daylight time;
  };
  static constexpr std::array<Kind, kThings> kinds = {{
      {Beast::kCamel, 150, 275, Daylight::kAfternoon},
      {Beast::kHorse, 135, 285, Daylight::kMorning},
      {Beast::kGazelle, 150, 275, Daylight::kMorning},
      {Beast::kOryx, 150, 275, Daylight::kNoon},
      {Beast::kFox, 145, 275, Daylight::kSunset},
      {Beast::kLion, 160, 280, Daylight::kAfternoon},
      {Beast::kElephant, 140, 285, Daylight::kNoon},
      {Beast::kGiraffe, 85, 290, Daylight::kMorning},
  }};
  const Kind& k = kinds.at(static_cast<std::size_t>(thing));
  const std::uint32_t seed = SeedOf(thing, 17);
  const Sky sky = SkyFor(k.time, 330, 60);
  PaintSky(p, sky, 230, seed);
  PaintDunes(p, sky, 215, Hex(0xE0B878), seed + 1);
  BeastPose pose;
  pose.phase = 0.15;
  pose.stride = 0.35;
  DrawBeast(p, k.beast, {{200 - k.size * 0.15, k.ground}, k.size, false}, pose, CoatOf(k.beast), sky.look);
}

void PaintFish(gfx::Bitmap& p, int thing) {
  static const std::array<FishLook, kThings> looks = {{
      {Hex(0xF07820), Hex(0xF8A040), Hex(0xF07820), Hex(0xF8F8F0), 3},           // clownfish
      {Hex(0x2A5AC8), Hex(0x8AC8F0), Hex(0xF0D040), Hex(0x1A2A6A), 0, 0.5, true},  // a blue tang
      {Hex(0xF0D030), Hex(0xF8E880), Hex(0xF0C020), Hex(0x2A2A2A), 0, 0.6},        // a yellow fish
      {Hex(0x2A3AA8), Hex(0x4A8AD8), Hex(0xF0D040), Hex(0xF0D040), 5, 0.7},        // an angelfish
      {Hex(0xD83A3A), Hex(0xF08A7A), Hex(0xD83A3A), Hex(0xF8F0E8), 0, 0.4, true},  // a red snapper
      {Hex(0x3A9A5A), Hex(0xC8E0A0), Hex(0x2A6A4A), Hex(0x1A4A2A), 4, 0.35},       // a green striped fish
      {Hex(0xA84AC8), Hex(0xE8B0F0), Hex(0xF0F0F0), Hex(0x5A2A7A), 2, 0.55},       // a violet fish
      {Hex(0xB0B8C8), Hex(0xF0F4F8), Hex(0x8A90A0), Hex(0x4A5060), 0, 0.3, true},  // a silver fish
  }};
  const std::uint32_t seed = SeedOf(thing, 19);
  PaintUnderwater(p, Hex(0x4AC0E0), Hex(0x0A3A6A), 255, seed);
  DrawWeed(p, {40, 300}, 140, Hex(0x3A8A4A), seed + 1);
  DrawWeed(p, {365, 300}, 110, Hex(0x4A9A3A), seed + 2);
  const Look look = SkyFor(Daylight::kNoon, 200, -100).look;
  DrawFish(p, {{205, 150}, 250, thing % 2 == 1}, looks.at(static_cast<std::size_t>(thing)), 0.15, look);
}

void PaintButterfly(gfx::Bitmap& p, int thing) {
  static const std::array<Wings, kThings> wings = {{
      {Hex(0xF08A20), Hex(0x1A1210), Hex(0xF8F4E8), Hex(0x2A1A10)},  // orange and black
      {Hex(0x2A7AE0), Hex(0x0A1A3A), Hex(0x8AE0F8), Hex(0x0A1A3A)},  // blue
      {Hex(0xF0E040), Hex(0x2A2A1A), Hex(0xF08A20), Hex(0x3A3A1A)},  // yellow
      {Hex(0xF4F0E8), Hex(0x3A3A3A), Hex(0xE8402A), Hex(0x5A5A5A)},  // white with red spots
      {Hex(0xD83A5A), Hex(0x2A0A1A), Hex(0xF8D0E0), Hex(0x3A0A1A)},  // crimson
      {Hex(0x3AB06A), Hex(0x0A2A1A), Hex(0xF0F0A0), Hex(0x0A2A1A)},  // green
      {Hex(0x8A4AC8), Hex(0x1A0A2A), Hex(0xF0C040), Hex(0x1A0A2A)},  // violet with gold spots
      {Hex(0x8A5A3A), Hex(0x2A1A10), Hex(0x5AB0F0), Hex(0x3A2A1A)},  // brown with blue eyes
  }};
  const std::uint32_t seed = SeedOf(thing, 23);
  MeadowGround(p, Daylight::kMorning, Hex(0x6AA04A), Hex(0xF0E8F0), seed);
  const Look look = SkyFor(Daylight::kMorning, 320, 60).look;
  DrawButterfly(p, {200, 145}, 250, thing % 2 == 0 ? 0.12 : -0.12, wings.at(static_cast<std::size_t>(thing)), 1.0, look);
}

void PaintVessel(gfx::Bitmap& p, int thing) {
  const std::uint32_t seed = SeedOf(thing, 29);
  static constexpr std::array<Rgb, kThings> walls = {Hex(0xF0E4CC), Hex(0xE4E8F0), Hex(0xF0E0D8), Hex(0xE0ECE0),
                                                      Hex(0xF2EAD4), Hex(0xE8E0F0), Hex(0xF0E8D0), Hex(0xDDE6EE)};
  StillLifeGround(p, walls.at(static_cast<std::size_t>(thing)), Tabletop::kCloth, Hex(0xF4F0E8), Hex(0x2A5AA8), seed);
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  const Vec foot{200, 262};
  const auto vessel = [&](double height, std::function<double(double)> profile, std::function<Rgb(double, double)> glaze,
                          bool open, double metal) {
    Vessel v;
    v.foot = foot;
    v.height = height;
    v.radius = std::move(profile);
    v.glaze = std::move(glaze);
    v.open = open;
    v.metal = metal;
    DrawVessel(p, v, look);
  };
  switch (thing) {
    case 0:  // a teapot
      DrawTeapot(p, foot, 200, Hex(0xC83A2A), look);
      return;
    case 1:  // a coffee pot, the long-beaked dallah
      DrawDallah(p, foot, 230, look);
      return;
    case 2:  // a glass of tea
      DrawTeaGlass(p, foot, 190, Hex(0xB8501A), look);
      return;
    case 3:  // a blue and white vase
      vessel(230, VaseProfile(72, 22, 0.35), BandedGlaze(Hex(0x2A5AA8), Hex(0xF0D080), Hex(0xF4F0E8), 5, 0.38, seed), true, 0);
      return;
    case 4:  // a clay water jar
      vessel(210, JarProfile(80), BandedGlaze(Hex(0xC0784A), Hex(0x8A4A2A), Hex(0xE8C090), 6, 0.6, seed), true, 0);
      return;
    case 5:  // a green glazed bowl
      vessel(110, BowlProfile(130), BandedGlaze(Hex(0x2F7550), Hex(0xF0D080), Hex(0xF4F0E8), 8, 0.7, seed), true, 0);
      return;
    case 6:  // a brass jug without a beak: a tall round-bellied pot in metal
      vessel(220, VaseProfile(70, 30, 0.3), [](double, double t) { return Hex(0xD8A848) * (0.9 + 0.1 * t); }, true, 1);
      return;
    default: {  // a green glass bottle with a long neck
      Vessel bottle;
      bottle.foot = foot;
      bottle.height = 235;
      bottle.radius = VaseProfile(58, 14, 0.25);
      bottle.glaze = [](double, double t) { return Lerp(Hex(0x1E6A4A), Hex(0x5AB08A), t); };
      bottle.glass = 0.6;
      bottle.gloss = 0.8;
      DrawVessel(p, bottle, look);
      return;
    }
  }
}

void PaintTree(gfx::Bitmap& p, int thing) {
  const auto seed = static_cast<std::uint32_t>(thing) * 37 + 3;
  const Sky sky = SkyFor(thing == 6 ? Daylight::kMorning : Daylight::kAfternoon, 330, 60);
  PaintSky(p, sky, 250, seed);
  if (thing == 6) {
    PaintSnow(p, sky, 250, seed + 1);
  } else {
    PaintMeadow(p, sky, 250, Hex(0x6A9A4A), Hex(0xF0E8A0), 0.15, seed + 1);
  }
  const Look& look = sky.look;
  const Vec base{200, 272};
  switch (thing) {
    case 0:  // a date palm with its fruit
      DrawPalm(p, base, {205, 105}, 125, Hex(0x3A7A3A), true, look, seed);
      return;
    case 1:  // a cypress
      DrawCypress(p, base, 240, 70, Hex(0x1E4D3A), look, seed);
      return;
    case 2:  // an orange tree
      DrawFruitTree(p, base, 230, 105, Hex(0x3A7A3A), Hex(0xF08A1A), look, seed);
      return;
    case 3:  // an apple tree
      DrawFruitTree(p, base, 230, 105, Hex(0x4A8A3A), Hex(0xC8201A), look, seed);
      return;
    case 4:  // an acacia of the savanna
      DrawAcacia(p, base, 210, 300, Hex(0x5A7A2A), look, seed);
      return;
    case 5:  // a flowering shrub in a terracotta pot
      DrawPottedTree(p, {200, 280}, 240, Hex(0xB4553A), Hex(0x3A6A2A), Hex(0xE8306A), look, seed);
      return;
    case 6: {  // a fir in the snow
      Light light = MakeLight(Hour::kMorning, 250, seed);
      Conifer(p, light, 200, 275, 250, 0xFF1E4D2Au, true, 0);
      return;
    }
    default:  // an olive tree, grey green and round
      DrawFruitTree(p, base, 200, 120, Hex(0x7A8A5A), Rgb{-1, -1, -1}, look, seed);
      return;
  }
}

}  // namespace varendal::disc::pictures::pairs
