#pragma once

#include <filesystem>

namespace varendal::disc {

// The jigsaw screen's artwork under "art/TFgame5/", drawn to the places of
// games/jigsaw/game5_layout.h: the background with its lit new-game card, the board panel's
// background (the framed board and tray, the "change" button) and its lit change art, the
// question-mark tile of the empty places, the tray and the drag image, and the exit and help
// pairs. Needs the display fonts in the disc folder.
void BuildGame5Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
