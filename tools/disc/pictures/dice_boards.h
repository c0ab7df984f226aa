#pragma once

#include <filesystem>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/pictures/dice_board_painter.h"

namespace varendal::disc {

// The dice race's board picture "h1" or "h2" (640x480): the evening of the game screens,
// the board on the left with its numbered squares, ladders and slides, the side panel on
// the right in its plain looks. `drawn` (if given) gets what the board's drawing drew.
gfx::Bitmap DrawDiceBoardPicture(art::Lettering& lettering, int board, std::vector<pictures::DrawnJump>* drawn = nullptr);

// The dice race's content: the board pictures "h1" and "h2" in "data1\data011.dat"; the
// square pictures "hai" + square of every ladder's and slide's square, board 1's in
// "data1\data010.dat" and board 2's in "data1\data009.dat"; and each board's three tables,
// "data2\data008" to "data2\data013". Needs the display fonts.
void BuildDiceBoards(const std::filesystem::path& disc);

}  // namespace varendal::disc
