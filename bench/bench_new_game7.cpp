// A new game of the digit trail on the sample disc, as a click on the new-game area starts
// it: the next picture of the pool loaded from the pack through the scratch file, a layout
// and a marker drawn, and the 400 cells given their digits' pictures; then the screen
// composed, as the window shows it. The program exits with status 1 when the median new
// game takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/digit_trail/game7.h"

namespace {

using namespace varendal;
using games::digit_trail::TFgame7;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewGameShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame7>(state, "Label6", runs_ms); }
// 60 games after the first, each on a picture of its own.
BENCHMARK(BM_NewGameShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game7");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new digit trail with its picture load");
}
