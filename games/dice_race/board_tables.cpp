/*
 * Turns three number tables from a content store into one board's jumps, checking them square by
 * square so that play can rely on them. LoadDiceBoard picks the file names for a board choice,
 * loads the tables and hands them to Read, which throws a ContentError at the first fault it
 * meets. In the finished board a square has a nonzero target exactly when its path holds at least
 * one square.
 */
#include "games/dice_race/board_tables.h"

#include <stdexcept>

#include "platform/sys/content_error.h"

namespace varendal::games::dice_race {
namespace {

std::string SquareCause(int square, const std::string& what) {
  std::string cause = "square ";
  cause += std::to_string(square);
  cause += ": ";
  cause += what;
  return cause;
}

[[noreturn]] void Fail(const content::NumberTable& table, const std::string& cause) {
  throw sys::ContentError(table.name(), cause);
}

void RequireCount(const content::NumberTable& table, int width, const char* what) {
  const int count = table.RecordCount(width);
  // A table with more than 100 records passes; Read takes only the first 100.
  if (count >= kSquares) return;
  std::string cause = "holds ";
  cause += std::to_string(count);
  cause += " of the 100 ";
  cause += what;
  cause += " the dice race needs";
  Fail(table, cause);
}

bool IsSquare(int n) { return n >= 1 && n <= kSquares; }

}  // namespace

const BoardFiles& FilesOf(int board_choice) {
  // The check has to come first, because the choice less one indexes the array: 1 gives entry 0, 2
  // gives entry 1.
  if (board_choice != 1 && board_choice != 2) throw std::out_of_range("the dice race has boards 1 and 2");
  return kBoardFiles[board_choice - 1];
}

std::string SquarePictureName(int square) {
  std::string name = "hai";
  if (square < 10) name += '0';
  name += std::to_string(square);
  return name;
}

DiceBoard DiceBoard::Read(const content::NumberTable& jump_targets, const content::NumberTable& path_ranges,
                          const content::NumberTable& path_list) {
  RequireCount(jump_targets, 8, "jump targets");
  RequireCount(path_ranges, 16, "path ranges");
  // No minimum is asked of the path list; each range is checked against its length instead.
  const int list_size = path_list.RecordCount(8);
  DiceBoard board;
  for (int n = 1; n <= kSquares; ++n) {
    // These checks come before the path is looked at, so a bad target stops the load even on a
    // square without a path.
    const int target = jump_targets.RecordField(8, n, 1);
    if (target != 0 && !IsSquare(target)) Fail(jump_targets, SquareCause(n, "leads to no square of the board"));
    if (target == n) Fail(jump_targets, SquareCause(n, "leads to itself"));
    if (target != 0 && n == kSquares) Fail(jump_targets, SquareCause(n, "ends the race and can lead nowhere"));
    board.targets_[static_cast<std::size_t>(n - 1)] = target;

    const int first = path_ranges.RecordField(16, n, 1);
    const int last = path_ranges.RecordField(16, n, 2);
    if (last == 0) {  // no jump: a target given anyway is never used
      board.targets_[static_cast<std::size_t>(n - 1)] = 0;
      continue;
    }
    if (target == 0) Fail(path_ranges, SquareCause(n, "has a path but no jump target"));
    // Ranges count from 0, so in a list of 20 squares the highest end is 19. A first equal to last
    // is a path of one square.
    if (first < 0 || first > last || last >= list_size) {
      std::string what = "path ";
      what += std::to_string(first);
      what += " to ";
      what += std::to_string(last);
      what += " lies outside the ";
      what += std::to_string(list_size);
      what += " squares of ";
      what += path_list.name();
      Fail(path_ranges, SquareCause(n, what));
    }
    // The token follows the path to its last square; the target decides the effect and the
    // arrow, so a path may end elsewhere, as a disc made by hand may have it.
    auto& path = board.paths_[static_cast<std::size_t>(n - 1)];
    for (int b = first; b <= last; ++b) {
      // Records count from 1 but ranges from 0, hence b + 1: a range of 3 to 5 reads records 4, 5
      // and 6.
      const int square = path_list.RecordField(8, b + 1, 1);
      if (!IsSquare(square)) {
        std::string what = "field ";
        what += std::to_string(b);
        what += " of the path is no square of the board";
        Fail(path_list, SquareCause(n, what));
      }
      path.push_back(square);
    }
  }
  return board;
}

DiceBoard LoadDiceBoard(const content::ContentStore& store, int board_choice) {
  const BoardFiles& files = FilesOf(board_choice);
  // One after the other, so that a disc missing several names the jump targets first.
  const content::NumberTable targets = store.LoadNumberTable(files.jump_targets);
  const content::NumberTable ranges = store.LoadNumberTable(files.path_ranges);
  const content::NumberTable list = store.LoadNumberTable(files.path_list);
  return DiceBoard::Read(targets, ranges, list);
}

}  // namespace varendal::games::dice_race
