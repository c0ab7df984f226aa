// A new game of the clone-and-jump duel on the sample disc, as a click on the new-game area
// starts it: a picture drawn from the pool and loaded from the pack through the scratch
// file, the 64 tiles given the empty look, the four start pieces revealed with their
// crosses and the counters set; beside it the picture load alone. Budget: 20 ms a game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "content/scratch_location.h"
#include "games/clone_and_jump/game1.h"
#include "games/frame/picture_pool.h"
#include "platform/backend/headless_backend.h"
#include "platform/media/effect_player.h"
#include "platform/sys/disc.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;

struct Screen {
  Screen() : disc({VARENDAL_SAMPLE_DISC_DIR}), app(backend, fonts), shell(app, disc, effects, 1) {
    if (auto file = disc.Find("read01.ttf")) fonts.RegisterFontFile(*file, "Read01", false);
    if (auto file = disc.Find("read01b.ttf")) fonts.RegisterFontFile(*file, "Read01", true);
    content::LocateScratchDir(shell.scratch());
    game = &app.CreateForm<games::clone_and_jump::TFgame1>(shell);
    game->Show();
    app.Compose();
  }
  sys::Disc disc;
  backend::HeadlessBackend backend;
  text::FontLibrary fonts;
  ui::Application app;
  media::EffectPlayer effects{true};
  shell::Shell shell;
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
  // The scratch files go to a private directory of the benchmark's own.
  const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "varendal-bench-new-game";
  std::filesystem::create_directories(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
