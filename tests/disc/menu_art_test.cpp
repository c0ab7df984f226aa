/*
 * Checks the menu pictures and the mouse cursors as finished files. The menu tests read PNG files
 * that the build has already put on the sample disc, while the cursor tests build their own set
 * into a temporary folder, once for the suite. Sizes and hot spots come largely from the shell's
 * table of menu entries, so the table and the art have to change together. The closing tests run
 * the builders afresh, compare whole folders byte for byte, and look at the error raised when the
 * fonts are absent.
 */
#include "tools/disc/art/menu_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/cursor_file.h"
#include "content/help_file.h"
#include "platform/gfx/png_file.h"
#include "shell/menu_entries.h"
#include "tests/disc/pair_looks.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_text.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/fonts/display_fonts.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

// Every file under `folder`, by its path inside it, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  // The map is sorted by path, so two folders compare equal whenever they hold the same paths and
  // bytes, whatever order the directory iterator visits them in.
  std::map<std::string, std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_regular_file()) files[fs::relative(item.path(), folder).string()] = testing::ReadFile(item.path());
  }
  return files;
}

// The menu art as the build made it on the sample disc.
class MenuArtTest : public ::testing::Test {
 protected:
  static fs::path disc() { return VARENDAL_SAMPLE_DISC_DIR; }
  static gfx::Bitmap Picture(const std::string& relative) { return gfx::ReadPng(disc() / relative, relative); }
  static std::string LargePicture(int entry) {
    // The prefix is lower case for entry 19 alone: 18 gives MGG18.png, 19 gives mgg19.png. On a
    // case-sensitive file system the wrong case would not open.
    return "art/TFfirst/" + std::string(entry == 19 ? "mgg" : "MGG") + std::to_string(entry) + ".png";
  }

  static bool InAnyHotSpot(int x, int y) {
    for (const shell::MenuEntry& e : shell::kMenuEntries) {
      if (e.hot_spot.Contains(x, y)) return true;
    }
    return false;
  }
};

// The cursor files alone, which need no fonts.
class CursorsTest : public ::testing::Test {
 protected:
  // Built once for the suite, since the tests only read the files. The static pointer is reset in
  // the teardown, so the folder object is gone before the program's own static destruction.
  static void SetUpTestSuite() {
    disc_ = std::make_unique<testing::TempDir>();
    BuildCursors(disc_->path());
  }
  static void TearDownTestSuite() { disc_.reset(); }

  static gfx::CursorImage Cursor(const std::string& file) { return gfx::LoadCursorFile(disc_->path() / file, file); }

 private:
  static std::unique_ptr<testing::TempDir> disc_;
};

std::unique_ptr<testing::TempDir> CursorsTest::disc_;

TEST_F(MenuArtTest, EveryPictureHasTheSizeOfItsControl) {
  struct Case {
    std::string file;
    int width, height;
  };
  // Sizes of the fixed pictures are written out here; those of the large pictures are added below
  // from the entry table, so changing the table without redrawing the art fails this test.
  std::vector<Case> cases = {{"art/TFfirst/m1.png", 636, 457},   {"art/TFfirst/m2.png", 636, 457},
                             {"art/TFfirst/ms1.png", 43, 47},    {"art/TFfirst/ms2.png", 43, 47},
                             {"art/TFfirst/out1.png", 50, 50},   {"art/TFfirst/out2.png", 50, 50},
                             {"art/Tfmed1/Image1.png", 299, 100}, {"art/Tfmed2/Image1.png", 409, 250}};
  for (const shell::MenuEntry& e : shell::kMenuEntries) {
    cases.push_back({LargePicture(e.number), e.large_picture.width, e.large_picture.height});
  }
  for (const Case& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.width) << c.file;
    EXPECT_EQ(picture.height(), c.height) << c.file;
  }
}

TEST_F(MenuArtTest, BackgroundsAreOpaque) {
  // The menu copies rectangles of m2 pixel for pixel; nothing may show through them.
  for (const char* file : {"art/TFfirst/m1.png", "art/TFfirst/m2.png", "art/Tfmed1/Image1.png", "art/Tfmed2/Image1.png"}) {
    const gfx::Bitmap picture = Picture(file);
    // Counted rather than expected pixel by pixel, so a bad picture gives one failure with its
    // number of translucent pixels instead of one for each pixel.
    int translucent = 0;
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0) << file;
  }
}

TEST_F(MenuArtTest, LitBackgroundIsThePlainOneOutsideTheHotSpots) {
  const gfx::Bitmap plain = Picture("art/TFfirst/m1.png");
  const gfx::Bitmap lit = Picture("art/TFfirst/m2.png");
  // The loops take their bounds from the plain picture and read the lit one at the same points, so
  // both must be the same size, which the size test above checks.
  int different = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (!InAnyHotSpot(x, y) && plain.at(x, y) != lit.at(x, y)) ++different;
    }
  }
  EXPECT_EQ(different, 0);
}

TEST_F(MenuArtTest, EveryEntryLooksLitInsideItsHotSpot) {
  const gfx::Bitmap plain = Picture("art/TFfirst/m1.png");
  const gfx::Bitmap lit = Picture("art/TFfirst/m2.png");
  for (const shell::MenuEntry& e : shell::kMenuEntries) {
    const gfx::Rect& r = e.hot_spot;
    // right() and bottom() lie one past the last column and row. A hot spot of 40 x 30 has 1200
    // pixels, so at least 601 of them must differ.
    int different = 0;
    for (int y = r.top; y < r.bottom(); ++y) {
      for (int x = r.left; x < r.right(); ++x) different += plain.at(x, y) != lit.at(x, y);
    }
    // The whole card changes, not a stray pixel.
    EXPECT_GT(different, r.width * r.height / 2) << "entry " << e.number;
  }
}

TEST_F(MenuArtTest, RoundButtonsAreTransparentAroundTheButton) {
  for (const char* file : {"art/TFfirst/out1.png", "art/TFfirst/out2.png", "art/TFfirst/ms1.png", "art/TFfirst/ms2.png"}) {
    const gfx::Bitmap b = Picture(file);
    // Coordinates start at 0: a 43 x 47 picture has its far corner at (42, 46) and is probed in
    // the middle at (21, 23). Corners must be fully transparent and the middle fully opaque; soft
    // edges between them are not judged.
    const int right = b.width() - 1, bottom = b.height() - 1;
    const std::pair<int, int> corners[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
    for (auto [x, y] : corners) {
      EXPECT_EQ(gfx::AlphaOf(b.at(x, y)), 0) << file << " at " << x << "," << y;
    }
    EXPECT_EQ(gfx::AlphaOf(b.at(b.width() / 2, b.height() / 2)), 0xFF) << file;
  }
  // The two looks of a button must differ, or lighting it would show the player nothing.
  EXPECT_NE(Picture("art/TFfirst/out1.png"), Picture("art/TFfirst/out2.png"));
  EXPECT_NE(Picture("art/TFfirst/ms1.png"), Picture("art/TFfirst/ms2.png"));
}

TEST_F(MenuArtTest, ExitButtonShowsOnlyItsPlainLookUntilLitAndLitIsPlainlyBrighter) {
  // The lit picture lies right under the plain one until the pointer first comes.
  const PairLooks looks = ComparePair(Picture("art/TFfirst/out1.png"), Picture("art/TFfirst/out2.png"));
  EXPECT_EQ(looks.lit_showing_through, 0);
  EXPECT_GT(looks.brighter_by, 35);
  EXPECT_GT(looks.share_changed, 0.4);
}

TEST_F(MenuArtTest, TheFirstGameHasOneNameOnItsCardAndInItsHelpTopic) {
  // The card's name and the game screen's title are the entry's name; the help topic's
  // title, written as display codes, must say the same through the same converter.
  const std::string file = testing::ReadFile(disc() / "VARENDAL.HLP");
  const auto topics = content::ParseHelpFile(file, "VARENDAL.HLP");
  // Stops here when the topic is missing, because at() below would throw instead of giving a plain
  // test failure.
  ASSERT_TRUE(topics.contains("cs38"));
  // The word before the name is joined to it first and the whole is converted as one string.
  EXPECT_EQ(topics.at("cs38").title, textentry::ToDisplayCodes(std::string("لعبة ") + art::EntryArtOf(1).name));
}

TEST_F(CursorsTest, LoadWithTheirHotSpotsOnTheFigure) {
  struct Case {
    const char* file;
    int hot_x, hot_y;
  };
  const Case cases[] = {{"data1/data2.cur", 11, 1}, {"data1/data3.cur", 15, 15}, {"data1/data5.cur", 1, 1},
                        {"data1/data6.cur", 1, 1},  {"data1/data8.cur", 16, 16}, {"data1/data9.cur", 16, 16}};
  for (const Case& c : cases) {
    const gfx::CursorImage cursor = Cursor(c.file);
    // The size is asserted first because the reads below go as far as column 31.
    ASSERT_EQ(cursor.image.width(), 32) << c.file;
    ASSERT_EQ(cursor.image.height(), 32) << c.file;
    EXPECT_EQ(cursor.hot_x, c.hot_x) << c.file;
    EXPECT_EQ(cursor.hot_y, c.hot_y) << c.file;
    // The hot spot must lie on a mostly opaque pixel, while the top right corner must be empty, so
    // a cursor filled to a solid square would fail too.
    EXPECT_GT(gfx::AlphaOf(cursor.image.at(c.hot_x, c.hot_y)), 128) << c.file;
    EXPECT_EQ(gfx::AlphaOf(cursor.image.at(31, 0)), 0) << c.file;
  }
}

TEST_F(CursorsTest, CarryThePlayersColours) {
  // The first player's pieces are red, the second's yellow: the piece cursors at their
  // centre, the turn cursors at their marker.
  struct Case {
    const char* file;
    int x, y;
    bool yellow;
  };
  // Red and yellow share the limits on red and blue, and green alone separates them: (200, 60, 50)
  // passes as red and (230, 190, 60) as yellow. A green level from 110 to 140 passes as neither.
  const Case cases[] = {{"data1/data8.cur", 16, 16, false}, {"data1/data9.cur", 16, 16, true},
                        {"data1/data5.cur", 24, 24, false}, {"data1/data6.cur", 24, 24, true}};
  for (const Case& c : cases) {
    const gfx::Pixel p = Cursor(c.file).image.at(c.x, c.y);
    EXPECT_GT(gfx::RedOf(p), 150) << c.file;
    EXPECT_LT(gfx::BlueOf(p), 110) << c.file;
    if (c.yellow) {
      EXPECT_GT(gfx::GreenOf(p), 140) << c.file;
    } else {
      EXPECT_LT(gfx::GreenOf(p), 110) << c.file;
    }
  }
}

TEST_F(MenuArtTest, BuildingAgainGivesTheSameBytes) {
  testing::TempDir again;
  // The builder looks for the display fonts in the folder it is given, so both files must be there
  // before it runs.
  fs::copy_file(disc() / "read01.ttf", again / "read01.ttf");
  fs::copy_file(disc() / "read01b.ttf", again / "read01b.ttf");
  BuildMenuArt(again.path());
  auto first = Files(disc() / "art");
  // Only the menu's and the message boxes' folders: the other screens' art is built elsewhere.
  std::erase_if(first, [](const auto& file) {
    // rfind with position 0 matches at the start of the path only, so this drops each file whose
    // path begins with neither folder name.
    return file.first.rfind("TFfirst", 0) != 0 && file.first.rfind("Tfmed", 0) != 0;
  });
  const auto second = Files(again / "art");
  // The count keeps two equally incomplete sets from passing the comparison below. That comparison
  // is wrapped in EXPECT_TRUE, so a mismatch does not print the files' bytes.
  EXPECT_EQ(first.size(), 27u);  // 25 pictures of the menu, 2 of the message boxes
  EXPECT_TRUE(first == second);
}

TEST(Cursors, BuildingAgainGivesTheSameBytes) {
  testing::TempDir first, second;
  BuildCursors(first.path());
  BuildCursors(second.path());
  // Two empty folders would also compare equal, so the number of cursors is checked first.
  EXPECT_EQ(Files(first / "data1").size(), 6u);
  EXPECT_TRUE(Files(first / "data1") == Files(second / "data1"));
}

TEST(MenuArt, NeedsTheDisplayFontsInTheDiscFolder) {
  testing::TempDir empty;
  try {
    BuildMenuArt(empty.path());
    // FAIL records the failure and returns from the test; it throws nothing, so the handler below
    // does not swallow it. An exception of another type leaves the test and is reported by the
    // framework.
    FAIL() << "built without fonts";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("read01"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace varendal::disc
