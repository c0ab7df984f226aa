// A new round of the peg-jumping game on the sample disc, as a click on the new-game button
// starts it: the next picture of the pool loaded from the pack through the scratch file, the
// 64 tiles given the rule's piece, the four centre squares revealed and the clock set; then
// the screen composed, as the window shows it. Beside it the picture load alone. The program
// exits with status 1 when the median new round takes more than 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/sample_disc_program.h"
#include "games/frame/picture_pool.h"
#include "games/peg_solitaire/game9.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 20;
std::vector<double> runs_ms;

struct Screen : bench::SampleDiscProgram {
  Screen() {
    game = &app.CreateForm<games::peg_solitaire::TFgame9>(shell);
    game->Show();
    app.Compose();
  }
  games::peg_solitaire::TFgame9* game;
};

void BM_NewRoundShown(benchmark::State& state) {
  Screen screen;
  ui::Control* button = screen.game->Find("mn3");
  for (auto _ : state) {
    const int before = screen.game->board().picture_number();
    const Clock::time_point start = Clock::now();
    button->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (screen.game->board().picture_number() == before || !screen.game->game().round_running()) {
      state.SkipWithError("no new round came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
}
// 60 rounds after the first, each on a picture of its own.
BENCHMARK(BM_NewRoundShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_BoardPictureLoad(benchmark::State& state) {
  Screen screen;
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
  if (runs_ms.empty()) {
    std::printf("FAIL: no new round was measured\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: a new peg-jumping round with its picture load, on screen, median %.2f ms of %zu runs (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
