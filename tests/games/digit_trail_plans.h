#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/number_table.h"
#include "games/digit_trail/game7_layout.h"
#include "games/digit_trail/rules.h"
#include "games/frame/picture_pool.h"
#include "platform/sys/random_source.h"

// Digit trails worked out beforehand on the sample disc's layouts, for the tests that play
// the screen: which seed of the random source starts a new game where, and the cells to
// click from there.
namespace varendal::games::digit_trail::plans {

inline std::shared_ptr<const DigitLayouts> SampleLayouts() {
  const std::filesystem::path table = std::filesystem::path(VARENDAL_SAMPLE_DISC_DIR) / "data2" / "data026";
  return std::make_shared<const DigitLayouts>(ReadDigitLayouts(content::NumberTable::ReadFile(table, kLayoutsTable)));
}

// The middle of cell t on the desktop.
inline gfx::Point CellCentre(int t) {
  const gfx::Rect cell = layout::CellRect(t);
  return {layout::kBoardPanel.left + cell.left + cell.width / 2, layout::kBoardPanel.top + cell.top + cell.height / 2};
}

// The game that the new-game area starts right after the random source is seeded with
// `seed`, on a screen whose first game has been played (one picture drawn from the pool):
// the pool's draw, then the layout's and the marker's.
inline DigitTrail StartAfterSeed(const std::shared_ptr<const DigitLayouts>& layouts, int seed) {
  PicturePool pool(kBoardPictureCount);
  sys::RandomSource first(0);
  pool.Draw(first);
  sys::RandomSource random(static_cast<std::uint64_t>(seed));
  pool.Draw(random);
  DigitTrail game(layouts);
  game.NewGame(random);
  return game;
}

// The first seed whose new game `wanted` accepts.
template <class Wanted>
int SeedFor(const std::shared_ptr<const DigitLayouts>& layouts, Wanted wanted) {
  for (int seed = 1;; ++seed) {
    if (wanted(StartAfterSeed(layouts, seed))) return seed;
  }
}

// The moves open to the marker.
inline std::vector<int> LegalCells(const DigitTrail& game) {
  std::vector<int> cells;
  for (int d : kDirections) {
    if (game.PointerTest(game.marker() + d)) cells.push_back(game.marker() + d);
  }
  return cells;
}

struct Plan {
  int seed = 0;
  std::vector<int> clicks;  // the cells clicked, each a move
  DigitTrail end;           // the game after the last
};

// A game from a seed's new game to its end, each move drawn among those open, whose end
// `wanted` accepts (the first such, over seeds and draws).
template <class Wanted>
Plan PlanGame(const std::shared_ptr<const DigitLayouts>& layouts, Wanted wanted) {
  for (int seed = 1;; ++seed) {
    const DigitTrail start = StartAfterSeed(layouts, seed);
    for (unsigned draw = 0; draw < 3000; ++draw) {
      std::mt19937 choose(draw);
      Plan plan{seed, {}, start};
      for (std::vector<int> open = LegalCells(plan.end); !open.empty(); open = LegalCells(plan.end)) {
        const int t = open[choose() % open.size()];
        plan.end.Move(t);
        plan.clicks.push_back(t);
      }
      if (wanted(plan.end)) return plan;
    }
  }
}

// A neighbour of the marker whose run is clear but leaves the grid, if there is one.
inline std::optional<int> EdgeRefusedNeighbour(const DigitTrail& game) {
  for (int d : kDirections) {
    const int t = game.marker() + d;
    if (t < 1 || t > kCells || game.state(t) != CellState::kDigit) continue;
    if (game.RunClear(d, game.digit(t)) && !game.StaysOnBoard(d, game.digit(t))) return t;
  }
  return std::nullopt;
}

// A neighbour of the marker showing its digit whose run crosses an eaten cell, if any.
inline std::optional<int> EatenRefusedNeighbour(const DigitTrail& game) {
  for (int d : kDirections) {
    const int t = game.marker() + d;
    if (t < 1 || t > kCells || game.state(t) != CellState::kDigit) continue;
    if (!game.RunClear(d, game.digit(t))) return t;
  }
  return std::nullopt;
}

}  // namespace varendal::games::digit_trail::plans
