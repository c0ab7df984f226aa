// A new puzzle of the jigsaw on the sample disc, as a click on the new-game area starts it:
// the next picture of the pool loaded from the pack through the scratch file, given to the
// board's picture and the preview, the 25 places given the question-mark look, the clock set
// and the first piece cut out into the tray; then the screen composed, as the window shows
// it. Beside it the picture load alone (the sliding puzzle loads from the same pack). The
// program exits with status 1 when the median new game takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/new_round_bench.h"
#include "games/jigsaw/game5.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using games::jigsaw::TFgame5;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

void BM_NewPuzzleShown(benchmark::State& state) { bench::MeasureNewRounds<TFgame5>(state, "Label6", runs_ms); }
// 49 puzzles after the first: every one on a picture of its own.
BENCHMARK(BM_NewPuzzleShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(49);

void BM_JigsawPictureLoad(benchmark::State& state) {
  bench::OpenGameScreen<TFgame5> screen;
  gfx::Bitmap picture;
  int number = 0;
  for (auto _ : state) {
    number = number % games::jigsaw::kPictureCount + 1;
    screen.shell.store().LoadPackPicture(games::jigsaw::kPicturePack, games::jigsaw::kPicturePrefix, number, picture);
    benchmark::DoNotOptimize(picture.width());
  }
}
BENCHMARK(BM_JigsawPictureLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game5");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return varendal::bench::ReportMedian(runs_ms, kBudgetMs, "a new jigsaw puzzle with its picture load");
}
