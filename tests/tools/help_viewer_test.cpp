#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "tests/ui/ui_harness.h"
#include "tools/help/help_viewer.h"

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
  const auto look = [&] { first_lines.push_back(text.caption().substr(0, text.caption().find('\r'))); };
  ui.Run({look, ui.Key(ui::keys::kDown), look, ui.Key(ui::keys::kEnd), look, ui.Key(ui::keys::kUp), look,
          ui.Key(ui::keys::kHome), look, ui.Key(ui::keys::kEscape, 27), ui.Wait(1000), [&] { first_lines.push_back("late"); }});
  const int shown = viewer.visible_lines();
  ASSERT_LT(shown, 60);
  EXPECT_EQ(first_lines, (std::vector<std::string>{"line 1", "line 2", "line " + std::to_string(61 - shown),
                                                   "line " + std::to_string(60 - shown), "line 1"}))
      << "Escape ends the viewer";
  EXPECT_EQ(viewer.FindAs<ui::Label>("Title")->caption(), "title");
}

}  // namespace
}  // namespace varendal::help
