// The picture pairs game on the sample disc:
//
//  - a new game as a click on the new-game area starts it: the cards placed, the item's
//    faces and board loaded from their packs through the scratch file, the title bitmap
//    loaded, the faces arranged, every card covered and the clock set; then the screen
//    composed, as the window shows it. It fails past a median of 20 ms.
//  - the chooser opened with its 24 previews loaded and composed, then each of its cells
//    pointed at once (lit and its preview shown, composed each time). It fails past a median
//    of 100 ms.
//
// The program exits with status 1 when either fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/new_round_bench.h"
#include "bench/sample_disc_program.h"
#include "games/picture_pairs/game13.h"
#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b.h"
#include "games/picture_pairs/rules.h"
#include "platform/ui/image.h"

namespace {

using namespace varendal;
using games::picture_pairs::Tfgame13;
using games::picture_pairs::Tfgame13b;
using Clock = std::chrono::steady_clock;

constexpr double kNewGameBudgetMs = 20;
constexpr double kChooserBudgetMs = 100;
std::vector<double> new_games_ms;
std::vector<double> choosers_ms;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void BM_NewGameShown(benchmark::State& state) {
  bench::SampleDiscProgram program;
  Tfgame13b& game = program.app.CreateForm<Tfgame13b>(program.shell, 1);
  game.Show();
  program.app.Compose();
  ui::Control* area = game.Find("Label5");
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    area->Click();
    benchmark::DoNotOptimize(program.app.Compose());
    const double ms = MsSince(start);
    if (!game.game().running()) {
      state.SkipWithError("no new game came");
      break;
    }
    state.SetIterationTime(ms / 1000);
    new_games_ms.push_back(ms);
  }
}
BENCHMARK(BM_NewGameShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_ChooserOpenedAndEveryPreviewShown(benchmark::State& state) {
  bench::SampleDiscProgram program;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Tfgame13& chooser = program.app.CreateForm<Tfgame13>(program.shell);
    chooser.Show();
    program.app.Compose();
    bool shown = true;
    for (int item : games::picture_pairs::Items()) {
      ui::Image& cell = chooser.cell(item);
      cell.OnMouseMove(cell, 0, 1, 1);
      benchmark::DoNotOptimize(program.app.Compose());
      shown = shown && chooser.FindAs<ui::Image>("ma")->has_picture() && cell.has_picture();
    }
    const double ms = MsSince(start);
    chooser.Release();
    program.app.ProcessMessages();
    if (!shown) {
      state.SkipWithError("a preview did not show");
      break;
    }
    state.SetIterationTime(ms / 1000);
    choosers_ms.push_back(ms);
  }
}
BENCHMARK(BM_ChooserOpenedAndEveryPreviewShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  bench::UseOwnRuntimeDir("varendal-bench-game13");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int new_game = bench::ReportMedian(new_games_ms, kNewGameBudgetMs, "a new picture pairs game with its picture load");
  const int chooser = bench::ReportMedian(choosers_ms, kChooserBudgetMs, "the pairs chooser opened with every preview shown");
  return new_game | chooser;
}
