/*
 * Draws random digit layouts and keeps those on which a simple greedy player does well enough.
 * SampleDigitLayouts feeds each candidate through PlayableFromMostStarts, which plays one whole
 * game per start cell with CarefulScore; BuildDigitLayouts writes the kept layouts out. The result
 * depends on the seed and on the scoring rules alike, since a changed verdict shifts which draws
 * are kept.
 */
#include "tools/disc/digit_layouts.h"

#include <cstdint>
#include <memory>
#include <random>

#include "games/digit_trail/rules.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

namespace trail = games::digit_trail;

constexpr std::uint32_t kSeed = 7007;

// The moves open to the marker now.
int OpenMoves(const trail::DigitTrail& game) {
  int open = 0;
  for (int d : trail::kDirections) open += game.PointerTest(game.marker() + d);
  return open;
}

}  // namespace

int CarefulScore(const trail::DigitLayout& layout, int start) {
  trail::DigitTrail game(std::make_shared<const trail::DigitLayouts>(trail::DigitLayouts{layout}));
  game.NewGame(0, start);
  for (;;) {
    // 0 stands for "no move found", which works because cells are numbered from 1.
    int best = 0, best_open = -1, best_length = 0;
    for (int d : trail::kDirections) {
      const int t = game.marker() + d;
      if (!game.PointerTest(t)) continue;
      // The move is tried on a copy, so the game itself stays as it was for the next direction.
      trail::DigitTrail after = game;
      after.Move(t);
      const int open = OpenMoves(after), length = game.digit(t);
      // The strict comparisons keep the earlier direction on a full tie.
      if (open > best_open || (open == best_open && length > best_length)) {
        best = t;
        best_open = open;
        best_length = length;
      }
    }
    if (!best) return game.score();
    game.Move(best);
  }
}

bool PlayableFrom(const trail::DigitLayout& layout, int first, int step) {
  int tried = 0, playable = 0;
  for (int start = first; start <= trail::kCells; start += step, ++tried) {
    playable += CarefulScore(layout, start) >= kPlayableScore;
  }
  // Two thirds in whole numbers: of 400 starts 267 pass (801 against 800) and 266 fail (798).
  return 3 * playable >= 2 * tried;
}

bool PlayableFromMostStarts(const trail::DigitLayout& layout) { return PlayableFrom(layout, 1, 1); }

trail::DigitLayouts SampleDigitLayouts() {
  // One engine serves all draws; a rejected layout uses up its numbers, so the next try differs.
  std::mt19937 engine(kSeed);
  trail::DigitLayouts layouts;
  while (static_cast<int>(layouts.size()) < trail::kLayoutCount) {
    trail::DigitLayout layout;
    // The engine's numbers are the same everywhere; the remainder's bias is far below a
    // cell's worth.
    for (std::uint8_t& digit : layout) digit = static_cast<std::uint8_t>(trail::kLowestDigit + engine() % 7);
    if (PlayableFromMostStarts(layout)) layouts.push_back(layout);
  }
  return layouts;
}

void BuildDigitLayouts(const std::filesystem::path& disc) {
  TableWriter table;
  for (const trail::DigitLayout& layout : SampleDigitLayouts()) {
    for (std::uint8_t digit : layout) table.Field(digit);
  }
  table.WriteTo(disc / "data2" / "data026");
}

}  // namespace varendal::disc
