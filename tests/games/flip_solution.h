#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "games/tile_flip/rules.h"

// The clicks that uncover the whole board of a flipping puzzle from all covered, worked out
// over GF(2): clicking a square twice undoes it and the order of clicks does not matter, so
// a solution is a set of squares x with A x = 1, where column j of A is the squares a click
// on j turns an odd number of times. Gaussian elimination gives one solution and a basis of
// the clicks that change nothing; the shortest solution is the lightest of their sums.
namespace varendal::games::tile_flip {

using Squares = std::bitset<kSquares>;

// What a click on each square turns (odd times), square n at bit n - 1.
inline std::vector<Squares> ClickEffects(const FlipLists& lists) {
  std::vector<Squares> effects(kSquares);
  for (int j = 1; j <= kSquares; ++j) {
    Squares& turned = effects[static_cast<std::size_t>(j - 1)];
    for (int m : lists[static_cast<std::size_t>(j - 1)]) turned.flip(static_cast<std::size_t>(m - 1));
    turned.flip(static_cast<std::size_t>(j - 1));
  }
  return effects;
}

struct FlipSolution {
  std::vector<int> clicks;  // ascending square numbers
  int free_dimensions = 0;  // of the clicks that change nothing
  bool shortest = false;    // proven the shortest: every sum of the basis was tried
};

// The shortest set of clicks that uncovers every square; none when the board cannot be
// uncovered. The search goes over every sum of the basis up to 20 dimensions; past that the
// solution is the elimination's own and not proven the shortest.
inline std::optional<FlipSolution> ShortestSolution(const FlipLists& lists) {
  const std::vector<Squares> effects = ClickEffects(lists);
  // Row i of the augmented system: which clicks turn square i, and the wanted turn (1).
  std::vector<Squares> rows(kSquares);
  std::vector<int> wanted(kSquares, 1);
  for (std::size_t j = 0; j < kSquares; ++j) {
    for (std::size_t i = 0; i < kSquares; ++i) rows[i][j] = effects[j][i];
  }
  std::vector<std::size_t> pivot_columns;
  std::size_t rank = 0;
  for (std::size_t c = 0; c < kSquares && rank < kSquares; ++c) {
    std::size_t p = rank;
    while (p < kSquares && !rows[p][c]) ++p;
    if (p == kSquares) continue;
    std::swap(rows[p], rows[rank]);
    std::swap(wanted[p], wanted[rank]);
    for (std::size_t i = 0; i < kSquares; ++i) {
      if (i != rank && rows[i][c]) {
        rows[i] ^= rows[rank];
        wanted[i] ^= wanted[rank];
      }
    }
    pivot_columns.push_back(c);
    ++rank;
  }
  for (std::size_t i = rank; i < kSquares; ++i) {
    if (wanted[i] != 0) return std::nullopt;
  }
  Squares particular;
  for (std::size_t r = 0; r < rank; ++r) particular[pivot_columns[r]] = wanted[r] != 0;
  // One vector of the null space per free column: the free click and the pivots it needs.
  std::vector<Squares> basis;
  for (std::size_t f = 0; f < kSquares; ++f) {
    bool pivot = false;
    for (std::size_t c : pivot_columns) pivot = pivot || c == f;
    if (pivot) continue;
    Squares v;
    v[f] = true;
    for (std::size_t r = 0; r < rank; ++r) v[pivot_columns[r]] = rows[r][f];
    basis.push_back(v);
  }
  FlipSolution solution;
  solution.free_dimensions = static_cast<int>(basis.size());
  solution.shortest = basis.size() <= 20;
  Squares best = particular;
  for (unsigned long mask = 1; solution.shortest && mask < (1ul << basis.size()); ++mask) {
    Squares x = particular;
    for (std::size_t b = 0; b < basis.size(); ++b) {
      if ((mask >> b) & 1ul) x ^= basis[b];
    }
    if (x.count() < best.count()) best = x;
  }
  for (int n = 1; n <= kSquares; ++n) {
    if (best[static_cast<std::size_t>(n - 1)]) solution.clicks.push_back(n);
  }
  return solution;
}

}  // namespace varendal::games::tile_flip
