/*
 * Checks the question sets' text sources and what the build made of them on the sample disc. The
 * parameterised fixture reads the source of one set before each test; the tests then look at the
 * spread of right answers, duplicates, glyphs and line breaks, and compare the disc's records with
 * the source in file order. Texts are turned into display codes before they are measured or
 * compared with the disc, which holds them in that form. Two further tests give the reader small
 * sources of their own, to pin down its error messages and its handling of comments and line ends.
 */
#include "tools/disc/texts/question_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"
#include "platform/text/font_library.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_text.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

// The question label: 519 pixels wide, the display font's bold at 19 points.
constexpr int kQuestionWidth = 519;
constexpr int kAnswerWidth = 561;
// The family name and the bold flag have to match those the font file is registered under in the
// wrapping test.
const gfx::FontSpec kLabelFont{"Read01", 19, 0, true, gfx::MakePixel(255, 255, 255)};

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so a two-byte letter such as
// C3 A9 counts once.
std::size_t CodePoints(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The lines a word-wrapping label of `width` pixels breaks a text into, breaking at blanks.
int WrappedLines(text::FontLibrary& fonts, const std::string& text, int width) {
  // Starts at one, so an empty text still takes a line.
  int lines = 1;
  std::string current;
  std::size_t start = 0;
  // After the last word start is size + 1, which ends the loop. With <= a text that ends in a
  // blank yields one more, empty word, whose blank is measured as well.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string candidate = current.empty() ? word : current + " " + word;
    // A word joins the line while both fit the width; otherwise it opens the next line. The first
    // word of a line is taken whatever its width, so an overlong word counts as one line and
    // leaves no empty line before it.
    if (!current.empty() && fonts.TextWidth(kLabelFont, candidate) > width) {
      ++lines;
      current = word;
    } else {
      current = candidate;
    }
    start = end + 1;
  }
  return lines;
}

// A "?" in the converted text that the source did not have: a character without a glyph.
void ExpectEveryCharacterHasAGlyph(const std::string& source, const std::string& where) {
  // Questions may hold a "?" of their own, so the counts are compared: "Who?" with one letter the
  // font lacks gives two in the codes against one in the source.
  const std::string codes = textentry::ToDisplayCodes(source);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), '?'), std::count(source.begin(), source.end(), '?'))
      << where << ": a character the display font has no glyph for in \"" << source << "\"";
}

class QuestionSetTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const fs::path file = QuestionSourceFolder() / ("set" + std::to_string(GetParam()) + ".txt");
    // A fatal failure in SetUp keeps GoogleTest from running the test's body, so no test works on
    // a set that was not found.
    ASSERT_TRUE(fs::exists(file)) << "question set " << GetParam() << " has no source: " << file;
    questions_ = ReadQuestionSet(file);
  }

  // Gives file name and line, for example "set31.txt:8", so that a failure leads straight to the
  // question in the source.
  std::string Where(const QuestionSource& question) const {
    return "set" + std::to_string(GetParam()) + ".txt:" + std::to_string(question.line);
  }

  // In the order of the source file; the disc test relies on record r being element r - 1.
  std::vector<QuestionSource> questions_;
};

TEST_P(QuestionSetTest, HasEnoughQuestionsWithTheRightAnswerSpreadEvenly) {
  const int count = static_cast<int>(questions_.size());
  EXPECT_GE(count, 40);
  // Four counters, so that positions 1 to 3 index them directly; element 0 is not looked at.
  std::vector<int> right(4, 0);
  for (const QuestionSource& question : questions_) ++right[static_cast<std::size_t>(question.right)];
  for (int position = 1; position <= 3; ++position) {
    // With 40 questions each position must hold the right answer 12 to 15 times: 40 / 3 - 1 = 12
    // and 42 / 3 + 1 = 15, in whole numbers.
    EXPECT_GE(right[static_cast<std::size_t>(position)], count / 3 - 1) << "right answers at position " << position;
    EXPECT_LE(right[static_cast<std::size_t>(position)], (count + 2) / 3 + 1) << "right answers at position " << position;
  }
}

TEST_P(QuestionSetTest, HasNoDuplicatesAndOnlyCharactersTheFontShows) {
  std::set<std::string> shown;
  for (const QuestionSource& question : questions_) {
    EXPECT_TRUE(shown.insert(question.shown).second) << Where(question) << ": the question comes twice";
    // The limit is in characters, not bytes, so accented letters do not shorten it.
    EXPECT_LE(CodePoints(question.shown), 200u) << Where(question);
    ExpectEveryCharacterHasAGlyph(question.shown, Where(question));
    ExpectEveryCharacterHasAGlyph(question.note, Where(question));
    const std::set<std::string> answers(question.answers.begin(), question.answers.end());
    // The set drops equal answers, so fewer than three elements means a repetition. Only exactly
    // equal texts count as the same.
    EXPECT_EQ(answers.size(), 3u) << Where(question) << ": two answers are the same";
    for (const std::string& answer : question.answers) ExpectEveryCharacterHasAGlyph(answer, Where(question));
  }
}

// Some questions wrap onto two lines and some onto three on the question label; none
// needs more, and every answer fits its label on one line.
TEST_P(QuestionSetTest, HasQuestionsOfTwoAndThreeLinesAndAnswersOfOne) {
  text::FontLibrary fonts;
  // Fatal on failure, because widths taken without this font would say nothing about the label.
  ASSERT_TRUE(fonts.RegisterFontFile(fs::path(VARENDAL_SAMPLE_DISC_DIR) / "read01b.ttf", "Read01", true));
  int two = 0;
  int three = 0;
  for (const QuestionSource& question : questions_) {
    const int lines = WrappedLines(fonts, textentry::ToDisplayCodes(question.shown), kQuestionWidth);
    EXPECT_LE(lines, 3) << Where(question);
    two += lines == 2 ? 1 : 0;
    three += lines == 3 ? 1 : 0;
    for (const std::string& answer : question.answers) {
      EXPECT_LE(fonts.TextWidth(kLabelFont, textentry::ToDisplayCodes(answer)), kAnswerWidth) << Where(question);
    }
  }
  EXPECT_GE(two, 4);
  EXPECT_GE(three, 2);
}

// The built disc, read as the question screen reads it: record r's nine fields name the
// question, the three answers and the right answer's number.
TEST_P(QuestionSetTest, TheSampleDiscHoldsTheSetAsWritten) {
  const sys::Disc disc({fs::path(VARENDAL_SAMPLE_DISC_DIR)});
  content::ScratchLocation scratch;
  const content::ContentStore store(disc, scratch);
  // Set 31 becomes "031", which names both its number table (data031) and its text in the pack
  // (DATA031).
  std::string set = "0";
  set += std::to_string(GetParam());
  const content::NumberTable table = store.LoadNumberTable("data2\\data" + set);
  const std::string all = store.LoadPackText("data1\\data016.dat", "DATA" + set);
  // Must hold before the loop below, which uses the record's number as an index into the
  // questions.
  ASSERT_EQ(table.RecordCount(72), static_cast<int>(questions_.size()));
  // Fields come in pairs of offset and length: 1 and 2 for the question, 3 to 8 for the three
  // answers. Offsets count from 0 in the pack's text. Answer 2, for example, starts at field 2 * 2
  // + 1 = 5 and has its length in field 6.
  const auto slice = [&](int record, int field) {
    const int offset = table.RecordField(72, record, field);
    const int length = table.RecordField(72, record, field + 1);
    return all.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  };
  for (int r = 1; r <= table.RecordCount(72); ++r) {
    const QuestionSource& question = questions_[static_cast<std::size_t>(r - 1)];
    const std::string text = slice(r, 1);
    // The record's text goes on after the shown question with "=". Without one the whole text
    // would be compared, so its presence is checked separately.
    EXPECT_EQ(text.substr(0, text.find('=')), textentry::ToDisplayCodes(question.shown)) << Where(question);
    EXPECT_NE(text.find('='), std::string::npos) << Where(question);
    for (int answer = 1; answer <= 3; ++answer) {
      EXPECT_EQ(slice(r, 2 * answer + 1), textentry::ToDisplayCodes(question.answers[static_cast<std::size_t>(answer - 1)]))
          << Where(question) << " answer " << answer;
    }
    EXPECT_EQ(table.RecordField(72, r, 9), question.right) << Where(question);
  }
}

// Range leaves out its end, hence the + 1 that brings in the last set.
INSTANTIATE_TEST_SUITE_P(Sets, QuestionSetTest, ::testing::Range(kFirstQuestionSet, kLastQuestionSet + 1),
                         [](const ::testing::TestParamInfo<int>& set) {
                           std::string name = "set";
                           name += std::to_string(set.param);
                           return name;
                         });

// A faulty source, the line its error message must name and a piece of the cause it must give.
struct MalformedCase {
  const char* source;
  int line;
  const char* cause;
};

TEST(QuestionSetSource, AMalformedBlockIsRefusedNamingTheFileAndLine) {
  const MalformedCase cases[] = {
      {"# a set\n? q = n\n- a\n* b\n- c\n\nno question mark\n- a\n* b\n- c\n", 7, "must start with \"? \""},
      {"? q without a note\n- a\n* b\n- c\n", 1, "no \" = \""},
      {"? q = n\n- a\n* b\n", 4, "2 answers, not three"},
      {"? q = n\n- a\n* b\n- c\n- d\n", 5, "exactly three answers"},
      {"? q = n\n* a\n* b\n- c\n", 3, "a second right answer"},
      {"? q = n\n- a\n- b\n- c\n", 1, "no right answer"},
      {"? q = n\n- a\n+ b\n- c\n", 3, "must start with \"* \" or \"- \""},
      {"?  = n\n- a\n* b\n- c\n", 1, "shown part is empty"},
  };
  for (const MalformedCase& c : cases) {
    testing::TempDir folder;
    const fs::path file = folder.Write("set31.txt", c.source);
    try {
      ReadQuestionSet(file);
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(file.string() + ":" + std::to_string(c.line) + ":"), std::string::npos) << message;
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
  }
}

TEST(QuestionSetSource, AWellFormedSetIsReadWithCommentsAndCrLf) {
  testing::TempDir folder;
  const fs::path file =
      folder.Write("set31.txt", "# comment\r\n? one = n1\r\n- a\r\n- b\r\n* c\r\n\r\n# between\r\n? two = n2\r\n* d\r\n- e\r\n- f\r\n");
  const std::vector<QuestionSource> set = ReadQuestionSet(file);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0].shown, "one");
  EXPECT_EQ(set[0].note, "n1");
  EXPECT_EQ(set[0].right, 3);
  EXPECT_EQ(set[1].line, 8);
  EXPECT_EQ(set[1].answers[2], "f");
  EXPECT_EQ(set[1].right, 1);
}

}  // namespace
}  // namespace varendal::disc
