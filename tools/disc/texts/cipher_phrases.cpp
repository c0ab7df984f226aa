/*
 * Reads three-line phrase blocks from a text source, checks them, and turns them into strings for
 * three tables that share record numbers. The parser keeps one open block and counts its lines; a
 * blank line or the end of the file closes the block, which is checked and then appended. Checking
 * runs the same conversions that CipherPhraseTexts runs again later, so a character that cannot be
 * converted is reported with its file and line before any table is built.
 */
#include "tools/disc/texts/cipher_phrases.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "platform/text/utf8.h"
#include "textentry/display_text.h"
#include "tools/disc/keyboard/cipher_letters.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {
namespace {

constexpr std::string_view kCluePrefix = "? ";
constexpr std::string_view kResultPrefix = "= ";

// Splits at blanks and drops empty pieces, so leading, trailing and doubled blanks do not matter:
// " ab  c" gives "ab" and "c".
std::vector<std::string> Words(std::string_view phrase) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < phrase.size()) {
    std::size_t end = phrase.find(' ', start);
    if (end == std::string_view::npos) end = phrase.size();
    if (end > start) words.emplace_back(phrase.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The text in the display font's codes; std::invalid_argument when the font has no glyph
// for one of its characters (the converter writes "?" for it).
std::string DisplayCodesOf(const std::string& utf8) {
  std::string codes = textentry::ToDisplayCodes(utf8);
  // Comparing counts, not just looking for "?", lets a text contain real question marks: one in
  // the source and one in the codes passes, one in the source and two in the codes means a
  // character was replaced.
  if (std::count(codes.begin(), codes.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
    throw std::invalid_argument("\"" + utf8 + "\" has a character the display font has no glyph for");
  }
  return codes;
}

class PhraseParser {
 public:
  explicit PhraseParser(std::filesystem::path file) : file_(std::move(file)) {}

  std::vector<CipherPhraseSource> Parse() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file_.string());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Tested before the blank-line case, so a comment inside a block neither ends it nor counts
      // as one of its three lines. It still advances the line number.
      if (!line.empty() && line[0] == '#') continue;
      if (line.find_first_not_of(' ') == std::string::npos) {
        EndBlock(number);
      } else {
        AddLine(line, number);
      }
    }
    // The last block need not be followed by a blank line. If it is incomplete, the error names
    // the line after the last one read.
    EndBlock(number + 1);
    return std::move(phrases_);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& cause) const { throw SourceError(file_, line, cause); }

  // The rest of a line that must start with `prefix`.
  std::string After(std::string_view prefix, const std::string& line, int number, const char* what) const {
    if (!line.starts_with(prefix) || line.size() == prefix.size()) {
      std::string cause = "the ";
      cause += what;
      cause += " line must start with \"";
      cause += prefix;
      cause += "\" and say something";
      Fail(number, cause);
    }
    return line.substr(prefix.size());
  }

  void AddLine(const std::string& line, int number) {
    // lines_ is how many lines of the open block have been taken, 0 to 3. It selects the role of
    // the next line, and a fourth line before a blank one ends in the default case.
    switch (lines_) {
      case 0:
        current_ = CipherPhraseSource{number, line, {}, {}};
        break;
      case 1:
        current_.clue = After(kCluePrefix, line, number, "clue");
        // Looks for the two characters backslash and n as typed in the source, because clues,
        // unlike result texts, are never passed through Unescaped.
        if (current_.clue.find("\\n") != std::string::npos) Fail(number, "the clue is one line");
        break;
      case 2:
        current_.result = After(kResultPrefix, line, number, "result");
        break;
      default:
        Fail(number, "a block is three lines: the phrase, \"? \" and its clue, \"= \" and its result text");
    }
    ++lines_;
  }

  void EndBlock(int number) {
    // No block is open, as after several blank lines in a row, so there is nothing to close.
    if (lines_ == 0) return;
    if (lines_ < 3) {
      Fail(number, lines_ == 1 ? "the phrase has no clue line (\"? \") and no result line (\"= \")"
                               : "the phrase has no result line (\"= \")");
    }
    Check(current_);
    phrases_.push_back(current_);
    lines_ = 0;
  }

  void Check(const CipherPhraseSource& source) {
    std::string stored;
    try {
      // All three texts are converted here only to find bad characters; just the stored phrase is
      // used further. The converters know no line numbers, so their std::invalid_argument is
      // turned into an error at the phrase's line, even when the clue or the result is at fault.
      stored = StoredCipherPhrase(source.phrase);
      DisplayCodesOf(source.clue);
      DisplayCodesOf(Unescaped(source.result));
    } catch (const std::invalid_argument& error) {
      Fail(source.line, error.what());
    }
    std::set<char> distinct;
    int letters = 0;
    for (const char code : stored) {
      // Separators are not letters of the puzzle. A word of three letters is stored as three
      // codes, two "-" and one "*", and counts as 3.
      if (code == '-' || code == '*') continue;
      ++letters;
      distinct.insert(code);
    }
    if (letters > kMostCipherLetters) {
      Fail(source.line, "the phrase has " + std::to_string(letters) + " letters; the puzzle has cells for 150");
    }
    if (static_cast<int>(distinct.size()) > kMostDistinctCipherLetters) {
      Fail(source.line, "the phrase has more distinct letters than the puzzle's 33 symbols");
    }
    // Compares stored forms, so two phrases that differ only in the number of blanks between words
    // count as the same phrase.
    if (!seen_.insert(stored).second) Fail(source.line, "the phrase is given twice");
  }

  std::filesystem::path file_;
  std::vector<CipherPhraseSource> phrases_;
  CipherPhraseSource current_;
  int lines_ = 0;
  std::set<std::string> seen_;
};

}  // namespace

std::filesystem::path CipherPhraseFile() {
  return std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts" / "cipher_phrases.txt";
}

std::vector<CipherPhraseSource> ReadCipherPhrases(const std::filesystem::path& file) {
  return PhraseParser(file).Parse();
}

std::string StoredCipherPhrase(std::string_view phrase) {
  const std::vector<std::string> words = Words(phrase);
  if (words.empty()) throw std::invalid_argument("the phrase has no words");
  std::string stored;
  for (const std::string& word : words) {
    for (std::size_t position = 0; position < word.size();) {
      // NextCodePoint moves position past the character it reads, which is what advances this
      // loop. The old value is kept so that the error can quote all bytes of the character.
      const std::size_t start = position;
      const auto code = CipherLetterCode(text::NextCodePoint(word, position));
      if (!code) {
        std::string cause = "\"";
        cause += word.substr(start, position - start);
        cause += "\" in \"";
        cause += word;
        cause += "\" is no letter of the puzzle's keyboard";
        throw std::invalid_argument(cause);
      }
      // Only the first letter of a word starts at byte 0, so "-" goes between letters and never
      // before the first.
      if (start > 0) stored += '-';
      stored += static_cast<char>(*code);
    }
    stored += '*';
  }
  return stored;
}

CipherTexts CipherPhraseTexts(const std::vector<CipherPhraseSource>& sources) {
  CipherTexts texts;
  int record = 0;
  for (const CipherPhraseSource& source : sources) {
    // The same number keys all three maps, so a clue, its phrase and its result share a record.
    // Reordering the sources renumbers the records.
    ++record;
    texts.clues[record] = DisplayCodesOf(source.clue);
    texts.phrases[record] = StoredCipherPhrase(source.phrase);
    texts.results[record] = DisplayCodesOf(Unescaped(source.result));
  }
  return texts;
}

}  // namespace varendal::disc
