// How much processor time the SDL backend takes while nothing happens: one window at
// factor 1 shows one frame, then the program waits for events for 10 seconds of wall time.
// Run it under a display, e.g. `xvfb-run -a build/bench/measure_idle_cpu`. A waiting
// backend sleeps in the window system; anything near a whole percent means it polls.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "platform/backend/sdl_backend.h"

namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main() {
  try {
    using namespace varendal;
    backend::SdlBackend sdl(backend::SdlBackendOptions{.fullscreen = false, .scale = 1, .window = true});
    sdl.PresentAll(gfx::Bitmap(640, 480, gfx::MakePixel(0, 64, 128)));

    constexpr std::uint64_t kIdleMs = 10000;
    auto wall_start = std::chrono::steady_clock::now();
    double cpu_start = ProcessCpuSeconds();
    std::uint64_t deadline = sdl.Now() + kIdleMs;
    int events = 0;
    while (sdl.Now() < deadline) {
      if (sdl.WaitEvent(deadline)) ++events;
    }
    double cpu = ProcessCpuSeconds() - cpu_start;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

    std::printf("idle CPU over 10 s: %.3f%% of one core\n", 100.0 * cpu / wall);
    std::printf("(%.3f s of processor time in %.3f s, %d events)\n", cpu, wall, events);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "measure_idle_cpu: %s\n", error.what());
    return 1;
  }
}
