/*
 * Draws the pictures of two score tables into a temporary folder and judges them by their mean
 * colour over rectangles. The fixture builds the pictures, and the tests read the PNG files back.
 * The label positions come from the competition's layout header, so a label moved there without
 * its plate shows up here.
 */
#include "tools/disc/art/score_table_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "competition/score_table_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/support/mean_colour.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = competition::layout;

// Both tables drawn once into a folder with the sample disc's display fonts.
class ScoreTableArtTest : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture for each test, so the pictures are drawn anew each time. The
  // fonts must be in the folder before Lettering is given it.
  ScoreTableArtTest() {
    const fs::path sample = VARENDAL_SAMPLE_DISC_DIR;
    for (const char* font : {"read01.ttf", "read01b.ttf"}) fs::copy_file(sample / font, dir.path() / font);
    for (const char* table : {"TForm2", "TForm3"}) fs::create_directories(dir.path() / table);
    art::Lettering lettering(dir.path());
    BuildScoreTableArt(lettering, dir.path() / "TForm2", dir.path() / "TForm3");
  }
  gfx::Bitmap Picture(const std::string& relative) { return gfx::ReadPng(dir.path() / relative, relative); }

  testing::TempDir dir;
};

// Yellow and white text needs a dark ground: every count and name label lies on a plate, and
// the parchment shows between the rows.
TEST_F(ScoreTableArtTest, EveryLabelLiesOnADarkPlate) {
  struct Table {
    const char* background;
    std::vector<gfx::Rect> labels;
    gfx::Rect between_rows;
  };
  std::vector<Table> tables = {{"TForm2/Image1.png", {layout::unit2::kName}, {210, 130, 50, 8}},
                               {"TForm3/Image1.png", {layout::unit3::kName1, layout::unit3::kName2}, {540, 157, 50, 7}}};
  // The first table ends up with 22 labels (1 name, 18 cells, 3 totals) and the second, which has
  // two of each, with 44.
  for (int d = 1; d <= 3; ++d) {
    for (int room = 1; room <= 6; ++room) {
      tables[0].labels.push_back(layout::unit2::Cell(room, d));
      for (int p = 1; p <= 2; ++p) tables[1].labels.push_back(layout::unit3::Cell(p, room, d));
    }
    tables[0].labels.push_back(layout::unit2::Total(d));
    for (int p = 1; p <= 2; ++p) tables[1].labels.push_back(layout::unit3::Total(p, d));
  }
  for (const Table& table : tables) {
    const gfx::Bitmap background = Picture(table.background);
    ASSERT_EQ(background.width(), 640);
    ASSERT_EQ(background.height(), 480);
    for (const gfx::Rect& label : table.labels) {
      const testing::Colour mean = testing::MeanColour(background, label);
      // The limit is on the sum of three channels, 330 of at most 765, so one strong channel
      // passes if the others stay low. The gap between the rows has to exceed 540.
      EXPECT_LT(mean[0] + mean[1] + mean[2], 3 * 110.0) << table.background << " at " << label.left << "," << label.top;
    }
    const testing::Colour gap = testing::MeanColour(background, table.between_rows);
    EXPECT_GT(gap[0] + gap[1] + gap[2], 3 * 180.0) << table.background;
  }
}

TEST_F(ScoreTableArtTest, TheExitPairHasALitLook) {
  for (const char* table : {"TForm2", "TForm3"}) {
    const std::string folder = table;
    const gfx::Bitmap plain = Picture(folder + "/out1.png"), lit = Picture(folder + "/out2.png");
    ASSERT_EQ(plain.width(), 50);
    ASSERT_EQ(lit.width(), 50);
    // Only mean colours are compared, so the lit picture has to differ in overall tone; moved
    // detail with the same mean would not count.
    EXPECT_GT(testing::Distance(testing::MeanColour(plain, {0, 0, 50, 50}), testing::MeanColour(lit, {0, 0, 50, 50})), 5.0)
        << table;
  }
}

}  // namespace
}  // namespace varendal::disc
