#pragma once

#include "platform/gfx/rect.h"

// Where the board's squares, the tokens and the jump arrow lie on the board screen.
namespace varendal::games::dice_race {

inline constexpr int kSquareWidth = 46;
inline constexpr int kSquareHeight = 40;
inline constexpr int kTokenWidth = 21;
inline constexpr int kTokenHeight = 22;
inline constexpr int kBarThickness = 4;   // the arrow's red bars
inline constexpr int kArrowheadSize = 16;

// Square n's hot spot. Ten rows from the bottom of the board, ten squares each; rows 0, 2,
// 4, 6 and 8 (counting from the bottom) run from right to left, the others from left to right.
gfx::Rect SquareRect(int square);

// Where player 1's or player 2's token stands on square n: side by side at its top.
gfx::Rect TokenRect(int player, int square);

// The jump arrow from square n to its target: a vertical bar from n's centre to the
// target's row, a horizontal bar along the target's row to its centre, and an arrowhead
// at the target pointing the way the arrow goes. A bar with an empty rectangle is hidden.
struct JumpArrow {
  enum class Head { kRight, kLeft, kUp, kDown };  // the pictures mv1, mv2, mv3, mv4
  gfx::Rect vertical;
  gfx::Rect horizontal;
  gfx::Rect head;
  Head head_picture = Head::kRight;
};
JumpArrow ArrowBetween(int from, int target);

}  // namespace varendal::games::dice_race
