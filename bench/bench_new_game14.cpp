// A new round of the row-taking game on the sample disc, as a click on the new-game area
// starts it: the next picture of the pool loaded from the pack through the scratch file,
// every tile given its square of the cover sheet, the turn shown; then the screen composed,
// as the window shows it (the board picture's load alone is measured by bench_new_game).
// The program exits with status 1 when the median new round takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/row_taking/game14.h"

namespace {

using namespace varendal;
using games::row_taking::TFgame14;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewRoundShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame14>(state, "Label6", runs_ms); }
// 60 rounds after the first, each on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game14");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new row-taking round with its picture load");
}
