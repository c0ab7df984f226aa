#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// The ladders and slides of the sample disc's two dice boards: the one source from which
// each board's picture, its square pictures and its three tables are made.
namespace varendal::disc {

// A ladder or a slide: the square it starts on and the squares a token passes on it, the
// last being the square it ends on. Each step leads one row up or down the board, to the
// square above or below or to one beside that.
struct DiceJump {
  int from;
  std::vector<int> path;

  int to() const { return path.back(); }
  bool up() const { return to() > from; }  // a ladder; a slide leads down
};

// The eight ladders and eight slides of board 1 or 2; any other board raises std::out_of_range.
const std::vector<DiceJump>& DiceBoardJumps(int board);

// The board's three tables in the disc's "data2": the jump targets (100 fields), the path
// ranges (100 records of first and last index into the path list) and the path list, whose
// field 0 is a spare, so that no path starts at index 0 (a last index of 0 means no jump).
void WriteDiceTables(const std::filesystem::path& disc, int board);

// A file of the disc folder named as the program names it ("data2\data010").
std::filesystem::path DiscFile(const std::filesystem::path& disc, std::string_view name);

}  // namespace varendal::disc
