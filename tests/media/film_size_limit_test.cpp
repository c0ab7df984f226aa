/*
 * Checks that FilmDecoder refuses pictures larger than the limit on either side, whether the size
 * comes from a file header, from probing a bare stream or from a change midway. Films makes the
 * clips once with ffmpeg, and ClaimPictureSize rewrites the header of one of them. A refusal is a
 * MediaError that carries the film's display name and the claimed size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/picture_limit.h"
#include "platform/media/film_decoder.h"
#include "platform/media/media_error.h"
#include "tests/media/film_files.h"
#include "tests/support/temp_dir.h"

namespace varendal::media {
namespace {

using varendal::testing::ClaimPictureSize;
using varendal::testing::MadeFiles;
using varendal::testing::ReadFile;
using varendal::testing::TempDir;

// Tiny films from Debian's ffmpeg: an uncompressed 8x8 AVI of one picture (its header is
// rewritten to claim other sizes), one as wide as the limit allows, and MPEG-4 streams of
// three 64x48 pictures and of three 5000x16 ones.
const MadeFiles& Films() {
  // Made on first use and kept until the program ends, so the tests share one set of files.
  static const MadeFiles films({
      {"8x8.avi", "-f lavfi -i color=c=red:size=8x8:rate=10 -frames:v 1 -c:v rawvideo -pix_fmt bgr24"},
      {"4096x16.avi", "-f lavfi -i color=c=red:size=4096x16:rate=10 -frames:v 1 -c:v rawvideo -pix_fmt bgr24"},
      {"small.m4v", "-f lavfi -i testsrc=size=64x48:rate=10 -frames:v 3 -c:v mpeg4 -f m4v"},
      {"wide.dat", "-f lavfi -i testsrc=size=5000x16:rate=10 -frames:v 3 -c:v mpeg4 -f m4v"},
  });
  return films;
}

// The three 64x48 pictures, then the three 5000x16 ones in the same stream.
const std::filesystem::path& GrowingFilm() {
  // Joining the files byte by byte works because a bare MPEG-4 stream has no container header or
  // index to contradict the second half.
  static const std::filesystem::path film =
      Films().dir.Write("growing.dat", ReadFile(Films() / "small.m4v") + ReadFile(Films() / "wide.dat"));
  return film;
}

class FilmSizeLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the tests can rely on the clips being
    // there.
    if (!Films().ok) GTEST_SKIP() << "no ffmpeg command to make the test films";
  }
};

struct Claim {
  std::uint32_t width;
  std::uint32_t height;
};

TEST_F(FilmSizeLimit, AHeaderClaimingMoreThanTheLimitIsABrokenFilmNamedWithItsClaim) {
  // The sizes below are chosen around 4096; a new limit must stop the build until they are
  // revised.
  static_assert(gfx::kMaxPictureSide == 4096);
  const std::string avi = ReadFile(Films() / "8x8.avi");
  // Too wide only, too high only, one past the limit both ways, and a size whose pixel count, 10
  // to the 10th, overflows 32 bits.
  const Claim claims[] = {{5000, 8}, {8, 5000}, {4097, 4097}, {100000, 100000}};
  TempDir dir;
  for (const Claim& c : claims) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const std::string patched = ClaimPictureSize(avi, c.width, c.height);
    ASSERT_FALSE(patched.empty()) << "the fixture has no AVI headers";
    const std::filesystem::path file = dir.Write("game5.avi", patched);
    try {
      FilmDecoder decoder(file, "data1\\game5.avi");
      ADD_FAILURE() << "opened";
    } catch (const MediaError& error) {
      // The error carries the name given as second argument, not the path of the file in the
      // temporary folder.
      EXPECT_EQ(error.file(), "data1\\game5.avi");
      EXPECT_NE(error.cause().find("claims " + size), std::string::npos) << error.cause();
    }
  }
}

TEST_F(FilmSizeLimit, AStreamWithoutHeaderIsCheckedAtTheSizeProbingFinds) {
  try {
    FilmDecoder decoder(Films() / "wide.dat", "data1\\GAME3.dat");
    ADD_FAILURE() << "opened";
  } catch (const MediaError& error) {
    EXPECT_EQ(error.file(), "data1\\GAME3.dat");
    EXPECT_NE(error.cause().find("claims 5000x16"), std::string::npos) << error.cause();
  }
}

TEST_F(FilmSizeLimit, FilmsUpToTheLimitDecode) {
  // Each text serves as both file name and expected size; 4096 lies exactly on the limit and must
  // still decode.
  for (const char* size : {"8x8", "4096x16"}) {
    SCOPED_TRACE(size);
    FilmDecoder decoder(Films() / (std::string(size) + ".avi"), "data1\\game5.avi");
    gfx::Bitmap picture;
    std::uint64_t time = 0;
    ASSERT_TRUE(decoder.Next(picture, time));
    EXPECT_EQ(std::to_string(picture.width()) + "x" + std::to_string(picture.height()), size);
  }
}

TEST_F(FilmSizeLimit, PicturesGrowingPastTheLimitMidwayEndTheFilmWithItsError) {
  // Opening succeeds, since the stream begins with 64x48 pictures; the error has to come from
  // Next.
  FilmDecoder decoder(GrowingFilm(), "data1\\GAME3.dat");
  gfx::Bitmap picture;
  std::uint64_t time = 0;
  int shown = 0;
  try {
    while (decoder.Next(picture, time)) ++shown;
    ADD_FAILURE() << "the film ended without an error";
  } catch (const MediaError& error) {
    EXPECT_EQ(error.file(), "data1\\GAME3.dat");
    EXPECT_NE(error.cause().find("claims 5000x16"), std::string::npos) << error.cause();
  }
  // The three small pictures are all delivered before the first wide one raises the error.
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(picture.width(), 64) << "the last good picture stays";
}

}  // namespace
}  // namespace varendal::media
