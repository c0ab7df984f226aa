#pragma once

#include <filesystem>

namespace varendal::disc {

// The sorting quiz screen's artwork under "art/TFgame4/", drawn to the places of
// games/sorting_quiz/game4_layout.h: the background (the evening with the game's name, the
// question above the name line's plaque, the lamp panel with its dark lamps, the three
// group baskets with their captions from the names' source, the new-game card), the lit
// new-game card, the sheet of the lit baskets, the sheet of the lit lamps, and the exit
// pair. Needs the display fonts in the disc folder.
void BuildGame4Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
