#pragma once

#include <string>
#include <string_view>

namespace varendal::sys {

// Bytes as one printable line: printable ASCII stays (a backslash doubled), every other
// byte becomes \xNN. Display-font texts are byte strings of glyph codes, shown this way.
std::string EscapeBytes(std::string_view bytes);

}  // namespace varendal::sys
