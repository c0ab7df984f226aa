#pragma once

#include <string>
#include <string_view>

namespace varendal::pe {

// Resource names and string tables hold UTF-16; the engine works in UTF-8. Unpaired
// surrogates and malformed UTF-8 become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// The UTF-16 unit with 'a'..'z' folded to upper case, how resource names compare.
inline char16_t FoldAscii(char16_t unit) { return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit; }

}  // namespace varendal::pe
