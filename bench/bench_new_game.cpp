// A new game of the clone-and-jump duel on the sample disc, as a click on the new-game area
// starts it: a picture drawn from the pool and loaded from the pack through the scratch
// file, the 64 tiles given the empty look, the four start pieces revealed with their
// crosses and the counters set; beside it the picture load alone. Budget: 20 ms a game.
#include <benchmark/benchmark.h>

#include "bench/sample_disc_program.h"
#include "games/clone_and_jump/game1.h"
#include "games/frame/picture_pool.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;

struct Screen : bench::SampleDiscProgram {
  Screen() {
    game = &app.CreateForm<games::clone_and_jump::TFgame1>(shell);
    game->Show();
    app.Compose();
  }
  games::clone_and_jump::TFgame1* game;
};

void BM_NewGame(benchmark::State& state) {
  Screen screen;
  ui::Control* area = screen.game->Find("Label6");
  for (auto _ : state) {
    area->Click();
    benchmark::DoNotOptimize(screen.game->game().running());
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

// The same with the screen composed afterwards, as the window shows it.
void BM_NewGameShown(benchmark::State& state) {
  Screen screen;
  ui::Control* area = screen.game->Find("Label6");
  for (auto _ : state) {
    area->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
  }
}
BENCHMARK(BM_NewGameShown)->Unit(benchmark::kMillisecond);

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
  varendal::bench::UseOwnRuntimeDir("varendal-bench-new-game");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
