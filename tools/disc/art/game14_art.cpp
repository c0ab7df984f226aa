#include "tools/disc/art/game14_art.h"

#include <algorithm>
#include <vector>

#include "games/row_taking/game14_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::row_taking::layout;
using art::Player;
using namespace art::palette;

constexpr gfx::Pixel kGrout = 0xFF2A1812u;  // the board's seams, as on every picture board

// The panel's pictures are cut from one drawing in the panel's coordinates that reaches as
// far as the turn sheet does (past the panel's right edge).
constexpr gfx::Rect kPanelDrawing{0, 0, layout::kTurnSheet.left + layout::kTurnSheet.width,
                                   layout::kPanelBackground.height};

constexpr art::TurnBoxPlace kTurnBoxes[] = {{layout::kTurnBox1, Player::kFirst}, {layout::kTurnBox2, Player::kSecond}};

gfx::Rect InScreen(const gfx::Rect& in_panel) { return in_panel.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top); }

// The rows take two glazes in turn, so that each row reads as one.
gfx::Pixel GlazeOfRow(int row) { return row % 2 == 1 ? kTeal : kLapis; }

// Selected squares take a warm amber glaze, lit, whatever their row.
constexpr gfx::Pixel kSelectedGlaze = 0xFFD98A2Au;

// A square's look: a glazed tile of its row with an eight-pointed gold star. Selected (lit),
// the tile glows amber, the star turns white gold and shines.
void DrawSquare(gfx::Bitmap& target, int square, bool lit) {
  const art::Box box = art::BoxOf(BoardSquare(square));
  art::GlazedTile(target, box, 3, lit ? kSelectedGlaze : GlazeOfRow((square - 1) / 8 + 1), lit);
  const double cx = box.cx(), cy = box.cy(), r = 11;
  const art::Shape star = art::Star(cx, cy, r, r * 0.48, 8, 0);
  if (lit) {
    art::Glow(target, star, kGlow, 3, 2.2);
  } else {
    art::DropShadow(target, star, 0.7, 1.1, 1, 0.55);
  }
  const std::vector<art::Stop> gold = lit ? std::vector<art::Stop>{{0, kWhite}, {0.5, 0xFFFFE27Au}, {1, 0xFFE8A22Cu}}
                                          : std::vector<art::Stop>{{0, kGoldLight}, {0.55, kGold}, {1, kGoldDark}};
  art::Fill(target, star, art::Linear({0, cy - r}, {0, cy + r}, gold));
  art::Stroke(target, star, lit ? 1.1 : 0.8, lit ? 0xFF8C3A10u : kGoldDark, 0.85);
  art::Fill(target, art::Circle(cx, cy, 2.2), lit ? 0xFFFFF6D8u : kGoldDark);
}

// The cover sheet: every square covered.
gfx::Bitmap CoverSheet() {
  gfx::Bitmap sheet(layout::kSheet.width, layout::kSheet.height, kGrout);
  for (int n = 1; n <= 64; ++n) DrawSquare(sheet, n, false);
  return sheet;
}

// The selection sheet: every square selected, each row's tiles on one gold bar that fills
// the seams between them, so that a strip cut from it across several squares is one slab.
gfx::Bitmap SelectionSheet() {
  gfx::Bitmap sheet(layout::kSheet.width, layout::kSheet.height, kGrout);
  for (int row = 1; row <= 8; ++row) {
    const gfx::Rect first = BoardSquare((row - 1) * 8 + 1);
    const gfx::Rect last = BoardSquare(row * 8);
    const art::Box bar{static_cast<double>(first.left), static_cast<double>(first.top), static_cast<double>(last.right()),
                       static_cast<double>(last.bottom())};
    art::Fill(sheet, art::RoundRect(bar, 0), art::Linear({0, bar.top}, {0, bar.bottom}, {{0, 0xFFFFF3C0u}, {0.5, kGold}, {1, kGoldDark}}));
  }
  for (int n = 1; n <= 64; ++n) DrawSquare(sheet, n, true);
  return sheet;
}

// A player's turn plaque in `area` (2 pixels in), taller than it is wide: the player's piece
// large in its upper part, the name beneath. Plain it is parchment; lit it fills with the
// player's colour and glows, as the other board games' turn boxes do.
void DrawTurnPlaque(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, Player player, bool lit) {
  const bool first = player == Player::kFirst;
  const char* name = first ? "اللاعب الأول" : "اللاعب الثاني";
  const gfx::Pixel colour = first ? kPlayerRed : kPlayerYellow;
  const art::Box card = art::BoxOf(area).Inset(2);
  const double radius = 7, band = 2;
  art::CardFrame(target, card, radius, band, lit);
  const art::Box inner = card.Inset(band + 1);
  const art::Shape face = art::RoundRect(inner, radius - band);
  if (lit) {
    art::Fill(target, face,
              art::Linear({0, inner.top}, {0, inner.bottom},
                          {{0, art::Lighter(colour, first ? 0.3 : 0.5)}, {0.55, colour}, {1, art::Darker(colour, first ? 0.25 : 0.12)}}));
  } else {
    art::Fill(target, face, art::Linear({0, inner.top}, {0, inner.bottom}, {{0, kParchment}, {1, kParchmentShade}}));
  }
  const double strip = 20;
  const double pr = std::min(15.0, (inner.height() - strip) * 0.4);
  const double px = inner.cx(), py = inner.top + (inner.height() - strip) / 2 + 1;
  if (lit) art::Glow(target, art::Circle(px, py, pr), kWhite, 2, 1.6);
  art::Piece(target, px, py, pr, colour);
  const int em = lettering.FittingEm(name, 15, 9, true, inner.width() - 6);
  const art::Mask ink = lettering.Ink(name, em, true, inner.cx(), inner.bottom - strip / 2);
  if (!lit) {
    art::Letters(target, ink, kInk, kWhite, 0, 0);
  } else if (first) {
    art::Letters(target, ink, 0xFFFFF6E0u, 0xFF5A0E0Eu, 1, 1.4);  // light on the red
  } else {
    art::Letters(target, ink, kInkLit, 0xFFFFF3C0u, 1, 1.0);
  }
  if (lit) art::Glint(target, card.right - 5, card.top + 5, 6);
}

// The screen's background: the evening, the game's name over the board, the board's frame
// and the new-game card, narrow as its hot spot is. `before_card` gets it before the card.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card) {
  const gfx::Rect panel = layout::kBoardPanel;
  // The moon hangs in the sky of the left column, above the new-game card.
  const art::Vec moon{64, 150};
  std::vector<gfx::Rect> quiet = {{panel.left, 0, panel.width, panel.top}, layout::kNewGameArt, layout::kExitButtons,
                                  InScreen(layout::kHelpButtons)};
  for (const art::TurnBoxPlace& box : kTurnBoxes) quiet.push_back(InScreen(box.area));
  gfx::Bitmap screen = art::DrawGameBackdrop(640, 480, quiet, moon);
  const art::Box title{static_cast<double>(panel.left), 0, panel.left + 400.0, panel.top - 6.0};
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(14).name, title);
  art::DrawBoardFrame(screen, panel.left, panel.top);
  before_card = screen;
  art::DrawNewGameCardOnTwoLines(screen, lettering, layout::kNewGameArea, false);
  return screen;
}

// The lit new-game art: the background with the card lit inside its hot spot.
gfx::Bitmap LitCardArt(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& before_card) {
  gfx::Bitmap lit = screen;
  art::DrawLitInside(lit, layout::kNewGameArea, [&](gfx::Bitmap& b) {
    b = before_card;
    art::DrawNewGameCardOnTwoLines(b, lettering, layout::kNewGameArea, true);
  });
  return art::Crop(lit, layout::kNewGameArt);
}

// The board panel's drawing: the screen's own evening showing through around the board,
// the covered squares on the board; `before_boxes` gets it before the turn plaques, which
// come last in their plain look.
gfx::Bitmap PanelDrawing(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& cover,
                         gfx::Bitmap& before_boxes) {
  gfx::Bitmap panel = art::Crop(screen, kPanelDrawing.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top));
  for (int n = 1; n <= 64; ++n) art::CopyArea(panel, cover, BoardSquare(n));
  before_boxes = panel;
  for (const art::TurnBoxPlace& box : kTurnBoxes) DrawTurnPlaque(panel, lettering, box.area, box.player, false);
  return panel;
}

// The panel drawing with both plaques lit, identical to it outside them.
gfx::Bitmap LitPlaqueSheet(art::Lettering& lettering, const gfx::Bitmap& panel, const gfx::Bitmap& before_boxes) {
  gfx::Bitmap sheet = panel;
  for (const art::TurnBoxPlace& box : kTurnBoxes) {
    art::DrawLitInside(sheet, box.area, [&](gfx::Bitmap& b) {
      b = before_boxes;
      DrawTurnPlaque(b, lettering, box.area, box.player, true);
    });
  }
  return sheet;
}

}  // namespace

void BuildGame14Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame14";
  fs::create_directories(folder);

  gfx::Bitmap before_card;
  const gfx::Bitmap screen = Background(lettering, before_card);
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image6.png", LitCardArt(lettering, screen, before_card));

  const gfx::Bitmap cover = CoverSheet();
  gfx::WritePng(folder / "mt1.png", cover);
  gfx::WritePng(folder / "mt2.png", SelectionSheet());

  gfx::Bitmap before_boxes;
  const gfx::Bitmap panel = PanelDrawing(lettering, screen, cover, before_boxes);
  gfx::WritePng(folder / "Image1.png", art::Crop(panel, layout::kPanelBackground));
  gfx::WritePng(folder / "m33.png", art::Crop(LitPlaqueSheet(lettering, panel, before_boxes), layout::kTurnSheet));

  art::WriteExitAndHelpPairs(folder, lettering, layout::kExitButtons, layout::kHelpButtons);
}

}  // namespace varendal::disc
