#include "tools/disc/art/game13_art.h"

#include <algorithm>
#include <future>
#include <map>
#include <vector>

#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b_layout.h"
#include "games/picture_pairs/rules.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/entry_card.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/pairs_items.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace pp = games::picture_pairs;
namespace chooser = pp::chooser_layout;
namespace board = pp::board_layout;
using namespace art::palette;
using art::Box;

constexpr const char* kChooseCaption = "اختر مجموعة من الصور";
constexpr const char* kClockCaption = "الوقت";

// The grid's panel: a parchment card just round the lit grid.
constexpr Box kGridPanel{chooser::kLitGrid.left - 6.0, chooser::kLitGrid.top - 6.0,
                         chooser::kLitGrid.left + chooser::kLitGrid.width + 6.0,
                         chooser::kLitGrid.top + chooser::kLitGrid.height + 6.0};
// The clock's well on the game screen, round both of its labels.
constexpr gfx::Rect kClockWell{12, 274, 72, 44};

// Each item's first thing, as small as its cell shows it: painted on tasks of their own.
std::map<int, gfx::Bitmap> CellPictures(const fs::path& disc, int size) {
  std::vector<std::future<gfx::Bitmap>> tasks;
  for (int item : pp::Items()) {
    tasks.push_back(std::async(std::launch::async, [&disc, item, size] {
      art::Lettering lettering(disc);
      return pictures::ThingPicture(pictures::PaintPairsThing(item, pictures::PairsCellThing(item), lettering), size, size);
    }));
  }
  std::map<int, gfx::Bitmap> pictures;
  for (std::size_t k = 0; k < tasks.size(); ++k) pictures[pp::Items()[k]] = tasks[k].get();
  return pictures;
}

// A cell of the grid: its item's picture in a thin gold frame; lit, the frame glows and
// the picture brightens.
void DrawCell(gfx::Bitmap& target, const gfx::Rect& cell, const gfx::Bitmap& picture, bool lit) {
  const Box card = art::BoxOf(cell).Inset(1);
  art::CardFrame(target, card, 3, 1.5, lit);
  const Box inner = card.Inset(2);
  const int left = static_cast<int>(inner.left), top = static_cast<int>(inner.top);
  art::Fill(target, art::RoundRect(inner, 1.5), [&](double x, double y) {
    const int px = std::clamp(static_cast<int>(x) - left, 0, picture.width() - 1);
    const int py = std::clamp(static_cast<int>(y) - top, 0, picture.height() - 1);
    const gfx::Pixel p = picture.at(px, py);
    return lit ? art::Mix(art::Brighter(p, 1.25), 0xFFFFE0A0u, 0.12) : p;
  });
  if (lit) {
    // A ring of light just inside the frame, so that the pointed cell shows at a glance.
    art::Stroke(target, art::RoundRect(inner.Inset(0.8), 1.2), 1.6, kGlow, 0.95);
    art::Glint(target, card.right - 2.5, card.top + 2.5, 3.5);
  }
}

// The chooser's centre: the game's emblem on its glazed tile, a fixed picture.
void DrawCentre(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& cell) {
  const Box card = art::BoxOf(cell).Inset(1);
  art::CardFrame(target, card, 3, 1.5, false);
  const art::EntryArt& entry = art::EntryArtOf(13);
  art::GlazedTile(target, card.Inset(2), 1.5, entry.tile, false);
  art::DrawEmblem(target, lettering, entry, card.Inset(3), false);
}

// The chooser without its cells; the cells follow, plain in the background, lit in m33.
gfx::Bitmap ChooserGround(art::Lettering& lettering) {
  const gfx::Rect exit = chooser::kExitButtons;
  gfx::Bitmap screen = art::DrawGameBackdrop(
      chooser::kBackground.width, chooser::kBackground.height,
      {{140, 0, 360, 135}, {140, 130, 350, 230}, exit}, art::Vec{560, 95});
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(13).name, {140, 12, 490, 52});
  // The preview's frame: gold round a dark well that asks for a choice until one is pointed at.
  const Box well = art::BoxOf(chooser::kPreview);
  art::CardFrame(screen, well.Inset(-4), 5, 2, false);
  art::Fill(screen, art::RoundRect(well.Inset(-1), 2), art::Vertical(well, 0xFF2A2450u, 0xFF15122Au));
  const int em = lettering.FittingEm(kChooseCaption, 17, 10, true, well.width() - 16);
  art::Letters(screen, lettering.Ink(kChooseCaption, em, true, well.cx(), well.cy()), kGoldLight, kShadow, 2, 1.0);
  // The grid's parchment card, a faint lattice of stars over it.
  art::CardFrame(screen, kGridPanel, 8, 2.5, false);
  const Box inner = kGridPanel.Inset(3.5);
  art::Fill(screen, art::RoundRect(inner, 6), art::Vertical(inner, kParchment, kParchmentShade));
  art::StarLattice(screen, art::RoundRect(inner, 6), 18, kGoldDark, 0.12);
  // Gold rules between the rows and columns, so that the 25 cells read as one grid.
  for (int row = 1; row <= pp::kChooserRows; ++row) {
    const gfx::Rect first = chooser::Cell(1, row), last = chooser::Cell(pp::kChooserColumns, row);
    const double y = first.top + first.height / 2.0;
    art::Fill(screen, art::Segment({first.left + 10.0, y}, {last.left + last.width - 10.0, y}, 1.6), kGold, 0.55);
  }
  for (int column = 1; column <= pp::kChooserColumns; ++column) {
    const gfx::Rect first = chooser::Cell(column, 1), last = chooser::Cell(column, pp::kChooserRows);
    const double x = first.left + first.width / 2.0;
    art::Fill(screen, art::Segment({x, first.top + 10.0}, {x, last.top + last.height - 10.0}, 1.6), kGold, 0.55);
  }
  return screen;
}

void BuildChooserArt(const fs::path& disc, art::Lettering& lettering) {
  const fs::path folder = disc / "art" / "Tfgame13";
  fs::create_directories(folder);
  const std::map<int, gfx::Bitmap> pictures = CellPictures(disc, chooser::kCellSize - 6);
  gfx::Bitmap screen = ChooserGround(lettering);
  for (int column = 1; column <= pp::kChooserColumns; ++column) {
    for (int row = 1; row <= pp::kChooserRows; ++row) {
      const gfx::Rect cell = chooser::Cell(column, row);
      const int item = pp::ChooserCellItem(column, row);
      if (item == 0) {
        DrawCentre(screen, lettering, cell);
      } else {
        DrawCell(screen, cell, pictures.at(item), false);
      }
    }
  }
  // Lit, each cell over its plain look, so that the grid is the background outside the cells.
  gfx::Bitmap lit = screen;
  for (int column = 1; column <= pp::kChooserColumns; ++column) {
    for (int row = 1; row <= pp::kChooserRows; ++row) {
      const gfx::Rect cell = chooser::Cell(column, row);
      const int item = pp::ChooserCellItem(column, row);
      if (item != 0) art::DrawLitInside(lit, cell, [&](gfx::Bitmap& b) { DrawCell(b, cell, pictures.at(item), true); });
    }
  }
  gfx::WritePng(folder / "Image1.png", screen);
  gfx::WritePng(folder / "m33.png", art::Crop(lit, chooser::kLitGrid));
  gfx::WritePng(folder / "out1.png", art::DrawExitButton(chooser::kExitButtons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(chooser::kExitButtons.width, true));
}

// The game screen without its new-game card.
gfx::Bitmap BoardGround(art::Lettering& lettering) {
  const gfx::Rect panel = board::kBoardPanel;
  gfx::Bitmap screen = art::DrawGameBackdrop(
      board::kBackground.width, board::kBackground.height,
      {{0, 0, 94, 480}, {panel.left, 0, panel.width, panel.top}}, art::Vec{580, 30});
  // The board's gold frame just outside the panel, a shadow beneath it.
  const Box frame = art::BoxOf(panel).Inset(-4);
  art::DropShadow(screen, art::RoundRect(frame, 5), 1.5, 2.5, 3, 0.65);
  art::GoldFrame(screen, frame, 5, 3, false);
  art::Fill(screen, art::RoundRect(art::BoxOf(panel), 0), kOutline);
  const int em = lettering.FittingEm(kClockCaption, 18, 10, true, 80);
  art::Letters(screen, lettering.Ink(kClockCaption, em, true, 48, 260), kGoldLight, kShadow, 3, 0.9);
  art::DrawCounterWell(screen, kClockWell);
  return screen;
}

void BuildGameScreenArt(const fs::path& disc, art::Lettering& lettering) {
  const fs::path folder = disc / "art" / "Tfgame13b";
  fs::create_directories(folder);
  const gfx::Bitmap before_card = BoardGround(lettering);
  gfx::Bitmap screen = before_card;
  art::DrawNewGameCard(screen, lettering, board::kNewGameArea, false);
  gfx::Bitmap lit = before_card;
  art::DrawLitInside(lit, board::kNewGameArt, [&](gfx::Bitmap& b) { art::DrawNewGameCard(b, lettering, board::kNewGameArea, true); });
  gfx::WritePng(folder / "Image1.png", screen);
  gfx::WritePng(folder / "Image3.png", art::Crop(lit, board::kNewGameArt));
  art::WriteExitAndHelpPairs(folder, lettering, board::kExitButtons, board::kHelpButtons);
}

}  // namespace

void BuildGame13Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  BuildChooserArt(disc, lettering);
  BuildGameScreenArt(disc, lettering);
}

}  // namespace varendal::disc
