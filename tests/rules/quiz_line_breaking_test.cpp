#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/quiz/line_breaking.h"

// Breaking a question or answer onto lines in a label. Texts are in visual order: the
// beginning of a sentence is at the right end, so the words that move to a later line are
// taken from the left end.
namespace varendal::competition {
namespace {

// 10 pixels a byte.
int TenPerByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

struct WrapCase {
  const char* text;
  int width;
  const char* caption;
  const char* why;
};

TEST(WrapLabelTest, WordsFromTheLeftEndGoToTheSecondLine) {
  const WrapCase cases[] = {
      {"aaaa bbbb", 90, "aaaa bbbb", "a text as wide as the label stays"},
      {"aaaa bbbb cccc", 100, "bbbb cccc\r\naaaa ", "the first line holds the beginning (the right end)"},
      {"aa bbb cccccc", 100, "cccccc\r\naa bbb ", "a rest exactly as wide as the label gives up one more word"},
      {"abcdefghijklmnop", 100, "abcdefghijklmnop", "a single word wider than the label stays on one line"},
      {"x abcdefghijklmnop", 100, "abcdefghijklmnop\r\nx ", "moving stops when no space is left"},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(WrapLabel(c.text, c.width, TenPerByte), c.caption) << c.why;
}

TEST(LongQuestionTest, TheLineBreaksIntoLinesThatFitTheBeginningFirst) {
  const std::vector<std::string> lines = BreakLongQuestion("aaaa bbbb cccc dddd eeee", 100, TenPerByte);
  EXPECT_EQ(lines, (std::vector<std::string>{"dddd eeee", "cccc ", "aaaa bbbb "}));
  EXPECT_EQ(JoinLines(lines), "dddd eeee\r\ncccc \r\naaaa bbbb ");

  EXPECT_EQ(BreakLongQuestion("aaaa bbbb", 100, TenPerByte), (std::vector<std::string>{"aaaa bbbb"}));
  EXPECT_EQ(BreakLongQuestion("aaaa bbbb cccc", 100, TenPerByte), (std::vector<std::string>{"bbbb cccc", "aaaa "}))
      << "two lines: the pop-up stays parked";
  EXPECT_EQ(BreakLongQuestion("abcdefghijklmnop qq", 100, TenPerByte),
            (std::vector<std::string>{"qq", "abcdefghijklmnop "}))
      << "a word wider than the label is a line of its own";
  EXPECT_EQ(BreakLongQuestion("abcdefghijklmnop", 100, TenPerByte), (std::vector<std::string>{"abcdefghijklmnop"}));
}

}  // namespace
}  // namespace varendal::competition
