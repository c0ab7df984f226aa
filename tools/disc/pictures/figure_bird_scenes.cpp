/*
 * Paints one of a set of bird pictures, chosen by number, into a bitmap. Each case picks a light,
 * builds the setting from far to near, then adds perches and birds, so the order of the calls is
 * the depth order. The sky's look is handed on to birds, branches and plants, which keeps them lit
 * alike. Positions are fixed pixels for a picture about 400 wide and high, not scaled to the
 * bitmap. The same number gives the same seed.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_animal_scenes.h"
#include "tools/disc/pictures/figure_birds.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/figure_shapes.h"
#include "tools/disc/pictures/figure_sculpt.h"

namespace varendal::disc::pictures::figures {

namespace {

// Bundles the loose arguments into the pose and placement DrawBird takes. The defaults describe a
// bird at rest facing right, so most cases pass no more than a kind, a point, a size and a side.
void PutBird(gfx::Bitmap& p, Fowl fowl, Vec at, double size, bool left, const Look& look, bool flying = false,
             double wings = 0.6, bool fanned = false) {
  BirdPose pose;
  pose.flying = flying;
  pose.wings = wings;
  pose.fanned = fanned;
  // Depends on the kind alone: swans and ducks float in every scene here, so a case cannot ask for
  // one standing on land.
  pose.floating = fowl == Fowl::kSwan || fowl == Fowl::kDuck;
  DrawBird(p, fowl, {at, size, left}, pose, look);
}

// A falconer's block: a round perch on a post.
void Perch(gfx::Bitmap& p, Vec top, double size, const Look& look) {
  // The post begins just below the given point and is painted first, so the round top covers its
  // upper end.
  SculptWithShadow(p, Limb({top.x, top.y + size * 0.1}, {top.x, top.y + size * 1.2}, size * 0.09, size * 0.12), Hex(0x6A4A30), look, 4, 3, 3, 0.35);
  Sculpt(p, art::Ellipse(top.x, top.y + size * 0.08, size * 0.32, size * 0.1), Hex(0x8A2A22), look);
}

}  // namespace

void PaintBirdScene(gfx::Bitmap& p, int scene) {
  // Seeds of neighbouring scenes lie 47 apart (13, 60, 107), so the small offsets added below
  // never reach the next scene's values.
  const auto seed = static_cast<std::uint32_t>(scene) * 47 + 13;
  // The third colour is -1, outside the range of real colours, for branches with neither blossom
  // nor fruit; cases 12 and 14 give a real colour there.
  const Foliage green{Hex(0x5A3E2A), Hex(0x4A8A3A), Rgb{-1, -1, -1}, 16};
  switch (scene) {
    case 0: {  // a falcon on its perch by the palms in the afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 90, 80);
      PaintSky(p, sky, 270, seed);
      PaintTreeline(p, 262, 50, Hex(0x4A6A3A), seed + 2);
      // The dunes start at 250, above the treeline's 262, and are painted after it, so the sand
      // covers the feet of the trees.
      PaintDunes(p, sky, 250, Hex(0xE8C090), seed + 1);
      Perch(p, {220, 250}, 110, sky.look);
      // The block's top is centred at 250 + 110 * 0.08 = 258.8, so a foot at 258 stands on it.
      // Move the perch and this number must move too.
      PutBird(p, Fowl::kFalcon, {220, 258}, 150, false, sky.look);
      return;
    }
    case 1: {  // a falcon in flight over the dunes at noon
      const Sky sky = SkyFor(Daylight::kNoon, 320, 60);
      PaintSky(p, sky, 290, seed);
      PaintDunes(p, sky, 270, Hex(0xE0B070), seed + 1);
      PutBird(p, Fowl::kFalcon, {190, 170}, 150, false, sky.look, true, 0.7);
      return;
    }
    case 2: {  // a falcon on a rock at dawn
      const Sky sky = SkyFor(Daylight::kDawn, 300, 160);
      PaintSky(p, sky, 240, seed);
      PaintHills(p, sky, 170, 250, Hex(0x7A6A7A), 3, 0.9, seed + 1);
      DrawRock(p, {180, 420}, 300, 160, Hex(0x8A7A70), sky.look, seed + 2);
      PutBird(p, Fowl::kFalcon, {190, 272}, 160, true, sky.look);
      return;
    }
    case 3: {  // an owl on a branch under the full moon
      Sky sky = NightSky(1, 270, 110, 60);
      PaintSky(p, sky, 400, seed);
      // DrawBranch returns the places where a bird can sit. Cases index that list directly, so the
      // branch must yield at least as many as the highest index used.
      const auto perches = DrawBranch(p, {0, 320}, {400, 290}, 14, {Hex(0x3A2A20), Hex(0x1E3A2A), Rgb{-1, -1, -1}, 10}, sky.look, seed + 1);
      // Only the height comes from the perch; x stays at 200 to keep the owl in the middle. The
      // extra 4 pixels set its feet into the branch instead of on its upper edge.
      DrawOwl(p, {200, perches[2].y + 4}, 220, Hex(0x8A6A4A), sky.look);
      return;
    }
    case 4: {  // an owl in a hollow of an old tree at dusk
      const Sky sky = SkyFor(Daylight::kDusk, 80, 120);
      PaintSky(p, sky, 400, seed);
      // The trunk runs from -10 to 410, past both edges, so its rounded ends stay out of the
      // picture; the wide ellipse blended in at 400 spreads the roots.
      const Shape trunk = Blend(art::RoundRect({120, -10, 300, 410}, 40), art::Ellipse(210, 400, 140, 30), 30);
      // Dividing y by 20 and x by just 4 stretches the noise five times as long upwards as across,
      // which gives streaks like bark.
      SculptWithShadow(p, trunk, [](double x, double y) { return Hex(0x5A4434) * (0.75 + 0.35 * Noise(x / 4, y / 20, 3)); }, sky.look, 5, 3, 4, 0.4);
      Sculpt(p, art::Ellipse(210, 200, 70, 95), Hex(0x1A120E), sky.look);
      // The hollow spans 105 to 295, so a foot at 285 stands just inside its lower edge.
      DrawOwl(p, {210, 285}, 170, Hex(0xC8B8A0), sky.look);
      return;
    }
    case 5: {  // a peacock with his tail raised in a palace garden
      const Sky sky = SkyFor(Daylight::kMorning, 320, 60);
      PaintSky(p, sky, 200, seed);
      PaintTreeline(p, 210, 50, Hex(0x3A6A3A), seed + 1);
      PaintMeadow(p, sky, 210, Hex(0x5A9A3A), Hex(0xF0F0F0), 0.3, seed + 2);
      // The two arguments before the last repeat the defaults; they are written out only because
      // fanned comes after them.
      PutBird(p, Fowl::kPeacock, {200, 360}, 120, false, sky.look, false, 0.6, true);
      return;
    }
    case 6: {  // a peacock walking on the lawn, his train behind him
      const Sky sky = SkyFor(Daylight::kAfternoon, 80, 70);
      PaintSky(p, sky, 200, seed);
      PaintTreeline(p, 205, 60, Hex(0x2A5A3A), seed + 1);
      PaintMeadow(p, sky, 200, Hex(0x5A8A3A), Hex(0xF0E060), 0.3, seed + 2);
      PutBird(p, Fowl::kPeacock, {260, 340}, 130, false, sky.look);
      return;
    }
    case 7: {  // flamingos wading in the lagoon at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 200, 170);
      PaintSky(p, sky, 230, seed);
      PaintSea(p, sky, 230, Hex(0x6A4A7A), seed + 1);
      // Gives birds at (90,320), (200,345) and (310,320) with sizes 70, 78 and 86; the middle one
      // stands lower and faces left, so the group does not look like a row of copies.
      for (int i = 0; i < 3; ++i) PutBird(p, Fowl::kFlamingo, {90.0 + 110 * i, 320.0 + 25 * (i % 2)}, 70 + 8 * i, i == 1, sky.look);
      return;
    }
    case 8: {  // a flamingo standing in the lake at dawn
      const Sky sky = SkyFor(Daylight::kDawn, 320, 150);
      PaintSky(p, sky, 250, seed);
      PaintHills(p, sky, 225, 250, Hex(0x8A7A9A), 1, 0.3, seed + 1);
      // The water begins at 250, where the hills end, and is painted after them to give a clean
      // shoreline.
      PaintSea(p, sky, 250, Hex(0x7AA0C0), seed + 2);
      PutBird(p, Fowl::kFlamingo, {190, 370}, 110, false, sky.look);
      return;
    }
    case 9: {  // a hoopoe on a branch in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 80, 70);
      PaintSky(p, sky, 400, seed);
      const auto perches = DrawBranch(p, {0, 300}, {400, 260}, 12, green, sky.look, seed + 1);
      PutBird(p, Fowl::kHoopoe, perches[2], 170, false, sky.look);
      return;
    }
    case 10: {  // a hoopoe among the flowers at noon
      const Sky sky = SkyFor(Daylight::kNoon, 320, 60);
      PaintSky(p, sky, 220, seed);
      PaintMeadow(p, sky, 220, Hex(0x7A9A40), Hex(0xF0E060), 0.8, seed + 1);
      for (int i = 0; i < 5; ++i) DrawFlower(p, Bloom::kPoppy, {40.0 + i * 80, 390}, 70, 30, Hex(0xE8302A), Hex(0x4A7A30), sky.look, seed + static_cast<std::uint32_t>(i));
      // Painted after the poppies, so the bird stands in front of any flower it overlaps.
      PutBird(p, Fowl::kHoopoe, {200, 340}, 180, true, sky.look);
      return;
    }
    case 11: {  // two parrots on a branch in the jungle
      // This sky is never painted; it only supplies the light for the leaves, the branch and the
      // birds.
      const Sky sky = SkyFor(Daylight::kNoon, 200, 40);
      // Fills the whole picture with mottled green that darkens downwards: the factor 1 - y / 500
      // falls from 1 at the top to 0.2 at 400.
      PaintEvery(p, [](double x, double y) {
        const double n = Noise(x / 30, y / 30, 4) * 0.6 + Noise(x / 8, y / 8, 5) * 0.4;
        return Lerp(Hex(0x1A4A2A), Hex(0x6AA04A), n * (1 - y / 500));
      });
      for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vec b{Unit(k, seed) * 400, Unit(k, seed + 1) * 400};
        const double a = Unit(k, seed + 2) * kTau;
        // The middle point is turned 0.3 radians from the tip's direction, which curves each leaf.
        // The leaves go in before the branch so that they stay behind the birds.
        Sculpt(p, Blade(b, {b.x + 40 * std::cos(a + 0.3), b.y + 40 * std::sin(a + 0.3)}, {b.x + 90 * std::cos(a), b.y + 90 * std::sin(a)}, 34), Hex(0x2A6A2A), sky.look);
      }
      const auto perches = DrawBranch(p, {0, 290}, {400, 300}, 13, green, sky.look, seed + 1);
      PutBird(p, Fowl::kParrot, perches[1], 110, false, sky.look);
      // Faces left towards the first parrot, which faces right.
      PutBird(p, Fowl::kParrot, perches[3], 110, true, sky.look);
      return;
    }
    case 12: {  // sparrows on a blossoming branch in spring
      const Sky sky = SkyFor(Daylight::kMorning, 320, 60);
      PaintSky(p, sky, 400, seed);
      const auto perches = DrawBranch(p, {0, 260}, {400, 240}, 11, {Hex(0x4A3428), Hex(0x6AA040), Hex(0xF8C0D0), 12}, sky.look, seed + 1);
      // Uses perches 0, 2 and 4, so this branch must yield at least five; every second one is
      // skipped to leave room between the birds.
      for (int i = 0; i < 3; ++i) PutBird(p, Fowl::kSparrow, perches[static_cast<std::size_t>(i * 2)], 80, i == 1, sky.look);
      return;
    }
    case 13: {  // goldfinches on a branch in the afternoon
      const Sky sky = SkyFor(Daylight::kAfternoon, 80, 80);
      PaintSky(p, sky, 400, seed);
      // The ends are given from right to left here, the reverse of case 11, so the left flags of
      // the two birds are swapped as well.
      const auto perches = DrawBranch(p, {400, 290}, {0, 250}, 12, green, sky.look, seed + 1);
      PutBird(p, Fowl::kGoldfinch, perches[1], 100, true, sky.look);
      PutBird(p, Fowl::kGoldfinch, perches[3], 95, false, sky.look);
      return;
    }
    case 14: {  // bulbuls on a pomegranate branch
      const Sky sky = SkyFor(Daylight::kMorning, 90, 60);
      PaintSky(p, sky, 400, seed);
      const auto perches = DrawBranch(p, {0, 280}, {400, 300}, 12, {Hex(0x5A3E2A), Hex(0x3A7A3A), Hex(0xE8402A), 16}, sky.look, seed + 1);
      PutBird(p, Fowl::kBulbul, perches[1], 110, false, sky.look);
      // The highest index used in this scene is 4, so a branch with fewer than five perches would
      // be read past its end.
      PutBird(p, Fowl::kBulbul, perches[4], 100, true, sky.look);
      return;
    }
    case 15: {  // doves on a ledge in the morning
      const Sky sky = SkyFor(Daylight::kMorning, 300, 60);
      PaintSky(p, sky, 300, seed);
      // Replaces rows 300 to 400 outright, ignoring the colour already there. The first six rows
      // are lighter and form the ledge's upper edge, and the doves at 302 stand on that strip.
      ReworkRows(p, 300, 400, [](double x, double y, Rgb) { return Hex(0xE8DCC8) * (0.85 + 0.15 * Noise(x / 5, y / 5, 1)) * (y < 306 ? 1.1 : 0.9); });
      for (int i = 0; i < 3; ++i) PutBird(p, Fowl::kDove, {90.0 + 110 * i, 302}, 95, i == 2, sky.look);
      return;
    }
    case 16: {  // swans on the lake at sunset
      const Sky sky = SkyFor(Daylight::kSunset, 300, 160);
      PaintSky(p, sky, 230, seed);
      PaintTreeline(p, 232, 40, Hex(0x3A2A3A), seed + 1);
      PaintSea(p, sky, 232, Hex(0x4A3A6A), seed + 2);
      PutBird(p, Fowl::kSwan, {150, 320}, 130, false, sky.look);
      // The nearer swan, lower in the picture, is painted second so that it would cover the
      // farther one.
      PutBird(p, Fowl::kSwan, {290, 360}, 110, true, sky.look);
      return;
    }
    case 17: {  // ducks on a pond among reeds
      const Sky sky = SkyFor(Daylight::kMorning, 90, 70);
      PaintSky(p, sky, 220, seed);
      PaintTreeline(p, 222, 50, Hex(0x3A6A3A), seed + 1);
      PaintSea(p, sky, 224, Hex(0x3A6A6A), seed + 2);
      DrawReeds(p, 0, 120, 300, 150, Hex(0x5A7A3A), 30, seed + 3);
      PutBird(p, Fowl::kDuck, {220, 320}, 110, false, sky.look);
      PutBird(p, Fowl::kDuck, {320, 370}, 100, true, sky.look);
      return;
    }
    case 18: {  // a kingfisher on a reed over the water
      const Sky sky = SkyFor(Daylight::kAfternoon, 300, 60);
      PaintSky(p, sky, 200, seed);
      PaintTreeline(p, 202, 60, Hex(0x2A5A3A), seed + 1);
      PaintSea(p, sky, 204, Hex(0x2A5A6A), seed + 2);
      DrawReeds(p, 250, 400, 400, 260, Hex(0x6A8A3A), 20, seed + 3);
      // The stem leans from (130,400) to (190,240). At height 246 it is at about x = 188, so the
      // bird at (186,246) sits on it close to the tip.
      Sculpt(p, Limb({130, 400}, {190, 240}, 5, 3), Hex(0x7A6A3A), sky.look);
      PutBird(p, Fowl::kKingfisher, {186, 246}, 120, false, sky.look);
      return;
    }
    case 19: {  // an eagle soaring over the mountains
      const Sky sky = SkyFor(Daylight::kNoon, 90, 60);
      PaintSky(p, sky, 300, seed);
      PaintHills(p, sky, 200, 330, Hex(0x5A6A7A), 4, 1.0, seed + 1);
      // Wings at 0.3, lower than the falcon's 0.7 in case 1, set a different wing position for the
      // same flying pose.
      PutBird(p, Fowl::kEagle, {210, 150}, 170, true, sky.look, true, 0.3);
      return;
    }
    case 20: {  // sparrows on a bare branch in the snow
      const Sky sky = SkyFor(Daylight::kDusk, 300, 140);
      PaintSky(p, sky, 300, seed);
      PaintSnow(p, sky, 320, seed + 1);
      // The second colour, a green on the other branches, is nearly white here to suit the snow.
      const auto perches = DrawBranch(p, {400, 240}, {0, 200}, 12, {Hex(0x3A2E28), Hex(0xE8ECF4), Rgb{-1, -1, -1}, 6}, sky.look, seed + 2);
      PutBird(p, Fowl::kSparrow, perches[1], 90, true, sky.look);
      PutBird(p, Fowl::kSparrow, perches[3], 85, false, sky.look);
      return;
    }
    // Takes every number without a case of its own, negative ones included. The seed still follows
    // the number, so the flock is scattered differently for each.
    default: {  // a flock of doves over the domes at evening
      const Sky sky = SkyFor(Daylight::kSunset, 100, 190);
      PaintSky(p, sky, 330, seed);
      for (int i = 0; i < 4; ++i) {
        // Radii alternate between 40 and 55, so neighbours such as 50 + 40 = 90 and 150 - 55 = 95
        // just miss each other.
        const double x = 50 + i * 100, r = 40 + 15 * (i % 2);
        // Box and dome are joined and filled with one flat dark colour, so they read as a
        // silhouette against the sunset.
        FlatFill(p, art::Union(art::RoundRect({x - r, 330 - r * 0.3, x + r, 400}, 1), Egg({x, 330 - r * 0.3}, r * 0.85, r * 0.8, -kPi / 2, 0.3)), Hex(0x3A2440));
      }
      for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // With Unit between 0 and 1 the doves stay within 60 to 340 across and 60 to 240 down, and
        // the wings range from -0.8 to 0.8, so the birds are caught at different moments of the
        // beat.
        PutBird(p, Fowl::kDove, {60 + Unit(k, seed) * 280, 60 + Unit(k, seed + 1) * 180}, 50 + 20 * Unit(k, seed + 2), i % 2 == 0, sky.look, true,
                Unit(k, seed + 3) * 1.6 - 0.8);
      }
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
