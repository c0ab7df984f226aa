#pragma once

#include <filesystem>

namespace varendal::disc {

// The picture naming quiz screen's artwork under "art/TFgame10/", drawn to the places of
// games/picture_naming/game10_layout.h: the background (the evening with the game's name,
// the framed place of the question picture, the four answer plaques with their mark
// sockets, the counter wells captioned "questions", "wrong" and "right", the seconds' well),
// the three mark sheets over the mark column (the right mark, the wrong mark and the mark of
// the right answer after a wrong one, one in every socket) and the exit pair. Needs the
// display fonts in the disc folder.
void BuildGame10Art(const std::filesystem::path& disc);

}  // namespace varendal::disc
