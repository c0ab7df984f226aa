// The dice race on the sample disc, composed as the window shows it:
//
//  - a new game, as a click on the new-game card starts it while a token is under way: both
//    step timers stopped, both tokens back on square 1, the die blanked;
//  - the board screen's opening, as a click on a board of the chooser starts it: the board
//    picture and the square tables loaded, the screen's artwork, the first picture.
//
// The program exits with status 1 when the median new game takes more than 20 ms or the
// median opening more than 100 ms (a wait a player would see).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/new_round_bench.h"
#include "bench/sample_disc_program.h"
#include "games/dice_race/game2.h"
#include "games/dice_race/game2b.h"
#include "platform/ui/label.h"

namespace {

using namespace varendal;
using games::dice_race::Tfgame2;
using games::dice_race::Tfgame2b;
using Clock = std::chrono::steady_clock;

constexpr double kNewGameBudgetMs = 20;
constexpr double kOpeningBudgetMs = 100;
std::vector<double> new_game_ms;
std::vector<double> opening_ms;

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

struct Chooser : bench::SampleDiscProgram {
  Chooser() : chooser(app.CreateForm<Tfgame2>(shell)) {
    chooser.Show();
    app.Compose();
  }
  // Opens board 1 over the chooser and composes it; the board.
  Tfgame2b& OpenBoard() {
    chooser.FindAs<ui::Label>("Label2")->Click();
    app.Compose();
    return *dynamic_cast<Tfgame2b*>(app.TopForm());
  }
  Tfgame2& chooser;
};

void BM_NewGameMidRace(benchmark::State& state) {
  Chooser program;
  Tfgame2b& board = program.OpenBoard();
  ui::Control* new_game = board.Find("labnew");
  for (auto _ : state) {
    // A throw of four two steps on its way.
    board.ThrowDie(4);
    program.backend.Advance(1000);
    program.app.ProcessMessages();
    program.app.Compose();
    const Clock::time_point start = Clock::now();
    new_game->Click();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = Since(start);
    if (board.race().position(1) != 1 || board.race().busy()) {
      state.SkipWithError("the new game did not start afresh");
      break;
    }
    state.SetIterationTime(ms / 1000);
    new_game_ms.push_back(ms);
  }
}
BENCHMARK(BM_NewGameMidRace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_OpenBoard(benchmark::State& state) {
  Chooser program;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Tfgame2b& board = program.OpenBoard();
    const double ms = Since(start);
    state.SetIterationTime(ms / 1000);
    opening_ms.push_back(ms);
    board.Exit();
    program.app.ProcessMessages();
  }
}
BENCHMARK(BM_OpenBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  bench::UseOwnRuntimeDir("varendal-bench-new-game2");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int new_game = bench::ReportMedian(new_game_ms, kNewGameBudgetMs, "a new dice race while a token moves");
  const int opening = bench::ReportMedian(opening_ms, kOpeningBudgetMs, "a dice board's opening with its picture and tables");
  return new_game | opening;
}
