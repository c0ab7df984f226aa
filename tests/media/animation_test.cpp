#include "platform/media/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/media/media_error.h"
#include "tests/media/film_files.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_harness.h"

namespace varendal::media {
namespace {

using varendal::testing::ClaimPictureSize;
using varendal::testing::MadeFiles;
using varendal::testing::ReadFile;
using varendal::testing::TempDir;

// Silent AVIs as the animations are: a changing picture at 10 pictures a second, one
// second long (so the loop comes back to the first after ten), uncompressed 24-bit, and a
// red one in a palette.
const MadeFiles& Clips() {
  static const MadeFiles clips({
      {"anim1.avi", "-f lavfi -i testsrc=size=64x48:rate=10 -t 1 -c:v rawvideo -pix_fmt bgr24"},
      {"anim2.avi", "-f lavfi -i color=c=red:size=32x24:rate=10 -t 1 -c:v rawvideo -pix_fmt pal8"},
  });
  return clips;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Clips().ok) GTEST_SKIP() << "no ffmpeg command to make the test clips";
    ui::Form& form = ui.app.CreateForm<ui::Form>("TGame");
    animation = &ui::Create<Animation>(form, "Animate1");
    animation->SetBounds(10, 10, 128, 96);
  }

  // What the control draws, in its own coordinates.
  gfx::Bitmap Painted() {
    gfx::Bitmap target(animation->width(), animation->height(), gfx::MakePixel(0, 0, 255));
    gfx::Canvas canvas(target);
    animation->Paint(canvas);
    return target;
  }

  varendal::testing::UiHarness ui;
  Animation* animation = nullptr;
};

TEST_F(AnimationTest, SetFileShowsTheFirstPictureScaledIntoTheBounds) {
  EXPECT_EQ(animation->PictureSize(), "none");
  animation->SetFile(Clips() / "anim2.avi", "anim2.avi");
  EXPECT_EQ(animation->PictureSize(), "32x24");
  EXPECT_FALSE(animation->playing());
  const gfx::Bitmap painted = Painted();
  // The palette's red (ffmpeg's palette holds 252 for it) fills the whole control,
  // corners included.
  for (const auto& [x, y] : {std::pair{0, 0}, {127, 95}, {64, 48}}) {
    const gfx::Pixel p = painted.at(x, y);
    EXPECT_GE(gfx::RedOf(p), 250) << x << "," << y;
    EXPECT_EQ(gfx::GreenOf(p), 0) << x << "," << y;
    EXPECT_EQ(gfx::BlueOf(p), 0) << x << "," << y;
  }
}

TEST_F(AnimationTest, PlaysInALoopAtItsFrameRateUntilStopped) {
  animation->SetFile(Clips() / "anim1.avi", "anim1.avi");
  const gfx::Bitmap first = Painted();
  gfx::Bitmap after_one = first;
  gfx::Bitmap after_ten = first;
  ui.Run({[&] { animation->Play(); }, ui.Wait(150), [&] { after_one = Painted(); }, ui.Wait(900),
          [&] {
            after_ten = Painted();
            animation->Stop();
          },
          ui.Wait(500)});
  EXPECT_NE(after_one, first);
  EXPECT_EQ(after_ten, first) << "ten pictures on, the loop is back at the first";
  EXPECT_EQ(Painted(), first) << "stopped, the picture stays";
  EXPECT_FALSE(animation->playing());
}

TEST_F(AnimationTest, AFileThatIsNoAnimationRaisesMediaErrorAndKeepsThePicture) {
  animation->SetFile(Clips() / "anim2.avi", "anim2.avi");
  TempDir dir;
  const std::filesystem::path files[] = {
      dir / "missing.avi", dir.Write("text.avi", "not a clip at all\r\n"),
      dir.Write("huge.avi", ClaimPictureSize(ReadFile(Clips() / "anim2.avi"), 5000, 24))};
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    try {
      animation->SetFile(file, "data1\\" + file.filename().string());
      ADD_FAILURE() << "no error";
    } catch (const MediaError& error) {
      EXPECT_EQ(error.file(), "data1\\" + file.filename().string());
    }
    EXPECT_EQ(animation->PictureSize(), "32x24");
  }
}

// A clip cut short shows its first pictures, then fails once: the play stops instead of
// raising the error again at every picture.
TEST_F(AnimationTest, AClipCutShortFailsOnceAndStops) {
  TempDir dir;
  const std::string whole = ReadFile(Clips() / "anim1.avi");
  animation->SetFile(dir.Write("cut.avi", whole.substr(0, whole.size() / 2)), "data1\\cut.avi");
  ui.Run({[&] { animation->Play(); }, ui.Wait(3000)});
  std::vector<std::string> errors;
  for (const std::string& text : ui.app.log().Texts()) {
    if (text.rfind("error ", 0) == 0) errors.push_back(text);
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("data1\\cut.avi"), std::string::npos) << errors[0];
  EXPECT_FALSE(animation->playing());
}

}  // namespace
}  // namespace varendal::media
