// The flanking duel on the sample disc:
//
//  - a new game, as a click on the new-game area starts it: a picture drawn from the pool
//    and loaded from the pack through the scratch file, the 64 tiles given the empty look,
//    the four start pieces revealed with their crosses, the counters set, the screen
//    composed. Budget: 20 ms;
//  - the longest flight of a piece: player 2's, from the lower stock to square 1 in the far
//    corner of the board (85 steps of 5 pixels), timed from the click to the piece landed
//    and its run turned. Headless with every step composed as a window composes it, and in
//    an SDL window at factor 1 (run it under a display, e.g. `xvfb-run -a`; without one that
//    case is skipped). Budget: 250 ms.
//
// Each budget is for the median of the runs; the program exits with status 1 when one is
// exceeded. The counters give the pixels composed per flight and, for comparison, what the
// same flight composes when the whole desktop is composed at every step.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/sample_disc_program.h"
#include "content/scratch_location.h"
#include "games/flanking/game6.h"
#include "games/flanking/rules.h"
#include "platform/backend/headless_backend.h"
#include "platform/backend/sdl_backend.h"
#include "platform/media/effect_player.h"
#include "platform/sys/disc.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "shell/shell.h"

namespace {

using namespace varendal;
using games::flanking::Flanking;
using Clock = std::chrono::steady_clock;

constexpr double kNewGameBudgetMs = 20;
constexpr double kFlightBudgetMs = 250;
constexpr int kCorner = 1;

std::map<std::string, std::vector<double>> runs_ms;

// The shortest of many random games, without a pass, after which player 2 may place on the
// corner square.
std::vector<int> MovesToTheCorner() {
  std::vector<int> best;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    Flanking game;
    game.NewGame();
    std::mt19937 random(seed);
    std::vector<int> moves;
    while (moves.size() < 40 && (best.empty() || moves.size() < best.size())) {
      if (game.current_player() == 2 && game.CanPlaceAt(kCorner, 2)) {
        best = moves;
        break;
      }
      std::vector<int> playable;
      for (int n = 2; n <= 64; ++n) {
        if (game.CanPlaceAt(n, game.current_player())) playable.push_back(n);
      }
      if (playable.empty()) break;
      const int square = playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
      game.Place(square);
      moves.push_back(square);
      if (game.Evaluate().outcome != Flanking::Outcome::kGoOn) break;
    }
  }
  return best;
}

// The screen on the sample disc over a given backend.
struct Screen {
  explicit Screen(ui::Backend& backend) : disc({VARENDAL_SAMPLE_DISC_DIR}), app(backend, fonts), shell(app, disc, effects, 1) {
    if (auto file = disc.Find("read01.ttf")) fonts.RegisterFontFile(*file, "Read01", false);
    if (auto file = disc.Find("read01b.ttf")) fonts.RegisterFontFile(*file, "Read01", true);
    content::LocateScratchDir(shell.scratch());
    game = &app.CreateForm<games::flanking::TFgame6>(shell);
    game->Show();
    app.Repaint();
    app.Compose();
  }
  // The pointer enters the square's tile and clicks it.
  void Play(int square) {
    ui::Image& tile = game->board().tile(square);
    tile.OnMouseMove(tile, 0, 24, 24);
    tile.Click();
  }

  sys::Disc disc;
  text::FontLibrary fonts;
  ui::Application app;
  media::EffectPlayer effects{true};
  shell::Shell shell;
  games::flanking::TFgame6* game = nullptr;
};

void BM_NewGame(benchmark::State& state) {
  backend::HeadlessBackend headless;
  Screen screen(headless);
  ui::Control* area = screen.game->Find("Label6");
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(screen.app.Compose());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    runs_ms["new game"].push_back(ms);
  }
}
BENCHMARK(BM_NewGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Each run: a new game, the moves that lead to the corner (not timed), then the flight.
void Flights(benchmark::State& state, Screen& screen, const std::string& name, bool full) {
  static const std::vector<int> moves = MovesToTheCorner();
  if (moves.empty()) {
    state.SkipWithError("no game leads to the corner");
    return;
  }
  screen.app.SetFullComposition(full);
  ui::Control* area = screen.game->Find("Label6");
  double pixels = 0;
  for (auto _ : state) {
    area->Click();
    for (int square : moves) screen.Play(square);
    screen.app.ProcessMessages();
    const std::uint64_t pixels_before = screen.app.composition_stats().pixels;
    const Clock::time_point start = Clock::now();
    screen.Play(kCorner);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (screen.game->game().owner(kCorner) != 2) {
      state.SkipWithError("the corner was not played");
      break;
    }
    pixels = static_cast<double>(screen.app.composition_stats().pixels - pixels_before);
    state.SetIterationTime(ms / 1000);
    if (!full) runs_ms[name].push_back(ms);
  }
  state.counters["pixels_composed"] = pixels;
  state.SetLabel(std::to_string(moves.size()) + " moves before");
}

void BM_LongestFlightComposed(benchmark::State& state) {
  backend::HeadlessBackend headless;
  headless.SetShowsPictures(true);
  Screen screen(headless);
  Flights(state, screen, "flight, headless", state.range(0) != 0);
}
BENCHMARK(BM_LongestFlightComposed)->Arg(0)->Arg(1)->ArgName("whole")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LongestFlightInWindow(benchmark::State& state) {
  std::unique_ptr<backend::SdlBackend> window;
  try {
    window = std::make_unique<backend::SdlBackend>(backend::SdlBackendOptions{.fullscreen = false, .scale = 1, .window = true});
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    state.SkipWithError("no display: run it under one, e.g. xvfb-run -a");
    return;
  }
  Screen screen(*window);
  Flights(state, screen, "flight, window", state.range(0) != 0);
  std::string label = "SDL video driver ";
  label += driver;
  state.SetLabel(label);
}
BENCHMARK(BM_LongestFlightInWindow)->Arg(0)->Arg(1)->ArgName("whole")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

bool WithinBudget(const std::string& name, double budget_ms) {
  auto found = runs_ms.find(name);
  if (found == runs_ms.end() || found->second.empty()) {
    std::printf("SKIPPED: %s (not run)\n", name.c_str());
    return true;
  }
  std::vector<double> runs = found->second;
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  const bool pass = median <= budget_ms;
  std::printf("%s: %s, median %.1f ms of %zu runs, longest %.1f ms (budget %.0f ms)\n", pass ? "PASS" : "FAIL",
              name.c_str(), median, runs.size(), runs.back(), budget_ms);
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-game6");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool pass = WithinBudget("new game", kNewGameBudgetMs);
  pass = WithinBudget("flight, headless", kFlightBudgetMs) && pass;
  pass = WithinBudget("flight, window", kFlightBudgetMs) && pass;
  return pass ? 0 : 1;
}
