/*
 * Exercises the help viewer at both ends: the form that shows a topic and the parser that turns a
 * command line into settings. The form tests build a topic in memory, show it through the UI
 * harness and read back labels and bounds. In the scrolling test the order of steps matters, since
 * each recorded line reflects the keys sent before it. The parser tests need no window and check
 * either the filled-in fields or the text of the thrown error.
 */
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "tests/ui/ui_harness.h"
#include "tools/help/help_viewer.h"
#include "tools/help/help_viewer_arguments.h"

namespace varendal::help {
namespace {

TEST(HelpViewer, ShowsTheTopicAndScrollsALongOne) {
  testing::UiHarness ui;
  content::HelpTopic topic{"title", {}};
  for (int i = 1; i <= 60; ++i) topic.lines.push_back("line " + std::to_string(i));
  THelpViewer& viewer = ui.app.CreateForm<THelpViewer>(topic);
  viewer.Show();
  auto& text = *viewer.FindAs<ui::Label>("Text");
  std::vector<std::string> first_lines;
  // Records the topmost visible line by cutting the caption at its first line break.
  const auto look = [&] { first_lines.push_back(text.caption().substr(0, text.caption().find('\r'))); };
  // The step after the wait adds a sixth entry, so the comparison below holds only if Escape has
  // ended the loop before it.
  ui.Run({look, ui.Key(ui::keys::kDown), look, ui.Key(ui::keys::kEnd), look, ui.Key(ui::keys::kUp), look,
          ui.Key(ui::keys::kHome), look, ui.Key(ui::keys::kEscape, 27), ui.Wait(1000), [&] { first_lines.push_back("late"); }});
  const int shown = viewer.visible_lines();
  // With all 60 lines in view there would be nothing to scroll.
  ASSERT_LT(shown, 60);
  EXPECT_EQ(first_lines, (std::vector<std::string>{"line 1", "line 2", "line " + std::to_string(61 - shown),
                                                   "line " + std::to_string(60 - shown), "line 1"}))
      << "Escape ends the viewer";
  EXPECT_EQ(viewer.FindAs<ui::Label>("Title")->caption(), "title");
}

// The viewer's window is its whole desktop, and the window manager frames it: the form fills
// the 640x480 desktop without a title bar of its own, and every control lies inside it.
TEST(HelpViewer, FillsItsWindowWithoutAFrameOfItsOwn) {
  testing::UiHarness ui;
  THelpViewer& viewer = ui.app.CreateForm<THelpViewer>(content::HelpTopic{"title", {"a line"}});
  viewer.Show();
  EXPECT_EQ(viewer.TitleHeight(), 0);
  EXPECT_EQ(viewer.FrameWidth(), 0);
  EXPECT_EQ(viewer.ClientRect(), (gfx::Rect{0, 0, ui::Application::kDesktopWidth, ui::Application::kDesktopHeight}));
  for (const auto& child : viewer.children()) {
    const gfx::Rect& b = child->bounds();
    // The right and bottom edges are exclusive, so a control may touch the client area's border.
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right() <= viewer.client_width() && b.bottom() <= viewer.client_height())
        << child->name() << " is cut off";
  }
}

TEST(HelpViewerArguments, TakeTheFontsAndTheProgramsScale) {
  const HelpViewerArguments all =
      ParseHelpViewerArguments({"--font", "r.ttf", "--scale", "3", "--bold-font", "b.ttf", "VARENDAL.HLP", "cs01"});
  EXPECT_EQ(all.font, "r.ttf");
  EXPECT_EQ(all.bold_font, "b.ttf");
  EXPECT_EQ(all.scale, 3);
  EXPECT_EQ(all.help_file, "VARENDAL.HLP");
  EXPECT_EQ(all.topic, "cs01");
  // Zero marks an absent scale, which is why an explicit 0 is refused in the test below.
  const HelpViewerArguments bare = ParseHelpViewerArguments({"VARENDAL.HLP", "cs06"});
  EXPECT_EQ(bare.scale, 0) << "no factor: the largest that fits";
  EXPECT_FALSE(bare.font);
}

TEST(HelpViewerArguments, RefuseWhatMakesNoCommandLine) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--scale", "0", "H", "cs01"}, "from 1 to 16, not \"0\""},
      {{"--scale", "17", "H", "cs01"}, "not \"17\""},
      {{"--scale", "2x", "H", "cs01"}, "not \"2x\""},
      {{"H", "cs01", "--scale"}, "--scale needs a value"},
      {{"--font"}, "--font needs a value"},
      {{"--frame", "H", "cs01"}, "unknown option --frame"},
      {{"H"}, "a help file and a topic"},
      {{"H", "cs01", "more"}, "a help file and a topic"},
  };
  for (const auto& c : cases) {
    try {
      ParseHelpViewerArguments(c.args);
      // Reached only when the parser returns instead of throwing.
      ADD_FAILURE() << "accepted " << c.args.front();
    } catch (const HelpViewerArgumentsError& error) {
      EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
  }
}

}  // namespace
}  // namespace varendal::help
