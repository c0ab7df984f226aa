/*
 * Draws the fixed artwork of a one-player and a two-player score table and writes it as PNG files.
 * Both builders take the same path: a titled parchment sheet, then dark plates and column heads,
 * then the row names, and last the three files written to the caller's folder. Positions of cells,
 * totals, name labels and exit buttons come from the layout namespaces, so a change there moves
 * the plates and the words with them. Rooms, difficulties and players count from 1 throughout.
 */
#include "tools/disc/art/score_table_art.h"

#include <array>
#include <string>

#include "competition/score_table_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/parchment_sheet.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = competition::layout;
namespace pal = art::palette;

// Looked up with room - 1, so the order must follow the room numbers: room 1 takes the first entry
// and room 6 the last.
constexpr std::array<const char*, 6> kRoomNames = {"الغرفة الأولى",  "الغرفة الثانية", "الغرفة الثالثة",
                                                   "الغرفة الرابعة", "الغرفة الخامسة", "الغرفة السادسة"};
constexpr std::array<const char*, 3> kDifficultyNames = {"سهل", "متوسط", "صعب"};
constexpr const char* kTotalName = "المجموع";

// A dark plate with a gold rim under a label, so that its yellow or white text reads.
void DrawPlate(gfx::Bitmap& b, const gfx::Rect& label) {
  // The margin of 2 pixels keeps the 1.4 pixel rim off the label's own rectangle; a label 40 wide
  // gets a plate 44 wide.
  const art::Box box{label.left - 2.0, label.top - 2.0, label.right() + 2.0, label.bottom() + 2.0};
  art::Fill(b, art::RoundRect(box, 5), art::Vertical(box, art::Darker(pal::kWoodDark, 0.1), art::Darker(pal::kWoodDark, 0.45)));
  art::Stroke(b, art::RoundRect(box, 5), 1.4, pal::kGold);
}

// A word centred in the strip `left..right` at the height of `row`.
void DrawBeside(gfx::Bitmap& b, art::Lettering& lettering, const char* word, int left, int right, const gfx::Rect& row,
                int largest) {
  art::DrawWord(b, lettering, word, {left, row.top, right - left, row.height}, largest, pal::kInk);
}

// A column head above the first row's cell.
void DrawHead(gfx::Bitmap& b, art::Lettering& lettering, int difficulty, const gfx::Rect& first_cell) {
  // Ends where the cell's plate begins, 2 pixels above the cell: for a cell at top 100 the head
  // covers 76 to 98, and the plate starts at 98.
  const gfx::Rect head{first_cell.left, first_cell.top - 24, first_cell.width, 22};
  art::DrawWord(b, lettering, kDifficultyNames[static_cast<std::size_t>(difficulty - 1)], head, 18, pal::kInk);
}

// Only the width of `exit_buttons` matters here; both states are drawn to that one width.
void WriteTable(const fs::path& folder, const gfx::Bitmap& background, const gfx::Rect& exit_buttons) {
  gfx::WritePng(folder / "Image1.png", background);
  gfx::WritePng(folder / "out1.png", art::DrawExitButton(exit_buttons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(exit_buttons.width, true));
}

gfx::Bitmap DrawSheet(art::Lettering& lettering) {
  namespace at = layout::score_table;
  gfx::Bitmap b = art::DrawParchmentSheet(at::kBackground.width, at::kBackground.height);
  art::DrawSheetTitle(b, lettering, "النتائج", {240, 4, 400, 34}, 26);
  return b;
}

void BuildOnePlayer(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::unit2;
  gfx::Bitmap b = DrawSheet(lettering);
  DrawPlate(b, at::kName);
  for (int d = 1; d <= 3; ++d) {
    DrawHead(b, lettering, d, at::Cell(1, d));
    for (int room = 1; room <= 6; ++room) DrawPlate(b, at::Cell(room, d));
    DrawPlate(b, at::Total(d));
  }
  // Starts to the right of difficulty 1, so the layout must keep that column rightmost. The plate
  // reaches 2 of these 12 pixels, which leaves a gap of 10.
  const int names_left = at::Cell(1, 1).right() + 12;
  for (int room = 1; room <= 6; ++room) {
    DrawBeside(b, lettering, kRoomNames[static_cast<std::size_t>(room - 1)], names_left, 500, at::Cell(room, 1), 20);
  }
  DrawBeside(b, lettering, kTotalName, names_left, 500, at::Total(1), 22);
  WriteTable(folder, b, at::kExitButtons);
}

void BuildTwoPlayers(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::unit3;
  gfx::Bitmap b = DrawSheet(lettering);
  DrawPlate(b, at::kName1);
  DrawPlate(b, at::kName2);
  for (int p = 1; p <= 2; ++p) {
    for (int d = 1; d <= 3; ++d) {
      DrawHead(b, lettering, d, at::Cell(p, 1, d));
      for (int room = 1; room <= 6; ++room) DrawPlate(b, at::Cell(p, room, d));
      DrawPlate(b, at::Total(p, d));
    }
  }
  // The room names between the two players' columns.
  const int left = at::Cell(2, 1, 1).right() + 6, right = at::Cell(1, 1, 3).left - 6;
  // The heights come from player 1's cells alone, so the names fit both players only while their
  // rows lie level.
  for (int room = 1; room <= 6; ++room) {
    DrawBeside(b, lettering, kRoomNames[static_cast<std::size_t>(room - 1)], left, right, at::Cell(1, room, 1), 18);
  }
  DrawBeside(b, lettering, kTotalName, left, right, at::Total(1, 1), 20);
  WriteTable(folder, b, at::kExitButtons);
}

}  // namespace

void BuildScoreTableArt(art::Lettering& lettering, const fs::path& one_player, const fs::path& two_players) {
  BuildOnePlayer(lettering, one_player);
  BuildTwoPlayers(lettering, two_players);
}

}  // namespace varendal::disc
