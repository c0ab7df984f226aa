/*
 * Turns a stored phrase into its letters and word lengths, then places one cell pair per letter
 * from the right edge leftwards. LayOut works from the word lengths ParsePhrase returns, so its
 * places and the letters share one index.
 */
#include "games/cipher_phrase/phrase.h"

namespace varendal::games::cipher_phrase {
namespace {

constexpr char kLetterSeparator = '-';
constexpr char kWordEnd = '*';

}  // namespace

bool ShownAsIs(Code c) { return (c >= 33 && c <= 63) || c == 229 || c == 250 || c == 251; }

Phrase ParsePhrase(std::string_view text) {
  Phrase phrase;
  int in_word = 0;
  const auto end_word = [&] {
    if (in_word > 0) phrase.word_lengths.push_back(in_word);
    in_word = 0;
  };
  for (const char c : text) {
    if (c == kLetterSeparator) continue;
    if (c == kWordEnd) {
      end_word();
      continue;
    }
    phrase.letters += c;
    ++in_word;
  }
  end_word();
  return phrase;
}

int CellPlace::symbol_top() const { return top + kSymbolBelow; }

std::vector<CellPlace> LayOut(const std::vector<int>& word_lengths, int width) {
  std::vector<CellPlace> places;
  int line = 0;
  int letters_on_line = 0;
  int words_on_line = 0;
  for (const int n : word_lengths) {
    if (width - kCellStep * (letters_on_line + n) - kWordGap * words_on_line < 10) {
      ++line;
      letters_on_line = 0;
      words_on_line = 0;
    }
    ++words_on_line;
    for (int i = 0; i < n; ++i) {
      ++letters_on_line;
      places.push_back({width - kWordGap * words_on_line - kCellStep * letters_on_line,
                        kFirstLineTop + kLineStep * line, line});
    }
  }
  return places;
}

}  // namespace varendal::games::cipher_phrase
