#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace varendal::disc {

// The texts of "data1\data016.dat" with their number tables in "data2", and the help file
// "VARENDAL.HLP", from the UTF-8 sources beside this file.
void BuildTexts(const std::filesystem::path& disc);

// A text source: "k<TAB>text" lines ("#" starts a comment, "\n" breaks a line), as
// display-font glyph codes by record number.
std::map<int, std::string> ReadTextSource(const std::filesystem::path& file);

// A source text with each "\n" made a line break.
std::string Unescaped(std::string_view text);

}  // namespace varendal::disc
