#pragma once

#include <array>
#include <optional>

#include "textentry/display_codes.h"

namespace varendal::disc {

// The keys of the cipher puzzle's keyboard window, as the character codes the window hands
// on: every key of the Arabic layout's three letter rows and the key left of "1". Each types
// one letter (the lam-alef key is not among them).
inline constexpr std::array<char, 33> kCipherKeys{
    '`', 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '[', ']', 'A', 'S', 'D', 'F',
    'G', 'H', 'J', 'K', 'L', ';', '\'', 'Z', 'X', 'C', 'V', 'N', 'M', ',', '.', '/',
};

// The letter the unshifted key of `key` types in the Arabic layout (upper-case Latin letters
// stand for their key, as the puzzle folds them), if it is one of the 33 keys.
std::optional<char32_t> CipherKeyLetter(char key);

// The code of a letter in the puzzle's phrases and key map: the display font's code of the
// letter's isolated form; where that code is one the puzzle shows as it is (dal's isolated
// form is 229), its final form. None for a character that no key of the puzzle types.
std::optional<textentry::GlyphCode> CipherLetterCode(char32_t letter);

}  // namespace varendal::disc
