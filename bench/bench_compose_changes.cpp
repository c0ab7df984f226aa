// What composing only the changed parts of the desktop saves against composing the whole
// desktop with every visible form at each change (the full composition), for the same
// work on the sample disc, with the headless backend taking every picture as a window does:
//
//  - a whole game of the clone-and-jump duel played through the driver, from the menu, with
//    the menu and the backdrop beneath the game as the program stacks them;
//  - the player-count screen over the menu for ten seconds, its two wipes stepping every
//    100 ms each.
//
// Each runs in both modes: their event logs and their last pictures must be the same. The
// figures: compositions, pixels composed (the black ground and every control's part), the
// thread's CPU time. The pass line: the incremental mode composes at most
// 1/kGameSaving of the full mode's pixels in the game, 1/kWipeSaving in the wipes; the
// program exits with status 1 otherwise.
#include <benchmark/benchmark.h>

#include <ctime>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/competition_screens.h"
#include "app/game_screens.h"
#include "bench/sample_disc_program.h"
#include "competition/competition_state.h"
#include "competition/lab1.h"
#include "games/clone_and_jump/game1_layout.h"
#include "games/clone_and_jump/rules.h"
#include "games/frame/board_positions.h"
#include "platform/backend/driver.h"
#include "shell/first.h"
#include "shell/med3.h"

namespace {

using namespace varendal;
using games::clone_and_jump::CloneAndJump;

constexpr double kGameSaving = 20;
constexpr double kWipeSaving = 50;
constexpr std::uint64_t kWipeMs = 10000;
constexpr int kRuns = 5;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The program as the driver runs it, without the intro: the backdrop, and the menu above it.
struct Program : bench::SampleDiscProgram {
  explicit Program(bool full) {
    app::RegisterGameScreens(shell);
    app::RegisterCompetitionScreens(shell, competition);
    shell::TFfirst& menu = app.CreateForm<shell::TFfirst>(shell);
    app.CreateForm<shell::Tfmed3>();
    menu.Show();
    backend.SetShowsPictures(true);
    app.SetFullComposition(full);
  }
  competition::CompetitionState competition;
};

struct Outcome {
  std::string log;
  gfx::Bitmap last;
  ui::Compositor::Stats stats;
  double cpu = 0;
};

// The square `to` that the piece on `from` may move to by a move of `kind`, or 0.
int TargetOf(const CloneAndJump& game, int from, bool clone, const std::function<gfx::Point(int)>& centre) {
  for (int to = 1; to <= 64; ++to) {
    const int distance = to > from ? to - from : from - to;
    if (clone ? !CloneAndJump::IsOneStep(distance) : !CloneAndJump::IsTwoStep(distance)) continue;
    CloneAndJump probe = game;
    if (probe.Drop(from, centre(to)).kind != CloneAndJump::MoveKind::kNone) return to;
  }
  return 0;
}

// A whole game planned on the rules from the screen's own square table: each side clones
// when it can, else jumps, the first such move in square order, so the board fills up.
// The drags that play it, from the menu's entry 1 to the end's message.
std::string GameScript(const content::ContentStore& store) {
  namespace layout = games::clone_and_jump::layout;
  const games::BoardPositions positions = games::LoadBoardPositions(store);
  const auto centre = [&](int square) {
    const gfx::Point corner = positions[static_cast<std::size_t>(square - 1)];
    return gfx::Point{corner.x + games::kBoardTile / 2, corner.y + games::kBoardTile / 2};
  };
  const auto at = [&](int square) {
    const gfx::Point p = centre(square);
    return std::to_string(layout::kBoardPanel.left + p.x) + " " + std::to_string(layout::kBoardPanel.top + p.y);
  };
  CloneAndJump game(positions);
  game.NewGame();
  std::string script = "click 454 63\nwait 1200\n";
  while (!game.Evaluate().ended) {
    int from = 0;
    int to = 0;
    for (bool clone : {true, false}) {
      for (int square = 1; square <= 64 && to == 0; ++square) {
        if (!game.CanLift(square)) continue;
        from = square;
        to = TargetOf(game, square, clone, centre);
      }
      if (to != 0) break;
    }
    game.Drop(from, centre(to));
    script += "down " + at(from) + "\nmove " + at(to) + "\nup " + at(to) + "\nwait 120\n";
  }
  return script + "key Escape\nwait 50\nquit\n";
}

Outcome PlayGame(bool full) {
  Program program(full);
  std::istringstream in(GameScript(program.shell.store()));
  std::ostringstream out;
  backend::Driver driver(program.app, program.backend, in, out);
  const double start = ThreadSeconds();
  program.app.Run();
  return {out.str(), program.app.desktop(), program.app.composition_stats(), ThreadSeconds() - start};
}

// The player-count screen opened from the menu; what its wipes compose in kWipeMs.
Outcome WaitOnPlayerCount(bool full) {
  Program program(full);
  ui::Compositor::Stats before;
  double start = 0;
  std::vector<std::function<void()>> steps = {
      [&] { program.app.CreateForm<competition::Tlab11>(program.shell, program.competition).Show(); },
      [&] { program.backend.Wait(1000); },
      [&] {
        before = program.app.composition_stats();
        start = ThreadSeconds();
        program.backend.Wait(kWipeMs);
      },
  };
  std::size_t next = 0;
  program.backend.SetScript([&](backend::HeadlessBackend&) {
    if (next == steps.size()) return false;
    steps[next++]();
    return true;
  });
  program.app.Run();
  const double cpu = ThreadSeconds() - start;
  ui::Compositor::Stats during = program.app.composition_stats();
  during.compositions -= before.compositions;
  during.pixels -= before.pixels;
  std::string log;
  for (const std::string& line : program.app.log().Texts()) log += line + "\n";
  return {log, program.app.desktop(), during, cpu};
}

// One run a time, in the mode the argument says (1: the full composition).
void BM_Compose(benchmark::State& state, Outcome (*run)(bool)) {
  const bool full = state.range(0) != 0;
  Outcome outcome;
  for (auto _ : state) outcome = run(full);
  state.counters["compositions"] = static_cast<double>(outcome.stats.compositions);
  state.counters["Mpixels"] = static_cast<double>(outcome.stats.pixels) / 1e6;
}
BENCHMARK_CAPTURE(BM_Compose, WholeGame, PlayGame)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compose, PlayerCountWipes10s, WaitOnPlayerCount)
    ->ArgName("full")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// Both modes, best CPU time of interleaved runs; true when the incremental mode did the same
// work and saved at least `saving` of the pixels.
bool Compare(const char* what, Outcome (*run)(bool), double saving) {
  Outcome full;
  Outcome incremental;
  double full_cpu = 1e9;
  double incremental_cpu = 1e9;
  for (int n = 0; n < kRuns; ++n) {
    full = run(true);
    incremental = run(false);
    full_cpu = std::min(full_cpu, full.cpu);
    incremental_cpu = std::min(incremental_cpu, incremental.cpu);
  }
  std::printf("%s, best of %d in CPU time of the thread:\n", what, kRuns);
  for (const auto& [mode, outcome, cpu] : {std::tuple{"full composition", &full, full_cpu},
                                          std::tuple{"only what changed", &incremental, incremental_cpu}}) {
    const double compositions = static_cast<double>(std::max<std::uint64_t>(1, outcome->stats.compositions));
    std::printf("  %-18s %5llu compositions, %8.1f Mpixels (%7.1f kpixels each), the run %7.1f ms\n", mode,
                static_cast<unsigned long long>(outcome->stats.compositions),
                static_cast<double>(outcome->stats.pixels) / 1e6,
                static_cast<double>(outcome->stats.pixels) / 1e3 / compositions, cpu * 1000);
  }
  if (full.log != incremental.log || !(full.last == incremental.last) || full.log.empty()) {
    std::printf("  not the same work: the event logs or the last pictures differ: FAIL\n");
    return false;
  }
  const double ratio = static_cast<double>(full.stats.pixels) / static_cast<double>(std::max<std::uint64_t>(1, incremental.stats.pixels));
  const bool pass = ratio >= saving;
  std::printf("  pixels full / only what changed = %.1f (needs >= %.0f): %s\n", ratio, saving, pass ? "pass" : "FAIL");
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  varendal::bench::UseOwnRuntimeDir("varendal-bench-compose-changes");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const bool game = Compare("a whole clone-and-jump game through the driver", PlayGame, kGameSaving);
  const bool wipes = Compare("the player-count screen's wipes for 10 s", WaitOnPlayerCount, kWipeSaving);
  return game && wipes ? 0 : 1;
}
