// A new puzzle of the jigsaw on the sample disc, as a click on the new-game area starts it:
// the next picture of the pool loaded from the pack through the scratch file, given to the
// board's picture and the preview, the 25 places given the question-mark look, the clock set
// and the first piece cut out into the tray; then the screen composed, as the window shows
// it. Beside it the picture load alone. The program exits with status 1 when the median new
// game takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sample_disc_program.h"
#include "games/jigsaw/game5.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

struct Screen : bench::SampleDiscProgram {
  Screen() {
    game = &app.CreateForm<games::jigsaw::TFgame5>(shell);
    game->Show();
    app.Compose();
  }
  games::jigsaw::TFgame5* game;
};

void BM_NewPuzzleShown(benchmark::State& state) {
  Screen screen;
  ui::Control* area = screen.game->Find("Label6");
  for (auto _ : state) {
    const int before = screen.game->picture_number();
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (screen.game->picture_number() == before || !screen.game->game().running()) {
      state.SkipWithError("no new puzzle came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
}
// 49 puzzles after the first: every one on a picture of its own.
BENCHMARK(BM_NewPuzzleShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(49);

void BM_JigsawPictureLoad(benchmark::State& state) {
  Screen screen;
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
  if (runs_ms.empty()) {
    std::printf("FAIL: no new puzzle was measured\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: a new jigsaw puzzle with its picture load, on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
