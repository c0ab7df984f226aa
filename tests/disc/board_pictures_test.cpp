#include "tools/disc/pictures/board_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"
#include "content/resource_names.h"
#include "content/scratch_location.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/disc.h"
#include "tests/disc/sample_pictures.h"
#include "tests/disc/thumbnails.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/board_squares.h"
#include "tools/disc/pictures/board_picture.h"
#include "tools/disc/pictures/picture_families.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

constexpr int kPictures = pictures::kFamilies * pictures::kVariantsPerFamily;
constexpr const char* kPack = "data1\\data007.dat";
constexpr int kThumb = 20;  // thumbnails of 20 x 20 blocks of 20 x 20 pixels

// The pictures as the build put them on the sample disc, each loaded once the way the
// board games load them.
class BoardPicturesTest : public ::testing::Test {
 protected:
  static fs::path disc() { return VARENDAL_SAMPLE_DISC_DIR; }

  static void SetUpTestSuite() {
    thumbnails_ = new std::vector<Thumbnail>;
    sizes_ = new std::vector<gfx::Rect>;
    ForEachSamplePicture(kPack, kPictures, [](int, const gfx::Bitmap& picture) {
      sizes_->push_back({0, 0, picture.width(), picture.height()});
      thumbnails_->push_back(Thumb(picture, {0, 0, picture.width(), picture.height()}, kThumb));
    });
  }
  static void TearDownTestSuite() {
    delete thumbnails_;
    delete sizes_;
  }

  static std::vector<Thumbnail>* thumbnails_;
  static std::vector<gfx::Rect>* sizes_;
};

std::vector<Thumbnail>* BoardPicturesTest::thumbnails_ = nullptr;
std::vector<gfx::Rect>* BoardPicturesTest::sizes_ = nullptr;

TEST_F(BoardPicturesTest, EveryPictureDecodesAtTheBoardsSize) {
  for (int n = 1; n <= kPictures; ++n) {
    const gfx::Rect& size = (*sizes_)[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(size.width, pictures::kPictureSize) << "picture " << n;
    EXPECT_EQ(size.height, pictures::kPictureSize) << "picture " << n;
  }
}

TEST_F(BoardPicturesTest, ThePackHoldsExactlyThePicturesEachWithItsByteCount) {
  const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(disc() / "data1" / "data007.dat", kPack);
  int jpegs = 0;
  for (const pe::ResourceEntry& entry : pack.ListResources()) {
    if (entry.type.Matches("jpg")) ++jpegs;
  }
  EXPECT_EQ(jpegs, kPictures);
  for (int n = 1; n <= kPictures; ++n) {
    const auto entry = pack.FindResource("jpg", content::PictureName("l", n));
    ASSERT_TRUE(entry) << "picture " << n;
    const std::vector<std::uint8_t> bytes = pack.LoadResource(*entry);
    EXPECT_EQ(pack.LoadString(static_cast<std::uint32_t>(n)), std::to_string(bytes.size())) << "picture " << n;
    // A whole JPEG: start and end markers.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);
  }
  EXPECT_FALSE(pack.FindResource("jpg", content::PictureName("l", kPictures + 1)));
}

TEST_F(BoardPicturesTest, TheSquaresTableGivesEveryTilesCorner) {
  const content::NumberTable table = content::NumberTable::ReadFile(disc() / "data2" / "data016", "data2\\data016");
  ASSERT_EQ(table.RecordCount(16), 64);
  for (int n = 1; n <= 64; ++n) {
    EXPECT_EQ(table.RecordField(16, n, 1), BoardSquare(n).left) << "square " << n;
    EXPECT_EQ(table.RecordField(16, n, 2), BoardSquare(n).top) << "square " << n;
  }
}

// Two pictures count as alike when their 20 x 20 thumbnails differ by less than 6 levels
// (of 255) per channel on average. A family that paints the same picture for two variants
// gives well under 1 (JPEG noise averages out over a 20 x 20 block); 6 levels is a plain
// difference, as a new colour over a tenth of the picture or its whole light 2 % brighter.
// The closest pictures of the sample disc (two night scenes) are about 8.6 apart.
TEST_F(BoardPicturesTest, NoTwoPicturesAreAlike) {
  constexpr double kAlike = 6.0;
  double closest = 1e9;
  int first = 0, second = 0;
  for (int a = 0; a < kPictures; ++a) {
    for (int b = a + 1; b < kPictures; ++b) {
      const double d = MeanDifference((*thumbnails_)[static_cast<std::size_t>(a)], (*thumbnails_)[static_cast<std::size_t>(b)]);
      EXPECT_GE(d, kAlike) << "pictures " << a + 1 << " and " << b + 1 << " are alike";
      if (d < closest) closest = d, first = a + 1, second = b + 1;
    }
  }
  std::printf("closest pictures: %d and %d, %.2f levels apart\n", first, second, closest);
}

// Drawn again, one picture of every family gives the same pixels and the same JPEG bytes
// as the pack holds, whichever thread made it there.
TEST_F(BoardPicturesTest, PicturesAreDrawnTheSameEveryTime) {
  art::Lettering lettering(disc());
  const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(disc() / "data1" / "data007.dat", kPack);
  for (int n : {7, 50, 111, 178, 251, 354}) {
    const gfx::Bitmap once = pictures::DrawBoardPicture(n, lettering);
    const gfx::Bitmap again = pictures::DrawBoardPicture(n, lettering);
    ASSERT_EQ(once, again) << "picture " << n;
    for (gfx::Pixel p : once.pixels()) ASSERT_EQ(gfx::AlphaOf(p), 0xFF) << "picture " << n;
    const auto entry = pack.FindResource("jpg", content::PictureName("l", n));
    ASSERT_TRUE(entry);
    EXPECT_EQ(gfx::EncodeJpeg(once, kBoardPictureQuality), pack.LoadResource(*entry)) << "picture " << n;
  }
}

TEST(BoardPictureTest, NumbersOutsideTheBoardSetRaise) {
  art::Lettering lettering(VARENDAL_SAMPLE_DISC_DIR);
  EXPECT_THROW(pictures::DrawBoardPicture(0, lettering), std::out_of_range);
  EXPECT_THROW(pictures::DrawBoardPicture(kPictures + 1, lettering), std::out_of_range);
}

}  // namespace
}  // namespace varendal::disc
