#include "tools/disc/art/game15_art.h"

#include <vector>

#include "games/tile_flip/game15_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::tile_flip::layout;
using namespace art::palette;

// The wells behind the numbers the screen writes, a little larger than their labels, and
// the strips of their captions above them.
constexpr gfx::Rect kClicksWell{62, 275, 56, 31};
constexpr gfx::Rect kClockWell{104, 407, 64, 31};
constexpr art::Box kClicksCaption{36, 242, 144, 273};
constexpr art::Box kClockCaption{82, 374, 190, 405};

// The screen's background; `before_card` gets it as it is before the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  const art::Vec moon{44.0, 44.0};
  const std::vector<gfx::Rect> quiet = {{panel.left, 0, panel.width, panel.top}, layout::kNewGameArt,
                                        layout::kExitButtons, layout::kHelpButtons, layout::kPictureButton,
                                        kClicksWell, kClockWell, {32, 238, 116, 38}, {78, 370, 116, 38}};
  gfx::Bitmap screen =
      art::DrawBoardGameBackground(lettering, 15, panel, layout::kNewGameArea, quiet, moon, before_card);
  art::DrawGameTitle(screen, lettering, "النقرات", kClicksCaption);
  art::DrawGameTitle(screen, lettering, "الوقت", kClockCaption);
  art::DrawCounterWell(screen, kClicksWell);
  art::DrawCounterWell(screen, kClockWell);
  return screen;
}

// A covered square: a lapis glazed tile with a gold eight-pointed star, the back of a tile
// waiting to be turned, on the board's grout at its corners.
gfx::Bitmap DrawCover(const gfx::Bitmap& grout_from) {
  gfx::Bitmap cover(kBoardTile, kBoardTile, grout_from.at(0, 0));
  const art::Box box{0, 0, static_cast<double>(kBoardTile), static_cast<double>(kBoardTile)};
  art::GlazedTile(cover, box, 3, kLapis, false);
  const double c = kBoardTile / 2.0;
  const art::Shape star = art::Star(c, c, 14, 8.5, 8, 0);
  art::DropShadow(cover, star, 0.8, 1.2, 1, 0.5);
  art::Fill(cover, star, art::Linear({0, c - 14}, {0, c + 14}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  art::Stroke(cover, star, 0.8, kGoldDark, 0.8);
  art::Fill(cover, art::Circle(c, c, 3.2), kLapis);
  return cover;
}

}  // namespace

void BuildGame15Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame15";
  fs::create_directories(folder);

  gfx::Bitmap before_card;
  const gfx::Bitmap screen = Background(lettering, before_card);
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image2.png",
                art::LitNewGameArt(lettering, screen, before_card, layout::kNewGameArea, layout::kNewGameArt));
  // The panel lies over the board's picture area, which the background fills with the grout.
  const gfx::Bitmap panel = art::Crop(screen, layout::kBoardPanel);
  gfx::WritePng(folder / "Image5.png", panel);
  gfx::WritePng(folder / "ma1.png", DrawCover(panel));

  art::WriteFrameButtons(folder, lettering, "Image4", layout::kPictureButton, layout::kExitButtons, layout::kHelpButtons);
}

}  // namespace varendal::disc
