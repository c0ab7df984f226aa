// Loading a board picture from a pack of 354 through the scratch file, against decoding the
// same JPEG bytes from memory with libjpeg alone; and opening a pack to find one resource.
// Prints the ratio of the first two at the end (it should stay at or below 1.5).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "content/content_store.h"
#include "content/resource_names.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "tools/disc/pack_writer.h"

namespace {

using namespace varendal;

constexpr int kPictures = 354;

// A picture with enough detail that its JPEG is as large as a photograph's would be.
gfx::Bitmap Picture(int seed) {
  gfx::Bitmap bitmap(400, 400);
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 400; ++x) {
      const double v = std::sin((x + seed * 7) * 0.05) * std::cos((y - seed * 3) * 0.043) + std::sin((x * y + seed) * 0.0007);
      const auto shade = [&](double phase) {
        return static_cast<std::uint8_t>(127.5 + 127.5 * std::sin(v * 3.0 + phase + ((x ^ y) & 15) * 0.05));
      };
      bitmap.set(x, y, gfx::MakePixel(shade(0.0), shade(2.1), shade(4.2)));
    }
  }
  return bitmap;
}

struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/varendal-bench-XXXXXX";
    folder = mkdtemp(pattern);
    disc::PackWriter writer;
    const gfx::Bitmap base = Picture(0);
    for (int n = 1; n <= kPictures; ++n) {
      // Every tenth picture is drawn anew; the rest share its bytes, which changes nothing
      // for the reader and keeps set-up short.
      if (n % 10 == 1) jpeg = gfx::EncodeJpeg(Picture(n), 85);
      writer.AddResource("jpg", content::PictureName("l", n), jpeg);
      writer.AddString(static_cast<std::uint32_t>(n), std::to_string(jpeg.size()));
    }
    std::filesystem::create_directories(folder / "data1");
    writer.WriteTo(folder / "data1" / "data007.dat");
    std::filesystem::create_directories(folder / "windows");
    scratch.dir = (folder / "windows").string() + "/";
    sample = gfx::EncodeJpeg(Picture(1), 85);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::vector<std::uint8_t> jpeg;
  std::vector<std::uint8_t> sample;
  content::ScratchLocation scratch;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_LoadPackPicture(benchmark::State& state) {
  Fixture& fixture = Shared();
  const sys::Disc disc({fixture.folder});
  const content::ContentStore store(disc, fixture.scratch);
  gfx::Bitmap picture;
  for (auto _ : state) {
    store.LoadPackPicture("data1\\data007.dat", "l", 1, picture);
    benchmark::DoNotOptimize(picture.pixels().data());
  }
}
BENCHMARK(BM_LoadPackPicture)->Unit(benchmark::kMicrosecond);

void BM_DecodeJpegFromMemory(benchmark::State& state) {
  Fixture& fixture = Shared();
  for (auto _ : state) {
    gfx::Bitmap picture = gfx::DecodeJpegMemory(fixture.sample, "l001");
    benchmark::DoNotOptimize(picture.pixels().data());
  }
}
BENCHMARK(BM_DecodeJpegFromMemory)->Unit(benchmark::kMicrosecond);

void BM_OpenPackAndFindResource(benchmark::State& state) {
  Fixture& fixture = Shared();
  const std::filesystem::path pack = fixture.folder / "data1" / "data007.dat";
  int n = 0;
  for (auto _ : state) {
    const pe::ResourceLibrary library = pe::ResourceLibrary::Open(pack, "data1\\data007.dat");
    auto entry = library.FindResource("jpg", content::PictureName("l", n % kPictures + 1));
    benchmark::DoNotOptimize(entry);
    ++n;
  }
}
BENCHMARK(BM_OpenPackAndFindResource)->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's time per iteration so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto load = reporter.times.find("BM_LoadPackPicture");
  const auto decode = reporter.times.find("BM_DecodeJpegFromMemory");
  if (load != reporter.times.end() && decode != reporter.times.end() && decode->second > 0) {
    std::cout << "ratio LoadPackPicture / decode from memory: " << load->second / decode->second << '\n';
  }
  benchmark::Shutdown();
  return 0;
}
