#pragma once

#include <array>

#include "platform/gfx/rect.h"

// Where the controls of the two score tables lie: cells of answered/correct counts by
// (player,) room and difficulty, their totals and the players' names. The tables place their
// labels from here and the sample disc's artwork draws the grid under them.
namespace varendal::competition::layout {

// What both tables share: designed 640x433, shown 640x480, the background covering it all.
namespace score_table {
inline constexpr int kWidth = 640, kHeight = 433;
inline constexpr int kShownHeight = 480;
inline constexpr gfx::Rect kBackground{0, 0, 640, 480};  // Image1
}  // namespace score_table

// One player, `TForm2`: columns by difficulty from the right (easy, medium, hard), rows by
// room, the totals below them.
namespace unit2 {
inline constexpr gfx::Rect kName{353, 43, 141, 25};  // Label1
inline constexpr std::array<int, 3> kColumns{203, 135, 68};
inline constexpr std::array<int, 6> kRows{92, 143, 190, 240, 289, 342};
inline constexpr std::array<int, 3> kTotalTops{414, 415, 416};
inline constexpr int kCellWidth = 68, kCellHeight = 33;
inline constexpr gfx::Rect kExitButtons{519, 405, 50, 50};  // out2 under out1

constexpr gfx::Rect Cell(int room, int difficulty) {
  return {kColumns[static_cast<std::size_t>(difficulty - 1)], kRows[static_cast<std::size_t>(room - 1)], kCellWidth,
          kCellHeight};
}
constexpr gfx::Rect Total(int difficulty) {
  const auto d = static_cast<std::size_t>(difficulty - 1);
  return {kColumns[d], kTotalTops[d], kCellWidth, kCellHeight};
}
}  // namespace unit2

// Two players, `TForm3`: player 1's columns on the right, player 2's on the left, each from
// easy to hard leftwards; rows by room, the totals below them.
namespace unit3 {
inline constexpr gfx::Rect kName1{370, 36, 142, 25};  // label1
inline constexpr gfx::Rect kName2{32, 35, 144, 25};   // label2
inline constexpr std::array<std::array<int, 3>, 2> kColumns{{{533, 464, 395}, {166, 99, 31}}};
inline constexpr std::array<int, 2> kCellWidths{67, 65};
inline constexpr std::array<int, 6> kRows{128, 168, 200, 240, 276, 314};
inline constexpr int kTotalTop = 360;
inline constexpr int kCellHeight = 25;
inline constexpr gfx::Rect kExitButtons{519, 404, 50, 50};  // out2 under out1

constexpr gfx::Rect CellAt(int player, int top, int difficulty) {
  const auto p = static_cast<std::size_t>(player - 1);
  return {kColumns[p][static_cast<std::size_t>(difficulty - 1)], top, kCellWidths[p], kCellHeight};
}
constexpr gfx::Rect Cell(int player, int room, int difficulty) {
  return CellAt(player, kRows[static_cast<std::size_t>(room - 1)], difficulty);
}
constexpr gfx::Rect Total(int player, int difficulty) { return CellAt(player, kTotalTop, difficulty); }
}  // namespace unit3

}  // namespace varendal::competition::layout
