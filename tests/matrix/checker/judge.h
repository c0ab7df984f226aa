#pragma once

#include <string>
#include <vector>

namespace varendal::matrix {

// What one run of the program on a broken disc left: its output, its end, its private directory.
struct CaseOutput {
  std::string out;              // the driver's log
  std::string err;              // standard error (a sanitizer's report lands here)
  bool timed_out = false;       // killed at the time limit
  int wait_status = 0;          // as waitpid gave it
  std::vector<std::string> left_files;  // in the private directory, the lock apart
};

// What the run is judged against: the broken file, and whether the tour reads it (then a removed
// file must be named in the log).
struct CaseExpectation {
  std::string file;  // relative to the disc, with '/' ("wave/wave26.wav")
  bool must_be_named = false;
};

struct Verdict {
  bool crash = false;
  bool hang = false;
  bool not_named = false;      // needed and never named
  bool menu_unusable = false;
  bool scratch_left = false;
  std::vector<std::string> wrongly_named;  // failure lines that name some other file or none
  std::string detail;                      // one line on what went wrong, for the summary

  bool passed() const {
    return !crash && !hang && !not_named && !menu_unusable && !scratch_left && wrongly_named.empty();
  }
};

// The line the tour's last part prints ("? matrix menu check") before it tries the menu again.
inline constexpr const char* kMenuCheckMarker = "matrix menu check";

// Whether a logged event tells of a file that could not be used: an error box, a failure
// ("effect 26 failed: ...", "help failed: ..."), a missing picture, a broken question set.
bool IsFailureLine(const std::string& event);
// Whether `line` names `file` as the program writes names: either separator, any case.
bool NamesFile(const std::string& line, const std::string& file);

Verdict Judge(const CaseOutput& output, const CaseExpectation& expected);

}  // namespace varendal::matrix
