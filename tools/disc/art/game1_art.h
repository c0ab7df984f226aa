#pragma once

#include <filesystem>

namespace varendal::disc {

// The clone-and-jump screen's artwork under "art/TFgame1/", drawn to the places of
// games/clone_and_jump/game1_layout.h: the background and its lit new-game card, the board
// panel's background and its sheet of lit turn boxes, the buttons and the empty tile.
// Needs the display fonts in the disc folder.
void BuildGame1Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
