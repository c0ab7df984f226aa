/*
 * Paints the still picture that surrounds the intro film and saves it as a PNG: the menu scene
 * without its title is fitted to the canvas and darkened, then the frame, the black panel and the
 * title go over it in that order.
 */
#include "tools/disc/art/intro_art.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/menu_background.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

constexpr gfx::Rect kFilmPanel{161, 120, 320, 240};

gfx::Pixel Darker(gfx::Pixel p, int percent) {
  // The product is taken as int, so 255 at 55 percent gives 14025 / 100 = 140 without wrapping;
  // percent must not pass 100.
  const auto scale = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * percent / 100); };
  return gfx::MakePixel(scale(gfx::RedOf(p)), scale(gfx::GreenOf(p)), scale(gfx::BlueOf(p)));
}

}  // namespace

void BuildIntroArt(const std::filesystem::path& disc) {
  art::Lettering lettering(disc);
  const gfx::Bitmap scene = art::DrawMenuBackground(lettering, false);
  gfx::Bitmap picture(640, 433);
  gfx::Canvas canvas(picture);
  canvas.CopyRect({0, 0, 640, 433}, scene, {0, 0, scene.width(), scene.height()});
  // The scene stays behind the film: darkened, so that the film is what the eye finds.
  for (gfx::Pixel& p : picture.pixels()) p = Darker(p, 55);

  // A gold frame of three bands around the panel, the film's black inside it.
  const struct {
    int inset;
    gfx::Pixel color;
  } bands[] = {{9, art::palette::kGoldDark}, {7, art::palette::kGold}, {4, art::palette::kGoldLight},
               {2, art::palette::kGoldDark}};
  // Widest first: each fill covers the inside of the last, so the insets 9, 7, 4 and 2 leave rings
  // 2, 3, 2 and 2 pixels thick.
  for (const auto& band : bands) {
    canvas.brush = {band.color, gfx::Brush::Style::kSolid};
    canvas.FillRect({kFilmPanel.left - band.inset, kFilmPanel.top - band.inset, kFilmPanel.width + 2 * band.inset,
                     kFilmPanel.height + 2 * band.inset});
  }
  canvas.brush = {gfx::MakePixel(0, 0, 0), gfx::Brush::Style::kSolid};
  canvas.FillRect(kFilmPanel);

  // Drawn after the darkening, so that the gold keeps its full brightness.
  art::DrawTitle(picture, lettering, 320, 62);

  std::filesystem::create_directories(disc / "art" / "TFFLIC");
  gfx::WritePng(disc / "art" / "TFFLIC" / "Image1.png", picture);
}

}  // namespace varendal::disc
