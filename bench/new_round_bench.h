#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sample_disc_program.h"
#include "platform/ui/application.h"

// The measure of a game screen's new round as its new-game area starts it, composed as the
// window shows it, and the pass line on the median.
namespace varendal::bench {

// A game screen `Form` open on the sample disc and composed once.
template <class Form>
struct OpenGameScreen : SampleDiscProgram {
  OpenGameScreen() : game(&app.CreateForm<Form>(shell)) {
    game->Show();
    app.Compose();
  }
  Form* game;
};

// Clicks the hot spot `area` once an iteration and composes the screen; each round must
// come on a picture of its own (the form's picture_number()) and run (game().running()).
// The times go to `runs_ms`.
template <class Form>
void MeasureNewRounds(benchmark::State& state, const char* area, std::vector<double>& runs_ms) {
  using Clock = std::chrono::steady_clock;
  OpenGameScreen<Form> screen;
  ui::Control* spot = screen.game->Find(area);
  for (auto _ : state) {
    const int before = screen.game->picture_number();
    const Clock::time_point start = Clock::now();
    spot->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (screen.game->picture_number() == before || !screen.game->game().running()) {
      state.SkipWithError("no new round came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
}

// Prints the PASS or FAIL line of the median of `runs_ms` against `budget_ms`; the exit status.
inline int ReportMedian(std::vector<double> runs_ms, double budget_ms, const char* what) {
  if (runs_ms.empty()) {
    std::printf("FAIL: no %s was measured\n", what);
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= budget_ms;
  std::printf("%s: %s, on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", what, median, runs_ms.size(), budget_ms);
  return pass ? 0 : 1;
}

}  // namespace varendal::bench
