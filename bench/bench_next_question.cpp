// From the end of the feedback wait to the next question composed on the desktop, on the
// one-player question screen over the sample disc's set of room 1 at easy: the fourth tick
// of the wait, effect 56, the next question drawn, its line and answers wrapped into their
// labels, the answer looks cleared, the idle animation opened again and the screen composed.
// Each run first answers a question and lets three seconds of the wait pass (not measured).
// The program exits with status 1 when the median of the runs takes more than 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/sample_disc_program.h"
#include "competition/U12.h"
#include "competition/competition_state.h"
#include "competition/quiz/film_rules.h"
#include "platform/ui/timer.h"

namespace {

using namespace varendal;

// The answer buttons, l5 to l7.
constexpr const char* kButtons[] = {"l5", "l6", "l7"};
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 5;

std::vector<double> runs_ms;

void BM_FeedbackEndToNextQuestion(benchmark::State& bench) {
  bench::SampleDiscProgram program;
  competition::CompetitionState state;
  state.QuizRoom = 1;
  state.Difficulty = 1;
  state.FilmSeries = 1;
  // Every film of the series offered already: no prompt stops the runs.
  state.FilmCounter[0][0] = competition::FilmCount(1);
  auto& screen = program.app.CreateForm<competition::TFRM12>(program.shell, state);
  screen.Show();
  program.backend.Advance(60);
  program.app.ProcessMessages();
  program.app.Compose();
  const auto* wait = screen.FindAs<ui::Timer>("Timer3");
  for (auto _ : bench) {
    const int record = screen.round().record();
    screen.Find(kButtons[screen.round().correct_answer() - 1])->Click();
    // A late timer fires once: the clock moves a tick at a time.
    for (int ms : {1000, 1000, 1000, 999}) {
      program.backend.Advance(static_cast<std::uint64_t>(ms));
      program.app.ProcessMessages();
    }
    program.app.Compose();
    const Clock::time_point start = Clock::now();
    program.backend.Advance(1);
    program.app.ProcessMessages();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (wait->enabled() || screen.round().answer_lock() || (screen.round().record() == record && screen.round().pool().count() > 1)) {
      bench.SkipWithError("the next question did not come");
      break;
    }
    bench.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
}
BENCHMARK(BM_FeedbackEndToNextQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-next-question");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (runs_ms.empty()) {
    std::printf("FAIL: no question followed\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: end of the feedback wait to the next question on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
