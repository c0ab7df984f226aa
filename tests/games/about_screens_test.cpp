/*
 * Plays steps on one screen at a time and compares what was seen on the way with what is expected.
 * A step is an input, a wait or a lambda, and Play takes them in order; the lambdas copy state
 * into local variables, because a screen may be closed by the time Play returns. Effects and
 * closings are read afterwards from the session's record. The timing tests look one millisecond
 * before a change and again when it is due, so their waits depend on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "shell/about/about.h"
#include "shell/about/about1.h"
#include "shell/about/about2.h"
#include "shell/about/about_layout.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"

// The about-the-program picture, the about-the-series screen and the credits screen on the
// headless backend.
namespace varendal::shell::about {
namespace {

namespace at = layout;
using testing::ScreenSession;
using Step = ScreenSession<Tfrm22>::Step;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

TEST(AboutProgramTest, IsASmallCentredPictureThatAClickOrEscapeClosesWithEffect1) {
  for (const bool by_click : {true, false}) {
    ScreenSession<Tfrm22> s;
    gfx::Rect bounds;
    int cursor = 0;
    s.Play({[&] {
              bounds = s.screen->bounds();
              cursor = s.Get("Image1").cursor();
            },
            by_click ? s.h.ui.Click(320, 240) : s.h.ui.Key(ui::keys::kEscape), s.h.ui.Wait(10)});
    // Centred in 640x480: 150 + 340 + 150 = 640 and 11 + 458 + 11 = 480.
    EXPECT_EQ(bounds, (gfx::Rect{150, 11, 340, 458}));
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(s.Effects(), std::vector<std::string>{"effect 1"}) << (by_click ? "click" : "Escape");
    EXPECT_EQ(s.Count("close Tfrm22"), 1);
  }
}

class AboutSeriesTest : public ::testing::Test {
 protected:
  ScreenSession<Tfrm24> s;
  const gfx::Point credits = Middle(at::about2::kCreditsButton);
};

TEST_F(AboutSeriesTest, TheCreditsButtonLightsUnderThePointerAndDarkensOverTheBackground) {
  bool lit = false, dark = false;
  std::string hint;
  // The state is taken once over the button and once after the pointer has moved to the
  // background, where the hint is read as well.
  s.Play({s.h.ui.Move(credits.x, credits.y), [&] { lit = s.screen->credits_lit(); }, s.h.ui.Move(320, 300),
          [&] {
            dark = !s.screen->credits_lit();
            hint = s.Get("Label1").hint;
          }});
  EXPECT_TRUE(lit);
  EXPECT_TRUE(dark);
  EXPECT_EQ(hint, "the names");
}

TEST_F(AboutSeriesTest, TheCreditsButtonOpensTheCreditsWithEffect29OverTheScreen) {
  bool series_open = false;
  std::string top;
  s.Play({s.h.ui.Click(credits.x, credits.y), s.h.ui.Wait(10), [&] {
            series_open = s.screen->visible() && !s.screen->released();
            top = s.h.ui.app.TopForm()->class_name();
          }});
  EXPECT_EQ(s.Effects(), std::vector<std::string>{"effect 29"});
  EXPECT_EQ(s.Count("open Tfabout"), 1);
  EXPECT_TRUE(series_open);
  EXPECT_EQ(top, "Tfabout");
}

TEST_F(AboutSeriesTest, ExitEscapeAndACloseRequestEachLeaveWithEffect1) {
  const gfx::Point exit = Middle(at::about2::kExitButtons);
  for (int way = 0; way < 3; ++way) {
    // A session of its own for each way, since each one closes the screen.
    ScreenSession<Tfrm24> one;
    std::vector<Step> steps;
    if (way == 0) steps = {one.h.ui.Move(exit.x, exit.y), one.h.ui.Click(exit.x, exit.y)};
    if (way == 1) steps = {one.h.ui.Key(ui::keys::kEscape)};
    // Unlike the credits screen, this one obeys a close request.
    if (way == 2) steps = {one.h.ui.CloseRequest()};
    steps.push_back(one.h.ui.Wait(10));
    one.Play(steps);
    EXPECT_EQ(one.Effects(), std::vector<std::string>{"effect 1"}) << "way " << way;
    EXPECT_EQ(one.Count("close Tfrm24"), 1) << "way " << way;
  }
}

// The credits on a list of eight lines of the test's own, "line 1" to "line 8".
class CreditsTest : public ::testing::Test {
 protected:
  CreditsTest() : s(Folders()) {}
  // CR LF ends each line, the last one included, and this must not add an empty ninth line to the
  // round.
  std::vector<std::filesystem::path> Folders() {
    std::string text;
    for (int n = 1; n <= 8; ++n) {
      text += "line ";
      text += std::to_string(n);
      text += "\r\n";
    }
    credits.Write("data2/data001a", text);
    return {credits.path()};
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const char* name : at::about::kLineLabelNames) captions.push_back(s.Caption(name));
    return captions;
  }
  // Declared before the session: members are built in this order, and Folders() writes into this
  // directory while the session is being initialised. It is also destroyed after the session.
  testing::TempDir credits;
  ScreenSession<Tfabout> s;
};

TEST_F(CreditsTest, TheTopLabelStepsThroughTheLinesEvery1300MsAndStartsAgain) {
  std::vector<std::vector<std::string>> seen;
  const auto look = [&] { seen.push_back(Captions()); };
  std::vector<Step> steps = {look, s.h.ui.Wait(10), look};
  for (int step = 0; step < 8; ++step) {
    // Waits of 1299 ms and 1 ms put one look just before each step and one right at it. Look 0 is
    // at the start and look 1 after 10 ms, so step n has looks 2n and 2n + 1.
    steps.push_back(s.h.ui.Wait(1299));
    steps.push_back(look);
    steps.push_back(s.h.ui.Wait(1));
    steps.push_back(look);
  }
  s.Play(steps);
  const std::vector<std::string> none(6, "");
  EXPECT_EQ(seen[0], none);
  EXPECT_EQ(seen[1], (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4", "line 5", "line 6"}));
  for (int step = 1; step <= 8; ++step) {
    const std::vector<std::string>& before = seen[static_cast<std::size_t>(2 * step)];
    const std::vector<std::string>& after = seen[static_cast<std::size_t>(2 * step + 1)];
    EXPECT_EQ(before, seen[static_cast<std::size_t>(2 * step - 1)]) << "nothing moves before 1300 ms";
    std::string top = "line ";
    top += std::to_string(step % 8 + 1);
    EXPECT_EQ(after[0], top) << "step " << step;
  }
  EXPECT_EQ(seen[15], (std::vector<std::string>{"line 8", "", "", "", "", ""}));
  EXPECT_EQ(seen[17][0], "line 1");
}

TEST_F(CreditsTest, IsCaptionedAndOnTopAndOnlyExitOrEscapeCloseIt) {
  bool on_top = false, open_after_close = false;
  std::string caption;
  // The close request comes first and must change nothing, so the lambda finds the screen open;
  // the single effect 1 and the single closing below belong to the Escape.
  s.Play({s.h.ui.CloseRequest(), s.h.ui.Wait(10),
          [&] {
            on_top = s.screen->always_on_top;
            caption = s.screen->caption;
            open_after_close = s.screen->visible() && !s.screen->released();
          },
          s.h.ui.Key(ui::keys::kEscape), s.h.ui.Wait(10)});
  EXPECT_TRUE(on_top);
  EXPECT_EQ(caption, "varendal");
  EXPECT_TRUE(open_after_close);
  EXPECT_EQ(s.Effects(), std::vector<std::string>{"effect 1"});
  EXPECT_EQ(s.Count("close Tfabout"), 1);
}

TEST_F(CreditsTest, TheExitClosesIt) {
  const gfx::Point exit = Middle(at::about::kExitButtons);
  s.Play({s.h.ui.Move(exit.x, exit.y), s.h.ui.Click(exit.x, exit.y), s.h.ui.Wait(10)});
  EXPECT_EQ(s.Effects(), std::vector<std::string>{"effect 1"});
  EXPECT_EQ(s.Count("close Tfabout"), 1);
}

// Screen column c of the strip area shows strip column `first` + c, 6 pixels wide.
bool StripShows(const gfx::Bitmap& pan, const gfx::Bitmap& strip, int first) {
  for (int x = 0; x < pan.width(); ++x) {
    // For x = 13 and `first` = 167 this is (167 + 2) * 6 + 1 = 1015. The strip has to reach the
    // column of the last x, which is 1309 for a picture 308 pixels wide.
    const int source = (first + x / 6) * 6 + x % 6;
    for (int y = 0; y < strip.height(); ++y) {
      if (pan.at(x, y) != strip.at(source, y)) return false;
    }
  }
  return true;
}

TEST_F(CreditsTest, TheStripMovesOneColumnEvery200MsRecomposingOnlyItsArea) {
  gfx::Bitmap strip, first, second, before_second;
  std::uint64_t pixels = 0;
  // The looks come at 1, 200 and 201 ms, so the picture must hold for 199 ms and have changed 200
  // ms after the first look.
  s.Play({s.h.ui.Wait(1),
          [&] {
            strip = s.Get<ui::Image>("m1").picture();
            first = s.Get<ui::Panel>("pan").picture();
          },
          s.h.ui.Wait(199), [&] { before_second = s.Get<ui::Panel>("pan").picture(); }, s.h.ui.Wait(1),
          [&] { second = s.Get<ui::Panel>("pan").picture(); }, s.h.ui.Wait(2000),
          [&] {
            // Screen() is called before the count is read, so that drawing left over from the 2000
            // ms before stays out of the difference taken in the next lambda.
            s.h.Screen();
            pixels = s.h.ui.app.composition_stats().pixels;
          },
          s.h.ui.Wait(200), [&] {
            s.h.Screen();
            pixels = s.h.ui.app.composition_stats().pixels - pixels;
          }});
  // The sizes are settled first, because StripShows reads pixels by position in both pictures.
  ASSERT_EQ(strip.width(), at::about::kStripWidth);
  ASSERT_EQ(strip.height(), at::about::kStripHeight);
  ASSERT_EQ(first.width(), at::about::kStripArea.width);
  EXPECT_TRUE(StripShows(first, strip, 167));
  EXPECT_EQ(before_second, first);
  // One strip column less at the left edge means that the picture has moved 6 pixels to the right.
  EXPECT_TRUE(StripShows(second, strip, 166));
  // Below the strip the area stays black.
  EXPECT_EQ(first.at(10, at::about::kStripHeight), gfx::MakePixel(0, 0, 0));
  // A strip step (no line step falls in this time) draws the strip area and what lies
  // under it, a few layers deep, never the screen.
  const std::uint64_t area = 308 * 100;
  EXPECT_GT(pixels, 0u);
  // 4 * 30800 is 123200 pixels, well under the 307200 of a full 640x480 screen.
  EXPECT_LE(pixels, 4 * area);
}

}  // namespace
}  // namespace varendal::shell::about
