#pragma once

#include <filesystem>
#include <vector>

namespace varendal::disc {

// The tile-flipping puzzle of the sample disc: a click on a square flips the squares round
// it, the eight of a king's move (fewer on the edges and in the corners), and then the
// square itself. From the all-covered board the picture comes whole after nine clicks at
// the least, for example on squares 10, 13, 16, 34, 37, 40, 58, 61 and 64, whose blocks
// cover the board without a gap or an overlap; clicking every square once leaves the
// edges covered.
//
// The squares round square n (1 to 64, row by row), in reading order of the board.
std::vector<int> FlipNeighbours(int n);

// Writes "data2\data014" (the lists one after another) and "data2\data015" (each square's
// first and last index in those lists, counted from 0).
void BuildFlipTables(const std::filesystem::path& disc);

}  // namespace varendal::disc
