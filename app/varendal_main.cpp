// varendal: the program.
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"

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
  return app::RunProgram(options, std::cin, std::cout, std::cerr);
}
