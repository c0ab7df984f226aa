#pragma once

#include <filesystem>

namespace varendal::disc {

// The picture pairs game's artwork, drawn to the places of games/picture_pairs/game13_layout.h
// and game13b_layout.h in the look of the other games:
//  - "art/Tfgame13/": the chooser's background (the evening, the game's name, the preview's
//    frame and the 5 x 5 grid: a small picture of each item in its cell, the game's emblem in
//    the centre), the grid with every cell lit (m33) and the exit pair;
//  - "art/Tfgame13b/": the game screen's background (the evening, the board's frame, the
//    new-game card, the clock's well), the lit new-game art (Image3) and the exit and help
//    pairs.
// Needs the display fonts in the disc folder.
void BuildGame13Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
