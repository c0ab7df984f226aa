#pragma once

#include <vector>

// Games of the drop games worked out beforehand, as the columns (1 to 8) dropped into in
// turn, player 1 first.
namespace varendal::games::drop_line::plays {

// Player 1 wins with the line up from column 5's bottom square to column 8 (squares 40,
// 47, 54, 61), the right edge; columns 1 and 8 take a piece of player 1's in between.
inline const std::vector<int> kRightEdgeDiagonalWin = {5, 6, 6, 7, 8, 7, 7, 8, 1, 8, 8};
inline const std::vector<int> kRightEdgeDiagonal = {40, 47, 54, 61};

// A full board without a line of three, let alone four: the square in column c and row r
// (both from 0, row 0 at the top) is player 1's when (c + 2r) mod 4 is 2 or 3, so rows and
// columns run two and two and no three squares of a diagonal have one owner.
inline const std::vector<int> kDraw = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 5, 3, 3, 3, 3, 3,
                                       3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6,
                                       6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 6};

}  // namespace varendal::games::drop_line::plays
