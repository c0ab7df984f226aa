/*
 * Compares the row-taking screen's pictures with the layout and with one another. Two helpers
 * carry most of it: one counts the pixels that differ between two pictures at a given shift, the
 * other averages the brightness of a rectangle. With them the tests show that lit pictures change
 * only where they should, that selected squares are brighter than covered ones, and that the seams
 * between squares are filled in one sheet and dark in the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/row_taking/game14_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game14_art.h"
#include "tools/disc/board_squares.h"

// The row-taking screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::row_taking::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame14" / name, name);
}

// Pixels of `a`'s rectangle that differ from `b` at the same place shifted by `shift`.
int Differing(const gfx::Bitmap& a, const gfx::Rect& in_a, const gfx::Bitmap& b, gfx::Point shift) {
  // The shift is added to a position in `a` to reach `b`: with a shift of 100, 20 the pixel 3, 4
  // is held against 103, 24. The rectangle must lie inside `a`, and its shifted copy inside `b`.
  int count = 0;
  for (int y = in_a.top; y < in_a.bottom(); ++y) {
    for (int x = in_a.left; x < in_a.right(); ++x) count += a.at(x, y) != b.at(x + shift.x, y + shift.y);
  }
  return count;
}

// The mean of the three colour channels over the rectangle, from 0 to 255; a plain area of red 30,
// green 60 and blue 90 gives 60. The rectangle must not be empty, as its area is the divisor.
double Brightness(const gfx::Bitmap& b, const gfx::Rect& r) {
  double sum = 0;
  for (int y = r.top; y < r.bottom(); ++y) {
    for (int x = r.left; x < r.right(); ++x) sum += gfx::RedOf(b.at(x, y)) + gfx::GreenOf(b.at(x, y)) + gfx::BlueOf(b.at(x, y));
  }
  return sum / (3.0 * r.width * r.height);
}

TEST(Game14ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const struct {
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Image3.png", layout::kBackground, true},      {"Image6.png", layout::kNewGameArt, true},
               {"Image1.png", layout::kPanelBackground, true}, {"m33.png", layout::kTurnSheet, true},
               {"mt1.png", layout::kSheet, true},              {"mt2.png", layout::kSheet, true},
               {"out1.png", layout::kExitButtons, false},      {"out2.png", layout::kExitButtons, false},
               {"out3.png", layout::kHelpButtons, false},      {"out4.png", layout::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
    if (!c.opaque) continue;
    int translucent = 0;
    // Counts them all instead of stopping at the first, so a failure tells how much of the picture
    // is affected.
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0) << c.file;
  }
}

TEST(Game14ArtTest, LitPicturesAreThePlainOnesOutsideTheirLitRectangles) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap lit_card = Picture("Image6.png");
  // The hot spot in the lit picture's own coordinates. If the art starts at 100 and the spot at
  // 110, the card starts at 10.
  const gfx::Rect card = layout::kNewGameArea.Offset(-layout::kNewGameArt.left, -layout::kNewGameArt.top);
  const gfx::Point card_shift{layout::kNewGameArt.left, layout::kNewGameArt.top};
  // The card is part of the whole picture, so equal counts mean that no pixel outside the card
  // differs.
  EXPECT_EQ(Differing(lit_card, {0, 0, layout::kNewGameArt.width, layout::kNewGameArt.height}, background, card_shift),
            Differing(lit_card, card, background, card_shift));
  EXPECT_GT(Differing(lit_card, card, background, card_shift), card.width * card.height / 2);

  const gfx::Bitmap panel = Picture("Image1.png");
  const gfx::Bitmap sheet = Picture("m33.png");
  const gfx::Rect s = layout::kTurnSheet;
  // Only the part of the sheet that overlaps the panel is compared, since the panel has no pixels
  // to hold against the rest.
  const gfx::Rect shared = s.Intersect(layout::kPanelBackground).Offset(-s.left, -s.top);
  const gfx::Rect box1 = layout::kTurnBox1.Offset(-s.left, -s.top);
  const gfx::Rect box2 = layout::kTurnBox2.Offset(-s.left, -s.top);
  // The boxes are counted separately, so the sum is right only while they do not overlap. It must
  // equal the count for the whole shared part, which leaves no difference outside the boxes.
  const int in_boxes = Differing(sheet, box1, panel, {s.left, s.top}) + Differing(sheet, box2, panel, {s.left, s.top});
  EXPECT_EQ(Differing(sheet, shared, panel, {s.left, s.top}), in_boxes);
  EXPECT_GT(Differing(sheet, box1, panel, {s.left, s.top}), box1.width * box1.height / 2);
  EXPECT_GT(Differing(sheet, box2, panel, {s.left, s.top}), box2.width * box2.height / 2);
}

// A selected square must stand out from a covered one at a glance, and a strip cut from the
// selection sheet across a row must be one slab, its seams filled.
TEST(Game14ArtTest, SelectedSquaresShineAndTheSelectionSheetRunsOnAlongEachRow) {
  const gfx::Bitmap cover = Picture("mt1.png");
  const gfx::Bitmap selection = Picture("mt2.png");
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect square = BoardSquare(n);
    EXPECT_GT(Brightness(selection, square), Brightness(cover, square) + 40) << n;
    // Each row in the other glaze than the row above it.
    if (n > 8) {
      // Square 9 is held against square 1, 17 against 9, and so on. The shift is upwards only, so
      // it is negative in y, and it relies on the squares of a column sharing their left edge.
      EXPECT_GT(Differing(cover, square, cover, {0, BoardSquare(n - 8).top - square.top}), 1000) << n;
    }
  }
  for (int n = 1; n <= 64; ++n) {
    // The last square of a row has no right-hand neighbour; square 9 after square 8 begins the
    // next row.
    if (n % 8 == 0) continue;
    const gfx::Rect square = BoardSquare(n);
    // The gap between two neighbours, with four pixels cut off at the top and bottom to keep clear
    // of the squares' corners.
    const gfx::Rect seam{square.right(), square.top + 4, BoardSquare(n + 1).left - square.right(), square.height - 8};
    EXPECT_GT(Brightness(selection, seam), 120) << "the seam after square " << n;
    EXPECT_LT(Brightness(cover, seam), 60) << "the grout after square " << n;
  }
}

// Ten is also the number of files in the table of sizes.
TEST(Game14ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame14Art, "TFgame14"), 10); }

}  // namespace
}  // namespace varendal::disc
