#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A phrase of the cipher puzzle as its text stores it, and where its cells lie.
namespace varendal::games::cipher_phrase {

// A character code of the display font.
using Code = std::uint8_t;

// Punctuation and digits (codes 33 to 63) and the codes 229, 250 and 251 are not
// enciphered: their answer cell shows them from the start and they get no symbol.
bool ShownAsIs(Code c);

// A phrase text: the letters of a word are separated by "-" and every word ends with "*";
// every other character is a letter. "a-b-c*d-e*" is a word of three letters and one of two.
struct Phrase {
  std::string letters;            // every letter in order, the markers removed
  std::vector<int> word_lengths;  // the letters of each word
  int length() const { return static_cast<int>(letters.size()); }
  int words() const { return static_cast<int>(word_lengths.size()); }
};

// Letters after the last "*" make a last word; a word without letters ("**") is no word.
Phrase ParsePhrase(std::string_view text);

// Where one letter's pair of cells lies: the answer cell at (left, top), its symbol cell
// kSymbolBelow pixels below it.
struct CellPlace {
  int left = 0;
  int top = 0;
  int line = 0;
  int symbol_top() const;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

inline constexpr int kLayoutWidth = 640;
inline constexpr int kCellSize = 25;
inline constexpr int kCellStep = 26;   // from one letter to the next, leftwards
inline constexpr int kWordGap = 10;    // more for every word before it on the line
inline constexpr int kFirstLineTop = 50;
inline constexpr int kLineStep = 60;
inline constexpr int kSymbolBelow = 26;
// The most letters one word may have: a longer one would run past the left edge.
inline constexpr int kLongestWord = (kLayoutWidth - kWordGap - kCellSize) / kCellStep + 1;

// Lays the words out right to left in lines across `width`: a word starts a new line when
// `width` - 26 x (letters on the line with it) - 10 x (words before it on the line) is less
// than 10; letter a of the line in word b of the line lies at left = width - 10 b - 26 a.
// The answer cells of line n lie at top 50 + 60 n. One place per letter, in order.
std::vector<CellPlace> LayOut(const std::vector<int>& word_lengths, int width = kLayoutWidth);

}  // namespace varendal::games::cipher_phrase
