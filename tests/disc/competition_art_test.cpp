/*
 * Checks the competition's generated artwork by building it once into a temporary disc folder and
 * reading the results back. Loose pictures are read as PNG files from the art folder, room
 * pictures by name out of their pack through the content store. The tests share that one folder
 * and only read it, so they can run in any order. Positions and sizes come from the competition's
 * layout constants, which ties each picture to the control it has to fit. The last test builds a
 * second folder and compares it with the shared one byte for byte.
 */
#include "tools/disc/art/competition_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "competition/competition_layout.h"
#include "content/content_store.h"
#include "content/pack_bitmap.h"
#include "content/scratch_location.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/disc.h"
#include "tests/disc/pair_looks.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/art/room_pictures.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = competition::layout;

// The escaped separator is a single backslash, as in a Windows path. The name is only handed to
// the pack loader and never joined to a filesystem path here.
constexpr const char* kRoomPack = "data1\\data017.dat";

// A disc folder with the display fonts of the sample disc and the competition's artwork.
void BuildInto(const fs::path& folder) {
  // The macro has to be defined for the compiler, and the folder it names must already hold both
  // fonts. copy_file throws when a source is missing or a target exists, so `folder` has to be a
  // fresh one.
  const fs::path sample = VARENDAL_SAMPLE_DISC_DIR;
  for (const char* font : {"read01.ttf", "read01b.ttf"}) fs::copy_file(sample / font, folder / font);
  BuildCompetitionArt(folder);
  BuildRoomPictures(folder);
}

// Every file under `folder`, by its path inside it, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  // Keys are relative paths in sorted order, so two folders in different places compare equal
  // whatever order the directory iterator gives.
  std::map<std::string, std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    // Directories themselves are passed over: an extra empty folder would not show in a
    // comparison.
    if (item.is_regular_file()) files[fs::relative(item.path(), folder).string()] = testing::ReadFile(item.path());
  }
  return files;
}

// The artwork built once for all the tests.
class CompetitionArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    disc_ = std::make_unique<testing::TempDir>();
    BuildInto(disc_->path());
  }
  // Removes the shared folder when the last test is over instead of leaving it to static
  // destruction.
  static void TearDownTestSuite() { disc_.reset(); }

  // Only valid between SetUpTestSuite and TearDownTestSuite; outside them disc_ is null.
  static const fs::path& disc() { return disc_->path(); }
  static gfx::Bitmap Picture(const std::string& relative) { return gfx::ReadPng(disc() / "art" / relative, relative); }
  // Opens the disc folder anew on each call, so that no test depends on what another one has
  // loaded.
  static gfx::Bitmap RoomPicture(const std::string& name) {
    const sys::Disc folder({disc()});
    content::ScratchLocation scratch;
    scratch.dir = (disc() / "").string();
    gfx::Bitmap picture;
    // The temporary store lives until the end of this statement, which is as long as the load
    // needs it. The pixels arrive through the last argument.
    content::LoadPackBitmap(content::ContentStore(folder, scratch), kRoomPack, name, picture);
    return picture;
  }

 private:
  static std::unique_ptr<testing::TempDir> disc_;
};

std::unique_ptr<testing::TempDir> CompetitionArtTest::disc_;

// How a picture lying at `place` on the screen compares with the background under it:
// pixels that differ outside `areas`, and for each area the share of its pixels that differ.
struct Comparison {
  int different_outside = 0;
  // One entry per area, in the order of `areas`, from 0.0 to 1.0.
  std::vector<double> share_inside;
};
// The loops follow the picture's own size and take only left and top from `place`, so the
// background beyond the picture is not looked at. The caller must see to it that the picture, laid
// there, stays within the background. Pixels are compared whole, alpha included.
Comparison Compare(const gfx::Bitmap& background, const gfx::Bitmap& picture, const gfx::Rect& place,
                   const std::vector<gfx::Rect>& areas) {
  Comparison result;
  std::vector<int> different(areas.size(), 0), pixels(areas.size(), 0);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Areas are given in screen coordinates, so the picture's pixel is moved there first: column
      // 5 of a picture placed at left 100 is tested as column 105.
      const int sx = place.left + x, sy = place.top + y;
      const bool differs = background.at(sx, sy) != picture.at(x, y);
      bool inside = false;
      for (std::size_t i = 0; i < areas.size(); ++i) {
        // The loop goes on after a hit, so a pixel in two overlapping areas counts for both, while
        // a pixel in none counts once as outside.
        if (!areas[i].Contains(sx, sy)) continue;
        inside = true;
        ++pixels[i];
        different[i] += differs;
      }
      if (!inside) result.different_outside += differs;
    }
  }
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // The share is taken over the pixels the picture really covers: 300 different ones among 400
    // give 0.75. An area the picture does not touch gets 0.0 instead of a division by zero, and so
    // fails a test that asks for a large share.
    result.share_inside.push_back(pixels[i] ? static_cast<double>(different[i]) / pixels[i] : 0.0);
  }
  return result;
}

TEST_F(CompetitionArtTest, EveryPictureHasTheSizeOfItsControl) {
  struct Case {
    std::string file;
    // Only the width and height are compared; the position does not matter here.
    gfx::Rect control;
  };
  // Pictures that take turns in one control, such as out1 and out2, are listed with the same
  // rectangle and therefore must have the same size.
  const Case cases[] = {
      {"Tlab11/Image1.png", layout::lab1::kBackground},      {"Tlab11/m1.png", layout::lab1::kOnePlayerLook1},
      {"Tlab11/m2.png", layout::lab1::kOnePlayerLook2},       {"Tlab11/m3.png", layout::lab1::kTwoPlayersLook1},
      {"Tlab11/m4.png", layout::lab1::kTwoPlayersLook2},      {"Tlab11/out1.png", layout::lab1::kExitButtons},
      {"Tlab11/out2.png", layout::lab1::kExitButtons},        {"TForm1/Image1.png", layout::unit1::kBarPicture},
      {"TForm1/m2.png", layout::unit1::kBarPicture},          {"TForm1/out1.png", layout::unit1::kExitButtons},
      {"TForm1/out2.png", layout::unit1::kExitButtons},       {"TForm4/Image1.png", layout::unit4::kBackground},
      {"TForm4/mm5.png", layout::unit4::kLitStrip},           {"TForm4/out.png", layout::unit4::kExitButtons},
      {"TForm4/out2.png", layout::unit4::kExitButtons},       {"Tsear/Image1.png", layout::search::kBackground},
      {"Tsear/m1.png", layout::search::kStartLit},            {"Tsear/out1.png", layout::search::kExitButtons},
      {"Tsear/out2.png", layout::search::kExitButtons},       {"Tsear2/Image1.png", layout::search2::kBackground},
      {"Tsear2/m1.png", layout::search2::kStartLit},          {"Tsear2/out1.png", layout::search2::kExitButtons},
      {"Tsear2/out2.png", layout::search2::kExitButtons},
  };
  for (const Case& c : cases) {
    const gfx::Bitmap picture = Picture(c.file);
    EXPECT_EQ(picture.width(), c.control.width) << c.file;
    EXPECT_EQ(picture.height(), c.control.height) << c.file;
  }
}

TEST_F(CompetitionArtTest, BackgroundsAndLitPicturesAreOpaque) {
  // The screens copy rectangles of them pixel for pixel, or lay them over the background.
  for (const char* file : {"Tlab11/Image1.png", "Tlab11/m1.png", "Tlab11/m2.png", "Tlab11/m3.png", "Tlab11/m4.png",
                           "TForm1/Image1.png", "TForm1/m2.png", "TForm4/Image1.png", "TForm4/mm5.png",
                           "Tsear/Image1.png", "Tsear/m1.png", "Tsear2/Image1.png", "Tsear2/m1.png"}) {
    const gfx::Bitmap picture = Picture(file);
    // Counting first gives one failure per picture, with the number of bad pixels, instead of one
    // failure for each pixel.
    int translucent = 0;
    for (gfx::Pixel p : picture.pixels()) translucent += gfx::AlphaOf(p) != 0xFF;
    EXPECT_EQ(translucent, 0) << file;
  }
}

TEST_F(CompetitionArtTest, LitPicturesAreTheBackgroundWithEveryButtonLitInItsOwnRectangle) {
  struct Case {
    std::string background, lit;
    gfx::Rect place;  // of the lit picture, in the background
    std::vector<gfx::Rect> buttons;
  };
  namespace unit1 = layout::unit1;
  namespace unit4 = layout::unit4;
  // `place` and the buttons are both in the background's coordinates, as Compare expects.
  const Case cases[] = {
      {"TForm1/Image1.png", "TForm1/m2.png", unit1::kBarPicture,
       {unit1::kNextRoom, unit1::kQuestions, unit1::kHighScore, unit1::kPreviousRoom}},
      {"TForm4/Image1.png", "TForm4/mm5.png", unit4::kLitStrip, {unit4::kEasy, unit4::kMedium, unit4::kHard, unit4::kStart}},
      // The lit start buttons lie over the background: around the button they must not show.
      {"Tsear/Image1.png", "Tsear/m1.png", layout::search::kStartLit, {layout::search::kStart}},
      {"Tsear2/Image1.png", "Tsear2/m1.png", layout::search2::kStartLit, {layout::search2::kStart}},
  };
  for (const Case& c : cases) {
    const gfx::Bitmap background = Picture(c.background);
    const Comparison result = Compare(background, Picture(c.lit), c.place, c.buttons);
    EXPECT_EQ(result.different_outside, 0) << c.lit;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      // The whole card changes, not a stray pixel.
      EXPECT_GT(result.share_inside[i], 0.5) << c.lit << " button " << i;
    }
  }
}

TEST_F(CompetitionArtTest, EachChoiceHasTwoClearlyDifferentLooksOnTheBackgroundAroundIt) {
  namespace lab1 = layout::lab1;
  struct Choice {
    // The click area and the two places are all in screen coordinates; the two looks need not
    // start at the same point.
    gfx::Rect click;
    const char* look1;
    gfx::Rect place1;
    const char* look2;
    gfx::Rect place2;
  };
  const Choice choices[] = {{lab1::kOnePlayer, "Tlab11/m1.png", lab1::kOnePlayerLook1, "Tlab11/m2.png", lab1::kOnePlayerLook2},
                            {lab1::kTwoPlayers, "Tlab11/m3.png", lab1::kTwoPlayersLook1, "Tlab11/m4.png", lab1::kTwoPlayersLook2}};
  const gfx::Bitmap background = Picture("Tlab11/Image1.png");
  for (const Choice& c : choices) {
    const gfx::Bitmap first = Picture(c.look1), second = Picture(c.look2);
    // The wipe copies each look's part under the click area; beyond it the looks are the
    // background, so that the copied edges never show a seam.
    EXPECT_EQ(Compare(background, first, c.place1, {c.click}).different_outside, 0) << c.look1;
    EXPECT_EQ(Compare(background, second, c.place2, {c.click}).different_outside, 0) << c.look2;
    // Limited to what both looks cover, so that the reads below stay inside both pictures. That
    // relies on each look having the size of its place, which the size test checks.
    const gfx::Rect wiped = c.click.Intersect(c.place1).Intersect(c.place2);
    int different = 0;
    for (int y = wiped.top; y < wiped.bottom(); ++y) {
      for (int x = wiped.left; x < wiped.right(); ++x) {
        // Each look is read from its own origin: screen column 120 is column 20 of a look placed
        // at left 100, but column 15 of one placed at 105.
        different += first.at(x - c.place1.left, y - c.place1.top) != second.at(x - c.place2.left, y - c.place2.top);
      }
    }
    // Strictly more than half must change: of a 100 by 40 area, at least 2001 pixels.
    EXPECT_GT(different, wiped.width * wiped.height / 2) << c.look1 << " " << c.look2;
  }
}

// The exit pairs of the five screens: the plain picture, then the lit one.
constexpr std::pair<const char*, const char*> kExitPairs[] = {{"Tlab11/out1.png", "Tlab11/out2.png"},
                                                               {"TForm1/out1.png", "TForm1/out2.png"},
                                                               {"TForm4/out.png", "TForm4/out2.png"},
                                                               {"Tsear/out1.png", "Tsear/out2.png"},
                                                               {"Tsear2/out1.png", "Tsear2/out2.png"}};

TEST_F(CompetitionArtTest, ExitPairsAreRoundButtonsPlainAndLit) {
  for (const auto& [plain, lit] : kExitPairs) {
    for (const char* file : {plain, lit}) {
      const gfx::Bitmap b = Picture(file);
      const int right = b.width() - 1, bottom = b.height() - 1;
      // Clear corners and an opaque centre are what tells a round button from a filled rectangle;
      // the outline between them is not examined.
      for (auto [x, y] : {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, bottom}, std::pair{right, bottom}}) {
        EXPECT_EQ(gfx::AlphaOf(b.at(x, y)), 0) << file << " at " << x << "," << y;
      }
      EXPECT_EQ(gfx::AlphaOf(b.at(b.width() / 2, b.height() / 2)), 0xFF) << file;
    }
    EXPECT_NE(Picture(plain), Picture(lit)) << plain;
  }
}

TEST_F(CompetitionArtTest, ExitPairsShowOnlyThePlainLookUntilLitAndLitIsPlainlyBrighter) {
  // On the light parchment and on the dark bar alike: nothing of the lit look round the
  // plain button before the first visit, and lit the button itself changes.
  for (const auto& [plain, lit] : kExitPairs) {
    // The plain picture goes first: brighter_by has to come out positive for the lit one.
    const PairLooks looks = ComparePair(Picture(plain), Picture(lit));
    EXPECT_EQ(looks.lit_showing_through, 0) << lit;
    EXPECT_GT(looks.brighter_by, 35) << lit;
    EXPECT_GT(looks.share_changed, 0.4) << lit;
  }
}

TEST_F(CompetitionArtTest, RoomNamesAreLargeEnoughToReadInEveryRoomPicture) {
  // On the plaque's parchment the name's ink spans at least 20 rows: at that size the
  // tallest letters, alef and lam, stand some 14 pixels high.
  for (int room = 1; room <= 6; ++room) {
    // For room 1 the list becomes ak1, ak11, ak12 and ak13, so 24 pictures are examined over the
    // six rooms.
    std::vector<std::string> names = {"ak" + std::to_string(room)};
    for (int difficulty = 1; difficulty <= 3; ++difficulty) names.push_back(names[0] + std::to_string(difficulty));
    for (const std::string& name : names) {
      const gfx::Bitmap picture = RoomPicture(name);
      // The place of the parchment is worked out from the picture's width, because the room
      // pictures and the difficulty pictures differ in size.
      const gfx::Rect parchment = RoomNameParchment(picture.width());
      // Clear of the rounded corners, where the frame comes in.
      const gfx::Rect inside{parchment.left + 4, parchment.top + 1, parchment.width - 8, parchment.height - 2};
      // The span starts inside out, top at the end and bottom at the start. Without any ink bottom
      // - top stays negative, and the check for 20 rows fails as it should.
      int light = 0, top = inside.bottom(), bottom = inside.top;
      for (int y = inside.top; y < inside.bottom(); ++y) {
        for (int x = inside.left; x < inside.right(); ++x) {
          const double brightness = Brightness(picture.at(x, y));
          // Brightness from 130 to 190 counts neither as parchment nor as ink, which keeps the
          // soft edges of the letters out of both measures.
          light += brightness > 190;
          if (brightness < 130) {
            top = std::min(top, y);
            // One past the row, so that the difference is a number of rows: ink from row 12 to row
            // 31 gives 32 - 12 = 20, which just passes.
            bottom = std::max(bottom, y + 1);
          }
        }
      }
      // This has to hold for the span to mean anything: a dark picture without a plaque would have
      // "ink" in every row.
      EXPECT_GT(light, inside.width * inside.height / 2) << name << ": no parchment under the name";
      EXPECT_GE(bottom - top, 20) << name;
    }
  }
}

TEST_F(CompetitionArtTest, RoomPicturesLoadAsTheScreensAskForThem) {
  // The difficulty screen asks for "ak" + room, the question screens for "ak" + room + difficulty.
  std::vector<gfx::Bitmap> rooms;
  for (int room = 1; room <= 6; ++room) {
    rooms.push_back(RoomPicture("ak" + std::to_string(room)));
    EXPECT_EQ(rooms.back().width(), 145) << room;
    EXPECT_EQ(rooms.back().height(), 107) << room;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      // Upper case here, while the test of the names asks for the same pictures as "ak11" and so
      // on: both spellings have to be found in the pack.
      const gfx::Bitmap picture = RoomPicture("AK" + std::to_string(room) + std::to_string(difficulty));
      EXPECT_EQ(picture.width(), 137) << room << difficulty;
      EXPECT_EQ(picture.height(), 105) << room << difficulty;
    }
  }
  // Each pair is compared once, 15 pairs for six rooms. Index 0 holds room 1, hence the + 1 in the
  // message.
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    for (std::size_t b = a + 1; b < rooms.size(); ++b) EXPECT_NE(rooms[a], rooms[b]) << "rooms " << a + 1 << " and " << b + 1;
  }
}

TEST_F(CompetitionArtTest, TheDifficultiesOfARoomDifferOnlyInTheirBadgeOnTheFloor) {
  for (int room = 1; room <= 6; ++room) {
    std::vector<gfx::Bitmap> levels;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      levels.push_back(RoomPicture("AK" + std::to_string(room) + std::to_string(difficulty)));
    }
    for (std::size_t a = 0; a < levels.size(); ++a) {
      for (std::size_t b = a + 1; b < levels.size(); ++b) {
        int above = 0, on_floor = 0;
        // Both pictures are read with the size of the first, which needs them equally large. At a
        // height of 105 the border is 105 * 2 / 3 = 70: rows 0 to 69 must be identical, and the
        // badge may only change rows 70 to 104.
        for (int y = 0; y < levels[a].height(); ++y) {
          for (int x = 0; x < levels[a].width(); ++x) {
            const bool differs = levels[a].at(x, y) != levels[b].at(x, y);
            (y < levels[a].height() * 2 / 3 ? above : on_floor) += differs;
          }
        }
        EXPECT_EQ(above, 0) << "room " << room;
        // A few stray pixels are not enough: the badge has to differ in at least 21.
        EXPECT_GT(on_floor, 20) << "room " << room;
      }
    }
  }
}

TEST_F(CompetitionArtTest, BuildingAgainGivesTheSameBytes) {
  testing::TempDir again;
  BuildInto(again.path());
  const auto first = Files(disc()), second = Files(again.path());
  // The count catches a picture that both builds leave out or add, which the comparison below
  // cannot see.
  EXPECT_EQ(first.size(), 58u);  // 55 pictures, the room pack and the two fonts
  // Compared as a plain truth value, so that a failure does not print the bytes of every file.
  EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace varendal::disc
