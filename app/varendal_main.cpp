// varendal: the program.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "app/stop_signals.h"
#include "app/stoppable_input.h"

int main(int argc, char** argv) {
  using namespace varendal;
  app::Options options;
  try {
    options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::OptionsError& error) {
    std::cerr << "varendal: " << error.message << "\n" << app::kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "varendal " << VARENDAL_VERSION << '\n';
    return 0;
  }
  if (options.drive) {
    // SIGTERM or SIGINT ends the driver's input, and so the program, as its last command would.
    // In the window SDL turns them into its quit event, which ends the program the same way.
    app::StoppableInput input(STDIN_FILENO, app::CatchStopSignals());
    std::istream commands(&input);
    return app::RunProgram(options, commands, std::cout, std::cerr);
  }
  return app::RunProgram(options, std::cin, std::cout, std::cerr);
}
