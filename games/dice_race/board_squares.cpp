#include "games/dice_race/board_squares.h"

#include <array>

namespace varendal::games::dice_race {
namespace {

// Row tops from the bottom row up; column lefts from the rightmost column.
constexpr std::array<int, 10> kRowTops = {418, 374, 330, 286, 242, 198, 154, 110, 65, 21};
constexpr std::array<int, 10> kColumnLefts = {475, 424, 374, 324, 274, 224, 174, 124, 74, 24};

// The bars leave from a square's centre line, half a square in from its left and top.
constexpr int kHalf = kSquareWidth / 2;
// The arrowhead sits this far above (or left of) the bar it ends.
constexpr int kHeadOffset = 6;

}  // namespace

gfx::Rect SquareRect(int square) {
  const int row = (square - 1) / 10;
  const int along = (square - 1) % 10;
  const int from_right = row % 2 == 0 ? along : 9 - along;
  return {kColumnLefts.at(static_cast<std::size_t>(from_right)), kRowTops.at(static_cast<std::size_t>(row)),
          kSquareWidth, kSquareHeight};
}

gfx::Rect TokenRect(int player, int square) {
  const gfx::Rect at = SquareRect(square);
  const int left = player == 1 ? at.left + 1 : at.left + kTokenWidth + 2;
  return {left, at.top, kTokenWidth, kTokenHeight};
}

JumpArrow ArrowBetween(int from, int target) {
  const gfx::Rect start = SquareRect(from);
  const gfx::Rect end = SquareRect(target);
  const int x = start.left;
  const int y = start.top;
  const int a = end.left;
  const int b = end.top;
  JumpArrow arrow;
  // On the same row there is no vertical leg: the bar stays hidden.
  if (b > y) arrow.vertical = {x + kHalf, y + kHalf, kBarThickness, b - y};
  if (b < y) arrow.vertical = {x + kHalf, b + kHalf, kBarThickness, y - b};

  const int bar_top = b + kHalf;
  if (a > x) {
    arrow.horizontal = {x + kHalf, bar_top, a - x, kBarThickness};
    arrow.head = {arrow.horizontal.right(), bar_top - kHeadOffset, kArrowheadSize, kArrowheadSize};
    arrow.head_picture = JumpArrow::Head::kRight;
  } else if (a < x) {
    arrow.horizontal = {a + kHalf, bar_top, x - a + kBarThickness, kBarThickness};
    arrow.head = {arrow.horizontal.left - kArrowheadSize, bar_top - kHeadOffset, kArrowheadSize, kArrowheadSize};
    arrow.head_picture = JumpArrow::Head::kLeft;
  } else if (b > y) {
    arrow.head = {arrow.vertical.left - kHeadOffset, arrow.vertical.bottom(), kArrowheadSize, kArrowheadSize};
    arrow.head_picture = JumpArrow::Head::kDown;
  } else {
    arrow.head = {arrow.vertical.left - kHeadOffset, arrow.vertical.top - kArrowheadSize, kArrowheadSize,
                  kArrowheadSize};
    arrow.head_picture = JumpArrow::Head::kUp;
  }
  return arrow;
}

}  // namespace varendal::games::dice_race
