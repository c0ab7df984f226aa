// Start-up to the first frame in a window: the program's own start-up path (disc, fonts,
// window, screens) on the sample disc, from entry to the first picture shown. Run under
// Xvfb: xvfb-run -a build/bench/measure_startup
#include <chrono>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "app/program.h"
#include "platform/backend/sdl_backend.h"
#include "platform/ui/application.h"

int main() {
  using namespace varendal;
  const auto start = std::chrono::steady_clock::now();
  double first_frame_ms = 0;
  app::ProgramHooks hooks;
  hooks.make_window = [] {
    backend::SdlBackendOptions options;
    options.window = true;
    options.fullscreen = false;
    options.scale = 1;
    return std::unique_ptr<ui::Backend>(new backend::SdlBackend(options));
  };
  hooks.after_first_frame = [&](ui::Application& application) {
    first_frame_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    application.Terminate();
  };
  std::istringstream in;
  const app::Options command_line = app::ParseOptions({"--window", "--scale", "1", "--no-settings"});
  const int status = app::RunProgram(command_line, in, std::cout, std::cerr, hooks);
  std::cout << "start-up to the first frame: " << first_frame_ms << " ms\n";
  return status;
}
