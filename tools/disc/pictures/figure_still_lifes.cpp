/*
 * Paints still lifes and lantern, tea and pottery scenes onto a bitmap about 400 pixels square.
 * Each public function takes a scene number, derives a seed from it and picks the scene in a
 * switch, whose default takes the remaining numbers. Indoor scenes fill in a Room and hand it to
 * PaintRoom, then set vessels, flowers or fruit in front; outdoor ones start from a sky.
 * Everything is painted over what is already there, so the calls run from back to front and their
 * order decides what hides what.
 */
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_arrangements.h"
#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_garden_scenes.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {

namespace {

enum class Opening { kNone, kWindow, kNiche, kCurtain };

// Scenes start from Room r{wall} and change only what differs. That form needs wall to stay the
// first member.
struct Room {
  Rgb wall;
  // Goes only to the plaster wall. Objects are lit by the Look that each scene passes to the
  // drawing calls, so changing this leaves them as they are.
  double light_x = 80;
  Opening opening = Opening::kNone;
  Daylight outside = Daylight::kMorning;  // through the window
  // Colours the window's frame, or the cloth when the opening is a curtain.
  Rgb frame = Hex(0x6A4A30);
  bool dado = false;
  Tiling dado_tiling = Tiling::kOctagonSquare;
  Rgb dado_a = Hex(0x2F559C), dado_b = Hex(0xF2EFE6), dado_c = Hex(0x2A9D9B);
  Tabletop table = Tabletop::kWood;
  Rgb table_a = Hex(0x8A5A3A), table_b = Hex(0xD9A441);
  // The y where the wall ends and the table begins. The dado, window, niche and curtains are all
  // placed from it.
  double table_top = 300;
};

// Works from back to front: wall, dado, opening, table. The opening comes after the dado, so a
// niche or curtain covers the tiles where they meet. Objects must be drawn after this call, or the
// room would paint over them.
void PaintRoom(gfx::Bitmap& p, const Room& r, std::uint32_t seed) {
  PaintPlasterWall(p, 0, r.table_top, r.wall, r.light_x, seed);
  if (r.dado) {
    StarField f = MakeStarField(r.dado_tiling, 67.5, 60, 2, Hex(0xE9E4D8), r.dado_a, r.dado_c, r.dado_a, r.dado_b, Material::kGlaze, 1.0);
    f.strap_edge = 0;
    // Ties the pattern to the table's edge, so the tiles keep their place against it when
    // table_top changes.
    f.origin = {200, r.table_top};
    PaintTileDado(p, r.table_top - 110, r.table_top, f, r.wall * 0.8);
  }
  switch (r.opening) {
    case Opening::kWindow:
      // With a dado the window ends 15 pixels above the tiles: for table_top 300 its sill is at
      // 175 and the tiles begin at 190. Without one it reaches down to 270.
      PaintWindow(p, {250, 40, 370, r.dado ? r.table_top - 125 : r.table_top - 30}, 110, SkyFor(r.outside, 330, 80), r.frame, seed);
      break;
    case Opening::kNiche:
      PaintNiche(p, {70, 40, 330, r.table_top}, 150, r.wall);
      break;
    case Opening::kCurtain:
      // The two curtains leave a gap from 110 to 290, centred on x 200, where the main object
      // stands.
      PaintCurtain(p, 0, 110, 0, r.table_top, r.frame, true);
      PaintCurtain(p, 290, 400, 0, r.table_top, r.frame, true);
      break;
    case Opening::kNone:
      break;
  }
  PaintTable(p, r.table_top, r.table, r.table_a, r.table_b, seed + 1);
}

// Sets only place, height, outline and glaze. The other members keep Vessel's defaults, so callers
// wanting metal, gloss or a closed top set them on the result before drawing.
Vessel Vase(Vec foot, double height, std::function<double(double)> profile, std::function<Rgb(double, double)> glaze) {
  Vessel v;
  v.foot = foot;
  v.height = height;
  v.radius = std::move(profile);
  v.glaze = std::move(glaze);
  return v;
}

// A single colour with faint rings: the factor swings between 0.9 and 1, a little over six times
// as t goes from 0 to 1. The colour is captured by value because the function outlives this call.
std::function<Rgb(double, double)> Plain(Rgb c) {
  return [c](double, double t) { return c * (0.95 + 0.05 * std::sin(t * 40)); };
}

// Crackled celadon, a turquoise with a darker net.
std::function<Rgb(double, double)> Crackle(Rgb c) {
  return [c](double a, double t) {
    // The difference of two unrelated noises is zero along winding curves, which form the net. The
    // reversed SmoothStep edges darken by a quarter at n = 0 and fade to nothing at 0.04.
    const double n = std::abs(Noise(a * 6, t * 12, 3) - Noise(a * 6 + 3, t * 12 + 1, 4));
    return c * (1 - 0.25 * SmoothStep(0.04, 0.0, n));
  };
}

}  // namespace

// Each case paints its own room first and then the flowers, and returns. The seed is passed on to
// the room and the flowers, so scenes differ from one another.
void PaintVase(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 23 + 1;
  // One morning light serves all the scenes here, whatever daylight the window shows.
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  const Rgb leaf = Hex(0x3A7A30);
  switch (scene) {
    case 0: {  // red and yellow tulips in a blue vase, a tiled wall
      Room r{Hex(0xF0E4CC)};
      r.dado = true;
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({200, 345}, 150, VaseProfile(58, 18, 0.35), BandedGlaze(Hex(0x2A5AA8), Hex(0xF0D080), Hex(0xF4F0E8), 5, 0.38, 3)),
                  {{Bloom::kTulip, Hex(0xE83A3A)}, {Bloom::kTulip, Hex(0xF0C030)}}, 11, 0.8, 34, leaf, look, seed);
      return;
    }
    case 1: {  // roses in a white jug by the window
      Room r{Hex(0xE8DCC8)};
      r.opening = Opening::kWindow;
      r.table = Tabletop::kCloth;
      r.table_a = Hex(0xF4F0E8);
      r.table_b = Hex(0xB83A3A);
      PaintRoom(p, r, seed);
      // The jug stands at x 150, clear of the window, which spans 250 to 370.
      DrawBouquet(p, Vase({150, 350}, 130, JarProfile(48), Plain(Hex(0xF2F0EA))), {{Bloom::kRose, Hex(0xE8304A)}, {Bloom::kRose, Hex(0xF48AA0)}, {Bloom::kRose, Hex(0xF4F0E8)}},
                  12, 0.9, 34, leaf, look, seed);
      return;
    }
    case 2: {  // white lilies in a celadon vase in a niche
      Room r{Hex(0xD8C8A8)};
      r.opening = Opening::kNiche;
      r.table = Tabletop::kMarble;
      r.table_a = Hex(0xE8E4DC);
      r.table_b = Hex(0x8A8A90);
      PaintRoom(p, r, seed);
      // The niche spans x 70 to 330, so the vase at 200 stands in its middle.
      DrawBouquet(p, Vase({200, 350}, 170, VaseProfile(50, 16, 0.3), Crackle(Hex(0x8AC0A8))), {{Bloom::kLily, Hex(0xF8F6F0)}, {Bloom::kLily, Hex(0xF4E0E8)}},
                  8, 0.7, 44, leaf, look, seed);
      return;
    }
    case 3: {  // irises in a tall turquoise bottle, curtains drawn back
      Room r{Hex(0xF0E8D8)};
      r.opening = Opening::kCurtain;
      r.frame = Hex(0x8A2A3A);
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({200, 350}, 190, VaseProfile(46, 12, 0.25), BandedGlaze(Hex(0x2AA0B0), Hex(0x1A3A7A), Hex(0xF0F0E0), 4, 0.28, 5)),
                  {{Bloom::kIris, Hex(0x6A4AC8)}, {Bloom::kIris, Hex(0x4A3AA8)}}, 9, 0.6, 38, leaf, look, seed);
      return;
    }
    case 4: {  // carnations in a brass jug on a striped runner
      Room r{Hex(0x5A3A4A)};
      r.table = Tabletop::kStripes;
      r.table_a = Hex(0xA8302A);
      r.table_b = Hex(0xE8B040);
      r.light_x = 320;
      PaintRoom(p, r, seed);
      // Kept in a variable because metal and gloss have to be set before the bouquet is drawn with
      // it.
      Vessel v = Vase({200, 350}, 140, JarProfile(52), Plain(Hex(0xD8A848)));
      v.metal = 1;
      v.gloss = 0.8;
      DrawBouquet(p, v, {{Bloom::kCarnation, Hex(0xE84A6A)}, {Bloom::kCarnation, Hex(0xF4F0F0)}, {Bloom::kCarnation, Hex(0xC8203A)}}, 13, 0.9, 30, leaf, look, seed);
      return;
    }
    case 5: {  // a spray of jasmine in a small green pot, the evening outside
      Room r{Hex(0xE0C8B0)};
      r.opening = Opening::kWindow;
      r.outside = Daylight::kSunset;
      r.dado = true;
      r.dado_tiling = Tiling::kDodecagonTriangle;
      r.dado_a = Hex(0x1F6B45);
      r.dado_c = Hex(0xD49A2A);
      PaintRoom(p, r, seed);
      // The branches start at y 270, while the pot, 80 high on a foot at 340, has its rim at 260.
      // They are drawn before the pot so that it hides their lower ends; the second takes another
      // seed so the two differ.
      DrawBranch(p, {120, 270}, {40, 120}, 5, {Hex(0x4A3A2A), leaf, Hex(0xF8F6F0), 12}, look, seed);
      DrawBranch(p, {140, 270}, {230, 110}, 5, {Hex(0x4A3A2A), leaf, Hex(0xF8F6F0), 12}, look, seed + 1);
      DrawVessel(p, Vase({130, 340}, 80, JarProfile(44), Plain(Hex(0x2E7A50))), look);
      return;
    }
    case 6: {  // poppies and daisies, a country jug
      Room r{Hex(0xC8D8E0)};
      r.table = Tabletop::kWood;
      r.table_a = Hex(0xB88A5A);
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({200, 350}, 120, JarProfile(55), BandedGlaze(Hex(0xE8DCC0), Hex(0x8A5A3A), Hex(0x3A6A9A), 6, 0.6, 2)),
                  {{Bloom::kPoppy, Hex(0xE8302A)}, {Bloom::kDaisy, Hex(0xF8F6F0)}, {Bloom::kDaisy, Hex(0xF0D040)}}, 15, 1.0, 30, leaf, look, seed);
      return;
    }
    case 7: {  // hibiscus in a black vase with gold bands, on marble
      Room r{Hex(0xF4EADC)};
      r.opening = Opening::kNiche;
      r.table = Tabletop::kMarble;
      r.table_a = Hex(0x2A2A30);
      r.table_b = Hex(0xE8E4DC);
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({200, 350}, 150, VaseProfile(54, 22, 0.4), BandedGlaze(Hex(0x1A1A1E), Hex(0xD9A441), Hex(0xC8302A), 5, 0.42, 7)),
                  {{Bloom::kHibiscus, Hex(0xE82A3A)}, {Bloom::kHibiscus, Hex(0xF08A30)}}, 9, 0.8, 40, leaf, look, seed);
      return;
    }
    case 8: {  // a lotus in a wide bowl
      Room r{Hex(0xE8E0F0)};
      r.opening = Opening::kWindow;
      r.outside = Daylight::kNoon;
      r.table = Tabletop::kCloth;
      r.table_a = Hex(0x3A4A8A);
      r.table_b = Hex(0xD9A441);
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({170, 355}, 60, BowlProfile(90), BandedGlaze(Hex(0xF4F0E8), Hex(0x2A5AA8), Hex(0x2AA0B0), 7, 0.6, 9)),
                  {{Bloom::kLotus, Hex(0xF4A0C0)}, {Bloom::kLotus, Hex(0xF8F0F4)}}, 5, 0.5, 50, leaf, look, seed);
      return;
    }
    default: {  // mixed garden flowers in an Iznik pot
      Room r{Hex(0xF2EEE4)};
      r.dado = true;
      r.dado_tiling = Tiling::kDodecagonHexagonSquare;
      r.dado_a = Hex(0xC8372D);
      r.dado_c = Hex(0x2E8F5A);
      r.table = Tabletop::kWood;
      PaintRoom(p, r, seed);
      DrawBouquet(p, Vase({200, 350}, 140, VaseProfile(60, 24, 0.35), BandedGlaze(Hex(0xF4F2EA), Hex(0x1D3F9E), Hex(0xC8372D), 6, 0.38, 11)),
                  {{Bloom::kRose, Hex(0xF0A030)}, {Bloom::kTulip, Hex(0xC8203A)}, {Bloom::kDaisy, Hex(0xF8F6F0)}, {Bloom::kCarnation, Hex(0xF088B0)}},
                  14, 1.0, 32, leaf, look, seed);
      return;
    }
  }
}

// Unlike the vases, the cases here paint nothing: they only choose the fruit, the room and the
// bowl's colours, and the shared code after the switch does the painting. A new case must put at
// least one fruit in the list, since the first and last are also drawn on the table.
void PaintFruitBowl(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 29 + 3;
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  using F = Fruit;
  Room r{Hex(0xE8D8B8)};
  std::vector<Fruit> fruit;
  Rgb bowl_ground = Hex(0xF2F0EA), bowl_band = Hex(0x2A5AA8), bowl_motif = Hex(0x2AA0B0);
  bool metal = false;
  switch (scene) {
    case 0:
      fruit = {F::kPomegranate, F::kPomegranate, F::kPomegranate, F::kFig, F::kPomegranate};
      r.dado = true;
      break;
    case 1:
      fruit = {F::kOrange, F::kLemon, F::kOrange, F::kOrange, F::kLemon, F::kOrange};
      r.wall = Hex(0x3A5A7A);
      r.table = Tabletop::kCloth;
      r.table_a = Hex(0xF4F0E8);
      r.table_b = Hex(0x2A5AA8);
      bowl_ground = Hex(0xF0C040);
      bowl_band = Hex(0x8A3A1A);
      break;
    case 2:
      fruit = {F::kGrapes, F::kFig, F::kGrapes, F::kFig, F::kPeach};
      r.opening = Opening::kWindow;
      r.outside = Daylight::kAfternoon;
      // Replaces the banded glaze further down, so the three bowl colours have no effect in this
      // scene.
      metal = true;
      break;
    case 3:
      fruit = {F::kDate, F::kDate, F::kDate, F::kDate, F::kDate, F::kDate, F::kDate};
      r.wall = Hex(0xC8A878);
      r.table = Tabletop::kStripes;
      r.table_a = Hex(0x8A2A22);
      r.table_b = Hex(0xE8C070);
      bowl_ground = Hex(0x6A4A2A);
      bowl_band = Hex(0xD9A441);
      break;
    case 4:
      fruit = {F::kMelon, F::kMelon, F::kCherries};
      r.wall = Hex(0xF0F0E8);
      r.opening = Opening::kCurtain;
      r.frame = Hex(0x2A6A4A);
      r.table = Tabletop::kMarble;
      r.table_a = Hex(0xF0ECE4);
      r.table_b = Hex(0x9A9A9A);
      break;
    case 5:
      fruit = {F::kPeach, F::kCherries, F::kPeach, F::kApple, F::kPeach};
      r.wall = Hex(0x8A4A3A);
      r.light_x = 320;
      bowl_ground = Hex(0x2E7A50);
      bowl_band = Hex(0xF0D080);
      break;
    case 6:
      fruit = {F::kApple, F::kApple, F::kOrange, F::kPomegranate, F::kApple, F::kGrapes};
      r.opening = Opening::kNiche;
      r.wall = Hex(0xD8C0A0);
      bowl_ground = Hex(0xB4553A);
      bowl_band = Hex(0x2A1A14);
      break;
    default:
      fruit = {F::kLemon, F::kLemon, F::kLemon, F::kLemon, F::kLemon};
      r.wall = Hex(0x2A4A6A);
      r.dado = true;
      r.dado_tiling = Tiling::kHexagon;
      r.dado_a = Hex(0xF0D040);
      r.dado_c = Hex(0x1D3F9E);
      r.table = Tabletop::kWood;
      r.table_a = Hex(0x5A3A22);
      break;
  }
  PaintRoom(p, r, seed);
  // The bowl is centred on the table, its foot 60 pixels below the table's edge at 300.
  Vessel bowl = Vase({200, 360}, 60, BowlProfile(120), BandedGlaze(bowl_ground, bowl_band, bowl_motif, 8, 0.55, seed));
  if (metal) {
    bowl.glaze = [](double, double) { return Hex(0xD0A040); };
    bowl.metal = 1;
    bowl.gloss = 0.8;
  }
  DrawFruitBowl(p, bowl, fruit, 62, look, seed);
  // A fruit or two fallen on the table.
  DrawFruit(p, fruit[0], {78, 372}, 46, look, seed + 7);
  // Both loose fruits stand lower in the picture than the bowl's foot at 360 and are drawn after
  // it, so they appear nearer. In the melon scene the left one is a melon and the right one
  // cherries.
  DrawFruit(p, fruit[fruit.size() - 1], {330, 378}, 40, look, seed + 8);
}

// The night sky is worked out before the switch because nearly all scenes need it: some paint it,
// while the market and the table scene take only its look to light their objects. For scene 4 the
// moon is put at x -200, beyond the left edge.
void PaintLanterns(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 31 + 9;
  // (The last scene has a crescent of its own: the sky's moon stays out of the picture.)
  const Sky night = scene == 3 ? SkyFor(Daylight::kDusk, 320, 60) : NightSky(scene == 0 ? 1 : scene == 4 ? 2 : 0, scene == 4 ? -200 : 320, 60, 18);
  switch (scene) {
    case 0: {  // one lantern under the night sky
      PaintSky(p, night, 400, seed);
      PaintTreeline(p, 400, 90, Hex(0x0E1420), seed + 1);
      DrawLantern(p, {200, 20}, 230, Hex(0xB8903A), Hex(0xFFD070), night.look);
      return;
    }
    case 1: {  // a row of lanterns in a covered market
      // A brown ground, lighter towards the bottom. The noise is stretched sideways, 30 pixels
      // against 8, which gives it a horizontal streak.
      PaintEvery(p, [](double x, double y) { return Lerp(Hex(0x2A1A14), Hex(0x4A2A1A), y / 400) * (0.9 + 0.1 * Noise(x / 30, y / 8, 5)); });
      PaintArcade(p, 200, 400, 4, Hex(0x5A3A2A), Hex(0x8A4A1A), Hex(0x8A5A2A));
      const Rgb lights[] = {Hex(0xFFB040), Hex(0xFF6A3A), Hex(0x6AD0FF), Hex(0xFFE070), Hex(0x9AFF8A), Hex(0xFF70C0)};
      // The count must match the lights array. Lanterns hang 66 apart from x 35 to 365, at heights
      // alternating between 10 and 40, in sizes 90, 110 and 130, so the row does not look even.
      for (int i = 0; i < 6; ++i) {
        DrawLantern(p, {35.0 + 66 * i, 10.0 + 30 * (i % 2)}, 90 + 20 * (i % 3), Hex(0x9A7A3A), lights[i], night.look);
      }
      return;
    }
    case 2: {  // a lantern and candles on a table
      Room r{Hex(0x3A2A3A)};
      r.light_x = 200;
      r.table = Tabletop::kWood;
      r.table_a = Hex(0x4A2E1E);
      PaintRoom(p, r, seed);
      DrawLantern(p, {200, 80}, 200, Hex(0xA8803A), Hex(0xFFC860), night.look);
      // One candle on each side of the lantern, 130 pixels from its x of 200.
      for (double x : {70.0, 330.0}) {
        const Shape candle = art::RoundRect({x - 10, 260, x + 10, 340}, 3);
        SculptWithShadow(p, candle, Hex(0xF4ECD8), night.look, 3, 3, 2, 0.3);
        // The glow goes down before the flame, which would otherwise be washed over by it.
        RoundGlow(p, {x, 245}, 24, Hex(0xFFD070), 0.6);
        FlatFill(p, Egg({x, 246}, 5, 11, -kPi / 2, 0.6), Hex(0xFFE8A0));
      }
      return;
    }
    case 3: {  // lanterns hanging in a courtyard at dusk
      const Sky sky = night;
      PaintSky(p, sky, 140, seed);
      // The arcade starts at 130 and the sky ends at 140; the overlap leaves no bare strip between
      // them. The floor takes over at 290, where the arcade ends.
      PaintArcade(p, 130, 290, 3, Hex(0x8A7AA0), Hex(0x2A1A3A), Hex(0xD9A441));
      PaintTiledFloor(p, 290, 170, Hex(0x3A2A5A), Hex(0xD9A441), Hex(0x1A1A2A), 40, true);
      // The middles of three equal bays: 400 / 3 is about 133, giving 66, 200 and 333.
      for (double x : {66.0, 200.0, 333.0}) DrawLantern(p, {x, 140}, 80, Hex(0xB8903A), Hex(0xFFC860), sky.look);
      DrawFountain(p, {200, 345}, 80, Hex(0xB8A8C8), Hex(0x2A4A8A), sky.look, 1);
      return;
    }
    default: {  // the lantern of the holy month, a crescent above it
      PaintSky(p, night, 400, seed);
      // The cutting circle is smaller and moved up and to the right by about 21.6 pixels, so a
      // crescent remains at the lower left, 40 + 21.6 - 36 = 25.6 pixels at its thickest.
      const Shape moon = art::Subtract(art::Circle(200, 70, 40), art::Circle(218, 58, 36));
      // A soft halo first, then the crisp crescent over it.
      SoftPatch(p, moon, 8, Hex(0xFFF0C0), 0.5);
      FlatFill(p, moon, Hex(0xFFF0C8));
      DrawLantern(p, {200, 120}, 190, Hex(0xC8A040), Hex(0xFF9A40), night.look);
      for (int i = 0; i < 8; ++i) {
        // x and y draw on different seeds; with the same one the stars would fall on a slanting
        // line.
        const auto k = static_cast<std::uint32_t>(i);
        const Vec c{Unit(k, seed) * 400, 40 + Unit(k, seed + 1) * 200};
        FlatFill(p, art::Star(c.x, c.y, 7, 2.5, 4, 0), Rgb{1, 0.95, 0.8}, 0.8);
      }
      return;
    }
  }
}

void PaintTeaSet(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 37 + 2;
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  switch (scene) {
    case 0: {  // the coffee pot, little cups and dates on a brass tray
      Room r{Hex(0x6A3A2A)};
      r.table = Tabletop::kStripes;
      r.table_a = Hex(0x8A2A22);
      r.table_b = Hex(0xE8C070);
      PaintRoom(p, r, seed);
      // Rings beaten into the tray. Multiplying y by 3.7 matches the ellipse's proportions, 180 to
      // 48, so the rings follow its rim; they lie about 38 pixels apart along x.
      FlatFill(p, art::Ellipse(200, 340, 180, 48), [](double x, double y) { return Hex(0xD0A040) * (0.85 + 0.2 * std::sin(std::hypot(x - 200, (y - 340) * 3.7) / 6)); });
      DrawDallah(p, {140, 345}, 190, look);
      for (int i = 0; i < 3; ++i) {
        Vessel cup;
        cup.foot = {250.0 + 40 * i, 350.0 + 6 * (i % 2)};
        cup.height = 24;
        // The cup widens from 10 at t = 0 to 15 at t = 1.
        cup.radius = [](double t) { return 10 + 5 * t; };
        cup.glaze = BandedGlaze(Hex(0xF4F0E8), Hex(0xD9A441), Hex(0x2A5AA8), 3, 0.5, 3);
        DrawVessel(p, cup, look);
      }
      // The seed is just the index, so these dates do not change with the scene's seed.
      for (int i = 0; i < 7; ++i) DrawFruit(p, Fruit::kDate, {260.0 + i * 11, 312.0 - (i % 2) * 6}, 18, look, static_cast<std::uint32_t>(i));
      return;
    }
    case 1: {  // a teapot and glasses of tea on a round tray, mint beside
      Room r{Hex(0xE8D8C0)};
      r.dado = true;
      r.table = Tabletop::kWood;
      PaintRoom(p, r, seed);
      FlatFill(p, art::Ellipse(200, 345, 175, 45), Hex(0xC8C8C8));
      DrawTeapot(p, {170, 335}, 170, Hex(0xC8CCD0), look);
      for (int i = 0; i < 3; ++i) DrawTeaGlass(p, {270.0 + 38 * i, 360.0 - 8 * (i % 2)}, 52, Hex(0xC8501A), look);
      for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vec b{60.0 + 10 * i, 372};
        // A mint leaf 30 pixels high; the seeded offset leans each tip its own way.
        Sculpt(p, Blade(b, {b.x - 6, b.y - 14}, {b.x + (Unit(k, seed) - 0.5) * 20, b.y - 30}, 12), Hex(0x3A9A3A), look);
      }
      return;
    }
    case 2: {  // tea by the window in the afternoon light
      Room r{Hex(0xF0E4D0)};
      r.opening = Opening::kWindow;
      r.outside = Daylight::kAfternoon;
      r.light_x = 320;
      r.table = Tabletop::kCloth;
      r.table_a = Hex(0xF4F0E8);
      r.table_b = Hex(0x2A7A5A);
      PaintRoom(p, r, seed);
      DrawTeapot(p, {130, 340}, 160, Hex(0x2A7A8A), look);
      DrawTeaGlass(p, {240, 355}, 58, Hex(0xB8401A), look);
      DrawFruit(p, Fruit::kLemon, {300, 360}, 34, look, seed);
      return;
    }
    case 3: {  // coffee by a fire under the desert night
      const Sky sky = SkyFor(Daylight::kNight, 80, 60);
      PaintSky(p, sky, 260, seed);
      PaintDunes(p, sky, 240, Hex(0x7A6A8A), seed + 1);
      // Glow, then flames, then the pot, so that the pot stands dark against neither but in front
      // of both.
      RoundGlow(p, {220, 330}, 110, Hex(0xFF8A30), 0.5);
      for (int i = 0; i < 5; ++i) {
        // Five flames fanned 0.4 radians apart about straight up. The middle one, i = 2, ends at
        // (220, 290); the first, i = 0, ends lower and to the left, near (191, 308).
        const double a = -kPi / 2 + (i - 2) * 0.4;
        FlatFill(p, Blade({220, 350}, {220 + 12 * std::cos(a), 320}, {220 + 40 * std::cos(a), 350 - 60 * std::abs(std::sin(a))}, 16),
                 i % 2 ? Hex(0xFFB040) : Hex(0xFF6A20), 0.9);
      }
      // A copy of the night's look with only the light changed: the fire at x 220 is to the right
      // of the pot at 150, and its light is warm.
      Look fire = sky.look;
      fire.light = {0.8, -0.3};
      fire.light_colour = Hex(0xFFC080);
      DrawDallah(p, {150, 360}, 150, fire);
      return;
    }
    default: {  // a samovar of copper with glasses
      Room r{Hex(0x4A5A4A)};
      r.table = Tabletop::kCloth;
      r.table_a = Hex(0xA8302A);
      r.table_b = Hex(0xE8B040);
      PaintRoom(p, r, seed);
      Vessel s;
      s.foot = {150, 350};
      s.height = 210;
      // The radius is 30 up to t = 0.1, swells to 64 at t = 0.475 and is back to 30 at 0.85; above
      // 0.88 it drops to 20 for the neck. The clamp keeps the sine from going negative outside the
      // belly.
      s.radius = [](double t) { return 30 + 34 * std::sin(kPi * std::clamp((t - 0.1) / 0.75, 0.0, 1.0)) - (t > 0.88 ? 10 : 0); };
      // The dark band covers t from 0.48 to 0.52, about 8 pixels of the 210.
      s.glaze = [](double, double t) { return std::abs(t - 0.5) < 0.02 ? Hex(0x6A3A1A) : Hex(0xC8703A); };
      s.metal = 1;
      s.gloss = 0.8;
      s.open = false;
      DrawVessel(p, s, look);
      // The tap starts inside the body, whose side is near x 214 at this height, and sticks out to
      // 230. Drawing it after the body leaves no gap at the joint.
      Sculpt(p, Limb({180, 250}, {230, 265}, 6, 4), Hex(0xC8703A), look);
      for (int i = 0; i < 2; ++i) DrawTeaGlass(p, {260.0 + 50 * i, 360}, 56, Hex(0xA83A10), look);
      return;
    }
  }
}

void PaintPottery(gfx::Bitmap& p, int scene) {
  const auto seed = static_cast<std::uint32_t>(scene) * 41 + 4;
  const Look look = SkyFor(Daylight::kMorning, 60, 40).look;
  switch (scene) {
    case 0: {  // jars on two shelves
      Room r{Hex(0xE0C8A0)};
      // Lowers the table's edge so the wall runs behind both shelves; the lower one, at 370,
      // covers that edge.
      r.table_top = 380;
      PaintRoom(p, r, seed);
      for (double shelf : {180.0, 370.0}) {
        FlatFill(p, art::RoundRect({0, shelf, 400, shelf + 12}, 1), Hex(0x6A4A2A));
        FlatFill(p, art::RoundRect({0, shelf + 12, 400, shelf + 18}, 0), Hex(0x2A1A10), 0.4);
      }
      const Rgb glazes[] = {Hex(0x2A5AA8), Hex(0x2E7A50), Hex(0xB4553A), Hex(0xE0B040), Hex(0x2AA0B0), Hex(0x74407F)};
      for (int i = 0; i < 6; ++i) {
        // Three jars to a shelf, at x 60, 200 and 340. The feet use the same y as the shelf
        // boards, so moving a shelf means changing both.
        const double x = 60 + (i % 3) * 140, y = i < 3 ? 180.0 : 370.0;
        // Gives 90, 120 and 150 along each shelf. The tallest on the lower shelf reaches y 220,
        // still below the upper shelf's shadow, which ends at 198.
        const double h = 90 + 30 * ((i * 7) % 3);
        Vessel v = Vase({x, y}, h, i % 2 ? JarProfile(36 + 6 * (i % 3)) : VaseProfile(40, 14, 0.35),
                        BandedGlaze(glazes[i], Hex(0xF0E0B0), Lerp(glazes[i], Rgb{1, 1, 1}, 0.6), 4 + i, 0.45, seed + static_cast<std::uint32_t>(i)));
        DrawVessel(p, v, look);
      }
      return;
    }
    case 1: {  // the potter's stall: vases on steps in the sun
      const Sky sky = SkyFor(Daylight::kNoon, 320, 50);
      PaintSky(p, sky, 150, seed);
      PaintPlasterWall(p, 150, 400, Hex(0xE8C898), 320, seed);
      // Steps at y 230, 290 and 350, each darker than the one above: 0.9, 0.82, 0.74. The thin
      // light strip marks the sunlit edge.
      for (int step = 0; step < 3; ++step) {
        const double y = 230 + 60 * step;
        FlatFill(p, art::RoundRect({0, y, 400, y + 60}, 0), Hex(0xC8A070) * (0.9 - 0.08 * step));
        FlatFill(p, art::RoundRect({0, y, 400, y + 4}, 0), Hex(0xF0D8B0));
      }
      const Rgb glazes[] = {Hex(0xB4553A), Hex(0x2F559C), Hex(0xD49A2A), Hex(0x2A7F7E), Hex(0x6E3A33), Hex(0xF0ECE0), Hex(0x2E7A50)};
      for (int i = 0; i < 7; ++i) {
        // The vases go round the steps in turn while x moves on by 53, so neighbours stand on
        // different levels. The feet sit 2 pixels below the step's edge, within its light strip.
        const int step = i % 3;
        const double x = 40 + i * 53, y = 232 + 60 * step;
        DrawVessel(p, Vase({x, y}, 70 + 15 * (i % 2), i % 2 ? JarProfile(26) : VaseProfile(28, 10, 0.35),
                           BandedGlaze(glazes[i], Hex(0x2A1A14), Hex(0xF0E0B0), 4, 0.5, seed + static_cast<std::uint32_t>(i))),
                   sky.look);
      }
      return;
    }
    default: {  // great jars in a courtyard at dusk
      const Sky sky = SkyFor(Daylight::kSunset, 80, 130);
      PaintSky(p, sky, 160, seed);
      PaintArcade(p, 140, 280, 3, Hex(0xD8A888), Hex(0x4A2A2A), Hex(0x8A4A2A));
      PaintTiledFloor(p, 280, 170, Hex(0xC8683E), Hex(0xE8D8B8), Hex(0x6A3A2A), 36, false);
      for (int i = 0; i < 3; ++i) {
        const double x = 80 + 120 * i;
        // The middle jar is 20 shorter and stands 15 higher in the picture, so it seems set
        // further back.
        Vessel v = Vase({x, 370.0 - 15 * (i % 2)}, 170 - 20 * (i % 2), JarProfile(60), Plain(Hex(0xB86A3A)));
        // Takes the place of the glaze given above. Three factors multiply: fine rings up the jar,
        // a dark band for t between 0.67 and 0.73, and a slight change around it.
        v.glaze = [](double a, double t) {
          return Hex(0xB86A3A) * (0.9 + 0.1 * std::sin(t * 60)) * (std::abs(t - 0.7) < 0.03 ? 0.7 : 1.0) * (0.95 + 0.05 * std::sin(a * 30));
        };
        // Low gloss, for bare clay rather than glaze.
        v.gloss = 0.1;
        DrawVessel(p, v, sky.look);
      }
      return;
    }
  }
}

}  // namespace varendal::disc::pictures::figures
