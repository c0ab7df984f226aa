/*
 * Checks the cipher puzzle's texts from their source file through to the sample disc. The fixture
 * reads the phrase source and registers the two Read01 fonts once for the suite, then opens the
 * disc's tables and packs afresh for each test. One group of tests holds source phrases to the
 * screen's limits and to the letters the key map can type, another compares the disc's records
 * with the source, and others measure symbols, clues and results in the real fonts. The last two
 * tests need no fixture: they pin down the stored form of a phrase and the errors for malformed
 * source blocks.
 */
#include "tools/disc/texts/cipher_phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"
#include "content/text_slice.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/png_file.h"
#include "platform/text/font_library.h"
#include "platform/text/utf8.h"
#include "tests/support/temp_dir.h"
#include "textentry/display_codes.h"
#include "textentry/display_text.h"
#include "tools/disc/keyboard/cipher_letters.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

// Both the source file and each of the clue, phrase and result tables must have exactly this many
// entries, since record k belongs to source phrase k.
constexpr int kPhraseCount = 197;
constexpr const char* kTexts = "data1\\data016.dat";

// The keys of the puzzle's keyboard window, as the character codes it hands on.
constexpr int kWindowKeys[] = {96, 81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 91, 93, 65, 83, 68, 70,
                               71, 72, 74, 75, 76, 59, 39, 90, 88, 67, 86, 78, 77, 44, 46, 47};

// Character codes the puzzle does not turn into cipher cells, so neither a typed letter nor a
// symbol may have one of them. It takes an int from 0 to 255; a plain char above 127 may be
// negative and would miss the last three codes.
bool ShownAsIs(int code) { return (code >= 33 && code <= 63) || code == 229 || code == 250 || code == 251; }

// A stored phrase parsed as the screen parses it: the letters of each word.
std::vector<std::string> WordsOf(const std::string& stored) {
  // A word is already open before the first letter, and each star closes one and opens the next.
  // "a-b*c*" thus gives "ab", "c" and an empty word.
  std::vector<std::string> words(1);
  for (const char c : stored) {
    if (c == '*') {
      words.emplace_back();
    } else if (c != '-') {
      words.back() += c;
    }
  }
  // Drops the empty word opened by the final star. This relies on the stored form ending every
  // word with a star; without the last one, a real word would be lost here.
  words.pop_back();
  return words;
}

// The rows of cells the screen lays a phrase out in, right to left on 640 pixels: a word
// starts a new row when its last cell would come within 10 pixels of the left edge.
int RowsOf(const std::vector<std::string>& words) {
  int rows = 1;
  int letters = 0;
  int on_row = 0;
  for (const std::string& word : words) {
    const int n = static_cast<int>(word.size());
    // A cell is 26 pixels wide and each word already on the row adds a gap of 10. Words of 12 and
    // 11 letters share a row, as 640 - 598 - 10 leaves 32; with 12 and 12 only 6 is left, so the
    // second word starts a new row.
    if (640 - 26 * (letters + n) - 10 * on_row < 10) {
      ++rows;
      letters = 0;
      on_row = 0;
    }
    ++on_row;
    letters += n;
  }
  return rows;
}

// Splits at CR LF. An empty text gives one empty line, and a text that ends in a line break gives
// an empty last line, which counts towards the label's height.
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

// For labels whose size is given in pixels. The symbol cells and the result box have sizes in
// points, so their tests fill in the FontSpec themselves.
gfx::FontSpec Read01(int pixels, bool bold) {
  gfx::FontSpec font;
  font.face = "Read01";
  font.pixels = pixels;
  font.bold = bold;
  return font;
}

class CipherPhrases : public ::testing::Test {
 protected:
  // Parsing the phrases and loading the fonts happens once, and the tests share the results. The
  // regular and bold files go under one face name, so the bold flag of a FontSpec picks between
  // them.
  static void SetUpTestSuite() {
    sources_ = new std::vector<CipherPhraseSource>(ReadCipherPhrases(CipherPhraseFile()));
    fonts_ = new text::FontLibrary;
    fonts_->RegisterFontFile(Disc() / "read01.ttf", "Read01", false);
    fonts_->RegisterFontFile(Disc() / "read01b.ttf", "Read01", true);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    delete sources_;
  }

  static fs::path Disc() { return fs::path(VARENDAL_SAMPLE_DISC_DIR); }
  static const std::vector<CipherPhraseSource>& Sources() { return *sources_; }
  static text::FontLibrary& Fonts() { return *fonts_; }
  static std::string Where(const CipherPhraseSource& source) {
    std::string where = "cipher_phrases.txt:";
    where += std::to_string(source.line);
    return where;
  }

  content::NumberTable Table(const char* name) const { return store_.LoadNumberTable(name); }
  std::string PackText(const char* name) const { return store_.LoadPackText(kTexts, name); }

 private:
  static std::vector<CipherPhraseSource>* sources_;
  static text::FontLibrary* fonts_;
  // The order of these three members matters: the store is built from the disc and the scratch
  // location, so they must come first, and they are then destroyed after it.
  sys::Disc disc_{{Disc()}};
  content::ScratchLocation scratch_;
  content::ContentStore store_{disc_, scratch_};
};

std::vector<CipherPhraseSource>* CipherPhrases::sources_ = nullptr;
text::FontLibrary* CipherPhrases::fonts_ = nullptr;

TEST_F(CipherPhrases, EveryPhraseFitsThePuzzle) {
  ASSERT_EQ(Sources().size(), static_cast<std::size_t>(kPhraseCount));
  std::set<std::string> phrases;
  for (const CipherPhraseSource& source : Sources()) {
    const std::string stored = StoredCipherPhrase(source.phrase);
    const std::vector<std::string> words = WordsOf(stored);
    std::size_t letters = 0;
    for (const std::string& word : words) letters += word.size();
    // Collects the distinct bytes of the stored text, including the two markers, which is why 2 is
    // taken off below. At most 33 different letters may remain, as there are 33 symbols to stand
    // for them.
    const std::set<char> distinct(stored.begin(), stored.end());
    EXPECT_GE(words.size(), 2u) << Where(source);
    EXPECT_LE(words.size(), 9u) << Where(source);
    EXPECT_LE(letters, 150u) << Where(source);
    EXPECT_LE(distinct.size() - 2, 33u) << Where(source);  // less the markers "-" and "*"
    EXPECT_LE(RowsOf(words), 6) << Where(source);
    // RowsOf moves a long word to a new row but cannot break it, so the length needs its own
    // limit: 23 letters take 608 pixels, 24 would take 634.
    for (const std::string& word : words) EXPECT_LE(26 * word.size() + 10, 630u) << Where(source) << ": a word too long for a row";
    // Compares stored forms, so two phrases that differ only in their spacing still count as the
    // same.
    EXPECT_TRUE(phrases.insert(stored).second) << Where(source) << ": the phrase comes twice";
  }
}

TEST_F(CipherPhrases, TheKeyMapTypesEveryLetterFromTheWindowsKeysInEitherCase) {
  const content::NumberTable keys = Table("data2\\data018");
  ASSERT_GE(keys.RecordCount(8), 127);
  // The table is indexed by character code: record c holds the letter that character c types, or 0
  // for none.
  const auto typed = [&keys](int c) { return keys.RecordField(8, c, 1); };
  std::set<int> letters;
  for (const int key : kWindowKeys) {
    const int letter = typed(key);
    // Letters lie above the ASCII range, so they can be confused neither with the markers "-" and
    // "*" nor with the symbols, whose codes are below 0x80.
    EXPECT_GE(letter, 0x80) << "key " << key;
    EXPECT_FALSE(ShownAsIs(letter)) << "key " << key;
    letters.insert(letter);
    if (key >= 'A' && key <= 'Z') {
      EXPECT_EQ(typed(key + 32), letter) << "key " << key << " in lower case";
    }
  }
  EXPECT_EQ(letters.size(), 33u) << "two keys type the same letter";
  // Only the window's 33 keys type letters; digits, the blank, signs and the lam-alef key
  // type nothing.
  int typing = 0;
  for (int c = 1; c <= 127; ++c) typing += typed(c) != 0;
  const auto latin = std::count_if(std::begin(kWindowKeys), std::end(kWindowKeys), [](int key) { return key >= 'A' && key <= 'Z'; });
  // 25 of the 33 window keys are Latin letters (all but B), and their lower case types too, which
  // makes 58 typing characters.
  EXPECT_EQ(typing, 33 + latin);
  for (const int c : {'1', '0', ' ', 'B', 'b', '~', '{', '?'}) EXPECT_EQ(typed(c), 0) << "character " << c;
  // Dal, whose isolated form is a code the puzzle shows as it is, comes in its final form.
  EXPECT_EQ(typed(']'), textentry::Code(textentry::RightLetter::kDal, textentry::RightForm::kFinal));
  EXPECT_EQ(typed('H'), textentry::Code(textentry::RightLetter::kAlef, textentry::RightForm::kIsolated));

  for (const CipherPhraseSource& source : Sources()) {
    for (const std::string& word : WordsOf(StoredCipherPhrase(source.phrase))) {
      for (const char letter : word) {
        // The cast is needed because letter codes from 0x80 up are negative where char is signed,
        // and would not be found among the table's positive values.
        EXPECT_TRUE(letters.count(static_cast<unsigned char>(letter))) << Where(source) << ": a letter no key types";
      }
    }
  }
}

// The symbols as the symbol cells show them: bold "read01" at 16 points in 25x25 cells.
TEST_F(CipherPhrases, TheSymbolsAreDistinctGlyphsOfBothFontsAndNoLetters) {
  const content::NumberTable symbols = Table("data2\\data017");
  ASSERT_GE(symbols.RecordCount(8), 33);
  const gfx::FontSpec cell_font{"read01", 16, 0, true, gfx::MakePixel(0, 0, 0)};
  // A sheet of the symbols, large, for a person to look at: three rows of eleven.
  gfx::Bitmap sheet(11 * 60, 3 * 60, gfx::MakePixel(255, 255, 255));
  std::vector<gfx::Bitmap> looks;
  std::set<int> codes;
  for (int i = 1; i <= 33; ++i) {
    const int code = symbols.RecordField(8, i, 1);
    EXPECT_EQ(code, textentry::kCipherSymbols[static_cast<std::size_t>(i - 1)].code) << "symbol " << i;
    // Beyond staying clear of letters and codes shown as they are, a symbol may not be a tab or
    // line end, which text drawing can treat as spacing instead of a glyph.
    EXPECT_TRUE(code >= 1 && code < 0x80 && !ShownAsIs(code) && code != '\t' && code != '\n' && code != '\r')
        << "symbol " << i << " is code " << code;
    codes.insert(code);
    const std::string text(1, static_cast<char>(code));
    for (const bool bold : {false, true}) {
      EXPECT_GT(Fonts().TextWidth(Read01(21, bold), text), 0) << "symbol " << i << " has no glyph" << (bold ? " in bold" : "");
    }
    gfx::Bitmap look(25, 25, gfx::MakePixel(255, 255, 255));
    // Centres the symbol: a width of 15 starts at 5. A symbol wider than 25 gets a negative start,
    // and the larger sheet below then shows what the cell would cut off.
    const int left = (25 - Fonts().TextWidth(cell_font, text)) / 2;
    Fonts().DrawText(look, {0, 0, 25, 25}, left, 0, cell_font, text);
    // Drawn as the cell draws it on a larger sheet, its ink stays inside the cell.
    gfx::Bitmap around(75, 75, gfx::MakePixel(255, 255, 255));
    Fonts().DrawText(around, {0, 0, 75, 75}, 25 + left, 25, cell_font, text);
    int outside = 0;
    for (int y = 0; y < 75; ++y) {
      for (int x = 0; x < 75; ++x) {
        const bool inside = x >= 25 && x < 50 && y >= 25 && y < 50;
        // Black on white leaves all channels equal, so green alone tells ink from paper. Pixels
        // lighter than the middle, such as faint smoothed edges, are not counted.
        outside += !inside && gfx::GreenOf(around.at(x, y)) < 128;
      }
    }
    EXPECT_EQ(outside, 0) << "symbol " << i << " draws outside its cell";
    // Symbols count from 1, so symbol 12 starts the second row at (0, 60) and symbol 33 ends the
    // third at (600, 120).
    const gfx::Rect place{(i - 1) % 11 * 60, (i - 1) / 11 * 60, 60, 60};
    Fonts().DrawText(sheet, place, place.left + 8, place.top, Read01(48, true), text);
    looks.push_back(look);
  }
  EXPECT_EQ(codes.size(), 33u);
  // Told apart at a glance: any two differ in a good number of pixels, and none looks like
  // one of the letters the answer cells show.
  const auto differing = [](const gfx::Bitmap& a, const gfx::Bitmap& b) {
    int count = 0;
    for (int y = 0; y < 25; ++y) {
      // Only a change of more than half the brightness range counts, so slight differences in edge
      // smoothing do not make two glyphs look distinct.
      for (int x = 0; x < 25; ++x) count += std::abs(gfx::GreenOf(a.at(x, y)) - gfx::GreenOf(b.at(x, y))) > 128;
    }
    return count;
  };
  for (std::size_t a = 0; a < looks.size(); ++a) {
    // Runs b below a, so each pair is compared once and no symbol with itself.
    for (std::size_t b = 0; b < a; ++b) {
      EXPECT_GE(differing(looks[a], looks[b]), 12) << "symbols " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
  const content::NumberTable keys = Table("data2\\data018");
  for (const int key : kWindowKeys) {
    const std::string letter(1, static_cast<char>(keys.RecordField(8, key, 1)));
    gfx::Bitmap look(25, 25, gfx::MakePixel(255, 255, 255));
    Fonts().DrawText(look, {0, 0, 25, 25}, (25 - Fonts().TextWidth(cell_font, letter)) / 2, 0, cell_font, letter);
    for (std::size_t a = 0; a < looks.size(); ++a) {
      EXPECT_GE(differing(looks[a], look), 12) << "symbol " << a + 1 << " looks like the letter of key " << key;
    }
  }
  // The sheet is only for viewing and nothing compares it. It goes to the folder named in the
  // environment, or to /tmp when the variable is not set.
  const char* tmp = std::getenv("VARENDAL_TEST_TMP");
  const fs::path shots = fs::path(tmp ? tmp : "/tmp") / "shots";
  fs::create_directories(shots);
  gfx::WritePng(shots / "cipher-symbols.png", sheet);
}

// The built disc, read as the screen reads it: record k of each table names text k of its
// pack text.
TEST_F(CipherPhrases, TheSampleDiscHoldsThePhrasesCluesAndResultsAsWritten) {
  const content::NumberTable clue_table = Table("data2\\data051");
  const content::NumberTable phrase_table = Table("data2\\data052");
  const content::NumberTable result_table = Table("data2\\data054");
  const std::string clues = PackText("data051");
  const std::string phrases = PackText("data052");
  const std::string results = PackText("data054");
  for (const content::NumberTable* table : {&clue_table, &phrase_table, &result_table}) {
    EXPECT_EQ(table->RecordCount(16), kPhraseCount) << table->name();
  }
  for (int k = 1; k <= static_cast<int>(Sources().size()); ++k) {
    const CipherPhraseSource& source = Sources()[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(content::TextSlice(clues, clue_table, k), textentry::ToDisplayCodes(source.clue)) << Where(source);
    // The source writes a line break as a backslash and an n, so the result is unescaped before it
    // is compared. A clue must be a single line and needs no such step.
    EXPECT_EQ(content::TextSlice(results, result_table, k), textentry::ToDisplayCodes(Unescaped(source.result)))
        << Where(source);
    // The stored letters are the source's letters in reading order, word by word.
    std::vector<std::string> expected(1);
    // NextCodePoint moves position on by the bytes it read, so the loop header has no step. Each
    // blank opens a word, so source.phrase must have single blanks for this to match the stored
    // words.
    for (std::size_t position = 0; position < source.phrase.size();) {
      const char32_t c = text::NextCodePoint(source.phrase, position);
      if (c == ' ') {
        expected.emplace_back();
      } else {
        // A letter without a code becomes a 0 byte, so it is reported as a mismatch with its
        // source line instead of an exception.
        expected.back() += static_cast<char>(CipherLetterCode(c).value_or(0));
      }
    }
    EXPECT_EQ(WordsOf(content::TextSlice(phrases, phrase_table, k)), expected) << Where(source);
  }
}

// The clue label: 540 pixels wide, bold "Read01" at 20 pixels. The result label of the
// three-text box: 368x169 pixels, bold at 24 points, its exit spot below the second line.
TEST_F(CipherPhrases, CluesAndResultTextsFitTheirLabels) {
  const gfx::FontSpec clue_font = Read01(20, true);
  const gfx::FontSpec result_font{"Read01", 24, 0, true, gfx::MakePixel(0, 0, 0)};
  const std::string clues = PackText("data051");
  const std::string results = PackText("data054");
  const content::NumberTable clue_table = Table("data2\\data051");
  const content::NumberTable result_table = Table("data2\\data054");
  for (int k = 1; k <= static_cast<int>(Sources().size()); ++k) {
    const CipherPhraseSource& source = Sources()[static_cast<std::size_t>(k - 1)];
    const std::string clue = content::TextSlice(clues, clue_table, k);
    EXPECT_EQ(clue.find('\r'), std::string::npos) << Where(source);
    EXPECT_LE(Fonts().TextWidth(clue_font, clue), 540) << Where(source);
    const std::vector<std::string> lines = LinesOf(content::TextSlice(results, result_table, k));
    EXPECT_LE(lines.size(), 3u) << Where(source);
    // With three lines the font's line height may be at most 56 pixels, as 3 x 56 is 168.
    EXPECT_LE(static_cast<int>(lines.size()) * Fonts().LineHeight(result_font), 169) << Where(source);
    for (const std::string& line : lines) {
      EXPECT_LE(Fonts().TextWidth(result_font, line), 368) << Where(source) << ": a line of the result text";
    }
    // A third line comes down beside the box's exit spot (35 pixels at the label's left end):
    // it must end right of it.
    if (lines.size() == 3) {
      EXPECT_LE(Fonts().TextWidth(result_font, lines[2]), 368 - 35) << Where(source);
    }
  }
}

TEST(CipherPhraseStore, WritesLettersInReadingOrderJoinedByDashesAndEndsEveryWordWithAStar) {
  using namespace textentry;
  const auto dual = [](DualLetter letter) { return static_cast<char>(Code(letter, DualForm::kIsolated)); };
  const auto right = [](RightLetter letter) { return static_cast<char>(Code(letter, RightForm::kIsolated)); };
  // "من جد": meem, noon; jeem, dal (in its final form).
  const std::string expected{dual(DualLetter::kMeem), '-', dual(DualLetter::kNoon), '*', dual(DualLetter::kJeem), '-',
                             static_cast<char>(Code(RightLetter::kDal, RightForm::kFinal)), '*'};
  EXPECT_EQ(StoredCipherPhrase("من جد"), expected);
  // Blanks at the ends and repeated blanks between words add no empty words.
  EXPECT_EQ(StoredCipherPhrase("  من   جد "), expected);
  // Hamza, the hamza seats, alef maksura and teh marbuta are letters of their own.
  EXPECT_EQ(StoredCipherPhrase("ء ئ ؤ ى ة"),
            (std::string{static_cast<char>(kHamzaCode), '*', dual(DualLetter::kYehWithHamzaAbove), '*',
                         right(RightLetter::kWawWithHamzaAbove), '*', right(RightLetter::kAlefMaksura), '*',
                         right(RightLetter::kTehMarbuta), '*'}));
  // The forms of alef with hamza or madda, vowel marks, digits and punctuation have no key. The
  // last text ends in the middle of a UTF-8 character, which must be refused too.
  for (const char* untypeable : {"أحمد", "إلى", "آمن", "مِن", "لا 1", "لا!", "نور\xD8"}) {
    EXPECT_THROW(StoredCipherPhrase(untypeable), std::invalid_argument) << untypeable;
  }
}

// A source of one block, read back or refused with the file's name, the line and the cause.
TEST(CipherPhraseSourceFile, AMalformedBlockIsAnErrorNamingTheFileTheLineAndTheCause) {
  const std::string good = "العلم نور\n? مثل عربي\n= العلم يهدي\\nصاحبه\n";
  struct Case {
    const char* name;
    std::string source;
    int line;
    const char* cause;
  };
  const std::string long_phrase = [] {
    std::string phrase;
    // Three letters a turn make 153, just over the limit of 150; the blanks do not count.
    for (int i = 0; i < 51; ++i) phrase += "نور ";  // 153 letters
    return phrase;
  }();
  const Case cases[] = {
      {"no clue", "# comment\nالعلم نور\n\n", 3, "no clue line"},
      {"no result", "العلم نور\n? مثل عربي\n", 3, "no result line"},
      {"a fourth line", good.substr(0, good.size() - 1) + "\nزيادة\n", 4, "three lines"},
      {"a clue without its mark", "العلم نور\nمثل عربي\n= العلم\n", 2, "\"? \""},
      {"an empty result", "العلم نور\n? مثل عربي\n= \n", 3, "\"= \""},
      {"a clue of two lines", "العلم نور\n? مثل\\nعربي\n= العلم\n", 2, "one line"},
      {"an alef with hamza", "\n\nأحمد شوقي\n? شاعر\n= شاعر\n", 3, "\"أ\""},
      {"a vowel mark", "العِلم نور\n? مثل\n= العلم\n", 1, "no letter of the puzzle's keyboard"},
      {"a character without a glyph", "العلم نور\n? مثل ☃\n= العلم\n", 1, "no glyph"},
      {"too many letters", long_phrase + "\n? مثل\n= العلم\n", 1, "153 letters"},
      {"a phrase twice", good + "\n" + "العلم  نور\n? مثل\n= العلم\n", 5, "twice"},
  };
  testing::TempDir folder;
  const fs::path file = folder.Write("cipher_phrases.txt", good);
  const std::vector<CipherPhraseSource> read = ReadCipherPhrases(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].line, 1);
  EXPECT_EQ(read[0].phrase, "العلم نور");
  EXPECT_EQ(read[0].clue, "مثل عربي");
  EXPECT_EQ(read[0].result, "العلم يهدي\\nصاحبه");
  // The texts are numbered from 1 like the disc's records. The escape survives reading and becomes
  // a real line break only here.
  EXPECT_EQ(CipherPhraseTexts(read).results.at(1), textentry::ToDisplayCodes("العلم يهدي\nصاحبه"));
  for (const Case& bad : cases) {
    folder.Write("cipher_phrases.txt", bad.source);
    // StoredCipherPhrase throws std::invalid_argument, which is not a std::runtime_error. The
    // reader must therefore turn a bad letter into its own error with file and line, or the
    // exception passes this handler and fails the test.
    try {
      ReadCipherPhrases(file);
      ADD_FAILURE() << bad.name << ": no error";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      std::string where = file.string();
      where += ":";
      where += std::to_string(bad.line);
      where += ":";
      EXPECT_NE(message.find(where), std::string::npos) << bad.name << ": " << message;
      EXPECT_NE(message.find(bad.cause), std::string::npos) << bad.name << ": " << message;
    }
  }
  EXPECT_THROW(ReadCipherPhrases(folder / "missing.txt"), std::runtime_error);
}

}  // namespace
}  // namespace varendal::disc
