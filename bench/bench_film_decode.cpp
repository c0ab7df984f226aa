// Decoding a whole 10-second 320x240 MPEG-1 film (25 pictures a second, MP2 sound) on one
// thread, every picture converted to the toolkit's 32-bit pixels, as the film player does
// while it plays; against FFmpeg's libraries doing the same work in this process: the file
// opened and read, the pictures decoded on one thread, each one converted by libswscale to
// the same BGRA pixels at the same size.
//
// The pass line is the ratio of the two in CPU time of this thread (other work on a shared
// machine slows both the same way only in that measure), best of interleaved runs, for
// ours picture by picture (Next) and as the player shows them (ShowAt at each picture's
// time). The program exits with status 1 when either takes more than 1.1 times FFmpeg's.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/media/film_decoder.h"

namespace {

using namespace varendal;

constexpr double kAllowedRatio = 1.1;
constexpr int kRuns = 15;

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

// Our side: the film player's decoder over the whole film. Returns the pictures decoded.
int DecodeOurs(const std::filesystem::path& file) {
  media::FilmDecoder decoder(file, "GAME0.dat");
  gfx::Bitmap picture;
  std::uint64_t time = 0;
  int pictures = 0;
  while (decoder.Next(picture, time)) ++pictures;
  benchmark::DoNotOptimize(picture.pixels().data());
  return pictures;
}

// The player's path: every picture shown at its own time, one interval after the last.
int ShowOurs(const std::filesystem::path& file) {
  media::FilmDecoder decoder(file, "GAME0.dat");
  gfx::Bitmap picture;
  int pictures = 0;
  for (std::uint64_t at = 0; at < decoder.length(); at += decoder.frame_interval()) {
    if (decoder.ShowAt(at, picture)) ++pictures;
  }
  benchmark::DoNotOptimize(picture.pixels().data());
  return pictures;
}

// FFmpeg's side, written as its own examples are: read every packet, decode the picture
// stream on one thread, convert each picture into one BGRA buffer. Returns the pictures
// decoded, or -1 when the film cannot be read.
int DecodeWithFfmpeg(const std::filesystem::path& file) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return -1;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  SwsContext* scaler = nullptr;
  std::uint8_t* pixels[4] = {};
  int strides[4] = {};
  int pictures = -1;
  const int stream = avformat_find_stream_info(format, nullptr) < 0
                         ? -1
                         : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodec* decoder = stream < 0 ? nullptr : avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
  if (decoder) codec = avcodec_alloc_context3(decoder);
  if (codec && avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) >= 0) {
    codec->thread_count = 1;
    if (avcodec_open2(codec, decoder, nullptr) >= 0) pictures = 0;
  }
  const auto receive = [&] {
    while (avcodec_receive_frame(codec, frame) == 0) {
      if (!scaler) {
        scaler = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        av_image_alloc(pixels, strides, frame->width, frame->height, AV_PIX_FMT_BGRA, 16);
      }
      sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, pixels, strides);
      ++pictures;
    }
  };
  while (pictures >= 0 && av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) receive();
    av_packet_unref(packet);
  }
  if (pictures >= 0 && avcodec_send_packet(codec, nullptr) >= 0) receive();
  benchmark::DoNotOptimize(pixels[0]);
  av_freep(&pixels[0]);
  sws_freeContext(scaler);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_close_input(&format);
  return pictures;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_DecodeFilm(benchmark::State& state) {
  if (Film().empty()) {
    state.SkipWithError("no ffmpeg command to make the film");
    return;
  }
  int pictures = 0;
  for (auto _ : state) pictures = DecodeOurs(Film());
  state.counters["pictures"] = pictures;
}
BENCHMARK(BM_DecodeFilm)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DecodeFilmWithFfmpeg(benchmark::State& state) {
  if (Film().empty()) {
    state.SkipWithError("no ffmpeg command to make the film");
    return;
  }
  int pictures = 0;
  for (auto _ : state) pictures = DecodeWithFfmpeg(Film());
  state.counters["pictures"] = pictures;
}
BENCHMARK(BM_DecodeFilmWithFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(10);

struct Best {
  double cpu = 1e9;
  double wall = 1e9;
  int pictures = 0;
};

template <typename Decode>
void TimeOnce(Best& best, Decode decode) {
  const auto wall_start = std::chrono::steady_clock::now();
  const double cpu_start = ThreadSeconds();
  best.pictures = decode(Film());
  best.cpu = std::min(best.cpu, ThreadSeconds() - cpu_start);
  best.wall = std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
}

// The pass line: true when ours, picture by picture and as the player shows them, stays
// within kAllowedRatio of FFmpeg's.
bool Compare() {
  if (Film().empty()) {
    std::printf("no ffmpeg command to make the film\n");
    return false;
  }
  Best next;
  Best shown;
  Best theirs;
  // Interleaved, so that a slow spell of the machine falls on every side alike.
  for (int run = 0; run < kRuns; ++run) {
    TimeOnce(next, DecodeOurs);
    TimeOnce(shown, ShowOurs);
    TimeOnce(theirs, DecodeWithFfmpeg);
  }
  if (theirs.pictures <= 0 || next.pictures != theirs.pictures || shown.pictures != theirs.pictures) {
    std::printf("not the same work: %d and %d pictures ours, %d FFmpeg's\n", next.pictures, shown.pictures,
                theirs.pictures);
    return false;
  }
  const double film_seconds = static_cast<double>(media::FilmDecoder(Film(), "GAME0.dat").length()) / 1000;
  std::printf("film %.1f s, %d pictures, 320x240 to BGRA, one thread, best of %d in CPU time (wall):\n", film_seconds,
              theirs.pictures, kRuns);
  std::printf("  FFmpeg's libraries:           %5.1f ms (%.1f ms)\n", theirs.cpu * 1000, theirs.wall * 1000);
  bool pass = true;
  for (const auto& [name, best] : {std::pair{"ours, Next", next}, std::pair{"ours, ShowAt every picture", shown}}) {
    const double ratio = best.cpu / theirs.cpu;
    pass = pass && ratio <= kAllowedRatio;
    std::printf("  %-28s  %5.1f ms (%.1f ms), %.0fx real time; / FFmpeg's = %.3f (needs <= %.2f): %s\n", name,
                best.cpu * 1000, best.wall * 1000, film_seconds / best.wall, ratio, kAllowedRatio,
                ratio <= kAllowedRatio ? "pass" : "FAIL");
  }
  // The sound of the whole film, decoded and resampled up front as Play does.
  double sound = 1e9;
  for (int run = 0; run < 5; ++run) {
    media::FilmDecoder decoder(Film(), "GAME0.dat");
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(decoder.Sound(0, decoder.length(), 44100, 2, false).data());
    sound = std::min(sound, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("its sound to 44.1 kHz stereo at Play: %.1f ms\n", sound * 1000);
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return Compare() ? 0 : 1;
}
