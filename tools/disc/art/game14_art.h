#pragma once

#include <filesystem>

namespace varendal::disc {

// The row-taking screen's artwork under "art/TFgame14/", drawn to the places of
// games/row_taking/game14_layout.h in the look of the other board games: the background
// with the game's name over the board and the plain new-game card, its lit card (Image6),
// the board panel's background with the two turn plaques, their lit sheet (m33), the cover
// sheet of the covered squares (mt1: glazed tiles with a gold star, the rows in two glazes
// turn about), the selection sheet (mt2: the tiles lit amber on a gold bar that runs along
// each row, so that the strip of a take is one gold slab), and the exit and help pairs.
// Needs the display fonts in the disc folder.
void BuildGame14Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
