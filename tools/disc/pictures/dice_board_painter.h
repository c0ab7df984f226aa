#pragma once

#include <vector>

#include "tools/disc/art/design.h"
#include "tools/disc/dice_jumps.h"

// The dice race's boards as the sample disc draws them, in the units of the board screen
// (its pixels, 640x480), so that the same drawing makes the board picture, the close-ups
// of the square pictures and the chooser's small boards.
namespace varendal::disc::pictures {

// A ladder or slide as it was drawn: the squares its line runs through, from its start to
// its end, each found from the point the line passes.
struct DrawnJump {
  bool ladder = false;
  std::vector<int> squares;
};

// Board 1 or 2 through `design`: the frame, the 100 squares exactly where the board screen's
// hot spots lie (the start and the goal in colours of their own), the ladders and slides of
// DiceBoardJumps along their paths, and, when `numbers`, each square's number in a badge
// at its lower right, clear of the tokens standing at the square's top. Returns what it drew.
std::vector<DrawnJump> PaintDiceBoard(art::Design& design, int board, bool numbers);

}  // namespace varendal::disc::pictures
