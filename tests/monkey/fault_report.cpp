/*
 * Writes one line on standard error telling where a run stands when the process crashes, aborts,
 * terminates or hangs, and then lets it die. The position is one static set of atomics, read from
 * signal handlers, the sanitizer callback and the watchdog's thread. The line is built in a fixed
 * buffer and sent with a direct write, because a signal handler must not allocate or use streams.
 */
#include "tests/monkey/fault_report.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace varendal::monkey {
namespace {

// Appends text and numbers to a fixed buffer without allocating (for signal handlers).
class Message {
 public:
  Message& operator<<(const char* text) {
    while (*text && size_ < sizeof(buffer_)) buffer_[size_++] = *text++;
    return *this;
  }
  Message& operator<<(std::uint64_t n) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. They come out last first and
    // are copied back in reverse.
    char digits[20];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    while (count > 0 && size_ < sizeof(buffer_)) buffer_[size_++] = digits[--count];
    return *this;
  }
  void Write() const {
    const ssize_t ignored = ::write(STDERR_FILENO, buffer_, size_);
    (void)ignored;
  }

 private:
  char buffer_[512];
  std::size_t size_ = 0;
};

void DeathCallback() { ReportPosition("a sanitizer's report above"); }

void OnSignal(int number) {
  ReportPosition(number == SIGABRT ? "abort" : "crash signal");
  // The default action is put back first, so that the process dies of this same signal instead of
  // coming here again.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

void OnTerminate() {
  ReportPosition("std::terminate");
  // Without this the abort would enter OnSignal and write a second report.
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

Position& CurrentPosition() {
  static Position position;
  return position;
}

void ReportPosition(const char* what) {
  const Position& at = CurrentPosition();
  const std::uint64_t event = at.event.load();
  const std::uint64_t first = at.run_first_event.load();
  Message message;
  // Events count from 0: at event 120 in a run that began at 100, this tells event 20 of the run
  // and asks for --events 121 to reach it again.
  message << "monkey fault (" << what << "): seed " << at.seed.load() << " event " << event << "; program run "
          << at.run.load() << " (varendal --drive --seed " << at.program_seed.load() << "), its event "
          << (event >= first ? event - first : 0) << "; again: varendal-monkey --seed " << at.seed.load()
          << " --events " << (event + 1) << " --script FILE\n";
  message.Write();
}

void InstallFaultReports() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers handle the crash signals themselves and call this before they end.
  __sanitizer_set_death_callback(DeathCallback);
#else
  (void)DeathCallback;
  for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(number, OnSignal);
#endif
  std::signal(SIGABRT, OnSignal);
  std::set_terminate(OnTerminate);
}

// `thread_` is the last member, so the counter and the flag exist before Watch reads them.
Watchdog::Watchdog(int seconds) : thread_([this, seconds] { Watch(seconds); }) {}

Watchdog::~Watchdog() {
  // Watch sees the flag after its current sleep, so the join waits about 200 ms at most.
  done_ = true;
  thread_.join();
}

void Watchdog::Watch(int seconds) {
  using Clock = std::chrono::steady_clock;
  std::uint64_t seen = beats_.load();
  Clock::time_point since = Clock::now();
  while (!done_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::uint64_t now = beats_.load();
    if (now != seen) {
      seen = now;
      since = Clock::now();
    } else if (Clock::now() - since > std::chrono::seconds(seconds)) {
      ReportPosition("hang: no event taken in the watchdog's time");
      std::signal(SIGABRT, SIG_DFL);
      std::abort();
    }
  }
}

}  // namespace varendal::monkey
