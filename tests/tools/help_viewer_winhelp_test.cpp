#include <gtest/gtest.h>

#include "content/help_file.h"
#include "content/winhelp/paragraph_text.h"
#include "platform/sys/content_error.h"
#include "platform/ui/label.h"
#include "tests/content/winhelp_writer.h"
#include "tests/ui/ui_harness.h"
#include "tools/help/help_viewer.h"
#include "tools/help/help_viewer_topic.h"

namespace varendal::help {
namespace {

namespace writer = varendal::testing::winhelp;

// A WinHelp file, told by its magic, shows its topic in the viewer as the program's own help
// text does; the program's own format is read as before.
TEST(HelpViewerWinHelp, ShowsTheTopicOfAWinHelpFile) {
  writer::Options options;
  options.lz77 = true;
  options.phrases = {"\xC7\xE1"};
  const std::string file = writer::HelpFile(
      {{"cs01", "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9", {"\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1", "line two"}},
       {"cs06", "other", {"other text"}}},
      options);
  const content::HelpTopic topic = LoadHelpTopic(file, "VARENDAL.HLP", "cs01");
  varendal::testing::UiHarness ui;
  THelpViewer& viewer = ui.app.CreateForm<THelpViewer>(topic);
  viewer.Show();
  EXPECT_EQ(viewer.FindAs<ui::Label>("Title")->caption(), "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9");
  EXPECT_EQ(viewer.FindAs<ui::Label>("Text")->caption(), "\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1\r\nline two");

  const std::string own = content::WriteHelpFile({{"cs06", {"own", {"own text"}}}});
  EXPECT_EQ(LoadHelpTopic(own, "VARENDAL.HLP", "cs06").lines, (std::vector<std::string>{"own text"}));
}

// A paragraph with a line break and a table of two columns: the viewer shows the lines where
// the file breaks them, a table's row on one line with its cells apart.
TEST(HelpViewerWinHelp, ShowsLineBreaksAndATableAsItsLines) {
  using namespace std::string_literals;
  const std::string broken = "\xC7\xE1\xD3\xC4\xC7\xE1\0\xC7\xE1\xC3\xE6\xE1\0\0"s;
  const std::string table = writer::TableLayout(2, {{0, "\x82\xFF"}, {1, "\x82\xFF"}, {0, "\x82\xFF"}, {1, "\x82\xFF"}});
  writer::Options options;
  options.lz77 = true;
  const std::string file = writer::HelpFile(
      {{"cs01", "t",
        {writer::Paragraph(0x20, writer::ParagraphInfo() + "\x81\x82\xFF"s, broken),
         writer::Paragraph(0x23, table, "F1\0\0help\0\0Esc\0\0end\0\0"s)}}},
      options);
  varendal::testing::UiHarness ui;
  THelpViewer& viewer = ui.app.CreateForm<THelpViewer>(LoadHelpTopic(file, "VARENDAL.HLP", "cs01"));
  viewer.Show();
  const std::string gap(content::winhelp::kCellGap);
  EXPECT_EQ(viewer.FindAs<ui::Label>("Text")->caption(),
            "\xC7\xE1\xD3\xC4\xC7\xE1\r\n\xC7\xE1\xC3\xE6\xE1\r\nF1" + gap + "help\r\nEsc" + gap + "end");
}

// A context string pointing into the middle of a long topic: the viewer shows the topic from
// the paragraph it points into, and scrolls back to the topic's start.
TEST(HelpViewerWinHelp, StartsWhereTheContextStringPoints) {
  std::vector<writer::Paragraph> paragraphs;
  for (int i = 0; i < 60; ++i) paragraphs.push_back("line " + std::to_string(i));
  auto files = writer::InternalFiles({{"cs01", "t", paragraphs}});
  const auto stream = writer::TopicRecords({{"cs01", "t", paragraphs}}, {});
  files["|CONTEXT"] = writer::ContextFile({{"cs01", stream.topic_offsets[0]}, {"cs02", stream.paragraph_offsets[0][20] + 3}});
  const std::string file = writer::FileSystem(files);
  varendal::testing::UiHarness ui;
  THelpViewer& viewer = ui.app.CreateForm<THelpViewer>(LoadHelpTopic(file, "VARENDAL.HLP", "cs02"));
  viewer.Show();
  ASSERT_LT(viewer.visible_lines(), 40);
  auto& text = *viewer.FindAs<ui::Label>("Text");
  EXPECT_EQ(viewer.first_line(), 20);
  EXPECT_EQ(text.caption().substr(0, text.caption().find('\r')), "line 20");
  ui.Run({ui.Key(ui::keys::kHome)});
  EXPECT_EQ(text.caption().substr(0, text.caption().find('\r')), "line 0");
  EXPECT_EQ(LoadHelpTopic(file, "VARENDAL.HLP", "cs01").first_line, 0u);
}

TEST(HelpViewerWinHelp, AMissingTopicOrBrokenFileIsAContentErrorNamingTheFile) {
  const std::string file = writer::HelpFile({{"cs01", "t", {"x"}}});
  const std::string own = content::WriteHelpFile({{"cs06", {"own", {}}}});
  for (const auto& [bytes, says] : {std::pair{file, "no topic cs02"}, std::pair{own, "no topic cs02"},
                                    std::pair{file.substr(0, 40), "lies outside the file"}}) {
    try {
      LoadHelpTopic(bytes, "VARENDAL.HLP", "cs02");
      ADD_FAILURE() << says;
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "VARENDAL.HLP");
      EXPECT_NE(error.cause().find(says), std::string::npos) << error.cause();
    }
  }
}

}  // namespace
}  // namespace varendal::help
