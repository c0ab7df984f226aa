#include "tools/disc/art/game7_art.h"

#include <array>
#include <string>
#include <vector>

#include "games/digit_trail/game7_layout.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::digit_trail::layout;
using namespace art::palette;

constexpr gfx::Pixel kGrout = 0xFF2A1812u;  // the seams between the cells, as on every board
constexpr int kCell = layout::kCell;

// The well behind the score the screen writes, a little larger than its label, and the
// strip of its caption above it.
constexpr gfx::Rect kScoreWell{117, 43, 65, 32};
constexpr art::Box kScoreCaption{106, 21, 193, 42};

// Each digit's glaze, so that the eye finds the digits apart before it reads them.
constexpr std::array<gfx::Pixel, 7> kDigitGlazes = {kTeal, kTerracotta, kLapis, kOlive, kPlum, kEmerald, kIndigo};

art::Box CellBox() { return {0.5, 0.5, kCell - 0.5, kCell - 0.5}; }

// The screen's background; `before_card` gets it as it is before the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  const std::vector<gfx::Rect> quiet = {{panel.left, 0, panel.width, panel.top}, layout::kNewGameArt,
                                        layout::kExitButtons, layout::kHelpButtons, layout::kPictureButton,
                                        kScoreWell, {106, 18, 88, 26}};
  gfx::Bitmap screen =
      art::DrawBoardGameBackground(lettering, 7, panel, layout::kNewGameArea, quiet, art::Vec{172, 300}, before_card);
  art::DrawGameTitle(screen, lettering, "النقاط", kScoreCaption);
  art::DrawCounterWell(screen, kScoreWell);
  return screen;
}

// Digit d's cell: its glazed tile on the seams' dark wood, the digit in white on it.
gfx::Bitmap DigitPicture(art::Lettering& lettering, int d) {
  gfx::Bitmap cell(kCell, kCell, kGrout);
  art::GlazedTile(cell, CellBox(), 3, kDigitGlazes[static_cast<std::size_t>(d - 1)], false);
  const std::string digit(1, static_cast<char>('0' + d));
  art::Letters(cell, lettering.Ink(digit, 15, true, kCell / 2.0, kCell / 2.0 + 0.5), kWhite, kShadow, 1, 1.6);
  return cell;
}

// The marker's cell: a gold-rimmed red piece on a dark tile, plain among the glazes.
gfx::Bitmap MarkerPicture() {
  gfx::Bitmap cell(kCell, kCell, kGrout);
  const art::Box box = CellBox();
  art::Fill(cell, art::RoundRect(box, 3), art::Vertical(box, kSkyNight, kShadow));
  art::Stroke(cell, art::RoundRect(box.Inset(0.5), 3), 1.0, kGold, 0.9);
  const double c = kCell / 2.0;
  art::Glow(cell, art::Circle(c, c, 6), kGlow, 2, 1.5);
  art::Fill(cell, art::Circle(c, c, 7.2), kGold);
  art::Piece(cell, c, c, 6, kPlayerRed);
  return cell;
}

// The panel behind the cells, seen only where a cell has no picture: every cell an
// unglazed tile of sand.
gfx::Bitmap PanelBackground() {
  gfx::Bitmap blank(kCell, kCell, kGrout);
  art::Fill(blank, art::RoundRect(CellBox(), 3), art::Vertical(CellBox(), kSandLight, kSand));
  gfx::Bitmap panel(layout::kPanelBackground.width, layout::kPanelBackground.height, kGrout);
  gfx::Canvas canvas(panel);
  for (int t = 1; t <= 400; ++t) canvas.Draw(layout::CellRect(t).left, layout::CellRect(t).top, blank);
  return panel;
}

}  // namespace

void BuildGame7Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame7";
  fs::create_directories(folder);

  gfx::Bitmap before_card;
  const gfx::Bitmap screen = Background(lettering, before_card);
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image6.png",
                art::LitNewGameArt(lettering, screen, before_card, layout::kNewGameArea, layout::kNewGameArt));
  gfx::WritePng(folder / "Image1.png", PanelBackground());
  for (int d = 1; d <= 7; ++d) {
    std::string name = "mno";
    name += std::to_string(d);
    name += ".png";
    gfx::WritePng(folder / name, DigitPicture(lettering, d));
  }
  gfx::WritePng(folder / "m11.png", MarkerPicture());

  art::WriteFrameButtons(folder, lettering, "Image4", layout::kPictureButton, layout::kExitButtons, layout::kHelpButtons);
}

}  // namespace varendal::disc
