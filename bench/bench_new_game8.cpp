// A new round of the sliding puzzle on the sample disc, as a click on the new-game area
// starts it: the next picture of the pool loaded from the pack through the scratch file,
// given to the whole picture and the preview, the 16 tiles painted from it, the clock set
// back and the tiles shuffled; then the screen composed, as the window shows it. (The
// picture load alone is measured by the jigsaw's benchmark, on the same pack.) The program
// exits with status 1 when the median new round takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/sliding_puzzle/game8.h"

namespace {

using namespace varendal;
using games::sliding_puzzle::TFgame8;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewRoundShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame8>(state, "Label2", runs_ms); }
// 49 rounds after the first: every one on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(49);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game8");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new sliding-puzzle round with its picture load");
}
