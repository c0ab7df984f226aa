// A new round of the peg-jumping game on the sample disc, as a click on the new-game button
// starts it: the next picture of the pool loaded from the pack through the scratch file, the
// 64 tiles given the rule's piece, the four centre squares revealed and the clock set; then
// the screen composed, as the window shows it. Beside it the picture load alone. The program
// exits with status 1 when the median new round takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/frame/picture_pool.h"
#include "games/peg_solitaire/game9.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using games::peg_solitaire::TFgame9;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewRoundShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame9>(state, "mn3", runs_ms); }
// 60 rounds after the first, each on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_BoardPictureLoad(benchmark::State& state) {
  bench::OpenGameScreen<TFgame9> screen;
  games::PicturePool pool(games::kBoardPictureCount);
  gfx::Bitmap picture;
  for (auto _ : state) {
    screen.shell.store().LoadPackPicture(games::kBoardPicturePack, games::kBoardPicturePrefix,
                                         pool.Draw(screen.shell.random()), picture);
    benchmark::DoNotOptimize(picture.width());
  }
}
BENCHMARK(BM_BoardPictureLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game9");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new peg-jumping round");
}
