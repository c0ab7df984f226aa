#pragma once

#include <filesystem>

namespace varendal::disc {

// The tile-flipping screen's artwork under "art/TFgame15/", drawn to the places of
// games/tile_flip/game15_layout.h in the look of the other board games: the background
// with the board's frame, the new-game card and the wells of the click counter and the
// clock under their captions; the lit new-game art (Image2); the board panel's background,
// the seams between the tiles (Image5); the cover of a covered square (ma1); the picture
// button and the exit and help pairs. Needs the display fonts in the disc folder.
void BuildGame15Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
