#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sys/disc.h"

namespace varendal::tools {

struct DiscProblem {
  std::string file;  // as the program writes it
  std::string cause;
};

struct DiscCheckResult {
  std::size_t files_checked = 0;
  std::vector<DiscProblem> problems;  // in the order found, each once
};

// Opens every file a complete disc holds the way the program opens it, then reads the
// content of each screen through the screen's own loader. Content whose files are missing
// or do not open is not read again, so each fault is told once.
DiscCheckResult CheckDisc(const sys::Disc& disc);

}  // namespace varendal::tools
