#pragma once

#include <string>
#include <vector>

namespace varendal::matrix {

// The tour, split at its menu check: the screens first, then what a case adds for its file,
// then the check that the menu answers and the exit sequence.
struct Tour {
  std::string screens;
  std::string menu_check;
};

// Reads the tour file; the line "# -- menu check --" starts its last part.
Tour ReadTour(const std::string& text);

// The short scripts for files the tour does not reach, by the start of the file's path: all
// that apply to `file`, or every one of them for an empty `file` (the untouched disc).
std::string ExtraFor(const std::string& file);

// The script of one case.
std::string CaseScript(const Tour& tour, const std::string& file);

}  // namespace varendal::matrix
