#pragma once

#include <iosfwd>

#include "app/options.h"

namespace varendal::app {

// Runs the program with the options: the disc, the display fonts, the backend (a window, or
// the headless driver reading `in` and writing `out`), the screens, the event loop.
// Returns the exit status.
int RunProgram(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace varendal::app
