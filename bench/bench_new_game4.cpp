// The sorting quiz on the sample disc:
//
//  - a new round as a click on the new-game area starts it after a few answers: the lamps
//    dark again, the counts back to 0, the next name drawn and shown, the screen composed as
//    the window shows it. Budget: a median of 20 ms;
//  - the blinking of the name, headless with every change composed as a window composes it:
//    each change (shown after 1 s, hidden after 0.1 s) must compose no more than one
//    repaint of the name line, measured the same way, and the clock between two changes
//    must compose nothing. For comparison the counters give the time of a change beside
//    that of a whole repaint.
//
// The program exits with status 1 when a pass line is crossed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/new_round_bench.h"
#include "games/sorting_quiz/game4.h"
#include "games/sorting_quiz/game4_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

using namespace varendal;
using games::sorting_quiz::TFgame4;
using Clock = std::chrono::steady_clock;

constexpr double kNewRoundBudgetMs = 20;
std::vector<double> new_rounds_ms;
bool blink_passed = false;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Clicks the button of the current name's group (or another one) as a player would.
void Answer(TFgame4& game, bool right) {
  const int expected = game.game().expected_group();
  game.group_button(right ? expected : expected % 3 + 1).Click();
}

void BM_NewRoundShown(benchmark::State& state) {
  bench::OpenGameScreen<TFgame4> screen;
  ui::Control* area = screen.game->Find("Label6");
  for (auto _ : state) {
    // Three right and two wrong answers light five lamps, which the new round darkens.
    for (bool right : {true, false, true, false, true}) Answer(*screen.game, right);
    screen.app.Compose();
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = MsSince(start);
    const auto& game = screen.game->game();
    if (!game.running() || game.right() != 0 || game.wrong() != 0 || screen.game->lamp(1).has_picture()) {
      state.SkipWithError("no new round came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    new_rounds_ms.push_back(ms);
  }
}
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Each run: ten changes of the blink, the clock moved to each change and half-way between
// two, every step composed.
void BM_Blink(benchmark::State& state) {
  bench::OpenGameScreen<TFgame4> program;
  program.backend.SetShowsPictures(true);
  program.app.Repaint();
  std::uint64_t most_per_change = 0, between = 0;
  double changes_ms = 0;
  int changes = 0;
  for (auto _ : state) {
    // Shown, the name hides a second after the last change; hidden, it shows a tenth after.
    const std::uint64_t interval = program.game->game().name_shown() ? 1000 : 100;
    program.backend.Advance(interval / 2);
    program.app.ProcessMessages();
    std::uint64_t before = program.app.composition_stats().pixels;
    program.app.Repaint();
    between += program.app.composition_stats().pixels - before;
    program.backend.Advance(interval - interval / 2);
    before = program.app.composition_stats().pixels;
    const Clock::time_point start = Clock::now();
    program.app.ProcessMessages();
    program.app.Repaint();
    const double ms = MsSince(start);
    most_per_change = std::max(most_per_change, program.app.composition_stats().pixels - before);
    changes_ms += ms;
    ++changes;
    state.SetIterationTime(ms / 1000);
  }
  // The pass line: a repaint of the name line alone.
  program.app.InvalidateArea(games::sorting_quiz::layout::kNameLine);
  const std::uint64_t before = program.app.composition_stats().pixels;
  program.app.Repaint();
  const std::uint64_t line = program.app.composition_stats().pixels - before;
  const Clock::time_point start = Clock::now();
  benchmark::DoNotOptimize(program.app.ComposeFromScratch());
  const double whole_ms = MsSince(start);
  state.counters["most_pixels_a_change"] = static_cast<double>(most_per_change);
  state.counters["pixels_name_line"] = static_cast<double>(line);
  state.counters["pixels_between_changes"] = static_cast<double>(between);
  state.counters["ms_a_change"] = changes_ms / std::max(changes, 1);
  state.counters["ms_whole_repaint"] = whole_ms;
  blink_passed = most_per_change > 0 && most_per_change <= line && between == 0;
  std::printf("%s: the blink, at most %llu pixels composed a change (at most %llu, the name line), %llu between changes (must be 0)\n",
              blink_passed ? "PASS" : "FAIL", static_cast<unsigned long long>(most_per_change),
              static_cast<unsigned long long>(line), static_cast<unsigned long long>(between));
}
BENCHMARK(BM_Blink)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game4");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (new_rounds_ms.empty()) {
    std::printf("FAIL: no new sorting-quiz round was measured\n");
    return 1;
  }
  std::sort(new_rounds_ms.begin(), new_rounds_ms.end());
  const double median = new_rounds_ms[new_rounds_ms.size() / 2];
  const bool round_passed = median <= kNewRoundBudgetMs;
  std::printf("%s: a new sorting-quiz round, on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              round_passed ? "PASS" : "FAIL", median, new_rounds_ms.size(), kNewRoundBudgetMs);
  return round_passed && blink_passed ? 0 : 1;
}
