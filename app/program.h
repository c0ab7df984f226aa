#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "app/options.h"
#include "platform/backend/sdl_backend.h"
#include "platform/ui/backend.h"

namespace varendal::ui {
class Application;
}

namespace varendal::app {

// The window the options ask for: the full screen, or a window at a fixed or the largest factor.
backend::SdlBackendOptions WindowOptions(const Options& options);

// Runs the program with the options, and the user's settings file's where they leave them
// (see settings_file.h): the disc, the display fonts, the backend (a window, or
// the headless driver reading `in` and writing `out`), the screens, the event loop.
// Returns the exit status.
int RunProgram(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// The same with a window backend of the caller's (the start-up measurement uses it), and a
// call once the first frame has been shown.
struct ProgramHooks {
  std::function<std::unique_ptr<ui::Backend>()> make_window;
  std::function<void(ui::Application&)> after_first_frame;
};
int RunProgram(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
               const ProgramHooks& hooks);

}  // namespace varendal::app
