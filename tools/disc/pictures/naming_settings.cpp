/*
 * Paints the grounds that quiz things are drawn on and gives the light to draw them in.
 * PaintSetting handles sky, night and underwater itself and passes the rest to Indoors or Open.
 * Each scene is painted from back to front, since later layers cover earlier ones, and returns its
 * Look for the thing's painter. The row `ground` ties scene and thing together: horizons, table
 * edges and the road are measured from it. Layers take the seed plus a small number, so one seed
 * gives the same scene again while its layers differ.
 */
#include "tools/disc/pictures/naming_settings.h"

#include <algorithm>
#include <cmath>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_compositions.h"
#include "tools/disc/pictures/figure_rooms.h"
#include "tools/disc/pictures/figure_scenery.h"

namespace varendal::disc::pictures::naming {
namespace {

using figures::Daylight;
using figures::Hex;
using figures::Sky;

// An evening sky whose sun lies far outside the picture: its warmth without a sun of its own
// beside the thing (the sun is one of the quiz's things).
Sky SunlessSky(Daylight time, bool from_left) {
  Sky sky = figures::SkyFor(time, from_left ? -500 : 900, -400);
  // Sets the light by hand, pointing up (rows count downwards) and to the side the sun is on, so
  // it does not depend on how far outside the sun was put.
  sky.look.light = {from_left ? -0.6 : 0.6, -0.75};
  // Caps the clouds and leaves a clearer sky as it is.
  sky.clouds = std::min(sky.clouds, 0.25);
  return sky;
}

Look Open(gfx::Bitmap& p, Setting setting, double ground, std::uint32_t seed) {
  // The horizon lies 70 rows above the thing's foot, so the thing stands well inside the ground:
  // 300 gives 230. Rows below 220 or above 320 are held at 150 and 250.
  const double horizon = std::clamp(ground - 70, 150.0, 250.0);
  switch (setting) {
    case Setting::kPasture: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, true);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintHills(p, sky, horizon - 35, horizon, Hex(0x6A8A5A), 2, 0.4, seed + 1);
      figures::PaintMeadow(p, sky, horizon, Hex(0x6A9A3A), Hex(0xF0E070), 0.3, seed + 2);
      return sky.look;
    }
    case Setting::kDesert: {
      const Sky sky = SunlessSky(Daylight::kSunset, false);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintDunes(p, sky, horizon, Hex(0xE0A868), seed + 1);
      return sky.look;
    }
    case Setting::kSavanna: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, false);
      figures::PaintSky(p, sky, horizon, seed);
      // The hills' colour is taken two fifths of the way from the sky's haze to brown, which makes
      // them look far off.
      figures::PaintHills(p, sky, horizon - 20, horizon, Lerp(sky.haze, Hex(0x8A7A5A), 0.4), 1, 0.2, seed + 1);
      figures::PaintMeadow(p, sky, horizon, Hex(0xC8A050), Hex(0xE8D090), 0.2, seed + 2);
      return sky.look;
    }
    case Setting::kGarden: {
      const Sky sky = SunlessSky(Daylight::kMorning, true);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintTreeline(p, horizon + 2, 45, Hex(0x3A6A3A), seed + 1);
      figures::PaintMeadow(p, sky, horizon, Hex(0x5A9A3A), Hex(0xF088B0), 0.5, seed + 2);
      return sky.look;
    }
    case Setting::kMountains: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, true);
      // No hills here, as the thing is itself a mountain. The sky goes down to the ground row and
      // the meadow starts ten rows higher, so no gap can show between them.
      figures::PaintSky(p, sky, ground, seed);
      figures::PaintMeadow(p, sky, ground - 10, Hex(0x6A9A3A), Hex(0xF0E070), 0.2, seed + 2);
      return sky.look;
    }
    case Setting::kLake: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, true);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintTreeline(p, horizon + 2, 40, Hex(0x4A6A4A), seed + 1);
      figures::PaintReflection(p, horizon, 400, Hex(0x3A7AA0), 0.55);
      return sky.look;
    }
    case Setting::kSea: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, false);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintSea(p, sky, horizon, Hex(0x2A6A9A), seed + 1);
      return sky.look;
    }
    default: {  // kStreet and kTown: a road or a square under the evening sky
      const Sky sky = SunlessSky(Daylight::kSunset, true);
      figures::PaintSky(p, sky, horizon, seed);
      figures::PaintHills(p, sky, horizon - 30, horizon, Hex(0x7A5A6A), 2, 0.3, seed + 1);
      figures::PaintGround(
          p, [&](double) { return horizon; },
          [&](double x, double y, double depth, double) {
            // The road reaches 26 rows to either side of the ground row, so a vehicle stands along
            // its middle; at 300 it lies between 274 and 326. A town has none.
            const bool road = setting == Setting::kStreet && std::abs(y - ground) < 26;
            const Rgb earth = setting == Setting::kStreet ? Hex(0x9A9A5A) : Hex(0xD8B88A);
            // Dividing x by 9 and y by 3 draws the noise out into flat streaks three times as wide
            // as they are high.
            Rgb c = road ? Hex(0x6A6468) : earth * (0.9 + 0.1 * figures::Noise(x / 9, y / 3, seed));
            // The dashes repeat every 44 columns: 0 to 23 are painted, 24 to 43 stay bare.
            if (road && std::abs(y - ground) < 1.6 && std::fmod(x, 44) < 24) c = Hex(0xF0E8D0);
            // The brightness goes from 0.8 at depth 0 to 1.05 at depth 120 and stays there beyond;
            // the road and its dashes are shaded along with the earth.
            return c * (0.8 + 0.25 * figures::Clamp01(depth / 120));
          });
      return sky.look;
    }
  }
}

Look Indoors(gfx::Bitmap& p, Setting setting, double ground, std::uint32_t seed) {
  // Only the light of this sky is used; no sky is painted indoors.
  Look look = figures::SkyFor(Daylight::kAfternoon, 60, 60).look;
  look.light_colour = Hex(0xFFE8C0);
  switch (setting) {
    case Setting::kTable:
      figures::PaintPlasterWall(p, 0, ground - 30, Hex(0xF0DCC0), 80, seed);
      // The table starts 30 rows above the thing's foot, exactly where the wall ends, so the thing
      // stands on the top and not at its far edge.
      figures::PaintTable(p, ground - 30, figures::Tabletop::kWood, Hex(0x9A6A40), Hex(0xD9A441), seed + 1);
      return look;
    case Setting::kWorkshop:
      figures::PaintPlasterWall(p, 0, ground - 30, Hex(0xB8946A), 320, seed);
      figures::PaintTable(p, ground - 30, figures::Tabletop::kWood, Hex(0xC89A60), Hex(0x8A5A30), seed + 1);
      return look;
    case Setting::kFloor:
      // The wall ends at row 70 whatever `ground` is, which leaves nearly the whole picture to the
      // floor.
      figures::PaintPlasterWall(p, 0, 70, Hex(0xF2E4CC), 90, seed);
      figures::PaintTiledFloor(p, 70, -160, Hex(0xC8A078), Hex(0x9A6A48), Hex(0x5A3A28), 22, false);
      return look;
    default: {  // kRoom: a wall with a tiled dado over a tiled floor
      const double floor = ground - 40;
      figures::PaintPlasterWall(p, 0, floor, Hex(0xF2E4CC), 90, seed);
      figures::StarField tiles = figures::MakeStarField(figures::Tiling::kOctagonSquare, 67.5, 40, 2, Hex(0xE9E4D8), Hex(0x2F559C),
                                                        Hex(0x2A9D9B), Hex(0x2F559C), Hex(0xF2EFE6), figures::Material::kGlaze, 1.0);
      tiles.strap_edge = 0;
      tiles.origin = {200, floor};
      // Covers the lowest 70 rows of the wall, so it must follow the plaster. The pattern's origin
      // is in the middle of the picture, on the floor line.
      figures::PaintTileDado(p, floor - 70, floor, tiles, Hex(0xB8A080));
      figures::PaintTiledFloor(p, floor, floor - 180, Hex(0xC8A078), Hex(0x9A6A48), Hex(0x5A3A28), 60, false);
      return look;
    }
  }
}

}  // namespace

Look QuestionLook() {
  Look look = figures::SkyFor(Daylight::kMorning, 60, 40).look;
  // White light leaves the thing its own colours. MeasureThing draws its trial with this look too.
  look.light_colour = Rgb{1, 1, 1};
  look.shade_colour = Hex(0xD8DCE8);
  return look;
}

void PaintQuestionGround(gfx::Bitmap& p, Rgb colour) {
  const Rgb light = Lerp(colour, Rgb{1, 1, 1}, 0.45);
  figures::PaintEvery(p, [&](double x, double y) {
    // Distance from a point a little above the middle, with height counted 1.1 times. Within about
    // 43 pixels (0.15 * 290) the ground keeps its lightest colour; the upper left corner comes to
    // 289 / 290, almost the full shade.
    const double r = std::hypot(x - 200, (y - 190) * 1.1) / 290;
    return Lerp(light, colour * 0.93, figures::SmoothStep(0.15, 1.0, r));
  });
}

Look PaintSetting(gfx::Bitmap& p, Setting setting, double ground, std::uint32_t seed) {
  switch (setting) {
    case Setting::kSky: {
      const Sky sky = SunlessSky(Daylight::kAfternoon, true);
      // A horizon at 430 lies below the picture's last row, so the sky fills it all and `ground`
      // plays no part.
      figures::PaintSky(p, sky, 430, seed);
      return sky.look;
    }
    case Setting::kNight: {
      Sky sky = figures::NightSky(0, -300, -300, 20);
      // The same direction as SunlessSky gives from the left, so night things are lit like the
      // others.
      sky.look.light = {-0.6, -0.75};
      figures::PaintSky(p, sky, 400, seed);
      return sky.look;
    }
    case Setting::kUnderwater: {
      // The bed's row is never above 300; `ground` moves it only when greater than 320.
      figures::PaintUnderwater(p, Hex(0x4AB0C8), Hex(0x0A3A6A), std::max(ground - 20, 300.0), seed);
      Look look = figures::SkyFor(Daylight::kNoon, 200, 0).look;
      look.light_colour = Hex(0xD8F4FF);
      look.shade_colour = Hex(0x4A7A9A);
      return look;
    }
    case Setting::kTable:
    case Setting::kRoom:
    case Setting::kFloor:
    case Setting::kWorkshop:
      return Indoors(p, setting, ground, seed);
    // A setting without a case of its own here ends in Open, and without one there is painted as a
    // town.
    default:
      return Open(p, setting, ground, seed);
  }
}

}  // namespace varendal::disc::pictures::naming
