#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/media/film_decoder.h"
#include "platform/media/film_support.h"
#include "tests/media/film_files.h"

// Whether the reward films can be played here, against a film made as the disc's are
// (MPEG-1 picture and MPEG audio layer 2 sound in an MPEG program stream).
namespace varendal::media {
namespace {

TEST(FilmSupportTest, WhenFilmsArePlayableAFilmOfTheDiscsKindDecodesPictureAndSound) {
  ASSERT_TRUE(FilmsPlayable()) << "this build's FFmpeg lacks the MPEG-1 video or MP2 decoder";
  const testing::MadeFiles files{{"film.mpg",
                                  "-f lavfi -i testsrc=size=240x180:rate=25 -f lavfi -i sine=frequency=440 -t 1 "
                                  "-c:v mpeg1video -c:a mp2 -f mpeg"}};
  if (!files.ok) GTEST_SKIP() << "no ffmpeg command to make the test film";
  FilmDecoder film(files / "film.mpg", "~~~.mpg");
  gfx::Bitmap picture;
  std::uint64_t time = 0;
  ASSERT_TRUE(film.Next(picture, time));
  EXPECT_EQ(picture.width(), 240);
  ASSERT_TRUE(film.has_sound());
  EXPECT_FALSE(film.Sound(0, 500, 22050, 2, false).empty());
}

}  // namespace
}  // namespace varendal::media
