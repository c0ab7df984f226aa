#pragma once

#include <filesystem>

namespace varendal::disc {

// The cipher phrase screen's artwork under "art/TFgame3/", drawn to the places of
// games/cipher_phrase/game3_layout.h: the background with the clue's plaque, the night
// panel behind the letter cells and the wells of the clock and the score, the lit looks of
// the new-game card, the hint lamp and the keyboard button, the exit and help pairs; and
// the keyboard window's picture "art/Tfgame3b/Image1.png", its 33 letter keys under the key
// labels of games/cipher_phrase/game3b_layout.h with their Arabic letters, and the space bar.
// Needs the display fonts in the disc folder.
void BuildGame3Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
