/*
 * Checks the flanking screen's built pictures: that they fit their controls, that lit pictures
 * change only where a control lights, and that pieces, trays and counters have the colours play
 * relies on. Picture loads a file from the sample disc's folder, where the art must already have
 * been built. Differing counts unequal pixels between two overlapping pictures and AverageOf gives
 * the mean colour of an area; the later tests combine the two. Much of the arithmetic moves layout
 * rectangles into the coordinates of a smaller picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/flanking/game6_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/board_squares.h"

// The flanking screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::flanking::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame6" / name, name);
}

struct Average {
  double red = 0, green = 0, blue = 0;
};
// Sums each channel over the rectangle and divides by its area. An empty rectangle would give 0 /
// 0, which is not a number, and every threshold comparison with that fails.
Average AverageOf(const gfx::Bitmap& b, const gfx::Rect& r) {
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

// Pixels of `a`'s rectangle that differ from `b` at the same place shifted by `shift`.
int Differing(const gfx::Bitmap& a, const gfx::Rect& in_a, const gfx::Bitmap& b, gfx::Point shift) {
  int count = 0;
  for (int y = in_a.top; y < in_a.bottom(); ++y) {
    for (int x = in_a.left; x < in_a.right(); ++x) count += a.at(x, y) != b.at(x + shift.x, y + shift.y);
  }
  return count;
}

TEST(Game6ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const gfx::Rect tile{0, 0, kBoardTile, kBoardTile};
  const struct {
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Image3.png", layout::kBackground, true},   {"Image6.png", layout::kNewGameArt, true},
               {"Image1.png", layout::kPanelBackground, true}, {"mm3.png", layout::kTurnSheet, true},
               {"m11.png", layout::kStock1, true},         {"m22.png", layout::kStock2, true},
               {"ma1.png", tile, true},                     {"Image4.png", layout::kPictureButton, false},
               {"out1.png", layout::kExitButtons, false},   {"out2.png", layout::kExitButtons, false},
               {"out3.png", layout::kHelpButtons, false},   {"out4.png", layout::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
    if (!c.opaque) continue;
    int translucent = 0;
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0) << c.file;
  }
}

TEST(Game6ArtTest, LitPicturesAreThePlainOnesOutsideTheirLitRectangles) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap lit_card = Picture("Image6.png");
  // The hot spot is laid out on the screen; taking off the art's corner expresses it in the lit
  // picture's own pixels.
  const gfx::Rect card = layout::kNewGameArea.Offset(-layout::kNewGameArt.left, -layout::kNewGameArt.top);
  const gfx::Point card_shift{layout::kNewGameArt.left, layout::kNewGameArt.top};
  // Equal counts for the whole picture and for the card alone mean that no pixel outside the card
  // differs. If 900 pixels differ in the card and 901 overall, one has strayed.
  EXPECT_EQ(Differing(lit_card, {0, 0, layout::kNewGameArt.width, layout::kNewGameArt.height}, background, card_shift),
            Differing(lit_card, card, background, card_shift));
  EXPECT_GT(Differing(lit_card, card, background, card_shift), card.width * card.height / 2);

  const gfx::Bitmap panel = Picture("Image1.png");
  const gfx::Bitmap sheet = Picture("mm3.png");
  const gfx::Rect s = layout::kTurnSheet;
  // Only the part of the sheet lying over the panel has panel pixels to compare with, so the sheet
  // is first cut to that overlap and then moved into its own coordinates.
  const gfx::Rect shared = s.Intersect(layout::kPanelBackground).Offset(-s.left, -s.top);
  const gfx::Rect box1 = layout::kTurnBox1.Offset(-s.left, -s.top);
  const gfx::Rect box2 = layout::kTurnBox2.Offset(-s.left, -s.top);
  // Adding the two counts works only while the boxes do not overlap and both lie within `shared`;
  // a pixel in both boxes would be counted twice here but once in the total below.
  const int in_boxes = Differing(sheet, box1, panel, {s.left, s.top}) + Differing(sheet, box2, panel, {s.left, s.top});
  EXPECT_EQ(Differing(sheet, shared, panel, {s.left, s.top}), in_boxes);
  // Whose turn it is shows by colour: the first player's box lit is red, the second's yellow.
  const Average red = AverageOf(sheet, box1);
  const Average yellow = AverageOf(sheet, box2);
  EXPECT_GT(red.red, red.green + 70);
  // Yellow is recognised by high green with low blue. Red needs no check of its own here, since
  // the first box is already told apart by its red standing more than 70 above its green.
  EXPECT_GT(yellow.green, 150);
  EXPECT_LT(yellow.blue, 110);
}

TEST(Game6ArtTest, EachStockShowsThePlayersPieceInItsTrayAndTheCountersSitOnDarkWells) {
  const gfx::Bitmap panel = Picture("Image1.png");
  const struct {
    const char* file;
    gfx::Rect stock;
    gfx::Rect counter;
    bool red;
  } sides[] = {{"m11.png", layout::kStock1, layout::kCounter1, true}, {"m22.png", layout::kStock2, layout::kCounter2, false}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.file);
    const gfx::Bitmap stock = Picture(side.file);
    // The corners are the tray of the panel beneath: the stock sits in it without a seam.
    EXPECT_EQ(Differing(stock, {0, 0, 4, 4}, panel, {side.stock.left, side.stock.top}), 0);
    // Together with the check above, this compares two opposite corners, 4 by 4 pixels each; the
    // second covers pixels 44 to 47 both ways.
    EXPECT_EQ(Differing(stock, {44, 44, 4, 4}, panel, {side.stock.left, side.stock.top}), 0);
    // The tray's darkness is measured on the panel, not on the stock picture, in a small patch 4
    // pixels in from the stock's corner.
    const Average tray = AverageOf(panel, {side.stock.left + 4, side.stock.top + 4, 8, 8});
    EXPECT_LT(tray.red + tray.green + tray.blue, 3 * 70.0) << "a dark tray";
    // The patch spans pixels 14 to 33 both ways, well inside the piece, so the tray round it does
    // not dilute the average.
    const Average piece = AverageOf(stock, {14, 14, 20, 20});
    EXPECT_GT(piece.red, 150);
    if (side.red) {
      EXPECT_GT(piece.red, piece.green + 80);
    } else {
      // Both pieces are strong in red, so green and blue decide. An average of (200, 170, 60)
      // passes as yellow: 170 is above 130, and 60 is below 170 - 60 = 110.
      EXPECT_GT(piece.green, 130);
      EXPECT_LT(piece.blue, piece.green - 60);
    }
    const Average well = AverageOf(panel, side.counter);
    EXPECT_LT(well.red + well.green + well.blue, 3 * 70.0) << "counter well";
  }
}

}  // namespace
}  // namespace varendal::disc
