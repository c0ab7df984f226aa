/*
 * Paints the pictures of land animals, one for each branch of a switch on the scene number. A
 * branch usually chooses a sky, lays down the land beneath it, adds trees or rocks and then the
 * animals, handing the sky's look to whatever is shaded so that the light agrees. Everything goes
 * into the same bitmap at fixed pixel positions, so the order of calls decides what stands in
 * front and what a pool reflects. Small helpers fill in an animal's pose and paint the savanna
 * that several scenes share.
 */
#include <cmath>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_animal_scenes.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_quadrupeds.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

namespace {

constexpr Rgb kSand = Hex(0xD9975A);
constexpr Rgb kGrass = Hex(0x5A8A3A);
constexpr Rgb kSavanna = Hex(0xC8A050);

// Draws a beast in the coat CoatOf gives its kind. The scenes pass a head value of 0.6 to 0.9 for
// grazing animals, and use a stride near 0.3 for standing or slow ones and above 1 for the gallop
// and the bound. Animals that share a scene get different phases, so that their legs don't move in
// step.
void PutBeast(gfx::Bitmap& p, Beast kind, Vec ground, double size, bool left, double phase, double stride, const Look& look,
           double head = 0, bool lying = false) {
  BeastPose pose;
  pose.phase = phase;
  pose.stride = stride;
  pose.head = head;
  pose.lying = lying;
  DrawBeast(p, kind, {ground, size, left}, pose, CoatOf(kind), look);
}

// For an animal whose colours differ from its kind's usual ones. It has no lying argument, so that
// part of the pose stays as BeastPose sets it.
void PutCoat(gfx::Bitmap& p, Beast kind, const Coat& coat, Vec ground, double size, bool left, double phase,
               double stride, const Look& look, double head = 0) {
  BeastPose pose;
  pose.phase = phase;
  pose.stride = stride;
  pose.head = head;
  DrawBeast(p, kind, {ground, size, left}, pose, coat, look);
}

// Uses up seed, seed + 1 and seed + 2, so scenes built on it number their own details from seed +
// 3. The hills end on the horizon and take most of their colour from the haze, which sets them far
// off; the meadow comes last and covers their foot.
void Savanna(gfx::Bitmap& p, const Sky& sky, double horizon, std::uint32_t seed) {
  PaintSky(p, sky, horizon, seed);
  PaintHills(p, sky, horizon - 20, horizon, Lerp(sky.haze, Hex(0x8A7A5A), 0.4), 1, 0.2, seed + 1);
  PaintMeadow(p, sky, horizon, kSavanna, Hex(0xE8D090), 0.2, seed + 2);
}

}  // namespace

void PaintLandScene(gfx::Bitmap& p, int scene) {
  // Offsets below go up to 5, well inside the step of 43, so no two scenes share a seed: scene 0
  // starts at 11, scene 1 at 54.
  const auto seed = static_cast<std::uint32_t>(scene) * 43 + 11;
  using B = Beast;
  switch (scene) {
    case 0: {  // a caravan over the dunes at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 310, 150);
      PaintSky(p, sky, 240, seed);
      PaintDunes(p, sky, 220, kSand, seed + 1);
      // The far camel comes first: feet at (60, 290) and size 66, then (185, 318) and 78, then
      // (310, 346) and 90. Each step down the picture is also a step nearer, so a later camel may
      // overlap the one behind it.
      for (int i = 0; i < 3; ++i) PutBeast(p, B::kCamel, {60.0 + 125 * i, 290.0 + 28 * i}, 66 + 12 * i, false, 0.25 * i, 0.6, sky.look);
      return;
    }
    case 1: {  // a camel resting by the oasis pool in the afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 90, 80);
      PaintSky(p, sky, 230, seed);
      PaintDunes(p, sky, 210, kSand, seed + 1);
      DrawPalm(p, {330, 270}, {310, 90}, 120, Hex(0x4A7A2A), true, sky.look, seed + 2);
      DrawPalm(p, {380, 280}, {395, 140}, 90, Hex(0x4A7A2A), false, sky.look, seed + 3);
      // Comes between the palms and the camel: the palms are already there to be mirrored, while
      // the camel lies on the near bank and must not be tinted by the water.
      PaintReflection(p, 282, 330, Hex(0x3A7AA0), 0.6);
      PutBeast(p, B::kCamel, {150, 380}, 150, false, 0, 0, sky.look, 0, true);
      return;
    }
    case 2: {  // a camel in the moonlight
      const Sky sky = NightSky(3, 90, 90, 34);
      PaintSky(p, sky, 270, seed);
      PaintDunes(p, sky, 250, Hex(0x8A7AA0), seed + 1);
      PutBeast(p, B::kCamel, {210, 360}, 150, true, 0.1, 0.3, sky.look);
      return;
    }
    case 3: {  // a camel and her calf in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 80, 70);
      PaintSky(p, sky, 230, seed);
      PaintDunes(p, sky, 215, Hex(0xE0A868), seed + 1);
      PutBeast(p, B::kCamel, {160, 345}, 150, false, 0.2, 0.4, sky.look);
      // The calf has the same shape as its mother at 85 against 150, in a paler coat given by
      // hand. Its feet are lower in the picture, so it is drawn after her.
      PutCoat(p, B::kCamel, {Hex(0xE0C090), Hex(0xF0DAB0), Hex(0x8A6440), Hex(0xC89A60)}, {300, 365}, 85, false, 0.6, 0.5, sky.look);
      return;
    }
    case 4: {  // a horse galloping along the beach at dawn
      const Sky sky = SkyFor(Daylight::kDawn, 90, 170);
      PaintSky(p, sky, 210, seed);
      PaintSea(p, sky, 210, Hex(0x4A6AA0), seed + 1);
      // The shoreline runs between rows 292 and 308. Below it, near-white foam gives way to sand
      // over the first 8 units of depth, so at depth 2 the colour is one quarter sand.
      PaintGround(p, [](double x) { return 300 + 8 * std::sin(x / 50); }, [&](double x, double y, double depth, double) {
        const Rgb sand = Hex(0xE8C8A8) * (0.9 + 0.1 * Noise(x / 6, y / 4, seed));
        return Lerp(Rgb{0.98, 0.95, 0.95}, sand, Clamp01(depth / 8));
      });
      PutBeast(p, B::kHorse, {200, 375}, 160, false, 0.22, 1.3, sky.look);
      return;
    }
    case 5: {  // a horse grazing in a green meadow at noon
      const Sky sky = SkyFor(Daylight::kNoon, 300, 60);
      PaintSky(p, sky, 210, seed);
      // The trees are set at 212, two rows below the start of the meadow, which is painted next
      // and hides the seam.
      PaintTreeline(p, 212, 40, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 210, kGrass, Hex(0xF0E060), 0.5, seed + 2);
      DrawFruitTree(p, {340, 260}, 170, 60, Hex(0x3A7A3A), Rgb{-1, -1, -1}, sky.look, seed + 3);
      PutBeast(p, B::kHorse, {180, 360}, 170, true, 0.3, 0.2, sky.look, 0.9);
      return;
    }
    case 6: {  // a white horse before the mountains
      const Sky sky = SkyFor(Daylight::kMorning, 300, 80);
      PaintSky(p, sky, 230, seed);
      // The two numbers after the colour are 3 and 0.9 here against 1 and 0.2 for the savanna's
      // low hills; the mountain scenes use the higher values.
      PaintHills(p, sky, 170, 240, Hex(0x6A7A8A), 3, 0.9, seed + 1);
      PaintMeadow(p, sky, 240, Hex(0x7A9A4A), Hex(0xF0F0F0), 0.3, seed + 2);
      PutCoat(p, B::kHorse, {Hex(0xEDEDED), Hex(0xF8F8F8), Hex(0x8A8A90), Hex(0xFFFFFF)}, {200, 365}, 175, false, 0.05, 0.4, sky.look);
      return;
    }
    case 7: {  // two horses in the field at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 120, 170);
      PaintSky(p, sky, 230, seed);
      PaintMeadow(p, sky, 230, Hex(0x8A7A3A), Hex(0xF0C060), 0.2, seed + 1);
      PutCoat(p, B::kHorse, {Hex(0x2A2220), Hex(0x3A302A), Hex(0x141010), Hex(0xF0F0F0)}, {95, 325}, 115, false, 0.4, 0.3, sky.look);
      PutBeast(p, B::kHorse, {250, 378}, 150, false, 0.1, 0.4, sky.look, 0.6);
      return;
    }
    case 8: {  // a gazelle bounding over the savanna
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 70);
      Savanna(p, sky, 240, seed);
      DrawAcacia(p, {330, 260}, 140, 170, Hex(0x5A7A3A), sky.look, seed + 3);
      PutBeast(p, B::kGazelle, {170, 350}, 160, false, 0.22, 1.4, sky.look);
      return;
    }
    case 9: {  // gazelles grazing at dawn among acacias
      const Sky sky = SkyFor(Daylight::kDawn, 300, 170);
      Savanna(p, sky, 230, seed);
      DrawAcacia(p, {80, 250}, 150, 180, Hex(0x4A6A3A), sky.look, seed + 3);
      // Size follows the ground line to give depth: 90 at row 318, 100 at 345 and 110 at 388,
      // drawn from the farthest to the nearest.
      PutBeast(p, B::kGazelle, {85, 318}, 90, false, 0.2, 0.2, sky.look, 0.8);
      PutBeast(p, B::kGazelle, {205, 345}, 100, false, 0.5, 0.3, sky.look);
      PutBeast(p, B::kGazelle, {340, 388}, 110, true, 0.7, 0.2, sky.look, 0.9);
      return;
    }
    case 10: {  // an oryx on the crest of a dune at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 90, 150);
      PaintSky(p, sky, 250, seed);
      PaintDunes(p, sky, 230, Hex(0xE0A060), seed + 1);
      PutBeast(p, B::kOryx, {210, 330}, 170, true, 0.2, 0.3, sky.look);
      return;
    }
    case 11: {  // two oryx among rocks at noon
      const Sky sky = SkyFor(Daylight::kNoon, 100, 50);
      PaintSky(p, sky, 220, seed);
      PaintHills(p, sky, 170, 230, Hex(0xB8906A), 3, 0.7, seed + 1);
      PaintDunes(p, sky, 260, Hex(0xD8B080), seed + 2);
      DrawRock(p, {340, 330}, 120, 80, Hex(0xA88A6A), sky.look, seed + 3);
      PutBeast(p, B::kOryx, {140, 340}, 130, false, 0.1, 0.3, sky.look);
      PutBeast(p, B::kOryx, {250, 380}, 140, true, 0.6, 0.3, sky.look, 0.6);
      return;
    }
    case 12: {  // a fennec fox on the dunes on a violet night
      const Sky sky = NightSky(2, 300, 90, 20);
      PaintSky(p, sky, 250, seed);
      PaintDunes(p, sky, 230, Hex(0x9A8AA8), seed + 1);
      // The fennec is the ordinary fox in a pale coat, so a change to the fox's shape changes this
      // scene too.
      PutCoat(p, B::kFox, {Hex(0xE8C890), Hex(0xF8F0E0), Hex(0x6A4A2A), Hex(0x2A1A12)}, {190, 350}, 200, false, 0.2, 0.3, sky.look);
      return;
    }
    case 13: {  // a red fox in the autumn wood
      const Sky sky = SkyFor(Daylight::kAfternoon, 80, 60);
      PaintSky(p, sky, 230, seed);
      // Two belts of trees give the wood depth: a tall, bright one first, then a lower, darker one
      // in front. The meadow then covers the foot of both.
      PaintTreeline(p, 240, 120, Hex(0xC86A2A), seed + 1);
      PaintTreeline(p, 250, 70, Hex(0x8A4A1A), seed + 2);
      PaintMeadow(p, sky, 250, Hex(0x9A7A3A), Hex(0xE8902A), 0.8, seed + 3);
      PutBeast(p, B::kFox, {200, 360}, 210, true, 0.3, 0.5, sky.look);
      return;
    }
    case 14: {  // a fox in the snow in the evening
      const Sky sky = SkyFor(Daylight::kDusk, 80, 150);
      PaintSky(p, sky, 230, seed);
      PaintHills(p, sky, 190, 240, Hex(0x8A8AB0), 2, 0.5, seed + 1);
      PaintSnow(p, sky, 250, seed + 2);
      // Unlike the trees in the meadow scenes, these follow the ground, so the snow does not cover
      // their feet.
      PaintTreeline(p, 252, 40, Hex(0x2A2A40), seed + 3);
      PutBeast(p, B::kFox, {190, 360}, 210, false, 0.6, 0.4, sky.look);
      return;
    }
    case 15: {  // a lion resting on a rock in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 300, 70);
      Savanna(p, sky, 250, seed);
      DrawAcacia(p, {60, 260}, 120, 150, Hex(0x3A4A2A), sky.look, seed + 3);
      DrawRock(p, {220, 380}, 300, 110, Hex(0x9A7A6A), sky.look, seed + 4);
      // The rock stands on row 380 and is 110 high, so its top is near row 270; the lion's ground
      // line is 20 rows lower, which settles the body on the stone instead of above it. Move the
      // two together.
      PutBeast(p, B::kLion, {220, 290}, 170, true, 0, 0, sky.look, 0, true);
      return;
    }
    case 16: {  // a lion striding through the golden grass
      const Sky sky = SkyFor(Daylight::kNoon, 90, 60);
      Savanna(p, sky, 220, seed);
      PutBeast(p, B::kLion, {200, 360}, 190, false, 0.1, 0.6, sky.look);
      // Painted after the lion so that the blades pass in front of its legs.
      PaintGrassBlades(p, 380, 60, Hex(0xC8A050), 80, seed + 5);
      return;
    }
    case 17: {  // an elephant at the waterhole in the afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 80);
      Savanna(p, sky, 220, seed);
      DrawAcacia(p, {340, 240}, 110, 140, Hex(0x5A7A3A), sky.look, seed + 3);
      PutBeast(p, B::kElephant, {180, 320}, 170, false, 0.1, 0.3, sky.look, 0.3);
      // Here the animal comes before the water, the reverse of the resting camel: the elephant's
      // feet at 320 are just above the pool's edge at 330, and it has to be in the picture already
      // to be reflected.
      PaintReflection(p, 330, 400, Hex(0x5A6A6A), 0.55);
      return;
    }
    case 18: {  // an elephant and her calf at dawn
      const Sky sky = SkyFor(Daylight::kDawn, 100, 170);
      Savanna(p, sky, 250, seed);
      DrawAcacia(p, {330, 255}, 130, 160, Hex(0x2A3A2A), sky.look, seed + 3);
      PutBeast(p, B::kElephant, {150, 360}, 180, false, 0.2, 0.3, sky.look);
      // The calf is the same beast in the same coat at half the size; only its pose and place
      // differ.
      PutBeast(p, B::kElephant, {290, 375}, 90, false, 0.7, 0.4, sky.look);
      return;
    }
    case 19: {  // a giraffe by an acacia at noon
      const Sky sky = SkyFor(Daylight::kNoon, 80, 60);
      Savanna(p, sky, 270, seed);
      DrawAcacia(p, {300, 300}, 230, 200, Hex(0x5A8A3A), sky.look, seed + 3);
      PutBeast(p, B::kGiraffe, {170, 380}, 120, false, 0.1, 0.3, sky.look);
      return;
    }
    case 20: {  // two giraffes against the setting sun
      const Sky sky = SkyFor(Daylight::kSunset, 200, 200);
      Savanna(p, sky, 290, seed);
      PutBeast(p, B::kGiraffe, {120, 380}, 110, false, 0.2, 0.4, sky.look);
      PutBeast(p, B::kGiraffe, {300, 360}, 90, true, 0.6, 0.3, sky.look);
      return;
    }
    case 21: {  // a goat on a crag in the mountains
      const Sky sky = SkyFor(Daylight::kMorning, 300, 70);
      PaintSky(p, sky, 220, seed);
      PaintHills(p, sky, 120, 260, Hex(0x6A6A7A), 4, 1.0, seed + 1);
      // The goat's footing depends on this rock: 420 less 170 puts the top near row 250, and the
      // goat stands at 270, a little below the edge.
      DrawRock(p, {200, 420}, 380, 170, Hex(0x8A8070), sky.look, seed + 2);
      PutCoat(p, B::kGoat, {Hex(0xE8E0D0), Hex(0xF4F0E8), Hex(0x4A4038), Hex(0xFFFFFF)}, {210, 270}, 150, true, 0.1, 0.2, sky.look);
      return;
    }
    case 22: {  // goats in the afternoon meadow
      const Sky sky = SkyFor(Daylight::kAfternoon, 320, 90);
      PaintSky(p, sky, 220, seed);
      PaintHills(p, sky, 180, 230, Hex(0x6A8A4A), 2, 0.3, seed + 1);
      PaintMeadow(p, sky, 230, Hex(0x6A9A3A), Hex(0xF0F0F0), 0.4, seed + 2);
      PutBeast(p, B::kGoat, {95, 325}, 115, false, 0.3, 0.2, sky.look, 0.8);
      // The white coat is written out here and in the crag scene, so a new tint needs changing in
      // both if the goats are to match.
      PutCoat(p, B::kGoat, {Hex(0xE8E0D0), Hex(0xF4F0E8), Hex(0x4A4038), Hex(0xFFFFFF)}, {300, 375}, 140, true, 0.6, 0.3, sky.look);
      return;
    }
    case 23: {  // a cat on a cushion by the window
      PaintPlasterWall(p, 0, 300, Hex(0xE8D0B0), 320, seed);
      // An indoor scene paints no sky of its own; the view in the window is the source of light.
      // The cat below is lit by a sky made with the same arguments, so change both calls together
      // or the light on it will not fit the window.
      PaintWindow(p, {230, 30, 370, 250}, 100, SkyFor(Daylight::kNoon, 330, 70), Hex(0x6A4A30), seed);
      PaintTable(p, 300, Tabletop::kStripes, Hex(0xA8302A), Hex(0xE8B040), seed + 1);
      DrawCat(p, {{150, 370}, 250, false}, Hex(0x8A8A90), Hex(0x4A4A52), SkyFor(Daylight::kNoon, 330, 70).look);
      return;
    }
    case 24: {  // a cat on a wall before a great orange moon
      const Sky sky = NightSky(4, 215, 200, 90);
      PaintSky(p, sky, 330, seed);
      PaintTreeline(p, 300, 60, Hex(0x101828), seed + 1);
      // The old colour is ignored, so the wall replaces the lower part of the trees and whatever
      // else was there.
      ReworkRows(p, 300, 400, [](double x, double y, Rgb) {
        const double course = std::floor((y - 300) / 20);
        // Every other course is shifted by half a brick: at row 325 the course is 1, so upright
        // joints fall at x 25, 75 and so on, while in course 0 they fall at 0, 50 and 100.
        const double bx = x + (static_cast<int>(course) % 2) * 25;
        const bool joint = std::abs(std::fmod(y - 300, 20.0)) < 1.5 || std::abs(std::fmod(bx, 50.0)) < 1.5;
        return joint ? Hex(0x1A1E2E) : Hex(0x3A4060) * (0.9 + 0.15 * Noise(x / 6, y / 6, 2));
      });
      // The wall starts at row 300 and the cat's ground line is 305, so it must be drawn after the
      // bricks to sit on top of them.
      DrawCat(p, {{200, 305}, 200, true}, Hex(0x2A2A30), Hex(0x1A1A20), sky.look);
      return;
    }
    // Takes scene 25 and also any number without a branch of its own.
    default: {  // a ginger cat among the flowers in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 320, 70);
      PaintSky(p, sky, 220, seed);
      PaintTreeline(p, 222, 50, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 220, kGrass, Hex(0xF0A0C0), 0.6, seed + 2);
      for (int i = 0; i < 6; ++i) {
        // The extra 40 for the last three flowers leaves a gap for the cat: they stand at x 30,
        // 100 and 170, then 280, 350 and 420. White daisies and red tulips take turns.
        DrawFlower(p, i % 2 ? Bloom::kTulip : Bloom::kDaisy, {30.0 + i * 70 + (i > 2 ? 40 : 0), 300}, 80, 30, i % 2 ? Hex(0xE83A4A) : Hex(0xF8F6F0), Hex(0x3A7A30),
                   sky.look, seed + static_cast<std::uint32_t>(i));
      }
      // Drawn last, with its feet at row 380 against the flowers' 300, so it sits in front of
      // them.
      DrawCat(p, {{200, 380}, 240, false}, Hex(0xD89A50), Hex(0x9A5A2A), sky.look);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
