/*
 * Finds the letter a cipher key types and the display code that stands for it in the puzzle.
 * CipherKeyLetter goes from key to letter through the Arabic layout; CipherLetterCode tries the
 * keys with it to see that a letter can be typed, then picks between the letter's two forms.
 */
#include "tools/disc/keyboard/cipher_letters.h"

#include <algorithm>

#include "tools/disc/keyboard/arabic_101.h"

namespace varendal::disc {
namespace {

using textentry::GlyphCode;

// The puzzle shows these codes in their cells as they are: they can stand for no letter.
bool ShownAsIs(GlyphCode code) { return (code >= 33 && code <= 63) || code == 229 || code == 250 || code == 251; }

template <typename Letters>
std::optional<std::size_t> IndexOf(const Letters& letters, char32_t c) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].letter == c) return i;
  }
  return std::nullopt;
}

// The isolated and final forms of an Arabic letter the font has.
std::optional<std::pair<GlyphCode, GlyphCode>> IsolatedAndFinal(char32_t letter) {
  using namespace textentry;
  if (const auto dual = IndexOf(kDualLetters, letter)) {
    // The position in the table serves as the enum's value, so the table and the enum must keep
    // the same order.
    const auto which = static_cast<DualLetter>(*dual);
    return std::pair{Code(which, DualForm::kIsolated), Code(which, DualForm::kFinal)};
  }
  if (const auto right = IndexOf(kRightLetters, letter)) {
    const auto which = static_cast<RightLetter>(*right);
    return std::pair{Code(which, RightForm::kIsolated), Code(which, RightForm::kFinal)};
  }
  // Hamza has one form.
  for (const SingleGlyph& single : kSingleGlyphs) {
    if (single.character == letter) return std::pair{single.code, single.code};
  }
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> CipherKeyLetter(char key) {
  // The list holds upper-case letters, so a lower-case one gives nothing here; 'Q' passes and is
  // looked up as 'q', which gives dad.
  if (std::find(kCipherKeys.begin(), kCipherKeys.end(), key) == kCipherKeys.end()) return std::nullopt;
  const char unshifted = key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key;
  const std::u32string_view gives = Arabic101Gives(unshifted);
  if (gives.size() != 1) return std::nullopt;
  return gives[0];
}

std::optional<GlyphCode> CipherLetterCode(char32_t letter) {
  // A key that types no letter yields an empty optional, which equals no letter.
  const bool typed = std::any_of(kCipherKeys.begin(), kCipherKeys.end(),
                                 [letter](char key) { return CipherKeyLetter(key) == letter; });
  if (!typed) return std::nullopt;
  const auto forms = IsolatedAndFinal(letter);
  if (!forms) return std::nullopt;
  return ShownAsIs(forms->first) ? forms->second : forms->first;
}

}  // namespace varendal::disc
