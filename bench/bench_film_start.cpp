// From "watch" on the film prompt to the film's first picture on the screen, for the largest
// reward film of the sample disc: the film screen made (its art loaded), its 100 ms timer
// (on the virtual clock, so the wait itself costs nothing), the film copied out of its pack
// into the scratch file, opened, started and its first picture composed on the desktop.
// The program exits with status 1 when the median of the runs takes more than 150 ms, the
// most a player may wait for a film to appear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sample_disc_program.h"
#include "competition/competition_state.h"
#include "competition/film_host.h"
#include "competition/quiz/film_rules.h"
#include "competition/vidio.h"
#include "competition/vidiob.h"
#include "platform/media/media_player.h"
#include "platform/ui/panel.h"

namespace {

using namespace varendal;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 150;

struct StillHost : competition::FilmHost {
  void PauseForFilm() override {}
  void ResumeAfterFilm() override {}
};

struct Film {
  int series = 0;
  int number = 0;
  std::uintmax_t bytes = 0;
};

// The reward film whose copy is the largest.
Film LargestFilm(bench::SampleDiscProgram& program) {
  Film largest;
  for (int series = 1; series <= 2; ++series) {
    for (int number = 1; number <= competition::FilmCount(series); ++number) {
      const auto file = program.shell.store().ExtractPackFilm(competition::FilmPack(series, number), number);
      const std::uintmax_t bytes = std::filesystem::file_size(file);
      std::filesystem::remove(file);
      if (bytes > largest.bytes) largest = {series, number, bytes};
    }
  }
  return largest;
}

std::vector<double> runs_ms;

void BM_WatchToFirstPicture(benchmark::State& bench) {
  media::MediaPlayer::SetDecoding(true);
  media::MediaPlayer::SetSilent(true);
  bench::SampleDiscProgram program;
  const Film film = LargestFilm(program);
  competition::CompetitionState state;
  StillHost host;
  state.FilmSeries = film.series;
  for (auto _ : bench) {
    state.FilmCounter[static_cast<std::size_t>(film.series - 1)][0] = film.number - 1;
    auto& prompt = program.app.CreateForm<competition::Tfvidiob>(program.shell, state, host);
    prompt.Show();
    program.app.ProcessMessages();

    const Clock::time_point start = Clock::now();
    // What the watch spot does, without the modal loop that waits for the player.
    auto& screen = program.app.CreateForm<competition::TFvidio>(program.shell, state, host);
    screen.Show();
    program.backend.Advance(100);
    program.app.ProcessMessages();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    const auto* panel = screen.FindAs<ui::Panel>("Panel1");
    const auto* player = screen.FindAs<media::MediaPlayer>("Med1");
    if (!panel->visible() || !player->playing()) {
      bench.SkipWithError("the film did not start");
      break;
    }
    bench.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
    screen.Close();
    screen.Release();
    prompt.Release();
    program.app.ProcessMessages();
  }
  bench.counters["film_bytes"] = static_cast<double>(film.bytes);
  bench.SetLabel("series " + std::to_string(film.series) + " film " + std::to_string(film.number));
}
BENCHMARK(BM_WatchToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-film-start");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (runs_ms.empty()) {
    std::printf("FAIL: no film started\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: watch to first picture, median %.1f ms of %zu runs (budget %.0f ms)\n", pass ? "PASS" : "FAIL",
              median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
