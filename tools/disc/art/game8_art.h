#pragma once

#include <filesystem>

namespace varendal::disc {

// The sliding puzzle screen's artwork under "art/TFgame8/", drawn to the places of
// games/sliding_puzzle/game8_layout.h: the background (the evening with the game's name, the
// framed board, the preview's frame, the clock's plaque, the captions), the lit new-game
// card, the shuffle button's still look and its sheet of nine animation frames, and the exit
// pair. Needs the display fonts in the disc folder.
void BuildGame8Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
