/*
 * Checks the jigsaw screen's built pictures against its layout: sizes and opacity, seamless joins
 * between pictures that lie over each other, and colours dark or bright enough for their use.
 * Picture loads each file from the sample disc's folder, which must already hold the built art.
 * Compare does the work for the overlay tests by splitting differing pixels into those inside and
 * those outside a rectangle. The colour tests use averages over small areas, so single pixels of
 * texture do not decide them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/jigsaw/game5_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/pair_looks.h"
#include "tests/disc/screen_art_checks.h"
#include "tests/support/mean_colour.h"
#include "tools/disc/art/game5_art.h"
#include "tools/disc/jigsaw_places.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::jigsaw::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame5" / name, name);
}

// How many pixels of `area` (in `a`'s coordinates, `b` placed at `b_at` in them) differ,
// inside and outside a rectangle.
struct Differences {
  int inside = 0, outside = 0;
};
// Both `area` and `inner` are in `a`'s coordinates; subtracting `b_at` turns a point into one of
// `b`. With b_at (300, 40), pixel (310, 45) of `a` meets pixel (10, 5) of `b`. `area` must
// therefore lie within both pictures.
Differences Compare(const gfx::Bitmap& a, const gfx::Rect& area, const gfx::Bitmap& b, gfx::Point b_at, const gfx::Rect& inner) {
  Differences d;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) {
      const bool differs = a.at(x, y) != b.at(x - b_at.x, y - b_at.y);
      (inner.Contains(x, y) ? d.inside : d.outside) += differs;
    }
  }
  return d;
}

TEST(Game5ArtTest, EveryPictureHasTheSizeOfItsControlAndThePlainOnesAreOpaque) {
  const gfx::Rect piece{0, 0, kJigsawPiece, kJigsawPiece};
  struct Case {
    const char* file;
    gfx::Rect control;
    bool opaque;
  };
  const Case cases[] = {{"Image3.png", layout::kBackground, true},  {"Image6.png", layout::kNewGameArt, true},
                        {"Image1.png", layout::kPanelBackground, true}, {"Image4.png", layout::kChangeArt, true},
                        {"out1.png", layout::kExitButtons, false},  {"out2.png", layout::kExitButtons, false},
                        {"out3.png", layout::kHelpButtons, false},  {"out4.png", layout::kHelpButtons, false},
                        {"ma1.png", piece, true},                   {"Image2.png", piece, true},
                        {"mm2.png", piece, true},                   {"m22.png", piece, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width);
    EXPECT_EQ(picture.height(), c.control.height);
    // The exit and help buttons are expected to have see-through parts, so only their size is
    // checked.
    if (!c.opaque) continue;
    int translucent = 0;
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0);
  }
}

TEST(Game5ArtTest, ThePanelContinuesTheScreensDrawing) {
  const gfx::Rect panel = layout::kBoardPanel;
  // The panel is passed as both the area and the inner rectangle, so every difference lands in
  // `inside` and that one count covers the whole join.
  const Differences d = Compare(Picture("Image3.png"), panel, Picture("Image1.png"), {panel.left, panel.top}, panel);
  EXPECT_EQ(d.inside, 0) << "the panel lies over the screen without a seam";
}

// A lit look is the plain picture with the lit card inside the hot spot (its glow, and the
// plain card's shadow gone, just round it) only, so that it can lie over the plain one at any time.
TEST(Game5ArtTest, LitArtIsThePlainPictureBesideItsHotSpot) {
  struct Case {
    const char* what;
    const char* plain;
    const char* lit;
    gfx::Rect art, spot;  // in the plain picture
  };
  const Case cases[] = {{"new game", "Image3.png", "Image6.png", layout::kNewGameArt, layout::kNewGameArea},
                        {"change", "Image1.png", "Image4.png", layout::kChangeArt, layout::kChangeButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The hot spot grown by 9 pixels on each side, hence 18 more in width and height. A spot with
    // left 100 and width 50 gives a glow from 91 up to, but not including, 159.
    const gfx::Rect glow{c.spot.left - 9, c.spot.top - 9, c.spot.width + 18, c.spot.height + 18};
    const Differences d = Compare(Picture(c.plain), c.art, Picture(c.lit), {c.art.left, c.art.top}, glow);
    EXPECT_EQ(d.outside, 0);
    // The threshold is half of the hot spot itself, not of the larger glow. For a spot of 80 by 30
    // that means more than 1200 changed pixels.
    EXPECT_GT(d.inside, c.spot.width * c.spot.height / 2) << "the whole card lights, not a stray pixel";
  }
}

TEST(Game5ArtTest, TheSeamsBetweenThePlacesShowOneDarkGrout) {
  const gfx::Bitmap panel = Picture("Image1.png");
  // Places are numbered from 1 to 25. A pixel in none of them belongs to a seam, and those are the
  // pixels that must all show the grout.
  const auto on_a_place = [](int x, int y) {
    for (int j = 1; j <= 25; ++j) {
      if (JigsawPlace(j).Contains(x, y)) return true;
    }
    return false;
  };
  EXPECT_EQ(PixelsOffTheGrout(panel, layout::kPicture, on_a_place), 0);
  // The panel's top left pixel stands for the grout. The three channels together must stay under
  // 192, an average below 64 each.
  const gfx::Pixel grout = panel.at(0, 0);
  EXPECT_LT(gfx::RedOf(grout) + gfx::GreenOf(grout) + gfx::BlueOf(grout), 3 * 64);
}

TEST(Game5ArtTest, OneQuestionMarkTileForTheEmptyPlacesTheLiftedPieceTheDragAndTheTray) {
  const gfx::Bitmap tile = Picture("ma1.png");
  // Whole pictures are compared, so one differing pixel in any of the copies fails. That also lets
  // the colour checks below look at `tile` alone.
  for (const char* file : {"Image2.png", "mm2.png", "m22.png"}) EXPECT_EQ(Picture(file), tile) << file;
  // A dark glazed tile with a light mark in its middle.
  const testing::Colour edge = testing::MeanColour(tile, {4, 4, 12, 70});
  // A strip near the left edge is set against a patch round the mark. Only red and green are
  // summed here, because gold is strong in both and weak in blue; blue would add little to the
  // contrast.
  const testing::Colour middle = testing::MeanColour(tile, {29, 20, 20, 38});
  EXPECT_LT(edge[0] + edge[1] + edge[2], 3 * 110);
  EXPECT_GT(middle[0] + middle[1], edge[0] + edge[1] + 60) << "the gold of the mark";
}

TEST(Game5ArtTest, TheClockSitsOnADarkWell) {
  // The clock's digits are drawn at run time in a light gold: they need a dark ground.
  const gfx::Bitmap screen = Picture("Image3.png");
  for (const gfx::Rect& label : {layout::kMinutes, layout::kSeconds}) {
    const testing::Colour c = testing::MeanColour(screen, label);
    // The average runs over the whole label, so a few light pixels are tolerated as long as the
    // three channels sum to less than 210.
    EXPECT_LT(c[0] + c[1] + c[2], 3 * 70.0) << "label at " << label.left;
  }
}

TEST(Game5ArtTest, ButtonPairsShowOnlyThePlainLookUntilLitAndLitIsPlainlyBrighter) {
  const std::pair<const char*, const char*> pairs[] = {{"out1.png", "out2.png"}, {"out3.png", "out4.png"}};
  for (const auto& [plain, lit] : pairs) {
    // The plain picture goes first and the lit one second; the brightness check below asks how
    // much the second gains over the first.
    const PairLooks looks = ComparePair(Picture(plain), Picture(lit));
    EXPECT_EQ(looks.lit_showing_through, 0) << lit;
    EXPECT_GT(looks.brighter_by, 35) << lit;
    EXPECT_GT(looks.share_changed, 0.4) << lit;
  }
}

// The 12 matches the rows of the size table, so a new picture needs a row there and a new count
// here.
TEST(Game5ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame5Art, "TFgame5"), 12); }

}  // namespace
}  // namespace varendal::disc
