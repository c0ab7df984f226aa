/*
 * Draws the artwork of the question screen and of its two-player variant into a temporary folder
 * and checks the PNG files that come out. The build runs once before the first test, into a folder
 * held by a static pointer, and the tests read their pictures back from it by name. Two helpers do
 * the measuring: one takes the mean brightness of an area, the other counts the pixels that differ
 * between two areas. The areas come from the layout's rectangles, so a change to the layout can
 * fail these tests without any change to the drawing.
 */
#include "tools/disc/art/question_screen_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "competition/competition_layout.h"
#include "platform/gfx/png_file.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace at = competition::layout::unit12;

// The question screen's artwork built once, with the sample disc's display fonts.
class QuestionArtTest : public ::testing::Test {
 protected:
  // Needs a folder that does not hold the two fonts yet, because copy_file without options fails
  // on an existing target. The fonts go in before the lettering is made over the same folder, and
  // each screen's folder exists before its builder writes there.
  static void Build(const fs::path& folder) {
    const fs::path sample = VARENDAL_SAMPLE_DISC_DIR;
    for (const char* font : {"read01.ttf", "read01b.ttf"}) fs::copy_file(sample / font, folder / font);
    art::Lettering lettering(folder);
    fs::create_directories(folder / "TFRM12");
    BuildQuestionScreenArt(lettering, folder / "TFRM12");
    fs::create_directories(folder / "TFRM122");
    BuildTwoPlayerQuestionScreenArt(lettering, folder / "TFRM122");
  }
  static void SetUpTestSuite() {
    disc_ = std::make_unique<testing::TempDir>();
    Build(disc_->path());
  }
  // Ends the folder's life with the suite instead of leaving it to the destruction of statics at
  // program exit.
  static void TearDownTestSuite() { disc_.reset(); }
  static gfx::Bitmap Picture(const std::string& name, const char* screen = "TFRM12") {
    return gfx::ReadPng(disc_->path() / screen / (name + ".png"), name);
  }
  // The mean brightness (0 to 255) of an area of a picture.
  static double Brightness(const gfx::Bitmap& b, const gfx::Rect& r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom(); ++y)
      for (int x = r.left; x < r.right(); ++x) {
        const gfx::Pixel p = b.at(x, y);
        // The weights add up to 1, so white gives 255 and black 0; magenta (255, 0, 255) gives
        // 76.5 + 28.05 = 104.55. Alpha plays no part.
        sum += ((p >> 16) & 0xFF) * 0.3 + ((p >> 8) & 0xFF) * 0.59 + (p & 0xFF) * 0.11;
      }
    // The area must not be empty: 0 / 0 gives NaN, and every comparison with a limit would then
    // fail.
    return sum / (r.width * r.height);
  }
  // Compares whole pixel values, so one level in one channel already counts. Both areas must lie
  // inside their pictures, since nothing here clips them.
  static int DifferingPixels(const gfx::Bitmap& a, gfx::Point in_a, const gfx::Bitmap& b, gfx::Point in_b, int width,
                             int height) {
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) differing += a.at(in_a.x + x, in_a.y + y) != b.at(in_b.x + x, in_b.y + y);
    return differing;
  }

  // Static because GoogleTest makes a new fixture object for each test, while the built pictures
  // are to last for all of them.
  static std::unique_ptr<testing::TempDir> disc_;
};
std::unique_ptr<testing::TempDir> QuestionArtTest::disc_;

TEST_F(QuestionArtTest, EveryPictureHasItsControlsSize) {
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"m1", 640, 480},  {"mm1", 64, 162}, {"mm2", 64, 162},   {"mm3", 64, 162},   {"mm4", 64, 162},
                  {"m66", 180, 24},  {"Image1", 44, 41}, {"Image2", 137, 105}, {"Image3", 26, 230}, {"out1", 50, 50},
                  {"out2", 50, 50}};
  for (const auto& p : pictures) {
    const gfx::Bitmap b = Picture(p.name);
    EXPECT_EQ(b.width(), p.width) << p.name;
    EXPECT_EQ(b.height(), p.height) << p.name;
  }
}

// Each strip is the background where it lies except under the three buttons, where its four
// looks differ from the plain button and from one another.
TEST_F(QuestionArtTest, TheStripsHoldTheButtonsLooksOverTheBackground) {
  const gfx::Bitmap background = Picture("m1");
  const char* strips[] = {"mm1", "mm2", "mm3", "mm4"};
  const gfx::Rect s = at::kButtonStrip;
  for (const char* name : strips) {
    const gfx::Bitmap strip = Picture(name);
    int outside = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        // The strip's pixel (x, y) lies at (s.left + x, s.top + y) on the screen, and the buttons'
        // rectangles are in screen coordinates.
        bool in_button = false;
        for (const gfx::Rect& b : at::kButtons) in_button = in_button || b.Contains(s.left + x, s.top + y);
        // No tolerance: outside the buttons even a slightly different pixel would show as a seam
        // when the strip is laid over the background.
        if (!in_button) outside += strip.at(x, y) != background.at(s.left + x, s.top + y);
      }
    EXPECT_EQ(outside, 0) << name;
    for (const gfx::Rect& b : at::kButtons) {
      const gfx::Point in_strip{b.left - s.left, b.top - s.top};
      // More than a fifth of the button's pixels must change, so a few stray pixels do not pass
      // for a look of its own.
      EXPECT_GT(DifferingPixels(strip, in_strip, background, {b.left, b.top}, b.width, b.height), b.width * b.height / 5)
          << name << " at " << b.top;
    }
  }
  // Takes each of the six pairs of strips once and compares them at the first button only.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const gfx::Rect b = at::kButtons[0];
      const gfx::Point in_strip{b.left - s.left, b.top - s.top};
      EXPECT_GT(DifferingPixels(Picture(strips[i]), in_strip, Picture(strips[j]), in_strip, b.width, b.height), 100)
          << strips[i] << " and " << strips[j];
    }
}

// White text stands on dark plates; the bar drawn from m66 shows on its track.
TEST_F(QuestionArtTest, TheTextsLieOnDarkPlatesAndTheBarOnItsTrack) {
  const gfx::Bitmap background = Picture("m1");
  EXPECT_LT(Brightness(background, at::kQuestion), 90);
  for (const gfx::Rect& answer : at::kAnswers) EXPECT_LT(Brightness(background, answer), 90) << answer.top;
  const gfx::Bitmap bar = Picture("m66");
  const gfx::Rect track = at::kProgress;
  // The bar is measured from its second row on, over an area of the track's size. To stay inside
  // the 180 x 24 picture the track may be at most 180 wide and 23 high.
  EXPECT_GT(Brightness(bar, {0, 1, track.width, track.height}), Brightness(background, track) + 60);
  EXPECT_GT(Brightness(background, {0, 0, 640, 40}), 150) << "parchment round the plates";
}

// The two-player screen's own pieces: the score board and the decoration under their names
// there, the turn markers, and the plates under its own question and answers.
TEST_F(QuestionArtTest, TheTwoPlayerScreenHasItsOwnPlacesAndTwoTurnMarkers) {
  namespace two = competition::layout::unit122;
  // Image3 and Image4 have the sizes that Image2 and Image3 have on the other screen, so the same
  // name stands for different pictures in the two folders.
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"m1", 640, 480}, {"Image3", 137, 105}, {"Image4", 26, 230}, {"ml1", 33, 25}, {"ml2", 33, 25}};
  for (const auto& p : pictures) {
    const gfx::Bitmap b = Picture(p.name, "TFRM122");
    EXPECT_EQ(b.width(), p.width) << p.name;
    EXPECT_EQ(b.height(), p.height) << p.name;
  }
  // A marker has 33 * 25 = 825 pixels, so about a quarter of them must differ.
  EXPECT_GT(DifferingPixels(Picture("ml1", "TFRM122"), {0, 0}, Picture("ml2", "TFRM122"), {0, 0}, 33, 25), 200);
  const gfx::Bitmap background = Picture("m1", "TFRM122");
  EXPECT_LT(Brightness(background, two::kQuestion), 90);
  for (const gfx::Rect& answer : two::kAnswers) EXPECT_LT(Brightness(background, answer), 90) << answer.top;
  EXPECT_FALSE(fs::exists(disc_->path() / "TFRM122" / "Image2.png")) << "the marker takes its picture from ml1, ml2";
}

TEST_F(QuestionArtTest, BuildingAgainGivesTheSameBytes) {
  testing::TempDir again;
  Build(again.path());
  for (const char* screen : {"TFRM12", "TFRM122"}) {
    for (const auto& item : fs::directory_iterator(disc_->path() / screen)) {
      // Whole files are compared, not decoded pictures, so anything that varies from run to run in
      // the PNG data fails here too.
      const fs::path other = again.path() / screen / item.path().filename();
      EXPECT_EQ(testing::ReadFile(item.path()), testing::ReadFile(other)) << item.path().filename();
    }
  }
}

}  // namespace
}  // namespace varendal::disc
