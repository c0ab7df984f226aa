#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_scenery.h"
#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc::pictures {

using namespace figures;

void PaintGarden(gfx::Bitmap& picture, int variant) {
  Sky sky = SkyFor(Daylight::kMorning, 100, 80);
  Look look = sky.look;
  if (variant == 0) {
    PaintEvery(picture, [](double x, double y) {
      if (y > 300) return Hex(0x8A5A3A) * (0.85 + 0.15 * Noise(x / 40, y / 3, 2));
      return Lerp(Hex(0xE8D8B8), Hex(0xC8A878), y / 300) * (0.95 + 0.05 * Noise(x / 5, y / 5, 1));
    });
    Vessel v;
    v.foot = {130, 330};
    v.height = 150;
    v.radius = VaseProfile(55, 18, 0.35);
    v.glaze = BandedGlaze(Hex(0x2A5AA8), Hex(0xF0D080), Hex(0xF4F0E8), 5, 0.38, 3);
    for (int i = 0; i < 5; ++i) {
      DrawFlower(picture, Bloom::kTulip, {130.0 + (i - 2) * 4, 190}, 60 + i * 12 % 40, 30, i % 2 ? Hex(0xE83A3A) : Hex(0xF0C030), Hex(0x4A8A3A), look, static_cast<std::uint32_t>(i));
    }
    DrawVessel(picture, v, look);
    Vessel bowl;
    bowl.foot = {290, 345};
    bowl.height = 45;
    bowl.radius = BowlProfile(80);
    bowl.glaze = BandedGlaze(Hex(0xF0ECE0), Hex(0x2A5AA8), Hex(0x2A8A8A), 6, 0.5, 4);
    DrawFruit(picture, Fruit::kPomegranate, {260, 290}, 50, look, 1);
    DrawFruit(picture, Fruit::kOrange, {310, 290}, 46, look, 2);
    DrawFruit(picture, Fruit::kGrapes, {290, 300}, 50, look, 3);
    DrawVessel(picture, bowl, look);
    DrawFruit(picture, Fruit::kLemon, {200, 360}, 34, look, 4);
  } else if (variant == 1) {
    PaintSky(picture, sky, 200, 2);
    PaintTreeline(picture, 200, 30, Hex(0x3A5A3A), 3);
    PaintMeadow(picture, sky, 200, Hex(0x5A8A3A), Hex(0xF0E0E0), 0.3, 4);
    DrawCypress(picture, {60, 260}, 190, 26, Hex(0x2A4A2A), look, 1);
    DrawCypress(picture, {340, 260}, 190, 26, Hex(0x2A4A2A), look, 2);
    DrawPalm(picture, {110, 250}, {140, 80}, 120, Hex(0x4A7A2A), true, look, 3);
    DrawFountain(picture, {200, 300}, 120, Hex(0xE8DCC8), Hex(0x4AA0C8), look, 2);
    DrawBush(picture, {40, 370}, 60, 40, Hex(0x3A7A3A), Hex(0xE84A6A), look, 5);
    DrawBush(picture, {360, 370}, 60, 40, Hex(0x3A7A3A), Hex(0xF0F0F0), look, 6);
  } else if (variant == 2) {
    PaintEvery(picture, [](double x, double y) {
      if (y > 280) return Hex(0x7A3A2A) * (0.85 + 0.15 * Noise(x / 20, y / 20, 2));
      return Lerp(Hex(0x3A2A4A), Hex(0x6A4A5A), y / 280);
    });
    FlatFill(picture, art::Ellipse(200, 330, 180, 50), Hex(0xC8A050));
    DrawDallah(picture, {130, 330}, 160, look);
    DrawTeaGlass(picture, {230, 345}, 55, Hex(0xA83A10), look);
    DrawTeaGlass(picture, {290, 335}, 55, Hex(0xA83A10), look);
    DrawTeapot(picture, {300, 300}, 110, Hex(0x2A7A8A), look);
    for (int i = 0; i < 6; ++i) DrawFruit(picture, Fruit::kDate, {60.0 + i * 14, 360}, 20, look, static_cast<std::uint32_t>(i));
  } else {
    Sky night = SkyFor(Daylight::kNight, 320, 60);
    PaintSky(picture, night, 400, 1);
    DrawLantern(picture, {200, 20}, 200, Hex(0xB8903A), Hex(0xFFD070), night.look);
    DrawBranch(picture, {0, 330}, {400, 300}, 12, {Hex(0x3A2A1A), Hex(0x2A4A2A), Hex(0xF4F0E8), 16}, night.look, 3);
  }
  MakeOpaque(picture);
}

}  // namespace varendal::disc::pictures
