#pragma once

#include <filesystem>

namespace varendal::disc {

// The main menu's artwork under "art/TFfirst/", the message boxes' under "art/Tfmed1/" and
// "art/Tfmed2/", and the cursor files "data1\data2.cur" to "data1\data9.cur". Arabic names
// are drawn with the disc's display font, so the fonts must be built first.
void BuildMenuArt(const std::filesystem::path& disc);
void BuildCursors(const std::filesystem::path& disc);

}  // namespace varendal::disc
