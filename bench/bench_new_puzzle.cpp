// A new puzzle of the cipher phrase screen on the sample disc, as a click on the new-game
// area starts it: the 33 symbols read from their table, a phrase drawn from the pool, its
// clue and text cut from the pack texts, parsed, laid out and enciphered, the cells moved,
// filled and shown or hidden, the clock started, and the screen composed. Beside it the
// screen's opening to its first puzzle (the texts and key map read, the 150 cell pairs made),
// measured the same way. The program exits with status 1 when the median new puzzle takes
// more than 20 ms or the median opening more than 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sample_disc_program.h"
#include "games/cipher_phrase/game3.h"
#include "platform/ui/application.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kNewPuzzleBudgetMs = 20;
constexpr double kOpeningBudgetMs = 50;

std::vector<double> new_puzzle_ms;
std::vector<double> opening_ms;

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The screen as the menu opens it, up to its first puzzle on the desktop.
games::cipher_phrase::TFgame3& Open(bench::SampleDiscProgram& program) {
  program.shell.OpenedFromMenu = true;
  auto& screen = program.app.CreateForm<games::cipher_phrase::TFgame3>(program.shell);
  screen.Show();
  program.backend.Advance(10);
  program.app.ProcessMessages();
  program.app.Compose();
  return screen;
}

void BM_NewPuzzle(benchmark::State& state) {
  bench::SampleDiscProgram program;
  auto& screen = Open(program);
  ui::Control* area = screen.Find("Label5");
  for (auto _ : state) {
    const int before = screen.puzzle().phrase_number();
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = Since(start);
    if (!screen.puzzle().running() || screen.puzzle().phrase_number() == before) {
      state.SkipWithError("no new puzzle came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    new_puzzle_ms.push_back(ms);
  }
}
BENCHMARK(BM_NewPuzzle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(196);

void BM_OpenToFirstPuzzle(benchmark::State& state) {
  bench::SampleDiscProgram program;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto& screen = Open(program);
    const double ms = Since(start);
    if (!screen.puzzle().running()) {
      state.SkipWithError("the first puzzle did not come");
      break;
    }
    state.SetIterationTime(ms / 1000);
    opening_ms.push_back(ms);
    screen.Release();
    program.app.ProcessMessages();
  }
}
BENCHMARK(BM_OpenToFirstPuzzle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Prints the verdict of one measurement; false when it failed.
bool Verdict(const char* what, std::vector<double>& runs, double budget) {
  if (runs.empty()) {
    std::printf("FAIL: %s: no run\n", what);
    return false;
  }
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  const bool pass = median <= budget;
  std::printf("%s: %s, median %.2f ms, slowest %.2f ms of %zu runs (budget %.0f ms)\n", pass ? "PASS" : "FAIL", what,
              median, runs.back(), runs.size(), budget);
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-puzzle");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const bool puzzles = Verdict("a new cipher puzzle on screen", new_puzzle_ms, kNewPuzzleBudgetMs);
  const bool opening = Verdict("the cipher screen opened to its first puzzle", opening_ms, kOpeningBudgetMs);
  return puzzles && opening ? 0 : 1;
}
