// The picture naming quiz's 96 question and 96 answer pictures drawn, encoded and written
// to their two packs as the sample-disc builder makes them, into a folder holding only the
// display fonts the answer pictures letter their names with. The builder keeps them to 3 s
// of wall time together; the program exits with status 1 when the median build takes longer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "tools/disc/fonts/display_fonts.h"
#include "tools/disc/pictures/naming_pictures.h"

namespace {

using namespace varendal;

constexpr double kBudgetMs = 3000;
std::vector<double> runs_ms;

struct FontFolder {
  FontFolder() {
    char pattern[] = "/tmp/varendal-bench-XXXXXX";
    folder = mkdtemp(pattern);
    disc::BuildDisplayFonts(folder);
  }
  ~FontFolder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

void BM_NamingPictures(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const FontFolder disc;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    disc::BuildNamingPictures(disc.folder);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    runs_ms.push_back(ms);
  }
  if (!std::filesystem::exists(disc.folder / "data1" / "data005.dat") || !std::filesystem::exists(disc.folder / "data1" / "data006.dat")) {
    state.SkipWithError("the packs were not written");
    runs_ms.clear();
  }
}
BENCHMARK(BM_NamingPictures)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (runs_ms.empty()) {
    std::printf("FAIL: the naming pictures were not built\n");
    return 1;
  }
  std::sort(runs_ms.begin(), runs_ms.end());
  const double median = runs_ms[runs_ms.size() / 2];
  const bool pass = median <= kBudgetMs;
  std::printf("%s: the naming quiz's 192 pictures drawn, encoded and packed, median %.0f ms of %zu builds (budget %.0f ms)\n",
              pass ? "PASS" : "FAIL", median, runs_ms.size(), kBudgetMs);
  return pass ? 0 : 1;
}
