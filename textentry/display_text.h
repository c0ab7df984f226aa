#pragma once

#include <string>
#include <string_view>

namespace varendal::textentry {

// Arabic text in UTF-8, in reading order, as the display font's glyph codes in visual order
// (left to right), each letter in the positional form its neighbours call for and lam
// followed by an alef letter joined into their ligature. Digits, blanks and Latin
// punctuation keep their codes; Arabic punctuation gets the font's codes; anything the font
// has no glyph for becomes "?". Lines (CR LF or LF) are converted one by one and stay in
// their order, joined by CR LF.
std::string ToDisplayCodes(std::string_view utf8);

// A bracket as right-to-left text shows it: its mirror image ("(" for ")"); any other
// character as it is.
char32_t MirroredBracket(char32_t c);

}  // namespace varendal::textentry
