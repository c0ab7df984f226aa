#pragma once

// The columns of the 8x8 board that the edge tests look at; squares 1 to 64, row by row.
namespace varendal::games {

constexpr int ColumnOf(int square) { return (square - 1) % 8 + 1; }
constexpr int RowOf(int square) { return (square - 1) / 8 + 1; }
constexpr bool InColumn1(int square) { return ColumnOf(square) == 1; }
constexpr bool InColumn8(int square) { return ColumnOf(square) == 8; }
constexpr bool InColumns12(int square) { return ColumnOf(square) <= 2; }
constexpr bool InColumns78(int square) { return ColumnOf(square) >= 7; }
constexpr bool OnBoard(int square) { return square >= 1 && square <= 64; }

}  // namespace varendal::games
