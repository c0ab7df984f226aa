#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::disc {

// The texts of "data1\data016.dat" with their number tables in "data2", and the help file
// "VARENDAL.HLP", from the UTF-8 sources beside this file.
void BuildTexts(const std::filesystem::path& disc);

// A text source: "k<TAB>text" lines ("#" starts a comment, "\n" breaks a line), as
// display-font glyph codes by record number.
std::map<int, std::string> ReadTextSource(const std::filesystem::path& file);

// The lines of a UTF-8 source file, each without its line end; std::runtime_error when the
// file cannot be read.
std::vector<std::string> ReadSourceLines(const std::filesystem::path& file);
// The error of a bad source line: "FILE:LINE: cause".
std::runtime_error SourceError(const std::filesystem::path& file, int line, const std::string& cause);

// A source text with each "\n" made a line break.
std::string Unescaped(std::string_view text);

}  // namespace varendal::disc
