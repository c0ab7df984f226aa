#pragma once

#include <filesystem>

namespace varendal::disc {

// The artwork of the two drop games in the look of the other board games: under
// "art/TFgame11/" (four-in-a-row) and "art/Tfgame12/" (three-in-a-row), drawn to the places
// of games/drop_line/game11_layout.h and game12_layout.h: the evening with the game's name
// beside the board, the column buttons above it, the plain and the lit new-game card, the
// cover of an open square, the picture button and the exit and help pairs; on the
// four-in-a-row screen the turn boxes and their lit sheet, on the three-in-a-row screen a
// legend of the players' pieces. Needs the display fonts in the disc folder.
void BuildDropLineArt(const std::filesystem::path& disc);

}  // namespace varendal::disc
