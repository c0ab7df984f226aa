#include "tools/disc/pictures/jigsaw_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/number_table.h"
#include "content/resource_names.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "tests/disc/sample_pictures.h"
#include "tests/disc/thumbnails.h"
#include "tools/disc/jigsaw_places.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/jigsaw_scenes.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPack = "data1\\data001.dat";
const gfx::Rect kWhole{0, 0, 400, 400};

// The jigsaw's pictures and the board pictures as the build put them on the sample disc.
class JigsawPicturesTest : public ::testing::Test {
 protected:
  static fs::path disc() { return VARENDAL_SAMPLE_DISC_DIR; }

  static void SetUpTestSuite() {
    pictures_ = new std::vector<gfx::Bitmap>;
    ForEachSamplePicture(kPack, kJigsawPictureCount, [](int, const gfx::Bitmap& picture) { pictures_->push_back(picture); });
    board_ = new std::vector<Thumbnail>;
    ForEachSamplePicture("data1\\data007.dat", 354, [](int, const gfx::Bitmap& picture) { board_->push_back(Thumb(picture, kWhole, 20)); });
  }
  static void TearDownTestSuite() {
    delete pictures_;
    delete board_;
  }
  static const gfx::Bitmap& Picture(int n) { return (*pictures_)[static_cast<std::size_t>(n - 1)]; }

  static std::vector<gfx::Bitmap>* pictures_;
  static std::vector<Thumbnail>* board_;
};

std::vector<gfx::Bitmap>* JigsawPicturesTest::pictures_ = nullptr;
std::vector<Thumbnail>* JigsawPicturesTest::board_ = nullptr;

TEST_F(JigsawPicturesTest, ThePackHoldsFiftyPicturesOfTheBoardsSizeEachWithItsByteCount) {
  const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(disc() / "data1" / "data001.dat", kPack);
  int jpegs = 0;
  for (const pe::ResourceEntry& entry : pack.ListResources()) jpegs += entry.type.Matches("jpg");
  EXPECT_EQ(jpegs, kJigsawPictureCount);
  for (int n = 1; n <= kJigsawPictureCount; ++n) {
    SCOPED_TRACE(::testing::Message() << "picture " << n);
    const auto entry = pack.FindResource("jpg", content::PictureName("l", n));
    ASSERT_TRUE(entry);
    const std::vector<std::uint8_t> bytes = pack.LoadResource(*entry);
    EXPECT_EQ(pack.LoadString(static_cast<std::uint32_t>(n)), std::to_string(bytes.size()));
    EXPECT_EQ(Picture(n).width(), 400);
    EXPECT_EQ(Picture(n).height(), 400);
  }
}

TEST_F(JigsawPicturesTest, ThePlacesTableGivesEveryPlacesCornerOnOneLine) {
  const content::NumberTable table = content::NumberTable::ReadFile(disc() / "data2" / "data023", "data2\\data023");
  EXPECT_EQ(table.text().find("\r\n"), table.text().size() - 2);
  ASSERT_EQ(table.RecordCount(16), 25);
  for (int j = 1; j <= 25; ++j) {
    EXPECT_EQ(table.RecordField(16, j, 1), JigsawPlace(j).left) << j;
    EXPECT_EQ(table.RecordField(16, j, 2), JigsawPlace(j).top) << j;
  }
  // The places lie inside the picture, apart from each other.
  for (int j = 1; j <= 25; ++j) {
    EXPECT_TRUE(kWhole.Intersect(JigsawPlace(j)) == JigsawPlace(j)) << j;
    for (int k = j + 1; k <= 25; ++k) EXPECT_TRUE(JigsawPlace(j).Intersect(JigsawPlace(k)).empty()) << j << " " << k;
  }
}

// Alike means 20 x 20 thumbnails less than 6 levels apart on average, the measure the board
// pictures are kept apart by.
TEST_F(JigsawPicturesTest, NoTwoPicturesAreAlikeAndNoneIsLikeABoardPicture) {
  constexpr double kAlike = 6.0;
  std::vector<Thumbnail> thumbs;
  for (int n = 1; n <= kJigsawPictureCount; ++n) thumbs.push_back(Thumb(Picture(n), kWhole, 20));
  double closest = 1e9, closest_board = 1e9;
  for (std::size_t a = 0; a < thumbs.size(); ++a) {
    for (std::size_t b = a + 1; b < thumbs.size(); ++b) {
      const double d = MeanDifference(thumbs[a], thumbs[b]);
      EXPECT_GE(d, kAlike) << "pictures " << a + 1 << " and " << b + 1 << " are alike";
      closest = std::min(closest, d);
    }
    for (std::size_t b = 0; b < board_->size(); ++b) {
      const double d = MeanDifference(thumbs[a], (*board_)[b]);
      EXPECT_GE(d, kAlike) << "picture " << a + 1 << " is like board picture " << b + 1;
      closest_board = std::min(closest_board, d);
    }
  }
  std::printf("closest jigsaw pictures %.2f levels apart, closest to a board picture %.2f\n", closest, closest_board);
}

// A piece's 6 x 6 thumbnail (blocks of 13 pixels) against every other piece's of the same
// picture: two pieces of one even sky, one beside the other, come out about 2 levels apart,
// and a player can no longer tell where each goes; 3.5 keeps something of its own on every
// piece (a cloud, a branch, a change of light).
TEST_F(JigsawPicturesTest, TheTwentyFivePiecesOfEveryPictureCanBeToldApart) {
  constexpr double kTellApart = 3.5;
  double closest = 1e9;
  for (int n = 1; n <= kJigsawPictureCount; ++n) {
    std::vector<Thumbnail> pieces;
    for (int j = 1; j <= 25; ++j) pieces.push_back(Thumb(Picture(n), JigsawPlace(j), 6));
    for (std::size_t a = 0; a < pieces.size(); ++a) {
      for (std::size_t b = a + 1; b < pieces.size(); ++b) {
        const double d = MeanDifference(pieces[a], pieces[b]);
        EXPECT_GE(d, kTellApart) << "picture " << n << ": pieces " << a + 1 << " and " << b + 1;
        closest = std::min(closest, d);
      }
    }
  }
  std::printf("closest pieces of a picture %.2f levels apart\n", closest);
}

// Drawn again, pictures of each kind give the same pixels and the same JPEG bytes as the
// pack holds, whichever task made them there.
TEST_F(JigsawPicturesTest, PicturesAreDrawnTheSameEveryTime) {
  const pe::ResourceLibrary pack = pe::ResourceLibrary::Open(disc() / "data1" / "data001.dat", kPack);
  for (int n : {1, 23, 50}) {
    const gfx::Bitmap once = pictures::DrawJigsawPicture(n);
    ASSERT_EQ(once, pictures::DrawJigsawPicture(n)) << "picture " << n;
    for (gfx::Pixel p : once.pixels()) ASSERT_EQ(gfx::AlphaOf(p), 0xFF) << "picture " << n;
    const auto entry = pack.FindResource("jpg", content::PictureName("l", n));
    ASSERT_TRUE(entry);
    EXPECT_EQ(gfx::EncodeJpeg(once, kBoardPictureQuality), pack.LoadResource(*entry)) << "picture " << n;
  }
  EXPECT_THROW(pictures::DrawJigsawPicture(0), std::out_of_range);
  EXPECT_THROW(pictures::DrawJigsawPicture(51), std::out_of_range);
}

// Every scene paints every pixel itself, opaque: painted over a transparent picture and over
// an opaque magenta one it comes out the same. A scene that left a corner or a band
// unpainted would keep whatever the picture held there.
TEST(JigsawScenes, EveryScenePaintsTheWholePictureOpaque) {
  struct Kind {
    const char* name;
    void (*paint)(gfx::Bitmap&, int);
    int scenes;
  };
  const Kind kinds[] = {{"wild", pictures::jigsaw::PaintWildScene, pictures::jigsaw::kWildScenes},
                        {"garden", pictures::jigsaw::PaintGardenScene, pictures::jigsaw::kGardenScenes},
                        {"house", pictures::jigsaw::PaintHouseScene, pictures::jigsaw::kHouseScenes}};
  int total = 0;
  for (const Kind& kind : kinds) {
    total += kind.scenes;
    std::vector<std::future<std::string>> checks;
    for (int scene = 0; scene < kind.scenes; ++scene) {
      checks.push_back(std::async(std::launch::async, [&kind, scene]() -> std::string {
        gfx::Bitmap clear(400, 400, 0x00000000u), magenta(400, 400, 0xFFFF00FFu);
        kind.paint(clear, scene);
        kind.paint(magenta, scene);
        for (gfx::Pixel p : clear.pixels()) {
          if (gfx::AlphaOf(p) != 0xFF) return "a pixel left translucent";
        }
        return clear == magenta ? "" : "pixels depend on what the picture held before";
      }));
    }
    for (int scene = 0; scene < kind.scenes; ++scene) {
      EXPECT_EQ(checks[static_cast<std::size_t>(scene)].get(), "") << kind.name << " scene " << scene;
    }
  }
  EXPECT_EQ(total, kJigsawPictureCount);
}

}  // namespace
}  // namespace varendal::disc
