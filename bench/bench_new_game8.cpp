// A new round of the sliding puzzle on the sample disc, as a click on the new-game area
// starts it: the next picture of the pool loaded from the pack through the scratch file,
// given to the whole picture and the preview, the 16 tiles painted from it, the clock set
// back and the tiles shuffled; then the screen composed, as the window shows it. Beside it
// the picture load alone. The program exits with status 1 when the median new round takes
// more than 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sample_disc_program.h"
#include "games/sliding_puzzle/game8.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

struct Screen : bench::SampleDiscProgram {
  Screen() {
    game = &app.CreateForm<games::sliding_puzzle::TFgame8>(shell);
    game->Show();
    app.Compose();
  }
  games::sliding_puzzle::TFgame8* game;
};

void BM_NewRoundShown(benchmark::State& state) {
  Screen screen;
  ui::Control* area = screen.game->Find("Label2");
  for (auto _ : state) {
    const int before = screen.game->picture_number();
    const Clock::time_point start = Clock::now();
    area->Click();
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
// 49 rounds after the first: every one on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(49);

void BM_SlidingPictureLoad(benchmark::State& state) {
  Screen screen;
  gfx::Bitmap picture;
  int number = 0;
  for (auto _ : state) {
    number = number % games::sliding_puzzle::kPictureCount + 1;
    screen.shell.store().LoadPackPicture(games::sliding_puzzle::kPicturePack, games::sliding_puzzle::kPicturePrefix,
                                         number, picture);
    benchmark::DoNotOptimize(picture.width());
  }
}
BENCHMARK(BM_SlidingPictureLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game8");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (runs_ms.empty()) {
    std::printf("FAIL: no new round was measured\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: a new sliding-puzzle round with its picture load, on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
