#include "tools/disc/art/game6_art.h"

#include <vector>

#include "games/flanking/game6_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::flanking::layout;
using art::Player;

// The panel's pictures are cut from one drawing in the panel's coordinates that reaches as
// far as the turn sheet does (past the panel's right edge).
constexpr gfx::Rect kPanelDrawing{0, 0, layout::kTurnSheet.left + layout::kTurnSheet.width,
                                   layout::kPanelBackground.height};

constexpr art::TurnBoxPlace kTurnBoxes[] = {{layout::kTurnBox1, Player::kFirst}, {layout::kTurnBox2, Player::kSecond}};

// Each player's stock and the counter beside it.
struct Side {
  gfx::Rect stock;
  gfx::Rect counter;
};
constexpr Side kSides[] = {{layout::kStock1, layout::kCounter1}, {layout::kStock2, layout::kCounter2}};

gfx::Rect InScreen(const gfx::Rect& in_panel) { return in_panel.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top); }

// The tray a player's pieces wait in: a dark well with a gold rim, 4 pixels round the stock.
gfx::Rect TrayOf(const gfx::Rect& stock) { return {stock.left - 4, stock.top - 4, stock.width + 8, stock.height + 8}; }

// The screen's background; `before_card` gets it as it is before the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  // The moon rises in the sky between the help button and the first turn box.
  const art::Vec moon{panel.right() - 32.0, panel.top + 100.0};
  std::vector<gfx::Rect> quiet = {{panel.left, 0, panel.width, panel.top}, layout::kPictureButton,
                                  layout::kNewGameArt, layout::kExitButtons, InScreen(layout::kHelpButtons)};
  for (const art::TurnBoxPlace& box : kTurnBoxes) quiet.push_back(InScreen(box.area));
  for (const Side& side : kSides) {
    quiet.push_back(InScreen(TrayOf(side.stock)));
    quiet.push_back(InScreen(side.counter));
  }
  return art::DrawBoardGameBackground(lettering, 6, panel, layout::kNewGameArea, quiet, moon, before_card);
}

// The board panel's drawing: the screen's own evening showing through around the board,
// the empty tiles on the board, the stock trays and the counter wells; `before_boxes` gets
// it before the turn boxes, which come last in their plain look.
gfx::Bitmap PanelDrawing(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& empty_tile,
                         gfx::Bitmap& before_boxes) {
  gfx::Bitmap panel = art::Crop(screen, kPanelDrawing.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top));
  art::LayEmptyTiles(panel, empty_tile);
  for (const Side& side : kSides) {
    art::DrawCounterWell(panel, TrayOf(side.stock));
    art::DrawCounterWell(panel, side.counter);
  }
  before_boxes = panel;
  for (const art::TurnBoxPlace& box : kTurnBoxes) art::DrawTurnBox(panel, lettering, box.area, box.player, false);
  return panel;
}

// A stock: the player's piece resting in its tray, cut from the panel drawing (opaque).
gfx::Bitmap StockPicture(const gfx::Bitmap& panel, const gfx::Rect& stock, Player player) {
  gfx::Bitmap picture = art::Crop(panel, stock);
  const gfx::Pixel colour = player == Player::kFirst ? art::palette::kPlayerRed : art::palette::kPlayerYellow;
  // Two pieces of a pile, the lower one peeping out below the upper.
  const double cx = stock.width / 2.0, cy = stock.height / 2.0;
  art::Piece(picture, cx + 2, cy + 4, 16, art::Darker(colour, 0.2));
  art::Piece(picture, cx - 1, cy - 1, 17, colour);
  return picture;
}

}  // namespace

void BuildGame6Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame6";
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
  gfx::WritePng(folder / "mm3.png", art::Crop(art::LitTurnSheet(lettering, panel, before_boxes, kTurnBoxes), layout::kTurnSheet));
  gfx::WritePng(folder / "m11.png", StockPicture(panel, layout::kStock1, Player::kFirst));
  gfx::WritePng(folder / "m22.png", StockPicture(panel, layout::kStock2, Player::kSecond));

  art::WriteFrameButtons(folder, lettering, "Image4", layout::kPictureButton, layout::kExitButtons, layout::kHelpButtons);
  gfx::WritePng(folder / "ma1.png", empty_tile);
}

}  // namespace varendal::disc
