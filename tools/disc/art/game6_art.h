#pragma once

#include <filesystem>

namespace varendal::disc {

// The flanking screen's artwork under "art/TFgame6/", drawn to the places of
// games/flanking/game6_layout.h in the clone-and-jump screen's look: the background and its
// lit new-game card, the board panel's background with the players' stock trays and counter
// wells, its sheet of lit turn boxes, the two stock pieces, the buttons and the empty tile.
// Needs the display fonts in the disc folder.
void BuildGame6Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
