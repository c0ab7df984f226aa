// Opening the competition's screens on the sample disc, as the menu and the screens open
// them: each is made (art, tables, the rooms film opened and its first picture decoded)
// and composed once. A screen that appears within a frame or two does not keep anyone
// waiting; the figures say how far from that each is.
#include <benchmark/benchmark.h>

#include "bench/sample_disc_program.h"
#include "competition/Unit1.h"
#include "competition/Unit4.h"
#include "competition/competition_state.h"
#include "competition/lab1.h"
#include "competition/search.h"
#include "platform/media/media_player.h"
#include "platform/ui/application.h"

namespace {

using namespace varendal;

struct Program : bench::SampleDiscProgram {
  Program() {
    media::MediaPlayer::SetDecoding(true);
    media::MediaPlayer::SetSilent(true);
  }
  competition::CompetitionState state;
};

// Makes the screen, shows and composes it, as often as the benchmark asks; the screen is
// released outside the timing.
template <class Make>
void Open(benchmark::State& bench, Program& program, Make make) {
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
  Program program;
  Open(bench, program, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::Tlab11>(p.shell, p.state); });
}
BENCHMARK(BM_PlayerCountScreen)->Unit(benchmark::kMillisecond);

void BM_NameScreen(benchmark::State& bench) {
  Program program;
  ui::Form& opener = program.app.CreateForm<ui::Form>(std::string("Tlab11"));
  Open(bench, program, [&opener](Program& p) -> ui::Form& {
    return p.app.CreateForm<competition::Tsear>(p.shell, p.state, opener);
  });
}
BENCHMARK(BM_NameScreen)->Unit(benchmark::kMillisecond);

void BM_RoomsHub(benchmark::State& bench) {
  Program program;
  Open(bench, program, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::TForm1>(p.shell, p.state); });
}
BENCHMARK(BM_RoomsHub)->Unit(benchmark::kMillisecond);

void BM_DifficultyScreen(benchmark::State& bench) {
  Program program;
  Open(bench, program, [](Program& p) -> ui::Form& { return p.app.CreateForm<competition::TForm4>(p.shell, p.state); });
}
BENCHMARK(BM_DifficultyScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-competition");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
