#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/scratch_location.h"
#include "platform/backend/headless_backend.h"
#include "platform/media/effect_player.h"
#include "platform/sys/disc.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "shell/shell.h"

namespace varendal::bench {

// The program's pieces on the headless backend and the sample disc, with the display fonts
// and the scratch directory, for benchmarks that open real screens.
struct SampleDiscProgram {
  SampleDiscProgram() : disc({VARENDAL_SAMPLE_DISC_DIR}), app(backend, fonts), shell(app, disc, effects, 1) {
    if (auto file = disc.Find("read01.ttf")) fonts.RegisterFontFile(*file, "Read01", false);
    if (auto file = disc.Find("read01b.ttf")) fonts.RegisterFontFile(*file, "Read01", true);
    content::LocateScratchDir(shell.scratch());
  }
  sys::Disc disc;
  backend::HeadlessBackend backend;
  text::FontLibrary fonts;
  ui::Application app;
  media::EffectPlayer effects{true};
  shell::Shell shell;
};

// Scratch files go to a private directory of the benchmark's own; call before anything
// looks for it.
inline void UseOwnRuntimeDir(const std::string& name) {
  const std::filesystem::path runtime = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace varendal::bench
