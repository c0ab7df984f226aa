#pragma once

#include <filesystem>

namespace varendal::disc {

// The peg-jumping screen's artwork under "art/TFgame9/", drawn to the places of
// games/peg_solitaire/game9_layout.h in the look of the other board games: the background
// with the rule buttons, the new-game card and the wells of the pieces left and the clock;
// the sheet of the left column lit (Image5); the board panel's background with an empty
// tile on every square; the piece of each rule; the picture button and the exit and help
// pairs. Needs the display fonts in the disc folder.
void BuildGame9Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
