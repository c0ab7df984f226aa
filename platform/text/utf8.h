#pragma once

#include <cstddef>
#include <string_view>

namespace varendal::text {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point of the UTF-8 sequence at `position`, which moves past it. A sequence that
// is invalid or cut short gives U+FFFD for its longest valid beginning (at least one byte).
char32_t NextCodePoint(std::string_view text, std::size_t& position);

}  // namespace varendal::text
