/*
 * Checks the peg-jumping screen's built pictures: their sizes, which of them must be opaque, a lit
 * sheet that departs from the background only at its three buttons, and pieces that can stand on
 * any square. Picture loads each file from the sample disc's folder, which must hold the built art
 * beforehand. The pieces are tested by alpha and colour at chosen pixels, and the panel beneath
 * them by the seams between its 64 squares. A last test repeats the build and compares the
 * results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/peg_solitaire/game9_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game9_art.h"
#include "tools/disc/board_squares.h"

// The peg-jumping screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::peg_solitaire::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame9" / name, name);
}

// Counts pixels below full alpha within `area`, so the same helper serves a whole picture and the
// middle of a piece, whose rim is meant to be clear.
int Translucent(const gfx::Bitmap& picture, const gfx::Rect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) count += gfx::AlphaOf(picture.at(x, y)) != 0xFF;
  }
  return count;
}

TEST(Game9ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const gfx::Rect tile{0, 0, kBoardTile, kBoardTile};
  const struct {
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Image3.png", layout::kBackground, true},       {"Image5.png", layout::kLitSheet, true},
               {"Image7.png", layout::kPanelBackground, true},  {"Image1.png", tile, false},
               {"Image2.png", tile, false},                     {"Image4.png", layout::kPictureButton, false},
               {"out1.png", layout::kExitButtons, false},       {"out2.png", layout::kExitButtons, false},
               {"out3.png", layout::kHelpButtons, false},       {"out4.png", layout::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
    if (c.opaque) {
      EXPECT_EQ(Translucent(picture, {0, 0, picture.width(), picture.height()}), 0) << c.file;
    }
  }
}

// The buttons light by copying their rectangle of the sheet: outside the three buttons the
// sheet must be the background itself, inside each it must look different.
TEST(Game9ArtTest, TheLitSheetIsTheBackgroundOutsideItsButtons) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap sheet = Picture("Image5.png");
  const gfx::Rect buttons[] = {layout::kDiagonalButton, layout::kStraightButton, layout::kNewGameButton};
  int outside = 0;
  // The empty braces set all three counters to zero. They follow the order of `buttons`, which is
  // also the number printed on failure.
  int inside[3] = {};
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      // The sheet covers only part of the screen, so its corner is added to find the matching
      // background pixel and to test it against the buttons.
      const gfx::Point at{x + layout::kLitSheet.left, y + layout::kLitSheet.top};
      const bool differs = sheet.at(x, y) != background.at(at.x, at.y);
      bool in_a_button = false;
      for (int i = 0; i < 3; ++i) {
        if (buttons[i].Contains(at.x, at.y)) {
          in_a_button = true;
          inside[i] += differs;
        }
      }
      if (!in_a_button) outside += differs;
    }
  }
  EXPECT_EQ(outside, 0);
  // Each button is measured by its own area: one of 90 by 30 must have more than 900 changed
  // pixels. A total over all three could hide a button that never lights.
  for (int i = 0; i < 3; ++i) EXPECT_GT(inside[i], buttons[i].width * buttons[i].height / 3) << i;
}

// A piece stands on the empty tile the panel's background shows on its square: clear
// round the peg, opaque in its middle; the two rules' pieces are told apart by colour.
TEST(Game9ArtTest, ThePiecesAreClearRoundThePegAndDifferByRule) {
  const gfx::Bitmap straight = Picture("Image1.png");
  const gfx::Bitmap diagonal = Picture("Image2.png");
  for (const gfx::Bitmap* piece : {&straight, &diagonal}) {
    EXPECT_EQ(gfx::AlphaOf(piece->at(1, 1)), 0);
    EXPECT_EQ(gfx::AlphaOf(piece->at(1, 46)), 0) << "the drag image leaves out the bottom-left colour too";
    // The patch covers pixels 16 to 31 both ways and includes (24, 24), so the colours read below
    // come from opaque pixels.
    EXPECT_EQ(Translucent(*piece, {16, 16, 16, 16}), 0);
  }
  const gfx::Pixel s = straight.at(24, 24), d = diagonal.at(24, 24);
  // Comparing red with blue is enough to separate the two pieces: one must be redder than it is
  // blue, the other bluer than it is red.
  EXPECT_GT(gfx::RedOf(s), gfx::BlueOf(s)) << "gold";
  EXPECT_GT(gfx::BlueOf(d), gfx::RedOf(d)) << "lapis";

  const gfx::Bitmap panel = Picture("Image7.png");
  // Squares are numbered from 1 to 64. A pixel of the board's area that lies in none of them is a
  // seam and must show the grout.
  const auto on_a_square = [](int x, int y) {
    for (int n = 1; n <= 64; ++n) {
      if (BoardSquare(n).Contains(x, y)) return true;
    }
    return false;
  };
  EXPECT_EQ(PixelsOffTheGrout(panel, layout::kPicture, on_a_square), 0);
}

// The 10 equals the rows of the size table, which names every picture counted here.
TEST(Game9ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame9Art, "TFgame9"), 10); }

}  // namespace
}  // namespace varendal::disc
