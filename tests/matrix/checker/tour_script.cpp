#include "tests/matrix/checker/tour_script.h"

#include <stdexcept>

namespace varendal::matrix {
namespace {

// Files the tour never reads, and the way to them: the path's start and the commands, run
// from the menu, that end back on it.
struct Extra {
  const char* path_start;
  const char* script;
};
constexpr Extra kExtras[] = {
    {"", ""},  // filled when the tour first misses a file
};

}  // namespace

Tour ReadTour(const std::string& text) {
  const std::string marker = "# -- menu check --";
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) throw std::runtime_error("the tour has no line \"" + marker + "\"");
  return {text.substr(0, at), text.substr(at)};
}

std::string ExtraFor(const std::string& file) {
  std::string script;
  for (const Extra& extra : kExtras) {
    const std::string start = extra.path_start;
    if (start.empty()) continue;
    if (file.empty() || file.rfind(start, 0) == 0) script += extra.script;
  }
  return script;
}

std::string CaseScript(const Tour& tour, const std::string& file) {
  std::string script = tour.screens;
  script += ExtraFor(file);
  script += tour.menu_check;
  return script;
}

}  // namespace varendal::matrix
