#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"

namespace varendal::games::dice_race {

inline constexpr int kSquares = 100;

// The two boards' content, chosen by the board chooser (1 or 2).
struct BoardFiles {
  const char* board_bitmap;   // bitmap of kBoardPack
  const char* jump_targets;   // 100 single fields: the square each square leads to, 0 for none
  const char* path_ranges;    // 100 records of 16 characters: (first, last) into the path list
  const char* path_list;      // single fields: the squares the jumps pass through
  const char* square_pack;    // the bitmaps "hai01" to "hai100": the picture of a jump's square
};

inline constexpr const char* kBoardPack = "data1\\data011.dat";
inline constexpr BoardFiles kBoardFiles[2] = {
    {"h1", "data2\\data010", "data2\\data009", "data2\\data008", "data1\\data010.dat"},
    {"h2", "data2\\data013", "data2\\data012", "data2\\data011", "data1\\data009.dat"},
};

// The files of board 1 or 2; any other choice raises std::out_of_range.
const BoardFiles& FilesOf(int board_choice);

// The bitmap name of square n's picture: "hai" and the number with at least two digits
// ("hai07", "hai42", "hai100").
std::string SquarePictureName(int square);

// One board's jumps. Square n's jump (if any) takes the token through the squares of
// path(n) in order; target(n) tells whether it leads up or down and where its arrow points
// (on the sample disc the path ends on the target).
class DiceBoard {
 public:
  DiceBoard() = default;

  // Reads and checks the three tables. Raises ContentError naming the table at fault when
  // one holds fewer than 100 squares, a field is no number, a target or path square is not
  // a square of the board, a path range runs outside the path list or backwards, a path has
  // no target, a square leads to itself, or square 100 leads anywhere (the race could never
  // be won). A target without a path is no jump.
  static DiceBoard Read(const content::NumberTable& jump_targets, const content::NumberTable& path_ranges,
                        const content::NumberTable& path_list);

  // 0 when square n has no jump.
  int target(int square) const { return targets_.at(static_cast<std::size_t>(square - 1)); }
  bool has_jump(int square) const { return target(square) != 0; }
  // The squares a token passes on square n's jump; empty for none.
  const std::vector<int>& path(int square) const { return paths_.at(static_cast<std::size_t>(square - 1)); }

 private:
  std::array<int, kSquares> targets_{};
  std::array<std::vector<int>, kSquares> paths_{};
};

DiceBoard LoadDiceBoard(const content::ContentStore& store, int board_choice);

}  // namespace varendal::games::dice_race
