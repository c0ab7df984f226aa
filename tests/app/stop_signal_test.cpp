#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace varendal::app {
namespace {

using namespace std::chrono_literals;

// Limits that only keep a broken run from hanging the suite; a working one is far quicker.
constexpr auto kStartLimit = 60s;
constexpr auto kEndLimit = 30s;

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  for (const auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return done();
}

// The built program on a private directory of its own, its standard input a pipe that stays
// open and silent (a driver waiting for its next command), its output in files.
class StartedProgram {
 public:
  StartedProgram(const testing::TempDir& dir, std::vector<std::string> args, std::vector<std::string> env)
      : out_(dir / "out.txt"), err_(dir / "err.txt") {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    input_ = fds[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), VARENDAL_PROGRAM);
    env.push_back("XDG_RUNTIME_DIR=" + (dir / "runtime").string());
    std::filesystem::create_directories(dir / "runtime");
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);  // the first of a name counts
    const int status = ::posix_spawn(&pid_, VARENDAL_PROGRAM, &actions, nullptr, Pointers(args).data(),
                                     Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    EXPECT_EQ(status, 0) << std::strerror(status);
    private_dir_ = dir / "runtime" / "varendal";
  }

  ~StartedProgram() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(input_);
  }

  // Commands to run (at most what a pipe holds); the input stays open after them.
  void Input(const std::string& script) const {
    ASSERT_EQ(::write(input_, script.data(), script.size()), static_cast<ssize_t>(script.size()));
  }

  std::string Output() const { return testing::ReadFile(out_); }
  std::string Errors() const { return testing::ReadFile(err_); }

  // Whether the process has a handler of its own for `signal` (Linux's view of it).
  bool Catches(int signal) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
  }

  bool Ended() {
    int status = 0;
    if (!status_ && ::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_.has_value();
  }
  const std::optional<int>& wait_status() const { return status_; }
  void Signal(int signal) const { ::kill(pid_, signal); }

  // The files left in the private directory, the single-copy lock (which stays) apart.
  std::vector<std::string> LeftFiles() const {
    std::vector<std::string> left;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(private_dir_, error)) {
      if (entry.path().filename() != "varendal.lock") left.push_back(entry.path().filename().string());
    }
    return left;
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  std::filesystem::path out_;
  std::filesystem::path err_;
  std::filesystem::path private_dir_;
  int input_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct StopCase {
  int signal;
  const char* name;
};
const StopCase kStops[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};

// The signal ends the program by itself, with status 0, and no scratch file stays behind.
void ExpectACleanEnd(StartedProgram& program, int signal, const std::string& label) {
  ASSERT_FALSE(program.Ended()) << label << ": " << program.Errors();
  program.Signal(signal);
  ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, kEndLimit)) << label << ": still running";
  const int status = *program.wait_status();
  ASSERT_TRUE(WIFEXITED(status)) << label << ": killed instead of ended";
  EXPECT_EQ(WEXITSTATUS(status), 0) << label << ": " << program.Errors();
  EXPECT_EQ(program.LeftFiles(), std::vector<std::string>{}) << label;
}

// Waiting for its next command, or busy with a script it has read ahead (three hundred
// screenshots, some seconds of work) while its input stays open.
TEST(StopSignal, EndsTheDriverIdleOrBusy) {
  for (const StopCase& stop : kStops) {
    for (const bool busy : {false, true}) {
      testing::TempDir dir;
      StartedProgram program(dir, {"--drive"}, {});
      std::string script;
      for (int i = 0; busy && i < 300; ++i) script += "shot " + (dir / "shot.png").string() + "\n";
      program.Input(script);
      const std::string label = std::string(stop.name) + (busy ? ", busy" : ", idle");
      ASSERT_TRUE(WaitFor([&] { return program.Output().find("open TFFLIC") != std::string::npos || program.Ended(); },
                          kStartLimit))
          << label;
      ExpectACleanEnd(program, stop.signal, label);
      const std::string out = program.Output();
      EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), "0 end\n") << label << ": not ended as after its last command";
    }
  }
}

// The window on SDL's offscreen driver: SDL makes its quit event of either signal.
TEST(StopSignal, EndsTheWindow) {
  for (const StopCase& stop : kStops) {
    testing::TempDir dir;
    StartedProgram program(dir, {"--window", "--scale", "1", "--mute"},
                           {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                            "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(WaitFor([&] { return program.Catches(stop.signal) || program.Ended(); }, kStartLimit)) << stop.name;
    if (program.Ended() && program.Errors().find("cannot open the window") != std::string::npos) {
      GTEST_SKIP() << program.Errors();
    }
    ExpectACleanEnd(program, stop.signal, stop.name);
  }
}

}  // namespace
}  // namespace varendal::app
