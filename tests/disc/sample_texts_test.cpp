/*
 * Builds the display fonts and the texts into one temporary folder for the whole suite, loads them
 * back through the content store and measures them against the labels that show them. A message is
 * cut out of one long packed text by its record in a number table, split into lines and measured
 * in the bold display font. The help file is checked apart from this, by parsing its bytes and
 * looking up topics by name.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "content/content_store.h"
#include "content/help_file.h"
#include "content/text_slice.h"
#include "platform/text/font_library.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/fonts/display_fonts.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {
namespace {

// Splits at CR LF only and drops the breaks. An empty text gives one empty line, and a text that
// ends in a break gives an empty last line, so "a", break, "b", break counts as three lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

class SampleTextsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new testing::TempDir;
    BuildDisplayFonts(folder_->path());
    BuildTexts(folder_->path());
  }
  static void TearDownTestSuite() { delete folder_; }

  // Every text of the table fits a label of that size in the display font, bold.
  void ExpectTextsFit(const char* table, const char* text, int count, int points, int width, int height) {
    text::FontLibrary fonts;
    ASSERT_TRUE(fonts.RegisterFontFile(folder_->path() / "read01b.ttf", "Read01", true));
    const gfx::FontSpec font{"Read01", points, 0, true, gfx::MakePixel(0, 0, 0)};
    const sys::Disc disc({folder_->path()});
    content::ScratchLocation scratch;
    const content::ContentStore store(disc, scratch);
    const content::NumberTable records = store.LoadNumberTable(table);
    const std::string all = store.LoadPackText("data1\\data016.dat", text);
    int shown = 0;
    // Records are counted from 1. The smaller limit wins, so a table with fewer records than
    // `count` is not read past its end.
    for (int k = 1; k <= std::min(count, records.RecordCount(16)); ++k) {
      const std::string slice = content::TextSlice(all, records, k);
      if (slice.empty()) continue;
      ++shown;
      const auto lines = LinesOf(slice);
      for (const std::string& line : lines) EXPECT_LE(fonts.TextWidth(font, line), width) << table << " text " << k;
      // The height is counted in whole line heights: in a 74-pixel box three lines fit up to a
      // line height of 24 (72), but not at 25 (75).
      EXPECT_LE(static_cast<int>(lines.size()) * fonts.LineHeight(font), height) << table << " text " << k;
    }
    // Empty slices are skipped above, so without this a table of nothing but empty texts would
    // pass.
    EXPECT_GT(shown, 0);
  }

  static testing::TempDir* folder_;
};

testing::TempDir* SampleTextsTest::folder_ = nullptr;

TEST_F(SampleTextsTest, EveryMessageInUseHasATextThatFitsItsBox) {
  const sys::Disc disc({folder_->path()});
  content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);
  const content::NumberTable records = store.LoadNumberTable("data2\\data053");
  const std::string all = store.LoadPackText("data1\\data016.dat", "data053");
  // Numbers left out here, such as 8, 9 and 25, are not required to hold a text.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 31, 32, 34, 35, 36, 37, 38}) {
    EXPECT_FALSE(content::TextSlice(all, records, k).empty()) << "message " << k;
  }
  ExpectTextsFit("data2\\data053", "data053", 40, 19, 275, 74);
}

// In the three-text box the heading (message 10, in a 96-pixel label at 144..240) lies in
// the verdict's label (8..385): a verdict must end right of the heading to stay readable.
TEST_F(SampleTextsTest, VerdictsAndTheHeadingLeaveEachOtherRoom) {
  text::FontLibrary fonts;
  ASSERT_TRUE(fonts.RegisterFontFile(folder_->path() / "read01b.ttf", "Read01", true));
  const gfx::FontSpec font{"Read01", 24, 0, true, gfx::MakePixel(0, 0, 0)};
  const sys::Disc disc({folder_->path()});
  content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);
  const content::NumberTable records = store.LoadNumberTable("data2\\data053");
  const std::string all = store.LoadPackText("data1\\data016.dat", "data053");
  EXPECT_LE(fonts.TextWidth(font, content::TextSlice(all, records, 10)), 96);
  for (int verdict : {7, 13, 14, 15}) {
    const std::string text = content::TextSlice(all, records, verdict);
    // The width below is taken of the text as a single line, so a break has to be ruled out first.
    EXPECT_EQ(text.find('\r'), std::string::npos) << "verdict " << verdict << " has one line";
    EXPECT_LE(fonts.TextWidth(font, text), 385 - 240) << "verdict " << verdict;
  }
}

TEST_F(SampleTextsTest, ResultTextsFitTheirLabel) { ExpectTextsFit("data2\\data054", "data054", 40, 24, 368, 169); }

TEST_F(SampleTextsTest, TheHelpFileHasTheContentsAndEveryGameTopic) {
  std::ifstream in(folder_->path() / "VARENDAL.HLP", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto topics = content::ParseHelpFile(bytes, "VARENDAL.HLP");
  for (const char* topic : {"cs01", "cs38", "cs06", "cs22", "cs34", "cs42", "cs18", "cs26", "cs30", "cs02", "cs14", "cs10"}) {
    // A fatal check, because at() below throws for a topic that is not there.
    ASSERT_TRUE(topics.count(topic)) << topic;
    EXPECT_FALSE(topics.at(topic).title.empty()) << topic;
    EXPECT_FALSE(topics.at(topic).lines.empty()) << topic;
    for (const std::string& line : topics.at(topic).lines) {
      EXPECT_EQ(line.find('?'), std::string::npos) << topic << ": a character without a glyph";
    }
  }
}

}  // namespace
}  // namespace varendal::disc
