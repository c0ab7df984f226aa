#include <gtest/gtest.h>

#include "content/winhelp/context.h"
#include "content/winhelp/file_system.h"
#include "content/winhelp/help_topic.h"
#include "platform/sys/content_error.h"
#include "tests/content/winhelp_writer.h"

namespace varendal::content::winhelp {
namespace {

namespace writer = testing::winhelp;

// Three topics, the text in display-font glyph codes as on a disc; the second topic's first
// paragraph is cut in two strings, as a change of font cuts it.
std::vector<writer::Topic> Topics() {
  return {
      {"cs01", "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9", {"\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1", "second line"}},
      {"cs02", "title two", {std::string("bold\0 and plain", 15), "the end of the help text"}},
      {"Game_1.x", "", {"no title of its own"}},
  };
}

TEST(WinHelpReader, ReadsTheTopicOfAContextStringPlainCompressedAndWithPhrases) {
  writer::Options lz77;
  lz77.lz77 = true;
  writer::Options phrases;
  phrases.phrases = {"the", "help", "line", "\xC7\xE1"};
  writer::Options both = phrases;
  both.lz77 = true;
  for (const writer::Options& options : {writer::Options{}, lz77, phrases, both}) {
    const std::string file = writer::HelpFile(Topics(), options);
    const HelpTopic first = ReadWinHelpTopic(file, "VARENDAL.HLP", "cs01");
    EXPECT_EQ(first.title, "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9");
    EXPECT_EQ(first.lines, (std::vector<std::string>{"\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1", "second line"}));
    const HelpTopic second = ReadWinHelpTopic(file, "VARENDAL.HLP", "CS02");
    EXPECT_EQ(second.title, "title two");
    EXPECT_EQ(second.lines, (std::vector<std::string>{"bold and plain", "the end of the help text"}))
        << "a paragraph's strings join; context strings are not case-sensitive";
    const HelpTopic third = ReadWinHelpTopic(file, "VARENDAL.HLP", "game_1.X");
    EXPECT_EQ(third.title, "Help") << "a topic without a title takes the help file's";
    EXPECT_EQ(third.lines, (std::vector<std::string>{"no title of its own"}));
  }
}

// Enough topics that records run on from one topic block into the next, and that the
// directory and |CONTEXT take several leaf pages under an index page.
TEST(WinHelpReader, RecordsSpanBlocksAndTreesSpanPages) {
  std::vector<writer::Topic> topics;
  for (int i = 0; i < 40; ++i) {
    std::string context = "topic";
    context += std::to_string(i);
    std::string text(120, static_cast<char>('a' + i % 26));
    topics.push_back({context, context, {text, text + "!"}});
  }
  for (const bool lz77 : {false, true}) {
    writer::Options options;
    options.lz77 = lz77;
    auto files = writer::InternalFiles(topics, options);
    ASSERT_GT(files["|TOPIC"].size(), 4096u * 2);
    std::map<std::string, std::uint32_t> contexts;
    const auto stream = writer::TopicRecords(topics, options);
    for (std::size_t t = 0; t < topics.size(); ++t) contexts[topics[t].context] = stream.topic_offsets[t];
    files["|CONTEXT"] = writer::ContextFile(contexts, 7);
    files["|a"] = files["|b"] = "x";
    const std::string file = writer::FileSystem(files, 2);
    for (const int i : {0, 17, 29, 39}) {
      const HelpTopic topic = ReadWinHelpTopic(file, "H", topics[static_cast<std::size_t>(i)].context);
      EXPECT_EQ(topic.title, topics[static_cast<std::size_t>(i)].context);
      EXPECT_EQ(topic.lines, topics[static_cast<std::size_t>(i)].paragraphs) << "lz77 " << lz77 << ", topic " << i;
    }
  }
}

TEST(WinHelpReader, TheContextHashIsThePublishedOne) {
  const struct {
    const char* context;
    std::uint32_t hash;
  } cases[] = {
      {"a", 17},
      {"Z", 42},
      {"0", 10},
      {"9._", (9u * 43 + 12) * 43 + 13},
      {"cs01", ((19u * 43 + 35) * 43 + 10) * 43 + 1},
      // Seven letters and more wrap round in 32 bits.
      {"zzzzzzz", 0x49A6D9A2u},
  };
  for (const auto& c : cases) EXPECT_EQ(ContextHash(c.context, "H"), c.hash) << c.context;
  std::uint64_t wide = 0;
  for (int i = 0; i < 7; ++i) wide = wide * 43 + 42;
  EXPECT_EQ(static_cast<std::uint32_t>(wide), 0x49A6D9A2u);
  for (const char* bad : {"", "cs 01", "cs-01"}) EXPECT_THROW(ContextHash(bad, "H"), sys::ContentError) << bad;
}

TEST(WinHelpReader, TellsAWinHelpFileByItsMagic) {
  EXPECT_TRUE(IsWinHelpFile(writer::HelpFile(Topics())));
  EXPECT_FALSE(IsWinHelpFile("VARENDAL HELP 1\r\n"));
  EXPECT_FALSE(IsWinHelpFile(std::string("\x3F\x5F\x03", 3)));
}

}  // namespace
}  // namespace varendal::content::winhelp
