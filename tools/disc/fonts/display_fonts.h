#pragma once

#include <filesystem>

namespace varendal::disc {

// Writes "read01.ttf" and "read01b.ttf" into the disc folder: a free Arabic font of the
// system (regular and bold) with its presentation-form glyphs placed at the display codes.
void BuildDisplayFonts(const std::filesystem::path& disc);

}  // namespace varendal::disc
