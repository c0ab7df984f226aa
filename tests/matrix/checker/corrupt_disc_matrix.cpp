// The corrupt-disc matrix: every file of the sample disc removed, cut to half and garbled in
// turn, the real program driven through the tour of every screen on each broken disc.
//
//   corrupt_disc_matrix [--all] [--jobs N] [--only TEXT] [--limit SECONDS] [--keep DIR] [--unread]
//
// --only runs the cases whose name ("removed wave/wave26.wav") holds TEXT; --keep keeps the
// output and the broken file of failed cases in DIR; --unread lists the files the tour does
// not need.
// Without --all, a fixed sample (every kind of file in each way, a picture of every screen).
// Ends with status 0 when every case passed.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/matrix/checker/case_runner.h"
#include "tests/matrix/checker/judge.h"
#include "tests/matrix/checker/matrix_cases.h"
#include "tests/matrix/checker/opened_files.h"

namespace varendal::matrix {
namespace {

namespace fs = std::filesystem;

struct Settings {
  bool all = false;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string only;
  std::chrono::seconds limit{120};
  fs::path keep;  // where the output of failed cases is kept, if anywhere
  bool unread = false;
};

struct Outcome {
  MatrixCase c;
  Verdict verdict;
  double seconds = 0;
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample disc, linked (or copied) into the work folder: the matrix watches what its own
// copy serves, whatever else reads the build's disc meanwhile.
void LinkDisc(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
      continue;
    }
    std::error_code error;
    fs::create_hard_link(entry.path(), target, error);
    if (error) fs::copy_file(entry.path(), target);
  }
}

// "case12", and the same with an ending (".out").
std::string CaseFile(std::size_t number, const char* ending = "") {
  std::string name = "case";
  name += std::to_string(number);
  name += ending;
  return name;
}

class Matrix {
 public:
  Matrix(const Settings& settings, fs::path work)
      : settings_(settings), work_(std::move(work)), disc_(work_ / "disc"),
        tour_(VARENDAL_MATRIX_TOUR) {
    // Every case runs the whole tour; its last part must be the menu check the judge reads.
    std::string marker = "\n";
    marker += kMenuCheckMarker;
    marker += '\n';
    if (ReadText(tour_).find(marker) == std::string::npos) {
      throw std::runtime_error(tour_.string() + " has no line \"" + kMenuCheckMarker + "\"");
    }
    LinkDisc(VARENDAL_SAMPLE_DISC_DIR, disc_);
  }

  // The untouched disc: whether it passes at all, and which files the tour needs: those it
  // opens, and those its log names (the help file, which the driver only looks up).
  Outcome Baseline() {
    OpenedFiles watch(disc_);
    std::string log;
    Outcome outcome = Run({}, 0, &log);
    needed_ = watch.Collect();
    for (const std::string& file : DiscFiles(disc_)) {
      if (NamesFile(log, file)) needed_.insert(file);
    }
    return outcome;
  }

  std::vector<Outcome> RunAll(const std::vector<MatrixCase>& cases) {
    std::vector<Outcome> outcomes(cases.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // under print_
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < settings_.jobs; ++j) {
      workers.emplace_back([&] {
        for (std::size_t i; (i = next++) < cases.size();) {
          outcomes[i] = Run(cases[i], i + 1);
          const std::lock_guard<std::mutex> lock(print_);
          if (!outcomes[i].verdict.passed()) std::cerr << "FAIL " << CaseName(cases[i]) << ": " << outcomes[i].verdict.detail << '\n';
          if (++done % 100 == 0) std::cerr << done << " of " << cases.size() << " cases run\n";
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    return outcomes;
  }

  const std::set<std::string>& needed() const { return needed_; }

 private:
  Outcome Run(const MatrixCase& c, std::size_t number, std::string* log = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path folder = work_ / CaseFile(number);
    fs::remove_all(folder);
    fs::create_directories(folder);
    MakeBrokenDisc(disc_, c, folder / "disc");

    RunRequest request;
    request.program = VARENDAL_PROGRAM;
    request.args = {"--drive", "--no-fallback", "--disc", (folder / "disc").string(), "--seed", "1"};
    request.script = tour_;
    request.work = folder;
    request.limit = settings_.limit;
    const CaseOutput output = RunProgram(request);
    if (log) *log = output.out;

    Outcome outcome{c, Judge(output, {c.file, c.breakage == Breakage::kRemoved && needed_.count(c.file) > 0}), 0};
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!outcome.verdict.passed() && !settings_.keep.empty()) {
      std::error_code error;
      fs::create_directories(settings_.keep, error);
      fs::copy(folder / "out.txt", settings_.keep / CaseFile(number, ".out"), error);
      fs::copy(folder / "err.txt", settings_.keep / CaseFile(number, ".err"), error);
      // The broken file itself, to run the case again by hand.
      const fs::path broken = folder / "disc" / c.file;
      if (!c.file.empty() && fs::is_regular_file(fs::symlink_status(broken, error))) {
        std::string kept = ".";
        kept += broken.filename().string();
        fs::copy(broken, settings_.keep / CaseFile(number, kept.c_str()), error);
      }
    }
    fs::remove_all(folder);
    return outcome;
  }

  const Settings& settings_;
  fs::path work_;
  fs::path disc_;
  fs::path tour_;
  std::set<std::string> needed_;
  std::mutex print_;
};

void PrintList(const char* heading, const std::vector<Outcome>& outcomes, bool (*counts)(const Verdict&)) {
  std::size_t n = 0;
  for (const Outcome& o : outcomes) n += counts(o.verdict) ? 1u : 0u;
  std::cout << heading << ": " << n << '\n';
  for (const Outcome& o : outcomes) {
    if (counts(o.verdict)) std::cout << "  " << CaseName(o.c) << ": " << o.verdict.detail << '\n';
  }
}

int Main(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--all") {
      settings.all = true;
    } else if (arg == "--jobs" && has_value) {
      settings.jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--only" && has_value) {
      settings.only = argv[++i];
    } else if (arg == "--limit" && has_value) {
      settings.limit = std::chrono::seconds(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--keep" && has_value) {
      settings.keep = argv[++i];
    } else if (arg == "--unread") {
      settings.unread = true;
    } else {
      std::cerr << "usage: corrupt_disc_matrix [--all] [--jobs N] [--only TEXT] [--limit SECONDS] [--keep DIR] [--unread]\n";
      return 2;
    }
  }

  const auto start = std::chrono::steady_clock::now();
  std::string pattern = (fs::temp_directory_path() / "disc-matrix-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "cannot make a work folder in " << fs::temp_directory_path() << '\n';
    return 2;
  }
  const fs::path work = pattern;
  int status = 0;
  try {
    Matrix matrix(settings, work);
    const Outcome baseline = matrix.Baseline();
    if (!baseline.verdict.passed()) {
      std::cout << "the untouched disc fails: " << baseline.verdict.detail << '\n';
      fs::remove_all(work);
      return 1;
    }
    const std::vector<std::string> files = DiscFiles(VARENDAL_SAMPLE_DISC_DIR);
    if (settings.unread) {
      for (const std::string& file : files) {
        if (!matrix.needed().count(file)) std::cout << "unread " << file << '\n';
      }
    }
    std::vector<MatrixCase> cases = settings.all ? AllCases(files) : SampleCases(files);
    cases.erase(cases.begin());  // the untouched disc ran first
    if (!settings.only.empty()) {
      std::erase_if(cases, [&](const MatrixCase& c) { return CaseName(c).find(settings.only) == std::string::npos; });
    }
    const std::vector<Outcome> outcomes = matrix.RunAll(cases);

    std::map<Breakage, std::size_t> ways;
    double slowest = baseline.seconds;
    for (const Outcome& o : outcomes) {
      ++ways[o.c.breakage];
      slowest = std::max(slowest, o.seconds);
    }
    std::cout << "cases run: " << outcomes.size() + 1 << " (the untouched disc, " << ways[Breakage::kRemoved]
              << " removed, " << ways[Breakage::kTruncated] << " truncated, " << ways[Breakage::kGarbled]
              << " garbled; " << matrix.needed().size() << " of " << files.size() << " files read by the tour)\n";
    PrintList("crashes", outcomes, [](const Verdict& v) { return v.crash; });
    PrintList("hangs", outcomes, [](const Verdict& v) { return v.hang; });
    PrintList("files not named", outcomes, [](const Verdict& v) { return v.not_named; });
    PrintList("failures naming another file", outcomes, [](const Verdict& v) { return !v.wrongly_named.empty(); });
    PrintList("menu unusable", outcomes, [](const Verdict& v) { return v.menu_unusable; });
    PrintList("scratch left", outcomes, [](const Verdict& v) { return v.scratch_left; });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wall time: %.1f s (%u jobs, slowest case %.1f s)\n", wall, settings.jobs, slowest);
    status = std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.verdict.passed(); }) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "corrupt_disc_matrix: " << error.what() << '\n';
    status = 2;
  }
  fs::remove_all(work);
  return status;
}

}  // namespace
}  // namespace varendal::matrix

int main(int argc, char** argv) { return varendal::matrix::Main(argc, argv); }
