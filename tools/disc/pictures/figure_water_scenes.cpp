/*
 * Paints one of ten pictures of water, meadow and shore, chosen by number, at fixed pixel
 * positions spread over a field about 400 wide. Each case lays down its background first and then
 * the plants and animals in front, so the order of calls decides what covers what. One seed made
 * from the scene number drives the scattered details, with small offsets to tell one use from
 * another. Underwater scenes and the pond share one noon look, while scenes with a sky take their
 * look from that sky so that the light agrees.
 */
#include <cmath>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_animal_scenes.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

namespace {

// The values go in by position, so their order must follow the fields of `FishLook`. Those left
// off at the end, as here after the 3, take their defaults.
const FishLook kClown{Hex(0xF07820), Hex(0xF8A040), Hex(0xF07820), Hex(0xF8F8F0), 3};
const FishLook kBlueTang{Hex(0x2A5AC8), Hex(0x8AC8F0), Hex(0xF0D040), Hex(0x1A2A6A), 0, 0.5, true};
const FishLook kYellow{Hex(0xF0D030), Hex(0xF8E880), Hex(0xF0C020), Hex(0x2A2A2A), 0, 0.6};
const FishLook kAngel{Hex(0x2A3AA8), Hex(0x4A8AD8), Hex(0xF0D040), Hex(0xF0D040), 5, 0.7};
const FishLook kRed{Hex(0xD83A3A), Hex(0xF08A7A), Hex(0xD83A3A), Hex(0xF8F0E8), 0, 0.4, true};

// The weeds are rooted at y = 402, 62 pixels apart from 10 to 382, and the three corals go over
// them. `floor` moves only the corals: with 310 they are placed at 380, 385 and 392.
void Reef(gfx::Bitmap& p, double floor, std::uint32_t seed, const Look& look) {
  for (int i = 0; i < 7; ++i) DrawWeed(p, {10.0 + i * 62, 402}, 90 + 50 * Unit(static_cast<std::uint32_t>(i), seed), Hex(0x3A8A4A), seed + static_cast<std::uint32_t>(i));
  DrawCoral(p, {70, floor + 70}, 140, 0, Hex(0xE86A5A), seed + 1, look);
  DrawCoral(p, {330, floor + 75}, 130, 1, Hex(0xB04A9A), seed + 2, look);
  DrawCoral(p, {200, floor + 82}, 110, 2, Hex(0xD8B040), seed + 3, look);
}

}  // namespace

void PaintWaterScene(gfx::Bitmap& p, int scene) {
  // Scene 0 gets 17 and scene 1 gets 70. The step of 53 keeps the small offsets added below from
  // running into the next scene's seeds.
  const auto seed = static_cast<std::uint32_t>(scene) * 53 + 17;
  const Look look = SkyFor(Daylight::kNoon, 200, 0).look;
  switch (scene) {
    case 0: {  // clownfish over the coral
      PaintUnderwater(p, Hex(0x3AB0C8), Hex(0x0A3A6A), 320, seed);
      Reef(p, 310, seed, look);
      DrawFish(p, {{170, 190}, 110, false}, kClown, 0.3, look);
      DrawFish(p, {{280, 130}, 80, true}, kClown, -0.2, look);
      return;
    }
    case 1: {  // a turtle over the bright sand of a lagoon, a school of fish
      PaintUnderwater(p, Hex(0x8AE8E0), Hex(0x2AA0B0), 250, seed);
      for (int i = 0; i < 6; ++i) DrawWeed(p, {30.0 + i * 70, 402}, 60 + 30 * Unit(static_cast<std::uint32_t>(i), seed), Hex(0x5A9A4A), seed + static_cast<std::uint32_t>(i));
      DrawTurtle(p, {{150, 120}, 130, false}, Hex(0x8A6A3A), Hex(0x9A9A6A), look);
      // Separate seeds for x, y and the last value let them vary independently. The school starts
      // at (240, 170), to the right of the turtle and below it.
      for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        DrawFish(p, {{240 + Unit(k, seed) * 130, 170 + Unit(k, seed + 1) * 110}, 40, true}, kYellow, Unit(k, seed + 2) - 0.5, look);
      }
      return;
    }
    case 2: {  // a sea turtle in the blue, sunbeams round it
      PaintUnderwater(p, Hex(0x5AC8E0), Hex(0x0A2A5A), 500, seed);
      DrawTurtle(p, {{200, 210}, 240, true}, Hex(0x6A5A32), Hex(0x8A9A6A), look);
      return;
    }
    case 3: {  // dolphins leaping in the morning
      // Sky and sea are both given 230 as the horizon and must change together, as must the
      // matching heights in the other open-air scenes.
      const Sky sky = SkyFor(Daylight::kMorning, 300, 70);
      PaintSky(p, sky, 230, seed);
      PaintSea(p, sky, 230, Hex(0x3A3A7A), seed + 1);
      DrawDolphin(p, {{150, 230}, 170, false}, 1.1, Hex(0x4A5A78), sky.look);
      DrawDolphin(p, {{300, 270}, 130, false}, 1.0, Hex(0x4A5A78), sky.look);
      return;
    }
    case 4: {  // a dolphin swimming under water among fish
      PaintUnderwater(p, Hex(0x4AC0E0), Hex(0x0A3A7A), 380, seed);
      DrawDolphin(p, {{210, 180}, 260, true}, 0.3, Hex(0x6A7A90), look);
      // Counted from y = 290, so the small fish stay below the dolphin's centre at 180.
      for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        DrawFish(p, {{60 + Unit(k, seed) * 280, 290 + Unit(k, seed + 1) * 80}, 36, false}, kBlueTang, 0.2, look);
      }
      return;
    }
    case 5: {  // angelfish in the deep among the weed
      PaintUnderwater(p, Hex(0x2A7AA8), Hex(0x061A3A), 360, seed);
      // Nine weeds starting at a height of 180, twice that in `Reef`, painted before the fish so
      // that the fish swim in front.
      for (int i = 0; i < 9; ++i) DrawWeed(p, {20.0 + i * 45, 402}, 180 + 80 * Unit(static_cast<std::uint32_t>(i), seed), Hex(0x2A6A3A), seed + static_cast<std::uint32_t>(i));
      DrawFish(p, {{150, 170}, 130, false}, kAngel, 0.1, look);
      DrawFish(p, {{280, 260}, 100, true}, kRed, -0.2, look);
      return;
    }
    case 6: {  // a butterfly on the flowers of the meadow
      const Sky sky = SkyFor(Daylight::kMorning, 320, 60);
      PaintSky(p, sky, 200, seed);
      PaintMeadow(p, sky, 200, Hex(0x6A9A3A), Hex(0xF0E060), 0.7, seed + 1);
      // The remainder of i makes the heights alternate between 90 and 110, so the row doesn't look
      // clipped.
      for (int i = 0; i < 5; ++i) DrawFlower(p, Bloom::kDaisy, {40.0 + i * 80, 400}, 90 + 20 * (i % 2), 46, Hex(0xF8F6F0), Hex(0x4A7A30), sky.look, seed + static_cast<std::uint32_t>(i));
      DrawButterfly(p, {200, 190}, 170, 0.25, {Hex(0xF08A20), Hex(0x1A1210), Hex(0xF8F4E8), Hex(0x2A1A10)}, 1.0, sky.look);
      return;
    }
    case 7: {  // butterflies in the garden under a blue sky
      const Sky sky = SkyFor(Daylight::kNoon, 80, 60);
      PaintSky(p, sky, 260, seed);
      // The trees stand at 262, where the meadow begins, so they are painted between sky and
      // meadow.
      PaintTreeline(p, 262, 60, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 262, Hex(0x5A9A3A), Hex(0xF088B0), 0.7, seed + 2);
      DrawButterfly(p, {120, 140}, 110, -0.3, {Hex(0x3A7AE0), Hex(0x101830), Hex(0xB8E0FF), Hex(0x0A1020)}, 0.9, sky.look);
      DrawButterfly(p, {280, 200}, 120, 0.4, {Hex(0xF0D030), Hex(0x2A2010), Hex(0xF8F0D0), Hex(0x2A2010)}, 0.8, sky.look);
      DrawButterfly(p, {190, 320}, 90, 0.1, {Hex(0xE83A5A), Hex(0x2A1018), Hex(0xF8E0E8), Hex(0x2A1018)}, 0.7, sky.look);
      return;
    }
    case 8: {  // a butterfly over the lavender at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 300, 170);
      PaintSky(p, sky, 230, seed);
      PaintMeadow(p, sky, 230, Hex(0x5A4A7A), Hex(0xA880E0), 1.0, seed + 1);
      DrawButterfly(p, {190, 200}, 180, -0.2, {Hex(0xF4F0E8), Hex(0x3A3040), Hex(0xF0C040), Hex(0x5A5060)}, 1.0, sky.look);
      return;
    }
    case 9: {  // fish in a pond seen from above, lily pads on the water
      // Coarse noise over 60 pixels mixes the two greens into broad patches, and finer noise over
      // 9 pixels varies the brightness.
      PaintEvery(p, [](double x, double y) {
        return Lerp(Hex(0x1A4A4A), Hex(0x2A6A5A), Noise(x / 60, y / 60, 3)) * (0.85 + 0.15 * Noise(x / 9, y / 9, 4));
      });
      const FishLook koi{Hex(0xF0F0E8), Hex(0xF8F8F0), Hex(0xF0F0E8), Hex(0xE8601A), 0, 0.35, true};
      const FishLook gold{Hex(0xF08A1A), Hex(0xF8B060), Hex(0xF08A1A), Hex(0xF8F0E0), 0, 0.35};
      DrawFish(p, {{150, 160}, 150, false}, koi, 0.4, look);
      DrawFish(p, {{260, 290}, 130, true}, gold, -0.3, look);
      // The pads come after the fish, which therefore appear to swim beneath them.
      for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const double x = Unit(k, seed) * 400, y = Unit(k, seed + 1) * 400, r = 28 + 20 * Unit(k, seed + 2);
        // Cuts a wedge from the centre out to the right. It reaches 1.2 r so that it passes the
        // rim: for r = 30 it ends 36 pixels out and is 12 wide there.
        const Shape pad = art::Subtract(art::Circle(x, y, r), art::Polygon({{x, y}, {x + r * 1.2, y - r * 0.2}, {x + r * 1.2, y + r * 0.2}}));
        // Ten veins run out from the centre. The factor must be a whole number, or a seam would
        // show on the left where `atan2` jumps from pi to -pi.
        SculptWithShadow(p, pad, [&](double px, double py) { return Hex(0x3A8A3A) * (0.85 + 0.2 * std::sin(std::atan2(py - y, px - x) * 10)); }, look, 4, 5, 3, 0.35);
      }
      DrawBloom(p, Bloom::kLotus, {300, 110}, 60, Hex(0xF4A0C0), 0.2, 0.3, look);
      return;
    }
    // Takes 10 and any other number without a case of its own, negative ones included.
    default: {  // a turtle on the beach in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 320, 60);
      PaintSky(p, sky, 150, seed);
      PaintSea(p, sky, 150, Hex(0x2A8AB0), seed + 1);
      PaintGround(p, [](double x) { return 230 + 10 * std::sin(x / 60); }, [&](double x, double y, double depth, double) {
        const Rgb sand = Hex(0xF0D8A8) * (0.9 + 0.1 * Noise(x / 4, y / 4, seed));
        // Nearly white at depth 0 and plain sand from 5 on, which draws a thin line of foam along
        // the wavy shore; at 2.5 the two are mixed evenly.
        return Lerp(Rgb{0.97, 0.98, 1}, sand, Clamp01(depth / 5));
      });
      DrawTurtle(p, {{200, 310}, 220, false}, Hex(0x7A6A3A), Hex(0x9A8A6A), sky.look);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
