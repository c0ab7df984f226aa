#pragma once

#include <filesystem>

namespace varendal::disc {

// The digit trail's artwork under "art/TFgame7/", drawn to the places of
// games/digit_trail/game7_layout.h in the look of the other game screens: the background
// with the framed board, the new-game card and the score's well; the lit new-game art
// (Image6); the board panel's background (Image1); the seven digit tiles (mno1 to mno7),
// each a glazed tile of a colour of its own; the marker (m11); the picture button and the
// exit and help pairs. Needs the display fonts in the disc folder.
void BuildGame7Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
