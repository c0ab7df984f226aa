#include "tools/disc/art/game1_art.h"

#include "games/clone_and_jump/game1_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::clone_and_jump::layout;
using art::Player;

// The panel's pictures are cut from one drawing in the panel's coordinates that reaches as
// far as the turn sheet does (past the panel's right and bottom edges).
constexpr gfx::Rect kPanelDrawing{0, 0, layout::kTurnSheet.left + layout::kTurnSheet.width,
                                   layout::kTurnSheet.top + layout::kTurnSheet.height};

constexpr art::TurnBoxPlace kTurnBoxes[] = {{layout::kTurnBox1, Player::kFirst}, {layout::kTurnBox2, Player::kSecond}};

gfx::Rect InScreen(const gfx::Rect& in_panel) { return in_panel.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top); }

// The screen's background; `before_card` gets it as it is before the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  // The moon rises in the sky between the help button and the first turn box.
  const art::Vec moon{panel.right() - 30.0, panel.top + 115.0};
  return art::DrawBoardGameBackground(
      lettering, 1, panel, layout::kNewGameArea,
      {{panel.left, 0, panel.width, panel.top}, layout::kPictureButton, layout::kNewGameArt, layout::kExitButtons,
       InScreen(layout::kHelpButtons), InScreen(layout::kTurnBox1), InScreen(layout::kTurnBox2)},
      moon, before_card);
}

// The board panel's drawing: the screen's own evening showing through around the board,
// the empty tiles on the board, the counter wells; `before_boxes` gets it before the turn
// boxes, which come last in their plain look.
gfx::Bitmap PanelDrawing(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& empty_tile,
                         gfx::Bitmap& before_boxes) {
  gfx::Bitmap panel = art::Crop(screen, kPanelDrawing.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top));
  art::LayEmptyTiles(panel, empty_tile);
  art::DrawCounterWell(panel, layout::kCounter1);
  art::DrawCounterWell(panel, layout::kCounter2);
  before_boxes = panel;
  for (const art::TurnBoxPlace& box : kTurnBoxes) art::DrawTurnBox(panel, lettering, box.area, box.player, false);
  return panel;
}

}  // namespace

void BuildGame1Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame1";
  fs::create_directories(folder);

  gfx::Bitmap before_card;
  const gfx::Bitmap screen = Background(lettering, before_card);
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image6.png",
                art::LitNewGameArt(lettering, screen, before_card, layout::kNewGameArea, layout::kNewGameArt));

  const gfx::Bitmap empty_tile = art::DrawEmptyTile();
  gfx::Bitmap before_boxes;
  const gfx::Bitmap panel = PanelDrawing(lettering, screen, empty_tile, before_boxes);
  gfx::WritePng(folder / "Image1.png", art::Crop(panel, layout::kPanelBackground));
  gfx::WritePng(folder / "m33.png", art::Crop(art::LitTurnSheet(lettering, panel, before_boxes, kTurnBoxes), layout::kTurnSheet));

  art::WriteFrameButtons(folder, lettering, "Image4", layout::kPictureButton, layout::kExitButtons, layout::kHelpButtons);
  gfx::WritePng(folder / "ma1.png", empty_tile);
  gfx::WritePng(folder / "Image2.png", empty_tile);
}

}  // namespace varendal::disc
