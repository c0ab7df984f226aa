#include <gtest/gtest.h>

#include "content/winhelp/context.h"
#include "content/winhelp/file_system.h"
#include "content/winhelp/help_topic.h"
#include "content/winhelp/paragraph_text.h"
#include "platform/sys/content_error.h"
#include "tests/content/winhelp_writer.h"

namespace varendal::content::winhelp {
namespace {

namespace writer = testing::winhelp;
using namespace std::string_literals;

// Three topics, the text in display-font glyph codes as on a disc; the second topic's first
// paragraph is cut in two strings, as a change of font cuts it.
std::vector<writer::Topic> Topics() {
  return {
      {"cs01", "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9", {"\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1", "second line"}},
      {"cs02", "title two", {"bold\0 and plain"s, "the end of the help text"}},
      {"Game_1.x", "", {"no title of its own"}},
  };
}

std::vector<writer::Options> EveryCompression() {
  const std::vector<std::string> phrases = {"the", "help", "line", "\xC7\xE1", "text", " and"};
  std::vector<writer::Options> all;
  for (const bool lz77 : {false, true}) {
    writer::Options plain;
    plain.lz77 = lz77;
    all.push_back(plain);
    writer::Options old = plain;
    old.phrases = phrases;
    all.push_back(old);
    // Hall's phrases: the image stored or LZ77-compressed as the blocks are, lengths in 2 or
    // 4 bits, and, behind 130 others, phrase numbers in the two-byte form.
    writer::Options hall = old;
    hall.hall = true;
    hall.minor = 33;
    all.push_back(hall);
    hall.hall_bits = 4;
    std::vector<std::string> many;
    for (int i = 0; i < 130; ++i) many.push_back("filler phrase " + std::to_string(i));
    many.insert(many.end(), phrases.begin(), phrases.end());
    hall.phrases = many;
    all.push_back(hall);
  }
  return all;
}

TEST(WinHelpReader, ReadsTheTopicOfAContextStringWithEveryCompression) {
  for (const writer::Options& options : EveryCompression()) {
    SCOPED_TRACE(::testing::Message() << "lz77 " << options.lz77 << ", " << options.phrases.size() << " phrases, hall "
                                    << options.hall << " in " << options.hall_bits << " bits");
    const auto files = writer::InternalFiles(Topics(), options);
    if (!options.phrases.empty()) {
      writer::Options without = options;
      without.phrases.clear();
      ASSERT_LT(files.at("|TOPIC").size(), writer::InternalFiles(Topics(), without).at("|TOPIC").size())
          << "the text is phrase-compressed";
    }
    const std::string file = writer::FileSystem(files);
    const HelpTopic first = ReadWinHelpTopic(file, "VARENDAL.HLP", "cs01");
    EXPECT_EQ(first.title, "\xC7\xE1\xE3\xD3\xC7\xC8\xDE\xC9");
    EXPECT_EQ(first.lines, (std::vector<std::string>{"\xC7\xE1\xD3\xC4\xC7\xE1 \xC7\xE1\xC3\xE6\xE1", "second line"}));
    const HelpTopic second = ReadWinHelpTopic(file, "VARENDAL.HLP", "CS02");
    EXPECT_EQ(second.title, "title two");
    EXPECT_EQ(second.lines, (std::vector<std::string>{"bold and plain", "the end of the help text"}))
        << "a font change keeps the text on its line; context strings are not case-sensitive";
    const HelpTopic third = ReadWinHelpTopic(file, "VARENDAL.HLP", "game_1.X");
    EXPECT_EQ(third.title, "Help") << "a topic without a title takes the help file's";
    EXPECT_EQ(third.lines, (std::vector<std::string>{"no title of its own"}));
  }
}

// Hall's text codes one by one: a one-byte and a two-byte phrase number, literal runs, runs
// of spaces and of NULs (which cut the strings where the font changes).
TEST(WinHelpReader, ExpandsEachKindOfHallCode) {
  std::vector<std::string> phrases(200, "?");
  phrases[3] = "ab";
  phrases[128 + 256 * 0 + 7] = "two-byte";
  const std::string strings = "\x06" "\x01\x07" "\x13xyz" "\x27" "\x1F" "\x03!" "\x0F"s;
  writer::Options options;  // the strings written as they stand: Hall's codes by hand
  const std::string layout = writer::ParagraphInfo() + "\x80\x01\x00\x80\x01\x00\x82\xFF"s;
  auto files = writer::InternalFiles({{"cs01", "t", {writer::Paragraph(0x20, layout, strings)}}});
  auto [index, image] = writer::HallFiles(phrases, 3, false);
  files["|PhrIndex"] = index;
  files["|PhrImage"] = image;
  // The record claims its expanded size: "ab" "two-byte" "xyz" 3 spaces, 2 NULs, "!", NUL.
  std::string& topic = files["|TOPIC"];
  const std::size_t paragraph = 12 + 21 + 28 + 2;  // after the header record (title "t")
  writer::Set32(topic, paragraph + 4, 2 + 8 + 3 + 3 + 2 + 1 + 1);
  const HelpTopic read = ReadWinHelpTopic(writer::FileSystem(files), "H", "cs01");
  EXPECT_EQ(read.lines, (std::vector<std::string>{"abtwo-bytexyz   !"}));
}

// A paragraph's lines break where the file breaks them: a line break and a paragraph's end
// start a new line, a tab is a gap, a font change, a jump, a macro and a non-breaking space
// keep the text on its line, a picture is left out. A table's row is one line, its cells
// apart; a row starts again where a cell's column does not come after the one before.
TEST(WinHelpReader, BreaksLinesWhereTheFileBreaksThem) {
  std::string spacing = writer::CompressedShort(-3) + writer::CompressedShort(200) + writer::CompressedShort(5);
  std::string border_and_tabs = "\x03\x01\x00"s + writer::CompressedShort(2) + writer::CompressedUShort(0x4000 | 720) +
                                writer::CompressedUShort(1) + writer::CompressedUShort(1440);
  const std::string info = writer::ParagraphInfo(0x0001 | 0x0002 | 0x0010 | 0x0040 | 0x0100 | 0x0200 | 0x0C00,
                                                 writer::CompressedULong(70000) + spacing + border_and_tabs);
  std::string macro = "\xC8"s;
  writer::Put16(macro, 3 + 9);
  macro += "Exit()\0\0\0"s;
  std::string external = "\xEA"s;
  writer::Put16(external, 7);
  external += "\x04\x10\x00\x00\x00x\0"s;
  const std::string picture = "\x86\x22"s + writer::CompressedULong(6) + writer::CompressedUShort(2) + "\x00\x00\x01\x00\x00\x00"s;
  const std::string commands = "\x80\x02\x00"s + "\x81" + "\x83" + "\xE3\x00\x80\x00\x00"s + "\x89" + macro + "\x89" +
                               "\x8B" + picture + "\x82" + external + "\x89" + "\x82" + "\x82" + "\x20\x01\x00\x00\x00"s +
                               "\x21\x01\x00"s + "\x8C" + "\xFF";
  const std::string strings =
      "one\0 two\0three\0\0jump\0 and \0macro\0\0before\0 after\0\0elsewhere\0\0\0non\0-break\0-hyphen\0"s;
  const std::string table = writer::TableLayout(
      2, {{0, "\x82\xFF"}, {1, "\x81\x82\xFF"}, {0, "\x82\xFF"}, {1, "\x82\xFF"}, {1, "\x82\xFF"}}, 0);
  const std::string cells = "a\0\0b\0c\0\0d\0\0e\0\0f\0\0"s;
  for (const bool lz77 : {false, true}) {
    writer::Options options;
    options.lz77 = lz77;
    const std::string file = writer::HelpFile(
        {{"cs01", "t",
          {writer::Paragraph(0x20, info + commands, strings, 2), writer::Paragraph(0x23, table, cells),
           "last"}}},
        options);
    const std::string gap(kTabGap), cell(kCellGap);
    EXPECT_EQ(ReadWinHelpTopic(file, "H", "cs01").lines,
              (std::vector<std::string>{"one two", "three" + gap + "jump and macro before after", "elsewhere", "",
                                        "non-break-hyphen", "a" + cell + "b c", "d" + cell + "e", "f", "last"}))
        << "lz77 " << lz77;
  }
}

// A topic offset is its block's number * 0x8000 and the characters (TopicLength: the strings,
// and the hotspots of pictures) of the paragraphs that start in the block before it. Topics
// of paragraphs with pictures, so that their characters are not their strings' size; one
// long topic over two blocks; records that run on from one block into the next; and a
// directory and |CONTEXT over several leaf pages under an index page.
TEST(WinHelpReader, FindsTopicsByTheirOffsetsAcrossBlocks) {
  // Pictures of many hotspots: a reader that counted a paragraph's strings alone would find the
  // topic after the one asked for.
  const std::string picture = "\x86\x22"s + writer::CompressedULong(6) + writer::CompressedUShort(300) + "\x00\x00\x01\x00\x00\x00"s;
  std::vector<writer::Topic> topics;
  for (int i = 0; i < 40; ++i) {
    std::string context = "topic";
    context += std::to_string(i);
    const std::string text(120, static_cast<char>('a' + i % 26));
    writer::Topic topic{context, context, {text, writer::Paragraph(0x20, writer::ParagraphInfo() + picture + "\x82\xFF",
                                                                   text + "!" + std::string(1, '\0'), 300)}};
    if (i == 20) {
      for (int p = 0; p < 40; ++p) topic.paragraphs.push_back(std::to_string(p) + std::string(150, '-'));
    }
    topics.push_back(topic);
  }
  for (const bool lz77 : {false, true}) {
    SCOPED_TRACE(lz77 ? "lz77" : "plain");
    writer::Options options;
    options.lz77 = lz77;
    const auto stream = writer::TopicRecords(topics, options);
    std::map<std::string, std::uint32_t> contexts;
    for (std::size_t t = 0; t < topics.size(); ++t) contexts[topics[t].context] = stream.topic_offsets[t];
    // Into the middle of the long topic, in a later block than its header, and of a topic
    // whose header is not the first record of its block.
    const std::uint32_t middle = stream.paragraph_offsets[20][33] + 40;
    ASSERT_GT(middle >> 15, stream.topic_offsets[20] >> 15);
    contexts["middle"] = middle;
    std::size_t second_of_block = 1;
    while (stream.topic_offsets[second_of_block] >> 15 != stream.topic_offsets[second_of_block - 1] >> 15) ++second_of_block;
    ASSERT_GT(stream.topic_offsets[second_of_block] & 0x7FFF, 0u);

    auto files = writer::InternalFiles(topics, options);
    ASSERT_GT(files["|TOPIC"].size(), 4096u * 2);
    files["|CONTEXT"] = writer::ContextFile(contexts, 7);
    files["|a"] = files["|b"] = "x";
    const std::string file = writer::FileSystem(files, 2);
    for (const std::size_t i : {std::size_t{0}, second_of_block, std::size_t{17}, std::size_t{21}, std::size_t{29},
                                std::size_t{39}}) {
      const HelpTopic topic = ReadWinHelpTopic(file, "H", topics[i].context);
      EXPECT_EQ(topic.title, topics[i].context);
      ASSERT_EQ(topic.lines.size(), topics[i].paragraphs.size()) << "topic " << i;
      EXPECT_EQ(topic.lines[1], std::string(120, static_cast<char>('a' + i % 26)) + "!");
      EXPECT_EQ(topic.first_line, 0u);
    }
    const HelpTopic long_topic = ReadWinHelpTopic(file, "H", "middle");
    EXPECT_EQ(long_topic.title, "topic20");
    EXPECT_EQ(long_topic.lines.size(), 42u);
    EXPECT_EQ(long_topic.first_line, 33u) << "the paragraph the context string points into";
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
