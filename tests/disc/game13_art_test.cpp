/*
 * Checks the art of the two picture pairs screens, the chooser and the board, as it lies on the
 * sample disc. Each picture is measured against its control in the layout. The chooser's lit grid
 * is then compared with the background pixel by pixel, sorted by the cell each pixel falls in, and
 * finally both screens' art is built again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b_layout.h"
#include "games/picture_pairs/rules.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game13_art.h"

// The picture pairs game's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace pp = games::picture_pairs;
namespace chooser = pp::chooser_layout;
namespace board = pp::board_layout;

gfx::Bitmap Picture(const char* screen, const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / screen / name, name);
}

bool Opaque(const gfx::Bitmap& picture) {
  for (const gfx::Pixel p : picture.pixels()) {
    if (gfx::AlphaOf(p) != 0xFF) return false;
  }
  return true;
}

TEST(Game13ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const struct {
    const char* screen;
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Tfgame13", "Image1.png", chooser::kBackground, true},   {"Tfgame13", "m33.png", chooser::kLitGrid, true},
               {"Tfgame13", "out1.png", chooser::kExitButtons, false},   {"Tfgame13", "out2.png", chooser::kExitButtons, false},
               {"Tfgame13b", "Image1.png", board::kBackground, true},    {"Tfgame13b", "Image3.png", board::kNewGameArt, true},
               {"Tfgame13b", "out1.png", board::kExitButtons, false},    {"Tfgame13b", "out3.png", board::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.screen, c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.screen << " " << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.screen << " " << c.file;
    // Only the rows marked true are checked. A false leaves the picture free to be opaque or not.
    if (c.opaque) {
      EXPECT_TRUE(Opaque(picture)) << c.screen << " " << c.file;
    }
  }
}

// A cell lights by copying its rectangle of the lit grid: outside the cells the grid must be
// the background itself, inside every item's cell it must look different, and the centre,
// no item, never lights.
TEST(Game13ArtTest, TheLitGridIsTheBackgroundSaveInTheItemsCells) {
  const gfx::Bitmap background = Picture("Tfgame13", "Image1.png");
  const gfx::Bitmap grid = Picture("Tfgame13", "m33.png");
  // Finds the item under a screen position by trying each cell, columns first, and answers -1
  // between or beside the cells.
  const auto cell_at = [](int x, int y) {
    for (int column = 1; column <= pp::kChooserColumns; ++column) {
      for (int row = 1; row <= pp::kChooserRows; ++row) {
        if (chooser::Cell(column, row).Contains(x, y)) return pp::ChooserCellItem(column, row);
      }
    }
    return -1;
  };
  int outside = 0;
  // Indexed by the item number itself, so items must stay within 1 to 25; slot 0 is unused.
  int inside[26] = {};
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) {
      // The grid's pixels count from its own corner, but the cells and the background are in
      // screen coordinates.
      const int sx = chooser::kLitGrid.left + x, sy = chooser::kLitGrid.top + y;
      const bool same = grid.at(x, y) == background.at(sx, sy);
      const int item = cell_at(sx, sy);
      // Zero and negative numbers mean no item, so such pixels must match the background just like
      // those outside the cells.
      if (item <= 0) {
        outside += !same;
      } else {
        inside[item] += !same;
      }
    }
  }
  EXPECT_EQ(outside, 0) << "pixels of the lit grid that differ outside the items' cells";
  // More than 200 changed pixels in a cell are asked for, so that a few stray ones do not pass as
  // a lit look.
  for (int item : pp::Items()) EXPECT_GT(inside[item], 200) << item;
}

TEST(Game13ArtTest, TheArtIsBuiltAgainTheSame) {
  // The chooser's four files are all in the table of sizes. The board has six, two more than the
  // table lists.
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame13Art, "Tfgame13"), 4);
  EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame13Art, "Tfgame13b"), 6);
}

}  // namespace
}  // namespace varendal::disc
