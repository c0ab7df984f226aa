#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "tests/support/temp_dir.h"

namespace varendal::testing {

// Runs the whole program through the headless driver with a script, on the sample disc
// (after any folders given), with a private directory of the test's own.
class ProgramRun {
 public:
  ProgramRun() { ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1); }

  std::string Drive(const std::string& script, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--drive", "--seed", "7"});
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    status = app::RunProgram(app::ParseOptions(args), in, out, err);
    errors = err.str();
    return out.str();
  }

  // The same after the intro has been skipped: the script starts 200 ms in, when the menu
  // is up whether the intro's film was skipped or missing; the output after the menu's
  // opening, with times counted from the script's start.
  std::string MenuDrive(const std::string& script, std::vector<std::string> args = {}) {
    constexpr long kScriptStart = 200;
    const std::string out = Drive("wait 100\nkey Escape\nwait 100\n" + script, std::move(args));
    std::string relative;
    bool menu_open = false;
    for (const std::string& line : Lines(out)) {
      const std::size_t blank = line.find(' ');
      const bool timed = blank != std::string::npos && blank > 0 && line.find_first_not_of("0123456789") == blank;
      if (!menu_open) {
        menu_open = timed && line.substr(blank + 1) == "open TFfirst";
        continue;
      }
      relative += timed ? std::to_string(std::stol(line.substr(0, blank)) - kScriptStart) + line.substr(blank) : line;
      relative += '\n';
    }
    return relative;
  }

  // The output's lines that contain `part`.
  static std::vector<std::string> Lines(const std::string& out, const std::string& part = "") {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  // The times of the lines whose event, after the time, is exactly `event`.
  static std::vector<long> TimesOf(const std::string& out, const std::string& event) {
    std::vector<long> times;
    for (const std::string& line : Lines(out, event)) {
      const std::size_t blank = line.find(' ');
      if (blank != std::string::npos && line.substr(blank + 1) == event) times.push_back(std::stol(line.substr(0, blank)));
    }
    return times;
  }
  // How many lines' event, after the time, is exactly `event`.
  static std::size_t Count(const std::string& out, const std::string& event) { return TimesOf(out, event).size(); }

  const std::filesystem::path& runtime() const { return runtime_.path(); }
  // The run's settings file, in a config folder of the test's own (none until written).
  std::filesystem::path WriteSettings(const std::string& text) const {
    return config_.dir.Write("varendal/varendal.conf", text);
  }
  int status = -1;
  std::string errors;

 private:
  TempDir runtime_;
  // The settings file is looked for here, never in the user's own config folder.
  struct ConfigHome {
    ConfigHome() { ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1); }
    TempDir dir;
  } config_;
};

}  // namespace varendal::testing
