/*
 * Checks the finished pictures of the quiz screen against the layout constants: size, opacity,
 * where a lit sheet may depart from the background, and the colours of the lamps. Each test reads
 * the pictures it needs through Picture from the sample disc's folder, so the art must be built
 * before the tests run. The sheet tests share ExpectLitOnlyInside, which compares a sheet with the
 * background pixel by pixel. The last test runs the builder again and compares its output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/sorting_quiz/game4_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game4_art.h"

// The sorting quiz screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::sorting_quiz::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame4" / name, name);
}

bool Opaque(const gfx::Bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (gfx::AlphaOf(picture.at(x, y)) != 0xFF) return false;
    }
  }
  return true;
}

TEST(Game4ArtTest, EveryPictureHasTheSizeOfItsControl) {
  const struct {
    const char* file;
    gfx::Rect control;
    bool opaque;
  } cases[] = {{"m1.png", layout::kBackground, true},     {"m23.png", layout::kButtonSheet, true},
               {"m22.png", layout::kLampSheet, true},     {"Image24.png", layout::kNewGameArt, true},
               {"out1.png", layout::kExitButtons, false}, {"out2.png", layout::kExitButtons, false}};
  // The two exit pictures are held to their size only; the other four must also have full alpha in
  // every pixel.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width);
    EXPECT_EQ(picture.height(), c.control.height);
    if (c.opaque) {
      EXPECT_TRUE(Opaque(picture));
    }
  }
}

// A sheet lights its controls by the copy of their rectangles: outside them it must be the
// background itself, inside each it must look different.
void ExpectLitOnlyInside(const char* sheet_file, const gfx::Rect& sheet_at, const std::vector<gfx::Rect>& lit,
                         int least_changed) {
  SCOPED_TRACE(sheet_file);
  const gfx::Bitmap background = Picture("m1.png");
  const gfx::Bitmap sheet = Picture(sheet_file);
  int outside = 0;
  // One counter per rectangle, in the order of `lit`, so a control that fails to light is named by
  // its index even when the others pass.
  std::vector<int> inside(lit.size());
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      // The rectangles and the background use screen coordinates, the sheet its own. With sheet_at
      // at (100, 50), sheet pixel (3, 4) is compared with background pixel (103, 54).
      const gfx::Point at{x + sheet_at.left, y + sheet_at.top};
      const bool differs = sheet.at(x, y) != background.at(at.x, at.y);
      bool in_one = false;
      for (std::size_t i = 0; i < lit.size(); ++i) {
        // The loop goes on after a hit, so a pixel shared by two rectangles counts for both.
        if (!lit[i].Contains(at.x, at.y)) continue;
        in_one = true;
        inside[i] += differs;
      }
      if (!in_one) outside += differs;
    }
  }
  EXPECT_EQ(outside, 0);
  for (std::size_t i = 0; i < lit.size(); ++i) EXPECT_GE(inside[i], least_changed) << "control " << i;
}

TEST(Game4ArtTest, TheSheetsAreTheBackgroundOutsideTheButtonsAndTheLamps) {
  ExpectLitOnlyInside("m23.png", layout::kButtonSheet, {layout::kGroupButtons.begin(), layout::kGroupButtons.end()},
                      1500);
  std::vector<gfx::Rect> lamps;
  for (int n = 1; n <= 20; ++n) lamps.push_back(layout::Lamp(n));
  ExpectLitOnlyInside("m22.png", layout::kLampSheet, lamps, 100);
  // Here the lit rectangle is the whole picture, so no pixel can count as outside; what this call
  // tests is that at least 500 pixels change.
  ExpectLitOnlyInside("Image24.png", layout::kNewGameArt, {layout::kNewGameArt}, 500);
}

TEST(Game4ArtTest, TheRightLampsLightGreenAndTheWrongOnesRed) {
  const gfx::Bitmap sheet = Picture("m22.png");
  for (int n = 1; n <= 20; ++n) {
    const gfx::Rect lamp = layout::Lamp(n);
    // The probe lies 11 pixels into the lamp from its top left corner, moved from screen to sheet
    // coordinates. The margin of 40 rules out greys: with red at 100, green must be 141 or more.
    const gfx::Pixel p = sheet.at(lamp.left + 11 - layout::kLampSheet.left, lamp.top + 11 - layout::kLampSheet.top);
    if (n <= 10) {
      EXPECT_GT(gfx::GreenOf(p), gfx::RedOf(p) + 40) << "lamp " << n;
    } else {
      EXPECT_GT(gfx::RedOf(p), gfx::GreenOf(p) + 40) << "lamp " << n;
    }
  }
}

// The 6 is the number of pictures in the size table above; a picture added to the builder has to
// be added to both.
TEST(Game4ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame4Art, "TFgame4"), 6); }

}  // namespace
}  // namespace varendal::disc
