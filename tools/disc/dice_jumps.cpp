/*
 * Turns fixed lists of ladders and slides into three linked tables that are looked up by square.
 * DiceBoardJumps picks a board's list. WriteDiceTables orders it by start square and fills all
 * three tables in one pass, so that the index ranges agree with the path list, then writes them
 * under the names that DiscFile turns into paths.
 */
#include "tools/disc/dice_jumps.h"

#include <map>
#include <stdexcept>

#include "games/dice_race/board_tables.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

// Ladders first, then slides, each from the bottom of the board up.
const std::vector<DiceJump> kBoard1 = {
    {4, {16, 26}},      {9, {13, 27, 35}},  {21, {40, 41}},     {30, {31, 50}},
    {46, {55, 66, 75}}, {52, {69, 72, 89}}, {59, {62, 79, 82}}, {65, {76, 85}},
    {39, {23, 19}},     {48, {33, 29}},     {57, {44, 36, 25}}, {73, {68, 54, 47}},
    {80, {61, 60, 42}}, {92, {90, 71, 70}}, {94, {86, 74, 67}}, {98, {84, 78, 63}},
};
const std::vector<DiceJump> kBoard2 = {
    {2, {19, 22, 39}},  {6, {14, 28}},      {11, {29, 33}},     {37, {43, 59, 61}},
    {49, {52, 69}},     {55, {67, 73, 89}}, {63, {78, 83}},     {76, {85, 96}},
    {27, {15, 5}},      {42, {40, 21}},     {53, {48, 34}},     {66, {56, 45, 35}},
    {82, {79, 62}},     {90, {72, 70, 51}}, {94, {86, 75}},     {98, {84, 77, 65}},
};

}  // namespace

const std::vector<DiceJump>& DiceBoardJumps(int board) {
  if (board == 1) return kBoard1;
  if (board == 2) return kBoard2;
  throw std::out_of_range("the sample disc has dice boards 1 and 2");
}

void WriteDiceTables(const std::filesystem::path& disc, int board) {
  // The pointers refer to the constant lists above, which outlive the call. Two jumps from one
  // square would leave only the later one.
  std::map<int, const DiceJump*> by_square;
  for (const DiceJump& jump : DiceBoardJumps(board)) by_square[jump.from] = &jump;
  TableWriter targets;
  TableWriter ranges;
  TableWriter list;
  list.Field(0);
  int next = 1;
  for (int n = 1; n <= games::dice_race::kSquares; ++n) {
    const auto found = by_square.find(n);
    if (found == by_square.end()) {
      // Squares without a jump still get entries, so that entry n - 1 of both tables belongs to
      // square n.
      targets.Field(0);
      ranges.Record({0, 0});
      continue;
    }
    const DiceJump& jump = *found->second;
    targets.Field(jump.to());
    const int first = next;
    // On board 1, square 4 puts 16 and 26 at indexes 1 and 2, giving target 26 and range 1 to 2;
    // square 9 follows with range 3 to 5.
    for (int square : jump.path) list.Field(square), ++next;
    ranges.Record({first, next - 1});
  }
  const games::dice_race::BoardFiles& files = games::dice_race::FilesOf(board);
  std::filesystem::create_directories(disc / "data2");
  targets.WriteTo(DiscFile(disc, files.jump_targets));
  ranges.WriteTo(DiscFile(disc, files.path_ranges));
  list.WriteTo(DiscFile(disc, files.path_list));
}

std::filesystem::path DiscFile(const std::filesystem::path& disc, std::string_view name) {
  std::filesystem::path file = disc;
  for (std::size_t start = 0;;) {
    const std::size_t slash = name.find('\\', start);
    // For the last part the length computed from npos is huge, and substr cuts it at the end of
    // the name.
    file /= name.substr(start, slash - start);
    if (slash == std::string_view::npos) return file;
    start = slash + 1;
  }
}

}  // namespace varendal::disc
