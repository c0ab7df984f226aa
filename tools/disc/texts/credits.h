#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varendal::disc {

// The credits list "data2\data001a" from its UTF-8 source "credits.txt" beside this file:
// one display-font line per source line, CR LF after each.
void BuildCredits(const std::filesystem::path& disc);

// The lines of the list in UTF-8 as the source gives them (comments left out).
std::vector<std::string> CreditLines();

}  // namespace varendal::disc
