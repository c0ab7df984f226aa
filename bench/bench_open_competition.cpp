// Opening the competition's screens on the sample disc, as the menu and the screens open
// them: each is made (art, tables, the rooms film opened and its first picture decoded)
// and composed once. A screen that appears within a frame or two does not keep anyone
// waiting; the figures say how far from that each is.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "competition/Unit1.h"
#include "competition/Unit4.h"
#include "competition/competition_state.h"
#include "competition/lab1.h"
#include "competition/search.h"
#include "content/scratch_location.h"
#include "platform/backend/headless_backend.h"
#include "platform/media/effect_player.h"
#include "platform/media/media_player.h"
#include "platform/sys/disc.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace {

using namespace varendal;

struct Program {
  Program() : disc({VARENDAL_SAMPLE_DISC_DIR}), app(backend, fonts), shell(app, disc, effects, 1) {
    if (auto file = disc.Find("read01.ttf")) fonts.RegisterFontFile(*file, "Read01", false);
    if (auto file = disc.Find("read01b.ttf")) fonts.RegisterFontFile(*file, "Read01", true);
    content::LocateScratchDir(shell.scratch());
    media::MediaPlayer::SetDecoding(true);
    media::MediaPlayer::SetSilent(true);
  }
  sys::Disc disc;
  backend::HeadlessBackend backend;
  text::FontLibrary fonts;
  ui::Application app;
  media::EffectPlayer effects{true};
  shell::Shell shell;
  competition::CompetitionState state;
};

template <class Make>
void Open(benchmark::State& bench, Make make) {
  Program program;
  for (auto _ : bench) {
    ui::Form& form = make(program);
    form.Show();
    benchmark::DoNotOptimize(program.app.Compose());
    bench.PauseTiming();
    form.Release();
    program.app.ProcessMessages();
    bench.ResumeTiming();
  }
}

void BM_PlayerCountScreen(benchmark::State& bench) {
  Open(bench, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::Tlab11>(p.shell, p.state); });
}
BENCHMARK(BM_PlayerCountScreen)->Unit(benchmark::kMillisecond);

void BM_NameScreen(benchmark::State& bench) {
  Program program;
  ui::Form& opener = program.app.CreateForm<ui::Form>(std::string("Tlab11"));
  for (auto _ : bench) {
    ui::Form& form = program.app.CreateForm<competition::Tsear>(program.shell, program.state, opener);
    form.Show();
    benchmark::DoNotOptimize(program.app.Compose());
    bench.PauseTiming();
    form.Release();
    program.app.ProcessMessages();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_NameScreen)->Unit(benchmark::kMillisecond);

void BM_RoomsHub(benchmark::State& bench) {
  Open(bench, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::TForm1>(p.shell, p.state); });
}
BENCHMARK(BM_RoomsHub)->Unit(benchmark::kMillisecond);

void BM_DifficultyScreen(benchmark::State& bench) {
  Open(bench, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::TForm4>(p.shell, p.state); });
}
BENCHMARK(BM_DifficultyScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "varendal-bench-competition";
  std::filesystem::create_directories(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
