// varendal-monkey: plays the whole program on the sample disc with seeded random events
// (see README.md, "Robustness checks").
//
//   varendal-monkey [--seed S] [--events N] [--script FILE] [--log FILE] [--watchdog SECONDS]
//                   [--warm-up N] [--rss-limit-mb MB] [--allow-error TEXT]...
//
// One event is one driver line, numbered from 0; N events are events 0 to N-1. When the
// program ends (its menu's exit), a new run of it starts and the count goes on. Ends with
// status 0 only when nothing went wrong.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "tests/monkey/event_generator.h"
#include "tests/monkey/fault_report.h"
#include "tests/monkey/line_streams.h"
#include "tests/monkey/run_record.h"
#include "tests/support/temp_dir.h"

namespace varendal::monkey {
namespace {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t events = 20000;
  std::string script;  // the commands of the current program run, as a driver script
  std::string log;     // the driver's output of the current program run
  int watchdog_seconds = 60;
  std::uint64_t warm_up = 100000;  // resident memory is compared from here to the end
  double rss_limit_mb = 10;
  std::uint64_t progress_every = 10000;
  std::vector<std::string> allowed_errors;  // error texts that are meant to come
};

constexpr const char* kUsage =
    "usage: varendal-monkey [--seed S] [--events N] [--script FILE] [--log FILE] [--watchdog SECONDS]\n"
    "                       [--warm-up N] [--rss-limit-mb MB] [--allow-error TEXT]...\n";

std::optional<MonkeyOptions> ParseMonkeyOptions(int argc, char** argv) {
  MonkeyOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    try {
      if (flag == "--seed") {
        options.seed = std::stoull(value);
      } else if (flag == "--events") {
        options.events = std::stoull(value);
      } else if (flag == "--script") {
        options.script = value;
      } else if (flag == "--log") {
        options.log = value;
      } else if (flag == "--watchdog") {
        options.watchdog_seconds = std::stoi(value);
      } else if (flag == "--warm-up") {
        options.warm_up = std::stoull(value);
      } else if (flag == "--rss-limit-mb") {
        options.rss_limit_mb = std::stod(value);
      } else if (flag == "--allow-error") {
        options.allowed_errors.push_back(value);
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return options;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The files of the private directory besides the single-instance lock.
std::vector<std::string> ScratchLeft(const std::filesystem::path& private_directory) {
  std::vector<std::string> left;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(private_directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name != "varendal.lock") left.push_back(name);
  }
  return left;
}

// SIGTERM or SIGINT ends the events, and the monkey ends with its summary. Set before the
// program's sound layer starts, the handler stays (SDL keeps a handler it finds).
volatile std::sig_atomic_t stop_requested = 0;
extern "C" void OnStopSignal(int) { stop_requested = 1; }

void CatchStopSignals() {
  for (const int number : {SIGTERM, SIGINT}) std::signal(number, OnStopSignal);
}

// Under AddressSanitizer resident memory grows with the freed blocks it holds back, up to its
// quarantine's cap and beyond with its caches: flatness is judged in the normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllocatorKeepsFreedMemory = true;
#else
constexpr bool kAllocatorKeepsFreedMemory = false;
#endif

// The program's seed of each run, told in the run's script.
std::uint64_t ProgramSeed(std::uint64_t seed, std::uint64_t run) { return seed * 100000 + run; }

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options)
      : options_(options), generator_(options.seed), watchdog_(options.watchdog_seconds) {
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    // The settings file is looked for in a folder of the monkey's own, never the user's.
    ::setenv("XDG_CONFIG_HOME", (runtime_ / "config").c_str(), 1);
    CurrentPosition().seed = options.seed;
  }

  int Play();

 private:
  bool PlayOneRun();
  std::optional<std::string> NextLine();
  void OpenRunFiles();
  int Summary();

  const MonkeyOptions& options_;
  testing::TempDir runtime_;
  EventGenerator generator_;
  RunRecord record_;
  Watchdog watchdog_;
  std::ofstream script_;
  std::ofstream log_;
  std::uint64_t next_event_ = 0;
  std::uint64_t run_ = 0;
  std::uint64_t faults_ = 0;
  // Resident memory as each program run has shown its first picture (the same state each
  // time): the first such after the warm-up, and the largest.
  std::optional<double> warm_rss_;
  double largest_start_rss_ = 0;
  double largest_rss_ = 0;  // of the progress reports
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::optional<std::string> Monkey::NextLine() {
  if (next_event_ >= options_.events || stop_requested) return std::nullopt;
  std::string line = generator_.Next();
  CurrentPosition().event = next_event_;
  watchdog_.Beat();
  if (script_.is_open()) script_ << line << '\n' << std::flush;
  ++next_event_;
  if (next_event_ % options_.progress_every == 0) {
    const double resident = ResidentMb();
    largest_rss_ = std::max(largest_rss_, resident);
    std::cerr << "monkey: " << next_event_ << " events, program run " << run_ << ", resident " << resident << " MB, "
              << Seconds(start_) << " s\n";
  }
  return line;
}

void Monkey::OpenRunFiles() {
  if (!options_.script.empty()) {
    script_.close();
    script_.open(options_.script, std::ios::trunc);
    script_ << "# varendal-monkey --seed " << options_.seed << ": program run " << run_ << ", its first line is event "
            << next_event_ << "\n# replay: varendal --drive --seed " << ProgramSeed(options_.seed, run_)
            << " < this file\n"
            << std::flush;
  }
  if (!options_.log.empty()) {
    log_.close();
    log_.open(options_.log, std::ios::trunc);
  }
}

// One run of the program, to its own end or the last event; false on a fault that ends it all.
bool Monkey::PlayOneRun() {
  ++run_;
  Position& position = CurrentPosition();
  position.run = run_;
  position.program_seed = ProgramSeed(options_.seed, run_);
  position.run_first_event = next_event_;
  OpenRunFiles();

  GeneratedInput input([this] { return NextLine(); });
  std::istream in(&input);
  LineOutput output([this](const std::string& line) {
    record_.Take(line, CurrentPosition().event);
    if (log_.is_open()) log_ << line << '\n' << std::flush;
  });
  std::ostream out(&output);
  app::ProgramHooks hooks;
  hooks.after_first_frame = [this](ui::Application& app) {
    generator_.Attach(&app);
    if (next_event_ < options_.warm_up) return;
    const double resident = ResidentMb();
    if (!warm_rss_) warm_rss_ = resident;
    largest_start_rss_ = std::max(largest_start_rss_, resident);
  };

  const std::uint64_t first = next_event_;
  int status = 0;
  try {
    const std::vector<std::string> args = {"--drive", "--seed", std::to_string(position.program_seed.load())};
    status = app::RunProgram(app::ParseOptions(args), in, out, std::cerr, hooks);
  } catch (const std::exception& error) {
    ReportPosition("an exception left the program");
    std::cerr << "  " << error.what() << "\n  the output's last lines:\n";
    record_.PrintRecent(std::cerr);
    ++faults_;
    return false;
  }
  generator_.Attach(nullptr);
  if (status != 0) {
    ReportPosition("the program ended with a status not 0");
    ++faults_;
  }
  if (next_event_ == first) {
    std::cerr << "monkey: program run " << run_ << " took no event (a second copy?)\n";
    ++faults_;
    return false;
  }
  for (const std::string& name : ScratchLeft(runtime_.path() / "varendal")) {
    std::cerr << "monkey: scratch file " << name << " left after program run " << run_ << " (events " << first
              << " to " << next_event_ - 1 << ")\n";
    ++faults_;
  }
  return true;
}

int Monkey::Play() {
  while (next_event_ < options_.events && !stop_requested) {
    if (!PlayOneRun()) break;
  }
  return Summary();
}

int Monkey::Summary() {
  const double end_rss = ResidentMb();
  std::uint64_t problems = 0;
  for (const auto& [text, times] : record_.problems()) {
    bool allowed = false;
    for (const std::string& allowed_text : options_.allowed_errors) allowed = allowed || text.find(allowed_text) != std::string::npos;
    if (!allowed) problems += times;
  }
  std::cout << "monkey: seed " << options_.seed << ", " << next_event_ << " events, " << run_ << " program runs, "
            << Seconds(start_) << " s\n";
  std::cout << "resident: at most " << largest_rss_ << " MB at the progress reports, " << end_rss
            << " MB at the end\n";
  if (warm_rss_) {
    const double growth = largest_start_rss_ - *warm_rss_;
    std::cout << "resident at a program run's first picture: " << *warm_rss_ << " MB at the first after event "
              << options_.warm_up << ", at most " << largest_start_rss_ << " MB later (" << growth << " MB more)\n";
    if (options_.events >= 2 * options_.warm_up && growth > options_.rss_limit_mb) {
      if (kAllocatorKeepsFreedMemory) {
        std::cout << "not judged: AddressSanitizer's allocator keeps freed memory (its quarantine, its caches)\n";
      } else {
        std::cout << "fault: resident memory grew by more than " << options_.rss_limit_mb << " MB after warm-up\n";
        ++faults_;
      }
    }
  }
  const std::vector<std::string> left = ScratchLeft(runtime_.path() / "varendal");
  std::cout << "scratch files left at the end: " << left.size() << '\n';
  std::cout << "screens opened:\n";
  for (const auto& [name, times] : record_.opens()) std::cout << "  " << name << ' ' << times << '\n';
  if (!record_.problems().empty()) {
    std::cout << "problems (error boxes, failed or missing files, driver complaints):\n";
    for (const auto& [text, times] : record_.problems()) std::cout << "  " << times << "x " << text << '\n';
  }
  faults_ += problems;
  std::cout << "faults: " << faults_ << '\n' << std::flush;
  return faults_ == 0 ? 0 : 1;
}

}  // namespace
}  // namespace varendal::monkey

int main(int argc, char** argv) {
  using namespace varendal::monkey;
  const std::optional<MonkeyOptions> options = ParseMonkeyOptions(argc, argv);
  if (!options || options->events == 0 || options->progress_every == 0) {
    std::cerr << kUsage;
    return 2;
  }
  InstallFaultReports();
  CatchStopSignals();
  Monkey monkey(*options);
  return monkey.Play();
}
