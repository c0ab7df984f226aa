/*
 * Checks the conversion of UTF-8 text, Arabic above all, into the one-byte glyph codes of the
 * display font. The conversion picks the joined form of each letter, merges lam and alef, puts
 * each line into left-to-right screen order and joins the lines with CR LF. The tests are tables
 * of cases run through one helper, which compares input in reading order with codes in screen
 * order. So in the expected values of Arabic words the first letter stands last.
 */
#include "textentry/display_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "textentry/display_codes.h"

namespace varendal::textentry {
namespace {

using L = DualLetter;
using F = DualForm;
using RL = RightLetter;
using RF = RightForm;

// Glyph codes written left to right, as they stand on the screen.
std::string Visual(std::initializer_list<GlyphCode> codes) {
  std::string text;
  for (const GlyphCode code : codes) text.push_back(static_cast<char>(code));
  return text;
}

// Turns codes into hex pairs, so that a failure prints legible values instead of raw font bytes.
std::string Hex(const std::string& codes) {
  std::string out;
  for (const char c : codes) {
    // Two digits, a blank and the closing NUL fill the buffer exactly. The cast to unsigned char
    // matters: a negative char would be widened with its sign and print as FFFFFF.. instead of two
    // digits.
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(c));
    out += buffer;
  }
  return out;
}

// The input is only a view, which is enough because the cases pass string literals; the expected
// text is owned because it is mostly put together at run time.
struct Case {
  const char* what;
  std::string_view utf8;
  std::string expected;
};

void ExpectConverted(const std::initializer_list<Case>& cases) {
  for (const Case& c : cases) {
    // The description and the source text are added to the message, since all cases of a table
    // share this one line.
    EXPECT_EQ(Hex(ToDisplayCodes(c.utf8)), Hex(c.expected)) << c.what << ": " << c.utf8;
  }
}

// A letter's form depends on whether its neighbours can join towards it. In beh, alef, beh the
// first beh is initial and the alef final; alef never joins forward, so the last beh stands
// isolated. Read from the left, that gives isolated, final, initial.
TEST(Joining, EachLetterTakesTheFormItsNeighboursCallFor) {
  ExpectConverted({
      {"alone", "ب", Visual({Code(L::kBeh, F::kIsolated)})},
      {"two dual-joining letters", "بب", Visual({Code(L::kBeh, F::kFinal), Code(L::kBeh, F::kInitial)})},
      {"initial, medial, final", "بيت",
       Visual({Code(L::kTeh, F::kFinal), Code(L::kYeh, F::kMedial), Code(L::kBeh, F::kInitial)})},
      {"right-joining letters never join forward", "دار",
       Visual({Code(RL::kReh, RF::kIsolated), Code(RL::kAlef, RF::kIsolated), Code(RL::kDal, RF::kIsolated)})},
      {"a right-joining letter ends the join", "باب",
       Visual({Code(L::kBeh, F::kIsolated), Code(RL::kAlef, RF::kFinal), Code(L::kBeh, F::kInitial)})},
      {"joins broken twice in one word", "مدرسة",
       Visual({Code(RL::kTehMarbuta, RF::kFinal), Code(L::kSeen, F::kInitial), Code(RL::kReh, RF::kIsolated),
               Code(RL::kDal, RF::kFinal), Code(L::kMeem, F::kInitial)})},
      {"yeh with hamza joins on both sides", "بئر",
       Visual({Code(RL::kReh, RF::kFinal), Code(L::kYehWithHamzaAbove, F::kMedial), Code(L::kBeh, F::kInitial)})},
      {"lam before alef maksura is no ligature", "إلى",
       Visual({Code(RL::kAlefMaksura, RF::kFinal), Code(L::kLam, F::kInitial), Code(RL::kAlefWithHamzaBelow, RF::kIsolated)})},
  });
}

// Two letters become one code, so the output is shorter than the input. The ligature behaves like
// a right-joining letter: it is final when the letter before it joins forward, as after seen, and
// isolated otherwise, as after the plain alef of the article. Whatever follows it starts anew.
TEST(Joining, LamAndAlefBecomeTheirLigature) {
  ExpectConverted({
      {"isolated", "لا", Visual({LamAlefCode(RL::kAlef, RF::kIsolated)})},
      {"final, and nothing joins after it", "سلام",
       Visual({Code(L::kMeem, F::kIsolated), LamAlefCode(RL::kAlef, RF::kFinal), Code(L::kSeen, F::kInitial)})},
      {"article and word", "السلام",
       Visual({Code(L::kMeem, F::kIsolated), LamAlefCode(RL::kAlef, RF::kFinal), Code(L::kSeen, F::kMedial),
               Code(L::kLam, F::kInitial), Code(RL::kAlef, RF::kIsolated)})},
      {"hamza below, after a right-joining letter", "الإسلام",
       Visual({Code(L::kMeem, F::kIsolated), LamAlefCode(RL::kAlef, RF::kFinal), Code(L::kSeen, F::kInitial),
               LamAlefCode(RL::kAlefWithHamzaBelow, RF::kIsolated), Code(RL::kAlef, RF::kIsolated)})},
      {"hamza above, joined", "ملأ",
       Visual({LamAlefCode(RL::kAlefWithHamzaAbove, RF::kFinal), Code(L::kMeem, F::kInitial)})},
      {"madda", "الآن",
       Visual({Code(L::kNoon, F::kIsolated), LamAlefCode(RL::kAlefWithMaddaAbove, RF::kIsolated),
               Code(RL::kAlef, RF::kIsolated)})},
  });
}

// Hamza cuts the join on both sides: the yeh before it takes its final form, not the medial, and
// the heh after it is isolated. Punctuation acts in the same way and has codes of its own.
TEST(Joining, HamzaAndSignsJoinNothing) {
  ExpectConverted({
      {"hamza after a final alef", "ماء",
       Visual({kHamzaCode, Code(RL::kAlef, RF::kFinal), Code(L::kMeem, F::kInitial)})},
      {"hamza after a final dual-joining letter", "شيء",
       Visual({kHamzaCode, Code(L::kYeh, F::kFinal), Code(L::kSheen, F::kInitial)})},
      {"the letter after hamza starts anew", "جزءه",
       Visual({Code(L::kHeh, F::kIsolated), kHamzaCode, Code(RL::kZain, RF::kFinal), Code(L::kJeem, F::kInitial)})},
      {"waw with hamza", "سؤال",
       Visual({Code(L::kLam, F::kIsolated), Code(RL::kAlef, RF::kIsolated), Code(RL::kWawWithHamzaAbove, RF::kFinal),
               Code(L::kSeen, F::kInitial)})},
      {"Arabic comma and question mark", "نعم، لا؟",
       Visual({kArabicQuestionMarkCode, LamAlefCode(RL::kAlef, RF::kIsolated), ' ', kArabicCommaCode,
               Code(L::kMeem, F::kFinal), Code(L::kAin, F::kMedial), Code(L::kNoon, F::kInitial)})},
      {"semicolon", "ب؛ب", Visual({Code(L::kBeh, F::kIsolated), kArabicSemicolonCode, Code(L::kBeh, F::kIsolated)})},
  });
}

// Three kinds of character without a glyph are kept apart here. Vowel marks vanish and are
// transparent, so lam and alef still merge across one. The zero-width non-joiner vanishes too but
// breaks the join. Anything else gives a single '?', which also breaks it: a four-byte character,
// a tab and a bad byte make three in all.
TEST(Joining, VowelMarksAreLeftOutAndUnknownCharactersBreakTheJoin) {
  ExpectConverted({
      {"vowel marks", "بَيْتٌ",
       Visual({Code(L::kTeh, F::kFinal), Code(L::kYeh, F::kMedial), Code(L::kBeh, F::kInitial)})},
      {"a mark between lam and alef", "لَا", Visual({LamAlefCode(RL::kAlef, RF::kIsolated)})},
      {"a letter the font lacks", "بپب", Visual({Code(L::kBeh, F::kIsolated), '?', Code(L::kBeh, F::kIsolated)})},
      {"zero-width non-joiner", "ب\u200Cب", Visual({Code(L::kBeh, F::kIsolated), Code(L::kBeh, F::kIsolated)})},
      {"outside the font, and bad UTF-8", "\xF0\x9F\x98\x80\t\xFF", Visual({'?', '?', '?'})},
  });
}

// The Arabic runs from right to left while digits and Latin words inside it keep their own
// direction. Two numbers parted by Arabic words swap places on the screen: in the case with 1 and
// 9, the 9 comes out leftmost. A number after a Latin word belongs to the Latin run, so "PDF 2"
// stays together.
TEST(VisualOrder, NumbersAndLatinTextKeepTheirOrderInsideArabic) {
  // The word shared by the first two cases; Arabic-Indic digits come out as the plain ones, hence
  // the same expected value.
  const std::string aam = Visual({Code(L::kMeem, F::kIsolated), Code(RL::kAlef, RF::kFinal), Code(L::kAin, F::kInitial)});
  ExpectConverted({
      {"a year after the word", "عام 2024", "2024 " + aam},
      {"Arabic-Indic digits", "عام ٢٠٢٤", "2024 " + aam},
      {"a time", "الساعة 12:30",
       "12:30 " + Visual({Code(RL::kTehMarbuta, RF::kFinal), Code(L::kAin, F::kInitial), Code(RL::kAlef, RF::kFinal),
                          Code(L::kSeen, F::kMedial), Code(L::kLam, F::kInitial), Code(RL::kAlef, RF::kIsolated)})},
      {"a number first, with a decimal point", "3.5 كغ",
       Visual({Code(L::kGhain, F::kFinal), Code(L::kKaf, F::kInitial), ' ', '3', '.', '5'})},
      {"a percent sign stays with its number", "50% فقط",
       Visual({Code(L::kTah, F::kFinal), Code(L::kQaf, F::kMedial), Code(L::kFeh, F::kInitial), ' ', '5', '0', '%'})},
      {"blanks between two numbers flow right to left", "من 1 إلى 9",
       Visual({'9', ' ', Code(RL::kAlefMaksura, RF::kFinal), Code(L::kLam, F::kInitial),
               Code(RL::kAlefWithHamzaBelow, RF::kIsolated), ' ', '1', ' ', Code(L::kNoon, F::kFinal),
               Code(L::kMeem, F::kInitial)})},
      {"Latin words and a number after them", "ملف PDF 2",
       Visual({'P', 'D', 'F', ' ', '2', ' ', Code(L::kFeh, F::kFinal), Code(L::kLam, F::kMedial),
               Code(L::kMeem, F::kInitial)})},
      {"brackets are mirrored", "(ب)", Visual({'(', Code(L::kBeh, F::kIsolated), ')'})},
      {"Latin only", "Hello, World 7", "Hello, World 7"},
  });
}

// Both kinds of line break come out as CR LF, and the lines keep their order while each is
// reordered within itself. In "1 ب" the number is read first and so ends up on the right. Empty
// lines and a break at the very end are kept.
TEST(Lines, EachLineIsConvertedOnItsOwnAndJoinedByCrLf) {
  const std::string la = Visual({LamAlefCode(RL::kAlef, RF::kIsolated)});
  const std::string beh = Visual({Code(L::kBeh, F::kIsolated)});
  ExpectConverted({
      {"LF and CR LF", "لا\nب\r\n1 ب", la + "\r\n" + beh + "\r\n" + beh + " 1"},
      {"a letter does not join across lines", "ب\nب", beh + "\r\n" + beh},
      {"an empty line and a final line break", "ب\n\nب\n", beh + "\r\n\r\n" + beh + "\r\n"},
      {"nothing", "", ""},
  });
}

}  // namespace
}  // namespace varendal::textentry
