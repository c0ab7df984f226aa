#include "tools/disc/art/game1_art.h"

#include "games/clone_and_jump/game1_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::clone_and_jump::layout;
using art::Player;

// The panel's pictures are cut from one drawing in the panel's coordinates that reaches as
// far as the turn sheet does (past the panel's right and bottom edges).
constexpr gfx::Rect kPanelDrawing{0, 0, layout::kTurnSheet.left + layout::kTurnSheet.width,
                                   layout::kTurnSheet.top + layout::kTurnSheet.height};

struct TurnBox {
  gfx::Rect area;
  Player player;
};
constexpr TurnBox kTurnBoxes[] = {{layout::kTurnBox1, Player::kFirst}, {layout::kTurnBox2, Player::kSecond}};

gfx::Rect InScreen(const gfx::Rect& in_panel) { return in_panel.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top); }

// The screen's background; `before_card` gets it as it is before the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  // The title over the board, in the strip above the panel and its frame.
  const art::Box title{static_cast<double>(panel.left), 0, panel.left + 400.0, panel.top - 6.0};
  // The moon rises in the sky between the help button and the first turn box.
  const art::Vec moon{panel.right() - 30.0, panel.top + 115.0};
  gfx::Bitmap screen = art::DrawGameBackdrop(
      layout::kBackground.width, layout::kBackground.height,
      {{panel.left, 0, panel.width, panel.top}, layout::kPictureButton, layout::kNewGameArt, layout::kExitButtons,
       InScreen(layout::kHelpButtons), InScreen(layout::kTurnBox1), InScreen(layout::kTurnBox2)},
      moon);
  // The game's one name, as its menu card says it.
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(1).name, title);
  art::DrawBoardFrame(screen, panel.left, panel.top);
  before_card = screen;
  art::DrawNewGameCard(screen, lettering, layout::kNewGameArea, false);
  return screen;
}

// The board panel's drawing: the screen's own evening showing through around the board,
// the empty tiles on the board, the counter wells; `before_boxes` gets it before the turn
// boxes, which come last in their plain look.
gfx::Bitmap PanelDrawing(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& empty_tile,
                         gfx::Bitmap& before_boxes) {
  gfx::Bitmap panel = art::Crop(screen, kPanelDrawing.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top));
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect square = BoardSquare(n);
    for (int y = 0; y < square.height; ++y) {
      for (int x = 0; x < square.width; ++x) panel.set(square.left + x, square.top + y, empty_tile.at(x, y));
    }
  }
  art::DrawCounterWell(panel, layout::kCounter1);
  art::DrawCounterWell(panel, layout::kCounter2);
  before_boxes = panel;
  for (const TurnBox& box : kTurnBoxes) art::DrawTurnBox(panel, lettering, box.area, box.player, false);
  return panel;
}

}  // namespace

void BuildGame1Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame1";
  fs::create_directories(folder);

  gfx::Bitmap before_card;
  const gfx::Bitmap screen = Background(lettering, before_card);
  gfx::Bitmap lit_screen = screen;
  art::DrawLitInside(lit_screen, layout::kNewGameArea,
                     [&](gfx::Bitmap& b) {
                       b = before_card;
                       art::DrawNewGameCard(b, lettering, layout::kNewGameArea, true);
                     });
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image6.png", art::Crop(lit_screen, layout::kNewGameArt));

  const gfx::Bitmap empty_tile = art::DrawEmptyTile();
  gfx::Bitmap before_boxes;
  const gfx::Bitmap panel = PanelDrawing(lettering, screen, empty_tile, before_boxes);
  gfx::Bitmap sheet = panel;
  for (const TurnBox& box : kTurnBoxes) {
    art::DrawLitInside(sheet, box.area, [&](gfx::Bitmap& b) {
      b = before_boxes;
      art::DrawTurnBox(b, lettering, box.area, box.player, true);
    });
  }
  gfx::WritePng(folder / "Image1.png", art::Crop(panel, layout::kPanelBackground));
  gfx::WritePng(folder / "m33.png", art::Crop(sheet, layout::kTurnSheet));

  gfx::WritePng(folder / "Image4.png", art::DrawPictureButton(lettering, layout::kPictureButton.width, layout::kPictureButton.height));
  gfx::WritePng(folder / "out1.png", art::DrawExitButton(layout::kExitButtons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(layout::kExitButtons.width, true));
  const gfx::Rect help = layout::kHelpButtons;
  gfx::WritePng(folder / "out3.png", art::DrawHelpButton(lettering, help.width, help.height, false));
  gfx::WritePng(folder / "out4.png", art::DrawHelpButton(lettering, help.width, help.height, true));
  gfx::WritePng(folder / "ma1.png", empty_tile);
  gfx::WritePng(folder / "Image2.png", empty_tile);
}

}  // namespace varendal::disc
