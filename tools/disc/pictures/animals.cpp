#include "tools/disc/pictures/figure_birds.h"
#include "tools/disc/pictures/figure_creatures.h"
#include "tools/disc/pictures/figure_quadrupeds.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc::pictures {

using namespace figures;

void PaintAnimal(gfx::Bitmap& picture, int variant) {
  Sky sky = SkyFor(Daylight::kNoon, 300, 110);
  if (variant == 0) {
    PaintUnderwater(picture, Hex(0x3AB0C8), Hex(0x0A3A6A), 320, 3);
    DrawCoral(picture, {80, 380}, 140, 0, Hex(0xE86A5A), 3, sky.look);
    DrawCoral(picture, {320, 385}, 120, 1, Hex(0xB04A9A), 4, sky.look);
    DrawCoral(picture, {200, 395}, 110, 2, Hex(0xD8B040), 5, sky.look);
    for (int i = 0; i < 6; ++i) DrawWeed(picture, {20.0 + i * 70, 400}, 120, Hex(0x3A8A4A), static_cast<std::uint32_t>(i));
    FishLook clown{Hex(0xF07820), Hex(0xF8A040), Hex(0xF07820), Hex(0xF8F8F0), 3};
    DrawFish(picture, {{180, 200}, 90, false}, clown, 0.3, sky.look);
    FishLook blue{Hex(0x2A5AC8), Hex(0x8AC8F0), Hex(0xF0D040), Hex(0x1A2A6A), 0, 0.5, true};
    DrawFish(picture, {{300, 120}, 110, true}, blue, -0.3, sky.look);
    DrawTurtle(picture, {{120, 90}, 120, false}, Hex(0x8A6A3A), Hex(0x9A9A6A), sky.look);
  } else if (variant == 1) {
    PaintSky(picture, sky, 220, 3);
    PaintSea(picture, sky, 220, Hex(0x1A6AA8), 3);
    DrawDolphin(picture, {{200, 220}, 200, false}, 1.0, Hex(0x5A6A80), sky.look);
  } else if (variant == 2) {
    PaintSky(picture, sky, 250, 3);
    PaintMeadow(picture, sky, 250, Hex(0x6A9A3A), Hex(0xF0E060), 0.5, 3);
    DrawButterfly(picture, {200, 200}, 150, 0.3, {Hex(0xF08A20), Hex(0x1A1210), Hex(0xF8F4E8), Hex(0x2A1A10)}, 1.0, sky.look);
  } else {
    PaintSky(picture, sky, 250, 3);
    PaintMeadow(picture, sky, 250, Hex(0x6A9A3A), Hex(0xF0E060), 0.5, 3);
    DrawCat(picture, {{200, 360}, 260, false}, Hex(0xD89A50), Hex(0x9A5A2A), sky.look);
  }
  MakeOpaque(picture);
}

}  // namespace varendal::disc::pictures
