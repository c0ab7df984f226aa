#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/matrix/checker/judge.h"

namespace varendal::matrix {

struct RunRequest {
  std::filesystem::path program;
  std::vector<std::string> args;        // after the program's name
  std::filesystem::path script;         // standard input
  std::filesystem::path work;           // the case's folder: output files and its private runtime directory
  std::chrono::seconds limit{120};
};

// Runs the program once (posix_spawn) with XDG_RUNTIME_DIR in `work`, its input the script
// and its output in files; killed past the limit. The private directory's files (the lock
// apart) are listed afterwards.
CaseOutput RunProgram(const RunRequest& request);

}  // namespace varendal::matrix
