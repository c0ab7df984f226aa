/*
 * Reads the quiz screen's finished pictures from the sample disc and holds them against the layout
 * that places them. Sizes come first, then a pixel by pixel comparison of the three mark sheets
 * with the background, and last a rebuild of the art. A change to the layout or to the drawing
 * code alone can therefore fail here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/picture_naming/game10_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/disc/screen_art_checks.h"
#include "tools/disc/art/game10_art.h"

// The picture naming quiz screen's art as the build made it on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::picture_naming::layout;

gfx::Bitmap Picture(const std::string& name) {
  return gfx::ReadPng(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "TFgame10" / name, name);
}

bool Opaque(const gfx::Bitmap& picture) {
  for (gfx::Pixel p : picture.pixels()) {
    if (gfx::AlphaOf(p) != 0xFF) return false;
  }
  return true;
}

// The three mark sheets share one rectangle, so any of them can stand in the same place. Of the
// sizes' table only the background is tested for opacity here; the sheets are tested below.
TEST(Game10ArtTest, EveryPictureHasTheSizeOfItsControl) {
  const struct {
    const char* file;
    gfx::Rect control;
  } cases[] = {{"m1.png", layout::kBackground},    {"mm1.png", layout::kMarkSheet}, {"mm2.png", layout::kMarkSheet},
               {"mm3.png", layout::kMarkSheet},    {"out1.png", layout::kExitButtons},
               {"out2.png", layout::kExitButtons}};
  for (const auto& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
  }
  EXPECT_TRUE(Opaque(Picture("m1.png")));
}

// A mark box shows its rectangle of a sheet: outside the four boxes each sheet is the
// background itself; inside every box its mark stands out, and the three marks differ.
TEST(Game10ArtTest, EachMarkSheetIsTheBackgroundWithItsMarkInEveryMarkBox) {
  const gfx::Bitmap background = Picture("m1.png");
  const gfx::Bitmap sheets[] = {Picture("mm1.png"), Picture("mm2.png"), Picture("mm3.png")};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s + 1);
    const gfx::Bitmap& sheet = sheets[s];
    EXPECT_TRUE(Opaque(sheet)) << "a lit box copies the sheet as it is";
    int outside = 0;
    // One counter for each mark box, so kMarkBoxes may not grow past four without this array.
    int inside[4] = {};
    for (int y = 0; y < sheet.height(); ++y) {
      for (int x = 0; x < sheet.width(); ++x) {
        // Sheet pixels count from the sheet's own corner, while the boxes and the background use
        // screen coordinates. With the sheet at left 100, its pixel 5 is screen column 105.
        const gfx::Point at{x + layout::kMarkSheet.left, y + layout::kMarkSheet.top};
        const bool differs = sheet.at(x, y) != background.at(at.x, at.y);
        bool in_a_box = false;
        for (std::size_t i = 0; i < layout::kMarkBoxes.size(); ++i) {
          if (!layout::kMarkBoxes[i].Contains(at.x, at.y)) continue;
          in_a_box = true;
          inside[i] += differs;
        }
        if (!in_a_box) outside += differs;
      }
    }
    EXPECT_EQ(outside, 0) << "a mark lies whole inside its box";
    for (int i = 0; i < 4; ++i) EXPECT_GT(inside[i], 200) << i;
  }
  for (int a = 0; a < 3; ++a) {
    // Compares the pairs 1-2, 1-3 and 2-3, numbered from zero in the message.
    for (int b = a + 1; b < 3; ++b) EXPECT_NE(sheets[a].pixels(), sheets[b].pixels()) << a << " " << b;
  }
}

// Six is also the number of files in the table of sizes.
TEST(Game10ArtTest, BuildingAgainGivesTheSameBytes) { EXPECT_EQ(ExpectArtBuiltAgainTheSame(BuildGame10Art, "TFgame10"), 6); }

}  // namespace
}  // namespace varendal::disc
