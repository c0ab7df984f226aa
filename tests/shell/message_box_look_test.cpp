#include <cstdlib>

#include <gtest/gtest.h>

#include "app/sample_disc_location.h"
#include "platform/backend/headless_backend.h"
#include "platform/gfx/png_file.h"
#include "platform/media/effect_player.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace varendal::shell {
namespace {

// The message boxes on the sample disc, composed as a person sees them: the text is drawn
// inside its label, against the label's right edge. The pictures are kept in the test
// folder ("shots") for a person to look at.
class MessageBoxLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts.RegisterFontFile(app::SampleDiscLocation() / "read01.ttf", "Read01", false);
    fonts.RegisterFontFile(app::SampleDiscLocation() / "read01b.ttf", "Read01", true);
    backend.SetScript([this](backend::HeadlessBackend&) {
      if (step_ >= steps_.size()) return false;
      steps_[step_++]();
      return true;
    });
  }

  // Runs `open` (which shows a box modally), composes the screen while the box is up.
  gfx::Bitmap Shot(std::function<void()> open, const char* file) {
    gfx::Bitmap shot;
    steps_ = {open, [&] { shot = app.Compose(); },
              [&] {
                ui::InputEvent escape;
                escape.kind = ui::InputEvent::Kind::kKeyDown;
                escape.key = ui::keys::kEscape;
                backend.Queue(escape);
              }};
    step_ = 0;
    app.Run();
    const char* tmp = std::getenv("VARENDAL_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(tmp ? tmp : "/tmp") / "shots";
    std::filesystem::create_directories(folder);
    gfx::WritePng(folder / file, shot);
    return shot;
  }

  // Whether the rectangle holds pixels of the ink colour (black text).
  static int DarkPixels(const gfx::Bitmap& shot, const gfx::Rect& rect) {
    int dark = 0;
    for (int y = rect.top; y < rect.bottom(); ++y)
      for (int x = rect.left; x < rect.right(); ++x) {
        const gfx::Pixel p = shot.at(x, y);
        dark += gfx::RedOf(p) < 60 && gfx::GreenOf(p) < 60 && gfx::BlueOf(p) < 60;
      }
    return dark;
  }

  backend::HeadlessBackend backend;
  text::FontLibrary fonts;
  ui::Application app{backend, fonts};
  media::EffectPlayer effects{true};
  sys::Disc disc{{app::SampleDiscLocation()}};
  Shell shell{app, disc, effects, 1};

 private:
  std::vector<std::function<void()>> steps_;
  std::size_t step_ = 0;
};

TEST_F(MessageBoxLookTest, OneTextBoxShowsItsTextRightAlignedInItsLabel) {
  const gfx::Bitmap shot = Shot([&] { shell.ShowMessage1(34); }, "message1-34.png");
  // The client area is centred: (170, 190) to (469, 290); Label1 at (11, 12) 275x74 in it.
  const gfx::Rect label{170 + 11, 190 + 12, 275, 74};
  EXPECT_GT(DarkPixels(shot, {label.right() - 60, label.top, 60, label.height}), 50) << "no text at the right edge";
  EXPECT_EQ(DarkPixels(shot, {label.left, label.top, 40, 30}), 0) << "the text runs past its label's left end";
}

TEST_F(MessageBoxLookTest, ThreeTextBoxShowsItsThreeTexts) {
  const gfx::Bitmap shot = Shot([&] { shell.ShowMessage3(1, 13); }, "message3-1-13.png");
  // Client area (120, 115) 399x250.
  const int left = 120;
  const int top = 115;
  EXPECT_GT(DarkPixels(shot, {left + 8, top + 13, 377, 28}), 30) << "verdict";
  EXPECT_GT(DarkPixels(shot, {left + 15, top + 73, 368, 60}), 30) << "result text";
}

}  // namespace
}  // namespace varendal::shell
