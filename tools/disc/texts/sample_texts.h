#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace varendal::disc {

// The texts of "data1\data016.dat" with their number tables in "data2", and the help file
// "VARENDAL.HLP", from the UTF-8 sources beside this file.
void BuildTexts(const std::filesystem::path& disc);

// A text source: "k<TAB>text" lines ("#" starts a comment, "\n" breaks a line), as
// display-font glyph codes by record number.
std::map<int, std::string> ReadTextSource(const std::filesystem::path& file);

}  // namespace varendal::disc
