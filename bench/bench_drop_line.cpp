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

#include "bench/sample_disc_program.h"
#include "games/drop_line/game11.h"
#include "games/drop_line/game12.h"
#include "platform/ui/image.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kNewRoundBudgetMs = 20;
constexpr std::uint64_t kFallClockMs = 8 * 80;

std::map<std::string, std::vector<double>> runs_ms;
std::map<std::string, bool> passed;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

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

template <class Screen>
struct Opened {
  Opened() {
    screen = &program.app.CreateForm<Screen>(program.shell);
    screen->Show();
    program.app.Repaint();
    program.app.Compose();
  }
  bench::SampleDiscProgram program;
  Screen* screen = nullptr;
};

template <class Screen>
void BM_NewRound(benchmark::State& state, const char* name) {
  Opened<Screen> opened;
  ui::Control* area = opened.screen->Find("Label2");
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(opened.program.app.Compose());
    const double ms = MsSince(start);
    state.SetIterationTime(ms / 1000);
    runs_ms[name].push_back(ms);
  }
}
void BM_NewRound11(benchmark::State& state) { BM_NewRound<games::drop_line::TFgame11>(state, "new round, four in a row"); }
void BM_NewRound12(benchmark::State& state) { BM_NewRound<games::drop_line::Tfgame12>(state, "new round, three in a row"); }
BENCHMARK(BM_NewRound11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_NewRound12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Each run: a new round, then a piece dropped into column 1, the clock moved on a tick at a
// time and each step composed, until the piece has landed.
template <class Screen>
void BM_FallOfEightSquares(benchmark::State& state, const char* name) {
  const bool whole = state.range(0) != 0;
  Opened<Screen> opened;
  bench::SampleDiscProgram& program = opened.program;
  program.backend.SetShowsPictures(true);
  program.app.SetFullComposition(whole);
  ui::Control* area = opened.screen->Find("Label2");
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
    opened.screen->board().tile(1).Click();
    while (opened.screen->falling()) {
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
  const std::uint64_t pass_line = RepaintsOfTheTouchedSquares(program, *opened.screen);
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

bool WithinBudget(const std::string& name, double budget_ms) {
  auto found = runs_ms.find(name);
  if (found == runs_ms.end() || found->second.empty()) {
    std::printf("SKIPPED: %s (not run)\n", name.c_str());
    return true;
  }
  std::vector<double> runs = found->second;
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  const bool pass = median <= budget_ms;
  std::printf("%s: %s, median %.1f ms of %zu runs, longest %.1f ms (budget %.0f ms)\n", pass ? "PASS" : "FAIL",
              name.c_str(), median, runs.size(), runs.back(), budget_ms);
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-drop-line");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool pass = WithinBudget("new round, four in a row", kNewRoundBudgetMs);
  pass = WithinBudget("new round, three in a row", kNewRoundBudgetMs) && pass;
  for (const auto& [name, ok] : passed) pass = ok && pass;
  return pass ? 0 : 1;
}
