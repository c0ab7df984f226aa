/*
 * Checks the digit trail's built pictures for size and opacity, for digits that differ enough from
 * each other, and for a lit new-game picture that joins the background without a seam. Picture
 * reads each file from the sample disc's folder, so the art has to be built first. Two small
 * counters, Translucent and Differing, turn the comparisons into pixel counts that the tests hold
 * against limits. The last test runs the builder once more to show that its output is repeatable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/digit_trail/game7_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game7_art.h"

// The digit trail's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::digit_trail::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame7" / name, name);
}

int Translucent(const gfx::Bitmap& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += gfx::AlphaOf(picture.at(x, y)) != 0xFF;
  }
  return count;
}

// Walks `a`'s size and reads `b` at the same coordinates, so `b` must be at least as large as `a`.
int Differing(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.at(x, y) != b.at(x, y);
  }
  return count;
}

// DigitFile(3) gives "mno3.png". The tests use the digits 1 to 7.
std::string DigitFile(int d) {
  std::string file = "mno";
  file += std::to_string(d);
  file += ".png";
  return file;
}

TEST(Game7ArtTest, EveryPictureHasTheSizeOfItsControlAndTheShownOnesAreOpaque) {
  const struct {
    // A std::string rather than a pointer, because DigitFile returns a temporary; a const char*
    // into it would dangle once the table was built.
    std::string file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"Image3.png", layout::kBackground, true},       {"Image6.png", layout::kNewGameArt, true},
               {"Image1.png", layout::kPanelBackground, true},  {"m11.png", layout::kCellPicture, true},
               {DigitFile(1), layout::kCellPicture, true},      {DigitFile(7), layout::kCellPicture, true},
               {"Image4.png", layout::kPictureButton, false},   {"out1.png", layout::kExitButtons, false},
               {"out2.png", layout::kExitButtons, false},       {"out3.png", layout::kHelpButtons, false},
               {"out4.png", layout::kHelpButtons, false}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
    if (c.opaque) {
      EXPECT_EQ(Translucent(picture), 0) << c.file;
    }
  }
}

// The cells must tell their digits apart at a glance, and the marker from all of them.
TEST(Game7ArtTest, TheSevenDigitsAndTheMarkerEachLookTheirOwn) {
  std::vector<gfx::Bitmap> looks;
  for (int d = 1; d <= 7; ++d) looks.push_back(Picture(DigitFile(d)));
  looks.push_back(Picture("m11.png"));
  for (std::size_t a = 0; a < looks.size(); ++a) {
    // Each of the 28 pairs among the eight pictures is compared once. The printed indexes count
    // from 0, so digit d is d - 1 and the marker is 7: "0 7" means digit 1 against the marker.
    for (std::size_t b = a + 1; b < looks.size(); ++b) EXPECT_GT(Differing(looks[a], looks[b]), 200) << a << " " << b;
  }
}

// The new-game area lights by bringing Image6 in front: outside the hot spot it must be the
// background itself, inside it the lit card.
TEST(Game7ArtTest, TheLitNewGameArtIsTheBackgroundOutsideItsHotSpot) {
  const gfx::Bitmap background = Picture("Image3.png");
  const gfx::Bitmap lit = Picture("Image6.png");
  int outside = 0, inside = 0;
  for (int y = 0; y < lit.height(); ++y) {
    for (int x = 0; x < lit.width(); ++x) {
      // Both the background and the hot spot are in screen coordinates, so the picture's pixel is
      // moved by the art's corner before either is consulted.
      const int bx = x + layout::kNewGameArt.left, by = y + layout::kNewGameArt.top;
      const bool differs = lit.at(x, y) != background.at(bx, by);
      (layout::kNewGameArea.Contains(bx, by) ? inside : outside) += differs;
    }
  }
  EXPECT_EQ(outside, 0);
  // More than a third of the hot spot must change. For an area of 90 by 40 that is at least 1201
  // pixels, which a faint edge alone would not reach.
  EXPECT_GT(inside, layout::kNewGameArea.width * layout::kNewGameArea.height / 3);
}

// The 16 is made up of the seven digit pictures and nine others; the size table lists only digits
// 1 and 7, so its 11 rows do not give this number.
TEST(Game7ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame7Art, "TFgame7"), 16); }

}  // namespace
}  // namespace varendal::disc
