// Decoding a whole 10-second 320x240 MPEG-1 film (25 pictures a second, MP2 sound) on one
// thread, every picture converted to the toolkit's pixels, as the film player does while
// it plays. Prints how many times faster than real time that is, and the same film through
// `ffmpeg -threads 1 -f null` (decoding without conversion) for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/media/film_decoder.h"

namespace {

using namespace varendal;

const std::filesystem::path& Film() {
  static const std::filesystem::path film = [] {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "varendal-bench-film";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "GAME0.dat";
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440 "
        "-t 10 -c:v mpeg1video -c:a mp2 -f mpeg '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) return std::filesystem::path();
    return file;
  }();
  return film;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DecodeFilm(benchmark::State& state) {
  if (Film().empty()) {
    state.SkipWithError("no ffmpeg command to make the film");
    return;
  }
  double film_seconds = 0;
  int pictures = 0;
  for (auto _ : state) {
    media::FilmDecoder decoder(Film(), "GAME0.dat");
    film_seconds = static_cast<double>(decoder.length()) / 1000;
    gfx::Bitmap picture;
    std::uint64_t time = 0;
    pictures = 0;
    while (decoder.Next(picture, time)) ++pictures;
    benchmark::DoNotOptimize(picture.pixels().data());
  }
  state.counters["pictures"] = pictures;
  state.counters["film_s"] = film_seconds;
}
BENCHMARK(BM_DecodeFilm)->Unit(benchmark::kMillisecond)->Iterations(5);

// The comparison and the ratio, outside the benchmark loop: best of five runs each.
void Compare() {
  if (Film().empty()) return;
  double ours = 1e9;
  double film_seconds = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    media::FilmDecoder decoder(Film(), "GAME0.dat");
    gfx::Bitmap picture;
    std::uint64_t time = 0;
    while (decoder.Next(picture, time)) {
    }
    ours = std::min(ours, SecondsSince(start));
    film_seconds = static_cast<double>(decoder.length()) / 1000;
  }
  double theirs = 1e9;
  const std::string command = "ffmpeg -nostdin -v error -threads 1 -i '" + Film().string() + "' -f null -";
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return;
    theirs = std::min(theirs, SecondsSince(start));
  }
  // ffmpeg's own figure for its decoding loop alone, without its start-up (pictures only).
  double loop = 0;
  const std::string timed = "ffmpeg -nostdin -hide_banner -threads 1 -benchmark -i '" + Film().string() +
                            "' -an -f null - 2>&1";
  if (FILE* out = popen(timed.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
      if (const char* at = std::strstr(line, "rtime=")) loop = std::atof(at + 6);
    }
    pclose(out);
  }
  // The sound of the whole film, decoded and resampled up front as Play does.
  double sound = 1e9;
  for (int run = 0; run < 5; ++run) {
    media::FilmDecoder decoder(Film(), "GAME0.dat");
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(decoder.Sound(0, decoder.length(), 44100, 2, false).data());
    sound = std::min(sound, SecondsSince(start));
  }
  std::printf("film %.1f s: our decode with conversion %.1f ms, %.0fx real time (needs >= 20x)\n", film_seconds,
              ours * 1000, film_seconds / ours);
  std::printf("ffmpeg -threads 1 -f null: %.1f ms wall; ours / ffmpeg = %.2f (needs <= 1.3)\n", theirs * 1000,
              ours / theirs);
  if (loop > 0) {
    std::printf("ffmpeg -benchmark decoding loop alone (no conversion): %.1f ms; ours / that = %.2f\n", loop * 1000,
                ours / loop);
  }
  std::printf("its sound to 44.1 kHz stereo at Play: %.1f ms\n", sound * 1000);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Compare();
  return 0;
}
