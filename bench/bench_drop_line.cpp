// The two drop games on the sample disc:
//
//  - a new round of four-in-a-row and of three-in-a-row, as a click on the new-game area
//    starts it: a picture drawn from the pool and loaded from the pack through the scratch
//    file, the 64 tiles covered, the turn shown, the screen composed. Budget: a median of
//    20 ms;
//  - the longest fall, eight squares down an empty column, headless with every step
//    composed as a window composes it: it must take 640 ms of the clock (eight ticks of
//    80 ms), and it must compose no more than one repaint of the squares each step touches
//    (the square the piece comes to and the one it leaves, with the seam between them):
//    the pass line is what repainting just those squares, step by step, composes, measured
//    the same way. For comparison the counters give what the same fall composes when the
//    whole desktop is composed at every step, and the time of the fall's steps beside that
//    of as many whole repaints.
//
// The program exits with status 1 when a pass line is crossed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/new_round_bench.h"
#include "games/drop_line/game11.h"
#include "games/drop_line/game12.h"
#include "platform/ui/image.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kNewRoundBudgetMs = 20;
constexpr std::uint64_t kFallClockMs = 8 * 80;

std::map<std::string, bool> passed;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

std::vector<double> new_rounds11_ms;
std::vector<double> new_rounds12_ms;
void BM_NewRound11(benchmark::State& state) {
  bench::MeasureNewRounds<games::drop_line::TFgame11>(state, "Label2", new_rounds11_ms);
}
void BM_NewRound12(benchmark::State& state) {
  bench::MeasureNewRounds<games::drop_line::Tfgame12>(state, "Label2", new_rounds12_ms);
}
BENCHMARK(BM_NewRound11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_NewRound12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// What one repaint of the squares each step of a fall down column 1 touches composes: the
// top square alone, then each square with the one above it.
template <class Screen>
std::uint64_t RepaintsOfTheTouchedSquares(bench::SampleDiscProgram& program, Screen& screen) {
  std::uint64_t pixels = 0;
  for (int square = 1; square <= 8; ++square) {
    const gfx::Point below = screen.board().tile(square).DesktopOrigin();
    const gfx::Point above = screen.board().tile(std::max(square - 1, 1)).DesktopOrigin();
    program.app.InvalidateArea({above.x, above.y, 48, below.y + 48 - above.y});
    const std::uint64_t before = program.app.composition_stats().pixels;
    program.app.Repaint();
    pixels += program.app.composition_stats().pixels - before;
  }
  return pixels;
}

// Each run: a new round, then a piece dropped into column 1, the clock moved on a tick at a
// time and each step composed, until the piece has landed.
template <class Screen>
void BM_FallOfEightSquares(benchmark::State& state, const char* name) {
  const bool whole = state.range(0) != 0;
  bench::OpenGameScreen<Screen> program;
  program.backend.SetShowsPictures(true);
  program.app.SetFullComposition(whole);
  ui::Control* area = program.game->Find("Label2");
  std::uint64_t clock_ms = 0;
  std::uint64_t pixels = 0;
  double steps_ms = 0;
  for (auto _ : state) {
    area->Click();
    // The new round's own changes (the turn boxes a moment later) are composed first.
    program.backend.Advance(20);
    program.app.ProcessMessages();
    program.app.Repaint();
    const std::uint64_t pixels_before = program.app.composition_stats().pixels;
    const std::uint64_t clock_before = program.backend.Now();
    double ms = 0;
    program.game->board().tile(1).Click();
    while (program.game->falling()) {
      program.backend.Advance(80);
      const Clock::time_point start = Clock::now();
      program.app.ProcessMessages();
      program.app.Repaint();
      ms += MsSince(start);
    }
    clock_ms = program.backend.Now() - clock_before;
    pixels = program.app.composition_stats().pixels - pixels_before;
    steps_ms = ms;
    state.SetIterationTime(ms / 1000);
  }
  const std::uint64_t pass_line = RepaintsOfTheTouchedSquares(program, *program.game);
  // As many whole repaints as the fall has steps, for the time beside it.
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(program.app.ComposeFromScratch());
  const double whole_ms = MsSince(start);
  state.counters["clock_ms"] = static_cast<double>(clock_ms);
  state.counters["pixels_composed"] = static_cast<double>(pixels);
  state.counters["pixels_touched_squares"] = static_cast<double>(pass_line);
  state.counters["steps_ms"] = steps_ms;
  state.counters["8_whole_repaints_ms"] = whole_ms;
  if (!whole) {
    std::string line = name;
    const bool clock_right = clock_ms == kFallClockMs;
    const bool area_right = pixels <= pass_line;
    passed[line] = clock_right && area_right;
    std::printf("%s: %s, %llu ms of the clock (must be %llu), %llu pixels composed (at most %llu)\n",
                clock_right && area_right ? "PASS" : "FAIL", name, static_cast<unsigned long long>(clock_ms),
                static_cast<unsigned long long>(kFallClockMs), static_cast<unsigned long long>(pixels),
                static_cast<unsigned long long>(pass_line));
  }
}
void BM_Fall11(benchmark::State& state) {
  BM_FallOfEightSquares<games::drop_line::TFgame11>(state, "fall, four in a row");
}
void BM_Fall12(benchmark::State& state) {
  BM_FallOfEightSquares<games::drop_line::Tfgame12>(state, "fall, three in a row");
}
BENCHMARK(BM_Fall11)->Arg(0)->Arg(1)->ArgName("whole")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Fall12)->Arg(0)->Arg(1)->ArgName("whole")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-drop-line");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  int status = varendal::bench::ReportMedian(new_rounds11_ms, kNewRoundBudgetMs, "a new four-in-a-row round with its picture load");
  status |= varendal::bench::ReportMedian(new_rounds12_ms, kNewRoundBudgetMs, "a new three-in-a-row round with its picture load");
  for (const auto& [name, ok] : passed) status |= ok ? 0 : 1;
  return status;
}
