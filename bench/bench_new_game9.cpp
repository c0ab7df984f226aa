// A new round of the peg-jumping game on the sample disc, as a click on the new-game button
// starts it: the next picture of the pool loaded from the pack through the scratch file, the
// 64 tiles given the rule's piece, the four centre squares revealed and the clock set; then
// the screen composed, as the window shows it (the board picture's load alone is measured
// by bench_new_game). The program exits with status 1 when the median new round takes more
// than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/peg_solitaire/game9.h"

namespace {

using namespace varendal;
using games::peg_solitaire::TFgame9;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewRoundShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame9>(state, "mn3", runs_ms); }
// 60 rounds after the first, each on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game9");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new peg-jumping round with its picture load");
}
