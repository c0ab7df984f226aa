/*
 * Paints the seventeen scenes of animals and birds onto a 400x400 bitmap, working from the sky
 * through hills and ground to the animals and the plants in front. Each scene first makes a Sky,
 * whose look then lights the figures and whose haze tints many of the distant hills. Small helpers
 * turn lists of animals and birds into single draw calls and scatter flowers or far birds by seed.
 * Since nothing is sorted by depth, the order of the calls alone decides what stands in front.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_birds.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_quadrupeds.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/jigsaw_scenes.h"
#include "tools/disc/pictures/scenery.h"

// Animals and birds in open country, filling the picture from the sky to the grass in
// front: herds on the savanna and the dunes, horses on the meadow, birds on the water and
// in blossoming branches.
namespace varendal::disc::pictures::jigsaw {

namespace {

using namespace figures;

// One animal of a herd, with ground as the point it is placed on. The last two fields may be left
// out and then mean not turned left and the default pose.
struct Animal {
  Beast kind;
  Vec ground;
  double size;
  bool left = false;
  BeastPose pose{};
};

void Herd(gfx::Bitmap& p, const std::vector<Animal>& animals, const Look& look) {
  // The animals are drawn in list order, so a later one covers an earlier one where they meet. The
  // coat always follows from the kind; an animal with a coat of its own has to be drawn with
  // DrawBeast directly.
  for (const Animal& a : animals) DrawBeast(p, a.kind, {a.ground, a.size, a.left}, a.pose, CoatOf(a.kind), look);
}

// A bird without a position, because OnPerches takes that from the branch it sits on.
struct Perched {
  Fowl fowl;
  double size;
  bool left = false;
  BirdPose pose{};
};

// Birds sitting along a branch's perches, one every `every` perches from the `first`.
void OnPerches(gfx::Bitmap& p, const std::vector<Vec>& perches, const std::vector<Perched>& birds, std::size_t first,
               std::size_t every, const Look& look) {
  // The loop stops at whichever runs out first, so birds that find no perch are silently left out.
  // With first = 1 and every = 2 the birds take perches 1, 3, 5 and so on.
  for (std::size_t i = 0; i < birds.size() && first + i * every < perches.size(); ++i) {
    const Perched& b = birds[i];
    DrawBird(p, b.fowl, {perches[first + i * every], b.size, b.left}, b.pose, look);
  }
}

// Only the two fields for flight are set and the rest keep their defaults, so a new field in
// BirdPose does not disturb this.
BirdPose Flying(double wings) {
  BirdPose pose;
  pose.flying = true;
  pose.wings = wings;
  return pose;
}

BirdPose Floating() {
  BirdPose pose;
  pose.floating = true;
  return pose;
}

// The pose is filled by position, so this line and the next depend on the order of the fields in
// BeastPose. The last one is the flag that only Lying sets.
BeastPose Walking(double phase, double stride, double head = 0) { return {phase, stride, head, false}; }
BeastPose Lying() { return {0, 0, 0, true}; }

// Tufts of flowers scattered over the grass in front, larger towards the bottom.
void FlowersInFront(gfx::Bitmap& p, double top, Bloom bloom, Rgb colour, int count, const Look& look, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    // One number decides both height and size, which keeps the two in step: at t = 0 a flower
    // stands at top with sizes 14 and 8, at t = 1 at the lower edge with 44 and 24.
    const double t = Unit(k, seed + 1);
    // Each flower has its own strip of the width, about 44 for nine flowers, and moves only within
    // it. That spreads them over the whole picture while still looking scattered.
    const double x = 400 * (i + Unit(k, seed)) / count, y = top + t * (400 - top);
    DrawFlower(p, bloom, {x, y + 10}, 14 + 30 * t, 8 + 16 * t, colour, Hex(0x4A7A30), look, seed + k);
  }
}

// Parts of a colour run from 0 to 1, so negative ones cannot be mistaken for a real colour. The
// tree by the lake gets this in the place where the orchard trees get the colour of their fruit.
constexpr Rgb kNoColour{-1, -1, -1};

// Birds far off in the sky, inside `where`.
void FarBirds(gfx::Bitmap& p, int count, const Box& where, Rgb colour, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    // Across, down and size are drawn from seed, seed + 1 and seed + 2. The box holds the birds'
    // positions only, so a wing may reach beyond it.
    pictures::Bird(p, where.left + Unit(k, seed) * where.width(), where.top + Unit(k, seed + 1) * where.height(),
                   8 + 10 * Unit(k, seed + 2), ToPixel(colour));
  }
}

}  // namespace

void PaintWildScene(gfx::Bitmap& p, int scene) {
  // Scenes lie 61 apart, more than the offsets added in the cases below, so no two scenes pass on
  // the same seed.
  const auto seed = static_cast<std::uint32_t>(scene) * 61 + 29;
  using B = Beast;
  // Scenes 0 to 15 have a case each; 16 is the default, which also takes any number outside the
  // range.
  switch (scene) {
    case 0: {  // gazelles bounding over the savanna in the morning, acacias behind them
      Sky sky = SkyFor(Daylight::kMorning, 320, 70);
      // The amount of clouds is changed after SkyFor has set up the sky and has to be in place
      // before PaintSky uses it. Scenes that keep the amount as it comes have a const sky.
      sky.clouds = 0.6;
      PaintSky(p, sky, 190, seed);
      PaintHills(p, sky, 150, 190, Lerp(sky.haze, Hex(0x7A8A5A), 0.4), 2, 0.3, seed + 1);
      PaintMeadow(p, sky, 190, Hex(0xC8A858), Hex(0xF0E0A0), 0.3, seed + 2);
      DrawAcacia(p, {70, 215}, 95, 130, Hex(0x5A7A3A), sky.look, seed + 3);
      DrawAcacia(p, {330, 205}, 70, 100, Hex(0x5A7A3A), sky.look, seed + 4);
      // Size follows the ground line to give depth: 60 at 290, 70 at 300 and 85 at 330. The
      // different phases keep the legs of the herd out of step.
      Herd(p, {{B::kGazelle, {90, 300}, 70, false, Walking(0.1, 1.4)},
               {B::kGazelle, {220, 330}, 85, false, Walking(0.55, 1.5)},
               {B::kGazelle, {330, 290}, 60, false, Walking(0.3, 1.3)}},
           sky.look);
      // The blades rise from the lower edge and come last, so they stand in front of everything
      // else.
      PaintGrassBlades(p, 400, 40, Hex(0xB89A48), 70, seed + 5);
      return;
    }
    case 1: {  // horses galloping over a flowering meadow in the afternoon
      Sky sky = SkyFor(Daylight::kAfternoon, 80, 80);
      sky.clouds = 0.55;
      PaintSky(p, sky, 180, seed);
      PaintHills(p, sky, 120, 185, Lerp(sky.haze, Hex(0x4A6A4A), 0.5), 3, 0.4, seed + 1);
      PaintTreeline(p, 190, 30, Hex(0x3A5A30), seed + 2);
      // The meadow starts at 188, 2 above the foot of the trees at 190, and is painted after them,
      // so no gap shows between the two.
      PaintMeadow(p, sky, 188, Hex(0x6A9A3A), Hex(0xF0E060), 0.6, seed + 3);
      FarBirds(p, 11, {10, 10, 390, 120}, Hex(0x2A2A3A), seed + 5);
      Herd(p, {{B::kHorse, {110, 290}, 95, false, Walking(0.2, 1.6)},
               {B::kHorse, {270, 330}, 110, false, Walking(0.7, 1.7)},
               {B::kHorse, {340, 255}, 60, false, Walking(0.45, 1.5)}},
           sky.look);
      FlowersInFront(p, 330, Bloom::kPoppy, Hex(0xE8302A), 9, sky.look, seed + 4);
      return;
    }
    case 2: {  // lions resting in the shade of an acacia at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 90, 150);
      PaintSky(p, sky, 215, seed);
      PaintHills(p, sky, 185, 215, Lerp(sky.haze, Hex(0x5A3A4A), 0.5), 2, 0.3, seed + 1);
      PaintMeadow(p, sky, 215, Hex(0xB88A48), Hex(0xE8C878), 0.2, seed + 2);
      DrawRock(p, {30, 300}, 90, 60, Hex(0x7A5A50), sky.look, seed + 5);
      DrawRock(p, {385, 305}, 80, 70, Hex(0x6A5048), sky.look, seed + 6);
      // The tree has to come before the lions: its foot is at 270 and theirs are at 330 and below,
      // so they lie in front of the trunk.
      DrawAcacia(p, {250, 270}, 190, 280, Hex(0x4A5A2A), sky.look, seed + 3);
      Herd(p, {{B::kLion, {120, 330}, 100, false, Lying()}, {B::kLion, {280, 350}, 110, true, Lying()},
               {B::kLion, {200, 390}, 70, false, Walking(0.3, 0.5, 0.2)}},
           sky.look);
      PaintGrassBlades(p, 400, 45, Hex(0x8A6A38), 80, seed + 4);
      return;
    }
    case 3: {  // elephants drinking at the water hole, reeds along its bank
      Sky sky = SkyFor(Daylight::kAfternoon, 300, 70);
      sky.clouds = 0.5;
      PaintSky(p, sky, 170, seed);
      PaintHills(p, sky, 130, 175, Lerp(sky.haze, Hex(0x8A7A5A), 0.4), 2, 0.5, seed + 1);
      PaintMeadow(p, sky, 172, Hex(0xA89A58), Hex(0xE8D8A0), 0.1, seed + 2);
      DrawAcacia(p, {40, 200}, 70, 100, Hex(0x5A7A3A), sky.look, seed + 3);
      Herd(p, {{B::kElephant, {120, 280}, 110, false, Walking(0.2, 0.3, 0.8)},
               {B::kElephant, {290, 265}, 90, true, Walking(0.6, 0.3, 0.2)}},
           sky.look);
      // The water starts at 285, just below the elephants' feet at 280 and 265, and is painted
      // after them. The reeds follow, so they stand in front of the water rather than under it.
      PaintReflection(p, 285, 400, Hex(0x4A7A8A), 0.55);
      DrawReeds(p, 0, 120, 400, 90, Hex(0x6A8A3A), 26, seed + 4);
      DrawReeds(p, 300, 400, 400, 70, Hex(0x6A8A3A), 20, seed + 5);
      return;
    }
    case 4: {  // giraffes among the acacias at dawn
      Sky sky = SkyFor(Daylight::kDawn, 320, 70);
      sky.clouds = 0.65;
      PaintSky(p, sky, 230, seed);
      // The birds come straight after the sky, so hills, trees and giraffes cover any that fall
      // behind them.
      FarBirds(p, 12, {10, 10, 390, 160}, Hex(0x3A2A3A), seed + 6);
      PaintHills(p, sky, 200, 232, Lerp(sky.haze, Hex(0x6A5A6A), 0.5), 2, 0.2, seed + 1);
      PaintMeadow(p, sky, 230, Hex(0xB8985A), Hex(0xF0D8A0), 0.2, seed + 2);
      DrawAcacia(p, {80, 250}, 170, 180, Hex(0x4A6A3A), sky.look, seed + 3);
      DrawAcacia(p, {360, 245}, 120, 140, Hex(0x4A6A3A), sky.look, seed + 4);
      Herd(p, {{B::kGiraffe, {160, 370}, 90, false, Walking(0.2, 0.4, 0.1)},
               {B::kGiraffe, {300, 340}, 70, true, Walking(0.6, 0.3)}},
           sky.look);
      PaintGrassBlades(p, 400, 40, Hex(0x9A7A48), 70, seed + 5);
      return;
    }
    case 5: {  // goats climbing among the rocks of a hillside in the morning
      Sky sky = SkyFor(Daylight::kMorning, 90, 60);
      sky.clouds = 0.5;
      PaintSky(p, sky, 150, seed);
      PaintHills(p, sky, 90, 160, Lerp(sky.haze, Hex(0x6A6A7A), 0.4), 3, 0.9, seed + 1);
      PaintMeadow(p, sky, 160, Hex(0x7A8A4A), Hex(0xF0F0E0), 0.2, seed + 2);
      DrawRock(p, {90, 300}, 190, 130, Hex(0x9A8A7A), sky.look, seed + 3);
      DrawRock(p, {310, 260}, 170, 90, Hex(0x8A7E72), sky.look, seed + 4);
      DrawRock(p, {250, 405}, 230, 90, Hex(0xA09080), sky.look, seed + 5);
      DrawBush(p, {360, 350}, 45, 30, Hex(0x4A6A30), Hex(0xF0E060), sky.look, seed + 6);
      // The goats' ground points are matched to the rocks above. The first rock stands at 300 and
      // is 130 high, so its top is at 170 and the goat at 180 stands just inside it; the second
      // has its top at 170 with a goat at 175. Moving or resizing a rock leaves its goat in the
      // air or sunk into the stone.
      Herd(p, {{B::kGoat, {90, 180}, 60, false, Walking(0.3, 0.4)},
               {B::kGoat, {300, 175}, 55, true, Walking(0.1, 0.3, 0.6)},
               {B::kGoat, {220, 330}, 75, false, Walking(0.6, 0.5)}},
           sky.look);
      return;
    }
    case 6: {  // oryx crossing the dunes under the moon
      const Sky sky = NightSky(2, 300, 80, 30);
      PaintSky(p, sky, 230, seed);
      PaintDunes(p, sky, 210, Hex(0x9A88B8), seed + 1);
      DrawPalm(p, {40, 280}, {60, 120}, 90, Hex(0x2A3A3A), false, sky.look, seed + 2);
      DrawPalm(p, {90, 270}, {110, 170}, 70, Hex(0x2A3A3A), true, sky.look, seed + 3);
      DrawRock(p, {350, 410}, 150, 70, Hex(0x6A6080), sky.look, seed + 4);
      // The three phases lie 0.3 apart with the same stride, so the animals walk alike but not in
      // step.
      Herd(p, {{B::kOryx, {150, 300}, 80, false, Walking(0.2, 0.6)},
               {B::kOryx, {260, 335}, 95, false, Walking(0.5, 0.6)},
               {B::kOryx, {110, 385}, 90, false, Walking(0.8, 0.6)}},
           sky.look);
      return;
    }
    case 7: {  // a fox by the rocks in the snow, firs behind it
      const Sky sky = SkyFor(Daylight::kMorning, 300, 80);
      PaintSky(p, sky, 170, seed);
      PaintHills(p, sky, 110, 175, Hex(0xD8E0EA), 2, 0.6, seed + 1);
      PaintSnow(p, sky, 175, seed + 2);
      for (int i = 0; i < 6; ++i) {
        // The row runs from 30 to 380 in steps of 70, with feet at 205 or 213 and heights of 70,
        // 90 and 110 in turn, so it does not look like a fence. The six trees use seed + 3 to seed
        // + 8, and the rock goes on from seed + 10.
        DrawCypress(p, {30.0 + i * 70, 205.0 + 8 * (i % 2)}, 70 + 20 * (i % 3), 22, Hex(0x2A4A3A), sky.look, seed + 3 + static_cast<std::uint32_t>(i));
      }
      DrawRock(p, {300, 330}, 150, 80, Hex(0x7A7A80), sky.look, seed + 10);
      Herd(p, {{B::kFox, {160, 340}, 100, false, Walking(0.3, 0.5)}}, sky.look);
      PaintGrassBlades(p, 400, 25, Hex(0x9A9A8A), 40, seed + 11);
      return;
    }
    case 8: {  // camels resting by the pool of an oasis at noon
      Sky sky = SkyFor(Daylight::kNoon, 300, 60);
      sky.clouds = 0.5;
      PaintSky(p, sky, 200, seed);
      PaintDunes(p, sky, 185, Hex(0xE8B070), seed + 1);
      DrawPalm(p, {60, 300}, {80, 90}, 110, Hex(0x4A7A2A), true, sky.look, seed + 2);
      DrawPalm(p, {120, 290}, {150, 140}, 80, Hex(0x4A7A2A), false, sky.look, seed + 3);
      DrawPalm(p, {350, 300}, {330, 110}, 100, Hex(0x4A7A2A), true, sky.look, seed + 4);
      // The pool is a band from 300 to 340, starting at the feet of the palms. The camels are
      // painted afterwards at 380 and 390, on the near side of the water.
      PaintReflection(p, 300, 340, Hex(0x3A7AA0), 0.6);
      Herd(p, {{B::kCamel, {150, 390}, 110, false, Lying()}, {B::kCamel, {300, 380}, 90, true, Walking(0.2, 0.2, 0.3)}},
           sky.look);
      return;
    }
    case 9: {  // a mare and her foal in an orchard of fruit trees
      Sky sky = SkyFor(Daylight::kMorning, 200, 60);
      sky.clouds = 0.4;
      PaintSky(p, sky, 170, seed);
      PaintTreeline(p, 175, 40, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 172, Hex(0x5A9A3A), Hex(0xF4F0F0), 0.4, seed + 2);
      DrawFruitTree(p, {60, 260}, 150, 70, Hex(0x3A7A3A), Hex(0xE0302A), sky.look, seed + 3);
      DrawFruitTree(p, {200, 215}, 100, 50, Hex(0x3A7A3A), Hex(0xF08A1A), sky.look, seed + 4);
      DrawFruitTree(p, {350, 250}, 140, 65, Hex(0x3A7A3A), Hex(0xE0302A), sky.look, seed + 5);
      Herd(p, {{B::kHorse, {160, 350}, 110, false, Walking(0.1, 0.3, 0.7)}}, sky.look);
      // Herd would give the foal the same coat as the mare, so it gets its own four colours and a
      // direct call. It is also smaller, 65 against 110, and faces the other way.
      const Coat foal{Hex(0xC89060), Hex(0xE8C8A0), Hex(0x5A3A2A), Hex(0xF0E8E0)};
      DrawBeast(p, B::kHorse, {{310, 375}, 65, true}, Walking(0.4, 0.4), foal, sky.look);
      FlowersInFront(p, 340, Bloom::kDaisy, Hex(0xF8F6F0), 8, sky.look, seed + 6);
      return;
    }
    case 10: {  // a flock of flamingos in the lagoon in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 80, 80);
      PaintSky(p, sky, 170, seed);
      PaintHills(p, sky, 140, 172, Lerp(sky.haze, Hex(0x6A7A8A), 0.5), 2, 0.3, seed + 1);
      PaintSea(p, sky, 170, Hex(0x5A8AA8), seed + 2);
      for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const double t = Unit(k, seed + 3);
        // One number sets how far down and how large a flamingo is, from 35 at 230 to 80 at 380,
        // so the nearer ones are the larger. They stand 58 apart, and the first, fourth and
        // seventh face left.
        DrawBird(p, Fowl::kFlamingo, {{25.0 + i * 58, 230 + 150 * t}, 35 + 45 * t, i % 3 == 0}, BirdPose{}, sky.look);
      }
      DrawReeds(p, 0, 400, 400, 40, Hex(0x7A8A3A), 40, seed + 4);
      return;
    }
    case 11: {  // swans and ducks on a still lake among the trees
      const Sky sky = SkyFor(Daylight::kAfternoon, 300, 90);
      PaintSky(p, sky, 170, seed);
      PaintTreeline(p, 175, 55, Hex(0x2E5A34), seed + 1);
      DrawFruitTree(p, {40, 190}, 150, 75, Hex(0x3A6A30), kNoColour, sky.look, seed + 2);
      DrawCypress(p, {360, 190}, 160, 40, Hex(0x2A4A2A), sky.look, seed + 3);
      // The water begins at 190, where the two trees have their feet, and comes after them. The
      // swans and ducks are painted later, so they float on top of it.
      PaintReflection(p, 190, 400, Hex(0x2A5A6A), 0.7);
      DrawBird(p, Fowl::kSwan, {{150, 270}, 100, false}, Floating(), sky.look);
      DrawBird(p, Fowl::kSwan, {{280, 310}, 80, true}, Floating(), sky.look);
      DrawBird(p, Fowl::kDuck, {{80, 360}, 55, false}, Floating(), sky.look);
      DrawBird(p, Fowl::kDuck, {{330, 380}, 50, true}, Floating(), sky.look);
      DrawReeds(p, 0, 70, 400, 110, Hex(0x5A7A30), 14, seed + 4);
      return;
    }
    case 12: {  // parrots on a blossoming branch against the morning sky
      Sky sky = SkyFor(Daylight::kMorning, 330, 60);
      sky.clouds = 0.7;
      PaintSky(p, sky, 400, seed);
      DrawBranch(p, {400, 90}, {120, 10}, 9, {Hex(0x5A3E2A), Hex(0x4A8A3A), Hex(0xF4B0C8), 12}, sky.look, seed + 1);
      // Of the three branches only this one has its perches kept. The parrots take perches 1 and
      // 3, so the second is missing if the branch gives fewer than four. The third branch is drawn
      // before them and cannot cover them.
      const auto perches = DrawBranch(p, {0, 330}, {400, 250}, 14, {Hex(0x5A3E2A), Hex(0x4A8A3A), Hex(0xF4B0C8), 20}, sky.look, seed + 2);
      DrawBranch(p, {400, 400}, {230, 330}, 8, {Hex(0x5A3E2A), Hex(0x4A8A3A), Hex(0xF8F0F4), 12}, sky.look, seed + 3);
      OnPerches(p, perches, {{Fowl::kParrot, 120}, {Fowl::kParrot, 100, true}}, 1, 2, sky.look);
      DrawBird(p, Fowl::kParrot, {{300, 120}, 90, true}, Flying(0.8), sky.look);
      return;
    }
    case 13: {  // goldfinches and sparrows in a flowering almond over the meadow
      const Sky sky = SkyFor(Daylight::kNoon, 80, 50);
      PaintSky(p, sky, 260, seed);
      PaintTreeline(p, 262, 50, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 262, Hex(0x6A9A3A), Hex(0xF0E060), 0.7, seed + 2);
      const Foliage almond{Hex(0x4A3424), Hex(0x6A9A4A), Hex(0xF8E8F0), 24};
      DrawBranch(p, {400, 40}, {0, 120}, 10, almond, sky.look, seed + 3);
      const auto perches = DrawBranch(p, {0, 230}, {400, 200}, 13, almond, sky.look, seed + 4);
      // The three birds ask for perches 0, 2 and 4, leaving a free one between neighbours. The
      // upper branch has blossoms only, since its perches are not kept.
      OnPerches(p, perches, {{Fowl::kGoldfinch, 70}, {Fowl::kSparrow, 65, true}, {Fowl::kGoldfinch, 60, true}}, 0, 2, sky.look);
      FlowersInFront(p, 280, Bloom::kDaisy, Hex(0xF8F6F0), 9, sky.look, seed + 5);
      FlowersInFront(p, 300, Bloom::kPoppy, Hex(0xE8402A), 8, sky.look, seed + 6);
      DrawButterfly(p, {300, 300}, 50, 0.3, {Hex(0x3A7AE0), Hex(0x101830), Hex(0xB8E0FF), Hex(0x0A1020)}, 0.9, sky.look);
      return;
    }
    case 14: {  // an eagle soaring over the mountains
      Sky sky = SkyFor(Daylight::kMorning, 90, 90);
      sky.clouds = 0.6;
      PaintSky(p, sky, 260, seed);
      PaintHills(p, sky, 90, 270, Hex(0x6A7A8A), 4, 1.0, seed + 1);
      PaintMeadow(p, sky, 300, Hex(0x6A8A4A), Hex(0xF0F0E0), 0.3, seed + 2);
      DrawRock(p, {80, 410}, 200, 120, Hex(0x8A8078), sky.look, seed + 3);
      DrawRock(p, {330, 415}, 160, 80, Hex(0x968A80), sky.look, seed + 4);
      DrawBush(p, {200, 330}, 50, 25, Hex(0x4A6A30), Hex(0xF0E060), sky.look, seed + 5);
      DrawBush(p, {60, 310}, 40, 20, Hex(0x4A6A30), Hex(0xF4F0F0), sky.look, seed + 6);
      FlowersInFront(p, 320, Bloom::kDaisy, Hex(0xF0D040), 7, sky.look, seed + 7);
      // The eagle is drawn last, so that its spread wings lie over the mountain ridges and nothing
      // cuts across them.
      DrawBird(p, Fowl::kEagle, {{210, 150}, 150, false}, Flying(0.4), sky.look);
      return;
    }
    case 15: {  // a kingfisher on a reed over the river, lotus flowers on the water
      const Sky sky = SkyFor(Daylight::kMorning, 310, 70);
      PaintSky(p, sky, 150, seed);
      PaintTreeline(p, 155, 50, Hex(0x2E5A34), seed + 1);
      PaintReflection(p, 160, 400, Hex(0x2A6A7A), 0.6);
      DrawReeds(p, 0, 140, 400, 220, Hex(0x5A8A30), 18, seed + 2);
      for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vec at{150 + 40.0 * i, 220 + 160 * Unit(k, seed + 3)};
        const double r = 18 + 14 * Unit(k, seed + 4);
        // Each of the seven spots gets a flat leaf, a little to the right of and below the
        // flower's place. It is drawn first so that the blossom rests on it.
        SculptWithShadow(p, art::Ellipse(at.x + r * 0.6, at.y + r * 0.3, r * 1.3, r * 0.45), Hex(0x3A7A3A), sky.look, 2, 2, 2, 0.3);
        // Only every second leaf carries a flower, four in all, and their colours alternate: pink
        // at 0 and 4, white at 2 and 6.
        if (i % 2 == 0) DrawBloom(p, Bloom::kLotus, at, r * 2.2, i % 4 ? Hex(0xF8F4F0) : Hex(0xF4A0C0), 0.6, 0.2, sky.look);
      }
      // The reeds on the left are up to 220 high from the lower edge, so their tips come to about
      // 180. The bird at 110, 190 therefore sits near the top of them.
      DrawBird(p, Fowl::kKingfisher, {{110, 190}, 90, false}, BirdPose{}, sky.look);
      return;
    }
    default: {  // a hoopoe and a dove in a pomegranate tree at golden evening
      const Sky sky = SkyFor(Daylight::kSunset, 80, 170);
      PaintSky(p, sky, 280, seed);
      PaintHills(p, sky, 240, 282, Lerp(sky.haze, Hex(0x4A3A4A), 0.5), 2, 0.3, seed + 1);
      PaintMeadow(p, sky, 280, Hex(0x6A7A3A), Hex(0xF0C060), 0.3, seed + 2);
      DrawBush(p, {20, 300}, 60, 40, Hex(0x4A6A30), Hex(0xF0E060), sky.look, seed + 6);
      DrawBush(p, {385, 295}, 55, 45, Hex(0x3A6A30), Hex(0xF4F0F0), sky.look, seed + 7);
      // The foot lies at 420, below the picture, and the tree is 420 high, so it fills the square
      // from top to bottom.
      DrawFruitTree(p, {200, 420}, 420, 190, Hex(0x3A6A30), Hex(0xC8201A), sky.look, seed + 3);
      // The birds are set at fixed points in the crown, not on perches, so they have to be moved
      // by hand if the tree changes.
      DrawBird(p, Fowl::kHoopoe, {{115, 235}, 95, false}, BirdPose{}, sky.look);
      DrawBird(p, Fowl::kDove, {{295, 190}, 90, true}, BirdPose{}, sky.look);
      FlowersInFront(p, 330, Bloom::kPoppy, Hex(0xE8402A), 6, sky.look, seed + 4);
      FlowersInFront(p, 340, Bloom::kDaisy, Hex(0xF8F0D0), 6, sky.look, seed + 5);
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::jigsaw
