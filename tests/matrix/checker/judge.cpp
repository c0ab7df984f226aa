/*
 * Turns what one run left behind into a Verdict. Judge first settles how the run ended, then goes
 * through the log once, sorting failure lines by whether they name the expected file and noting
 * what comes after the menu check marker. Several marks can be set for one run, but detail tells
 * of one cause, with a hang or crash ahead of the rest.
 */
#include "tests/matrix/checker/judge.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace varendal::matrix {
namespace {

// NamesFile folds both sides, so WAVE\WAVE26.WAV in the log matches wave/wave26.wav. The cast to
// unsigned char is needed because tolower does not take negative values.
std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// The event of a log line: "1200 effect 26 failed: ..." gives "effect 26 failed: ...". Lines
// without a time (a dump, "? ...") are not events.
bool EventOf(const std::string& line, std::string& event) {
  const std::size_t blank = line.find(' ');
  // The first character that is no digit must be the first blank: both are at 4 in "1200 effect",
  // but at 0 and 1 in "? matrix".
  if (blank == 0 || blank == std::string::npos || line.find_first_not_of("0123456789") != blank) return false;
  event = line.substr(blank + 1);
  return true;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// What the sanitizers write when they find a fault.
bool HasSanitizerReport(const std::string& err) {
  // The text is searched as well as the status, since a program can go on after a runtime error
  // report and still end with status 0.
  for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                           "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL"}) {
    if (err.find(mark) != std::string::npos) return true;
  }
  return false;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

bool IsFailureLine(const std::string& event) {
  return StartsWith(event, "error ") || event.find(" failed") != std::string::npos ||
         (StartsWith(event, "art ") && event.size() > 8 && event.compare(event.size() - 8, 8, " missing") == 0) ||
         StartsWith(event, "questions ");
}

bool NamesFile(const std::string& line, const std::string& file) {
  // An empty name would be found in every line, so it is refused; on the untouched disc each
  // failure line therefore counts as wrongly named.
  return !file.empty() && Folded(line).find(Folded(file)) != std::string::npos;
}

Verdict Judge(const CaseOutput& output, const CaseExpectation& expected) {
  Verdict verdict;
  // Comes before the crash test, because a run killed at the limit also ends by a signal.
  if (output.timed_out) {
    verdict.hang = true;
    verdict.detail = "still running at the time limit";
  } else if (!WIFEXITED(output.wait_status) || WEXITSTATUS(output.wait_status) != 0 || HasSanitizerReport(output.err)) {
    verdict.crash = true;
    std::ostringstream what;
    if (WIFSIGNALED(output.wait_status)) {
      what << "signal " << WTERMSIG(output.wait_status);
    } else if (WIFEXITED(output.wait_status)) {
      what << "status " << WEXITSTATUS(output.wait_status);
    }
    const std::size_t report = output.err.find("ERROR: ");
    const std::size_t runtime = output.err.find("runtime error:");
    // npos is the largest value, so the minimum is the earlier report found, and npos only when
    // there is neither.
    const std::size_t at = std::min(report, runtime);
    if (at != std::string::npos) what << ": " << FirstLine(output.err.substr(at));
    verdict.detail = what.str();
  }

  bool named = false;
  bool menu_check = false;
  bool menu_answered = false;
  bool menu_on_top = false;
  std::istringstream lines(output.out);
  for (std::string line; std::getline(lines, line);) {
    std::string event;
    if (line == std::string("? ") + kMenuCheckMarker) {
      menu_check = true;
      continue;
    }
    // Dump lines carry no time, so this must come before EventOf turns them away.
    if (menu_check && StartsWith(line, "Image mg1 ")) menu_on_top = true;
    if (!EventOf(line, event)) continue;
    if (menu_check && (event == "open TFgame1")) menu_answered = true;
    if (!IsFailureLine(event)) continue;
    if (NamesFile(event, expected.file)) {
      named = true;
      if (menu_check) menu_answered = true;  // entry 1 itself needs the broken file
    } else {
      verdict.wrongly_named.push_back(event);
    }
  }
  verdict.not_named = expected.must_be_named && !named;
  // A run that crashed or hung may never have reached the menu check, so the menu is not held
  // against it.
  if (!verdict.crash && !verdict.hang) verdict.menu_unusable = !menu_check || !menu_answered || !menu_on_top;
  verdict.scratch_left = !output.left_files.empty();

  if (verdict.detail.empty()) {
    if (verdict.not_named) {
      verdict.detail = "never named";
    } else if (!verdict.wrongly_named.empty()) {
      verdict.detail = "names another file: ";
      verdict.detail += verdict.wrongly_named.front();
    } else if (verdict.menu_unusable) {
      verdict.detail = !menu_check ? "never back to the menu check" : !menu_answered ? "the menu did not answer" : "the menu is not on top";
    } else if (verdict.scratch_left) {
      verdict.detail = "left ";
      verdict.detail += output.left_files.front();
    }
  }
  return verdict;
}

}  // namespace varendal::matrix
