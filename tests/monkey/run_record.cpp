/*
 * Sorts the driver's output lines into counts of opened screens and of problems, and keeps a short
 * tail for a fault report. Take cuts off a leading clock time first, so the same event at
 * different times adds to one count.
 */
#include "tests/monkey/run_record.h"

#include <iostream>

namespace varendal::monkey {
namespace {

constexpr std::size_t kRecentLines = 40;

// The event after the clock time ("1200 open TFgame1" gives "open TFgame1"); a line without
// a time (a driver complaint) as it is.
std::string EventOf(const std::string& line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || blank == 0 || line.find_first_not_of("0123456789") != blank) return line;
  return line.substr(blank + 1);
}

}  // namespace

void RunRecord::Take(const std::string& line, std::uint64_t event) {
  recent_.push_back(line);
  if (recent_.size() > kRecentLines) recent_.pop_front();
  const std::string what = EventOf(line);
  if (what.starts_with("open ")) {
    ++opens_[what.substr(5)];
  } else if (what.starts_with("error ") || what.starts_with("? ") || what.find(" failed") != std::string::npos ||
             what.ends_with(" missing") || what.ends_with(" opens nothing yet")) {
    // The count is tested before it is raised, so a problem is printed at its first coming and
    // afterwards only counted.
    if (problems_[what]++ == 0) {
      std::cerr << "monkey: at event " << event << ": " << what << '\n';
    }
  }
}

std::uint64_t RunRecord::problem_count() const {
  std::uint64_t count = 0;
  for (const auto& [text, times] : problems_) count += times;
  return count;
}

void RunRecord::PrintRecent(std::ostream& out) const {
  for (const std::string& line : recent_) out << "  " << line << '\n';
}

}  // namespace varendal::monkey
