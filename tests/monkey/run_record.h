#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>

namespace varendal::monkey {

// What the program's output showed over all runs: the screens opened and how often; every
// problem (an error box, a file that failed or was missing, an entry that opens nothing, a
// line the driver did not understand), the event that first gave each told at once; and the
// last lines, for the report of a fault.
class RunRecord {
 public:
  // One line of the driver's output, given while event `event` was played.
  void Take(const std::string& line, std::uint64_t event);

  const std::map<std::string, std::uint64_t>& opens() const { return opens_; }
  // The problems, each with how often it came.
  const std::map<std::string, std::uint64_t>& problems() const { return problems_; }
  std::uint64_t problem_count() const;
  // The output's last lines.
  void PrintRecent(std::ostream& out) const;

 private:
  std::map<std::string, std::uint64_t> opens_;
  std::map<std::string, std::uint64_t> problems_;
  std::deque<std::string> recent_;
};

}  // namespace varendal::monkey
