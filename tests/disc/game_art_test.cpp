/*
 * Checks the clone-and-jump screen's built pictures against its layout, from plain sizes to the
 * colours that tell the players apart. The fixture holds no state; it only lends its tests
 * Picture, which reads a file from the sample disc's folder, and AverageOf, which gives the mean
 * colour of an area. Tests on lit pictures compare them with the picture they lie over and allow
 * changes only inside the control. The art must be built before the tests run, and the last test
 * builds it again to compare.
 */
#include "tools/disc/art/game_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "games/clone_and_jump/game1_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/pair_looks.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::clone_and_jump::layout;

// The clone-and-jump screen's art as the build made it on the sample disc.
class Game1ArtTest : public ::testing::Test {
 protected:
  static gfx::Bitmap Picture(const std::string& name) {
    return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame1" / name, name);
  }

  struct Average {
    double red = 0, green = 0, blue = 0;
  };
  // The right and bottom edges are exclusive, so exactly width times height pixels are summed and
  // the division gives a true mean. The rectangle must lie inside the bitmap and must not be
  // empty, or the result is not a number.
  static Average AverageOf(const gfx::Bitmap& b, const gfx::Rect& r) {
    Average a;
    for (int y = r.top; y < r.bottom(); ++y) {
      for (int x = r.left; x < r.right(); ++x) {
        a.red += gfx::RedOf(b.at(x, y));
        a.green += gfx::GreenOf(b.at(x, y));
        a.blue += gfx::BlueOf(b.at(x, y));
      }
    }
    const double n = r.width * r.height;
    return {a.red / n, a.green / n, a.blue / n};
  }
};

TEST_F(Game1ArtTest, EveryPictureHasTheSizeOfItsControl) {
  struct Case {
    const char* file;
    gfx::Rect control;
  };
  const gfx::Rect tile{0, 0, games::kBoardTile, games::kBoardTile};
  const Case cases[] = {{"Image3.png", layout::kBackground},   {"Image6.png", layout::kNewGameArt},
                        {"Image4.png", layout::kPictureButton}, {"out1.png", layout::kExitButtons},
                        {"out2.png", layout::kExitButtons},     {"out3.png", layout::kHelpButtons},
                        {"out4.png", layout::kHelpButtons},     {"Image1.png", layout::kPanelBackground},
                        {"m33.png", layout::kTurnSheet},        {"ma1.png", tile},
                        {"Image2.png", tile}};
  for (const Case& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
  }
}

TEST_F(Game1ArtTest, BackgroundsSheetsAndTilesAreOpaque) {
  // They are shown or copied pixel for pixel; nothing may show through them.
  for (const char* file : {"Image3.png", "Image6.png", "Image1.png", "m33.png", "ma1.png"}) {
    const gfx::Bitmap picture = Picture(file);
    int translucent = 0;
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0) << file;
  }
}

TEST_F(Game1ArtTest, LitNewGameArtIsTheBackgroundOutsideTheHotSpot) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap lit = Picture("Image6.png");
  const gfx::Rect art = layout::kNewGameArt;
  int outside = 0, inside = 0;
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      // The lit picture starts at its own (0, 0) while the background covers the screen. For art
      // at (400, 20), lit pixel (2, 3) is compared with background pixel (402, 23).
      const bool differs = lit.at(x, y) != background.at(art.left + x, art.top + y);
      (layout::kNewGameArea.Contains(art.left + x, art.top + y) ? inside : outside) += differs;
    }
  }
  EXPECT_EQ(outside, 0);
  // The whole card changes, not a stray pixel.
  EXPECT_GT(inside, layout::kNewGameArea.width * layout::kNewGameArea.height / 2);
}

TEST_F(Game1ArtTest, TurnSheetIsThePanelOutsideTheTurnBoxes) {
  const gfx::Bitmap panel = Picture("Image1.png");
  const gfx::Bitmap sheet = Picture("m33.png");
  const gfx::Rect s = layout::kTurnSheet;
  // Only the overlap of sheet and panel can be compared; a part of the sheet beyond the panel
  // would have no panel pixel to match.
  const gfx::Rect shared = s.Intersect(layout::kPanelBackground);
  int outside = 0, in_first = 0, in_second = 0;
  for (int y = shared.top; y < shared.bottom(); ++y) {
    for (int x = shared.left; x < shared.right(); ++x) {
      // The loop runs in the panel's coordinates, so the sheet's corner is taken off for the sheet
      // and the panel is read directly.
      const bool differs = sheet.at(x - s.left, y - s.top) != panel.at(x, y);
      if (layout::kTurnBox1.Contains(x, y)) {
        in_first += differs;
      } else if (layout::kTurnBox2.Contains(x, y)) {
        in_second += differs;
      } else {
        outside += differs;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  // Each box is counted apart and must change over more than half its area, so a sheet that lights
  // one box only still fails.
  EXPECT_GT(in_first, layout::kTurnBox1.width * layout::kTurnBox1.height / 2);
  EXPECT_GT(in_second, layout::kTurnBox2.width * layout::kTurnBox2.height / 2);
}

TEST_F(Game1ArtTest, LitTurnBoxesTakeThePlayersColours) {
  // Whose turn it is shows by colour: the first player's box lit is red, the second's
  // yellow, where the plain boxes are parchment.
  const gfx::Bitmap panel = Picture("Image1.png");
  const gfx::Bitmap sheet = Picture("m33.png");
  const gfx::Rect s = layout::kTurnSheet;
  for (const gfx::Rect& box : {layout::kTurnBox1, layout::kTurnBox2}) {
    const Average plain = AverageOf(panel, box);
    // Blue is what separates parchment from both lit colours: a plain box averages above 120,
    // while a lit one must fall below 110. The gap between the limits means no average can pass as
    // both.
    EXPECT_GT(plain.blue, 120) << "plain box at " << box.top;
    // The box is laid out in the panel's coordinates; the offset moves it into the sheet's, which
    // start at the sheet's corner.
    const Average lit = AverageOf(sheet, box.Offset(-s.left, -s.top));
    EXPECT_LT(lit.blue, 110) << "lit box at " << box.top;
    // The loop runs over copies in the initializer list, so the box is recognised by its value and
    // not by its address.
    if (box == layout::kTurnBox1) {
      EXPECT_GT(lit.red, lit.green + 70);
    } else {
      EXPECT_GT(lit.green, 150);
      // An average of (230, 200, 60) passes as yellow with a difference of 30. The red box needs
      // more than 70, so swapped boxes fail both branches.
      EXPECT_LT(lit.red - lit.green, 60);
    }
  }
}

TEST_F(Game1ArtTest, CountersSitOnDarkWells) {
  // The counters are bold yellow digits drawn at run time; they need a dark ground.
  const gfx::Bitmap panel = Picture("Image1.png");
  for (const gfx::Rect& counter : {layout::kCounter1, layout::kCounter2}) {
    const Average a = AverageOf(panel, counter);
    // The sum of the three channel averages must stay under 210, which is an average below 70 per
    // channel over the whole counter.
    EXPECT_LT(a.red + a.green + a.blue, 3 * 70.0) << "counter at " << counter.top;
  }
}

TEST_F(Game1ArtTest, BoardSeamsShowOneGroutBetweenTheTiles) {
  // Tiles of any picture lie on the squares; what shows between them must be the same
  // dark seam everywhere, so the board reads as one grid.
  const gfx::Bitmap panel = Picture("Image1.png");
  // A square is found by trying all 64 numbers, starting at 1. Whatever lies in none of them is
  // treated as seam.
  const auto on_a_square = [](int x, int y) {
    for (int n = 1; n <= 64; ++n) {
      if (BoardSquare(n).Contains(x, y)) return true;
    }
    return false;
  };
  const gfx::Pixel grout = panel.at(0, 0);
  EXPECT_EQ(PixelsOffTheGrout(panel, layout::kPicture, on_a_square), 0);
  EXPECT_LT(gfx::RedOf(grout) + gfx::GreenOf(grout) + gfx::BlueOf(grout), 3 * 64);
  // Reads a pixel 24 in from the first square's corner. Without this check a panel painted in the
  // grout colour all over would pass the two checks above.
  EXPECT_NE(panel.at(BoardSquare(1).left + 24, BoardSquare(1).top + 24), grout);
}

TEST_F(Game1ArtTest, ButtonsAreTransparentAroundThemAndLitDiffersFromPlain) {
  for (const char* file : {"out1.png", "out2.png", "out3.png", "out4.png", "Image4.png"}) {
    const gfx::Bitmap b = Picture(file);
    const int right = b.width() - 1, bottom = b.height() - 1;
    // The last valid pixel is one less than the size: a button 56 wide has its right corners at x
    // = 55.
    const std::pair<int, int> corners[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
    for (auto [x, y] : corners) EXPECT_EQ(gfx::AlphaOf(b.at(x, y)), 0) << file << " at " << x << "," << y;
    // The middle must be fully opaque, so a picture that is blank all over cannot pass on its
    // clear corners alone.
    EXPECT_EQ(gfx::AlphaOf(b.at(b.width() / 2, b.height() / 2)), 0xFF) << file;
  }
  // Any single differing pixel satisfies this; how much brighter the lit look must be is left to
  // the pair test below.
  EXPECT_NE(Picture("out1.png"), Picture("out2.png"));
  EXPECT_NE(Picture("out3.png"), Picture("out4.png"));
}

TEST_F(Game1ArtTest, ButtonPairsShowOnlyThePlainLookUntilLitAndLitIsPlainlyBrighter) {
  // The lit exit and help pictures lie under the plain ones until the pointer first comes.
  const std::pair<const char*, const char*> pairs[] = {{"out1.png", "out2.png"}, {"out3.png", "out4.png"}};
  for (const auto& [plain, lit] : pairs) {
    // The order matters: the plain picture is passed first, and `brighter_by` has to come out
    // above 35 for the lit one passed second.
    const PairLooks looks = ComparePair(Picture(plain), Picture(lit));
    EXPECT_EQ(looks.lit_showing_through, 0) << lit;
    EXPECT_GT(looks.brighter_by, 35) << lit;
    EXPECT_GT(looks.share_changed, 0.4) << lit;
  }
}

TEST_F(Game1ArtTest, BothEmptyTilesAreTheSame) { EXPECT_EQ(Picture("ma1.png"), Picture("Image2.png")); }

// The 11 equals the rows of the size table at the top; adding or removing a picture changes both.
TEST_F(Game1ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGameArt, "TFgame1"), 11); }

}  // namespace
}  // namespace varendal::disc
