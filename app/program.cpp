#include "app/program.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/competition_screens.h"
#include "app/disc_check.h"
#include "app/game_screens.h"
#include "app/sample_disc_location.h"
#include "app/settings_file.h"
#include "competition/competition_state.h"
#include "platform/backend/driver.h"
#include "platform/backend/headless_backend.h"
#include "platform/backend/input_recorder.h"
#include "platform/backend/sdl_backend.h"
#include "platform/media/effect_player.h"
#include "platform/media/media_player.h"
#include "platform/sys/disc.h"
#include "platform/sys/private_directory.h"
#include "platform/sys/scratch_file.h"
#include "platform/sys/single_instance.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "shell/first.h"
#include "shell/help_launcher.h"
#include "shell/med3.h"
#include "shell/uflc.h"
#include "shell/shell.h"

namespace varendal::app {
namespace {

// The display face "Read01" comes from the disc's two font files; a missing or broken one
// leaves its texts to the other one, or to the substitute face when both fail. Returns a line
// for the log for each that failed.
std::vector<std::string> RegisterDisplayFonts(const sys::Disc& disc, text::FontLibrary& fonts) {
  struct Failure {
    const char* name;
    bool bold;
    std::string cause;
  };
  std::vector<Failure> failed;
  for (const auto& [name, bold] : {std::pair{"read01.ttf", false}, std::pair{"read01b.ttf", true}}) {
    std::string cause = "not found";
    const auto file = disc.Find(name);
    if (!file || !fonts.RegisterFontFile(*file, "Read01", bold, &cause)) failed.push_back({name, bold, cause});
  }
  std::vector<std::string> lines;
  for (const Failure& f : failed) {
    std::string line = "font ";
    line += f.name;
    line += " failed: ";
    line += f.cause;
    line += fonts.HasFace("Read01", !f.bold) ? (f.bold ? "; the regular face drawn bold takes its place"
                                                       : "; the bold face takes its place")
                                             : "; the substitute face takes its place";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int RunProgram(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  return RunProgram(options, in, out, err, {});
}

backend::SdlBackendOptions WindowOptions(const Options& options) {
  backend::SdlBackendOptions window;
  window.window = options.window || options.scale > 0;
  window.fullscreen = !window.window;
  window.scale = options.scale;
  return window;
}

int RunProgram(const Options& command_line, std::istream& in, std::ostream& out, std::ostream& err,
               const ProgramHooks& hooks) {
  const Options options = WithSettingsFile(command_line, err);
  const sys::Disc disc(DiscFolders(options, SampleDiscLocation()));
  if (options.check) {
    PrintDiscCheck(disc, out);
    return 0;
  }

  // One copy at a time: a second one ends at once, silently, before anything is shown.
  const auto lock = sys::SingleInstanceLock::Acquire(sys::PrivateDirectory().path);
  if (!lock) return 0;

  text::FontLibrary fonts;
  const std::vector<std::string> font_failures = RegisterDisplayFonts(disc, fonts);

  std::unique_ptr<ui::Backend> backend;
  backend::HeadlessBackend* headless = nullptr;
  if (options.drive) {
    auto made = std::make_unique<backend::HeadlessBackend>();
    headless = made.get();
    backend = std::move(made);
  } else {
    const backend::SdlBackendOptions window = WindowOptions(options);
    try {
      backend = hooks.make_window ? hooks.make_window() : std::make_unique<backend::SdlBackend>(window);
    } catch (const backend::NoDisplayError& error) {
      err << "varendal: no display could be opened (" << error.what() << "); run it on a desktop, or set DISPLAY "
          << "(or WAYLAND_DISPLAY) to the display to use, or give --drive for a run without a window\n";
      return 1;
    } catch (const std::exception& error) {
      err << "varendal: cannot open the window: " << error.what() << '\n';
      return 1;
    }
  }

  // --record: the recorder writes the window's input as it goes to the screens; --log: the
  // event log goes to a file too. Both outlive the program's forms, which log as they go.
  std::ofstream record_file;
  std::ofstream log_file;
  for (auto [file, path, what] : {std::tuple{&record_file, &options.record, "the recording"},
                                  std::tuple{&log_file, &options.log, "the log"}}) {
    if (path->empty()) continue;
    file->open(*path, std::ios::out | std::ios::trunc);
    if (!*file) {
      err << "varendal: cannot write " << what << " " << path->string() << ": " << std::strerror(errno) << '\n';
      return 1;
    }
  }
  std::unique_ptr<backend::InputRecorder> recorder;
  if (record_file.is_open()) recorder = std::make_unique<backend::InputRecorder>(record_file);
  ui::Application app(*backend, fonts);
  if (recorder) {
    app.on_input = [&recorder](const ui::InputEvent& event, std::uint64_t time, bool inside) {
      recorder->Record(event, time, inside);
    };
  }
  media::EffectPlayer effects(options.drive || options.mute);
  const std::uint64_t seed = options.seed ? *options.seed : static_cast<std::uint64_t>(std::random_device{}());
  shell::Shell shell(app, disc, effects, seed);
  if (recorder) recorder->Begin(seed);
  RegisterGameScreens(shell);
  competition::CompetitionState competition;  // lives for the whole run
  RegisterCompetitionScreens(shell, competition);
  std::unique_ptr<backend::Driver> driver;
  if (headless) {
    driver = std::make_unique<backend::Driver>(app, *headless, in, out);
    driver->on_seed = [&](std::uint64_t n) { shell.random().Seed(n); };
  } else {
    // The viewer opens at the program's own factor, so that its window matches the program's.
    const shell::HelpViewerStart viewer{disc.Find("read01.ttf"), disc.Find("read01b.ttf"), options.scale};
    shell.help_viewer = [viewer, &app](const std::filesystem::path& file, const std::string& topic) {
      if (auto failed = shell::LaunchHelpViewer(file, topic, viewer)) {
        app.Log("help failed: " + *failed);
      }
    };
  }

  if (log_file.is_open()) {
    app.log().on_entry = [printed = app.log().on_entry, &log_file](const ui::EventLog::Entry& entry) {
      if (printed) printed(entry);
      log_file << entry.time << ' ' << entry.text << '\n' << std::flush;
    };
  }

  for (const std::string& failure : font_failures) app.Log(failure);

  // The intro (the main window), the menu (hidden while it is made), the backdrop; then the
  // intro is shown, and it hands over to the menu when its film ends.
  media::MediaPlayer::SetDecoding(!options.drive);
  media::MediaPlayer::SetSilent(options.drive || options.mute);
  shell::TFfirst* menu = nullptr;  // lives as long as the loop that may show it
  try {
    shell::TFFLIC& intro = app.CreateForm<shell::TFFLIC>(shell, [&menu] {
      if (menu) menu->Show();
    });
    menu = &app.CreateForm<shell::TFfirst>(shell);
    app.CreateForm<shell::Tfmed3>();
    intro.Show();
  } catch (const std::exception& error) {
    app.ShowError(error.what());
  }
  // The first picture goes up before the sound device is opened, which may take a while.
  app.Repaint();
  if (hooks.after_first_frame) hooks.after_first_frame(app);
  effects.Open();
  app.Run();
  // Told to end (a stop signal, the input's end) while a film screen was open, the film's
  // scratch copy is still there.
  if (!shell.scratch().dir.empty()) sys::RemoveScratchFile(shell.scratch().File("~~~.mpg"));
  if (headless) out << app.Now() << " end\n" << std::flush;
  if (log_file.is_open()) log_file << app.Now() << " end\n" << std::flush;
  fonts.WithdrawFontFiles();
  return 0;
}

}  // namespace varendal::app
