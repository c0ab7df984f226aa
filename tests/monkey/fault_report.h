#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace varendal::monkey {

// Where the monkey is, for the report of a fault: the seed, the event being played, the
// program run and its seed. Read by the crash handlers, the sanitizers' death callback and
// the watchdog.
struct Position {
  std::atomic<std::uint64_t> seed{0};
  std::atomic<std::uint64_t> event{0};  // the last event handed to the program
  std::atomic<std::uint64_t> run{0};
  std::atomic<std::uint64_t> program_seed{0};
  std::atomic<std::uint64_t> run_first_event{0};
};
Position& CurrentPosition();

// Writes "monkey fault (WHAT): seed S event N ..." on standard error; safe in a signal handler.
void ReportPosition(const char* what);

// On a crash (a signal, std::terminate) or a sanitizer's report, the position is written
// before the program dies.
void InstallFaultReports();

// Aborts with the position when no event has been handed out for `seconds` of wall time.
class Watchdog {
 public:
  explicit Watchdog(int seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  // An event was handed out.
  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Watch(int seconds);

  std::atomic<std::uint64_t> beats_{0};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace varendal::monkey
