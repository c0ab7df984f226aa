// A new question of the picture naming quiz on the sample disc, as the end of the pause after
// an answer sets it up: the next item drawn, its question picture loaded from the pack
// through the scratch file into the 400x400 picture, the four names cut from the text and
// wrapped to their labels, the answer picture loaded, the countdown started; then the screen
// composed, as the window shows it. Each measure starts at the pause's fifth second, after
// an answer and four seconds of the pause, which are not measured. Beside it, the screen's
// opening as the menu opens it: the item table and the names read, both packs' pictures
// looked up, the artwork loaded, the first question set up and the screen composed. The
// program exits with status 1 when the median new question takes more than 20 ms or the
// median opening more than 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/new_round_bench.h"
#include "games/picture_naming/game10.h"

namespace {

using namespace varendal;
using games::picture_naming::NamingQuiz;
using games::picture_naming::TFgame10;

constexpr double kBudgetMs = 20;
constexpr double kOpeningBudgetMs = 50;
std::vector<double> runs_ms;
std::vector<double> opening_ms;

void BM_NextQuestionShown(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  bench::OpenGameScreen<TFgame10> screen;
  ui::Control* answer = screen.game->Find("la1");
  const auto second = [&screen] {
    screen.backend.Advance(1000);
    screen.app.ProcessMessages();
  };
  for (auto _ : state) {
    const int before = screen.game->quiz().question().item;
    answer->Click();
    for (int s = 1; s < games::picture_naming::kPauseSeconds; ++s) second();
    if (screen.game->quiz().phase() != NamingQuiz::Phase::kPausing) {
      state.SkipWithError("the answer was not taken");
      break;
    }
    const Clock::time_point start = Clock::now();
    second();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Fewer iterations than items: every question asks an item of its own.
    if (screen.game->quiz().phase() != NamingQuiz::Phase::kArmed || screen.game->quiz().question().item == before) {
      state.SkipWithError("no new question came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
}
BENCHMARK(BM_NextQuestionShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_OpenToFirstQuestion(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  bench::SampleDiscProgram program;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    program.shell.OpenedFromMenu = true;
    TFgame10& screen = program.app.CreateForm<TFgame10>(program.shell);
    screen.Show();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (screen.quiz().phase() != NamingQuiz::Phase::kArmed) {
      state.SkipWithError("the first question did not come");
      break;
    }
    state.SetIterationTime(ms / 1000);
    opening_ms.push_back(ms);
    screen.Release();
    program.app.ProcessMessages();
  }
}
BENCHMARK(BM_OpenToFirstQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game10");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int questions = varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new naming question with its picture load");
  const int opening = varendal::bench::ReportMedian(opening_ms, kOpeningBudgetMs, "the naming quiz's screen opened to its first question");
  return questions | opening;
}
