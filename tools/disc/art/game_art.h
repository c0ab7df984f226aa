#pragma once

#include <filesystem>

namespace varendal::disc {

// The game screens' artwork under "art/<screen class>/": backgrounds, board panels, lit
// looks, art sheets, empty tiles and the frame's buttons. Needs the display fonts.
void BuildGameArt(const std::filesystem::path& disc);

}  // namespace varendal::disc
