#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

// The built program started as a process of its own, for the tests of what the machine does
// to it (signals, missing devices, a full or vanished disc). The test program defines
// VARENDAL_PROGRAM, the program's path.
namespace varendal::testing {

using namespace std::chrono_literals;

// Limits that only keep a broken run from hanging the suite; a working one is far quicker.
inline constexpr auto kStartLimit = std::chrono::seconds(60);
inline constexpr auto kEndLimit = std::chrono::seconds(30);

inline bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  for (const auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return done();
}

// The program with `args`, on a private directory of its own (`dir`/runtime/varendal), its
// standard input a pipe that stays open until EndInput (a driver waiting for its next
// command), its output in files. `env`: NAME=VALUE before the test's own environment (the
// first of a name counts), a bare NAME takes that variable out. `launcher`: a command the
// program is started through ("unshare", ...), which execs it with the program's path and
// arguments after its own; found on the PATH.
class StartedProgram {
 public:
  StartedProgram(const TempDir& dir, const std::vector<std::string>& program_args,
                 const std::vector<std::string>& env_given = {}, const std::vector<std::string>& launcher = {})
      : out_(dir / "out.txt"), err_(dir / "err.txt"), private_dir_(dir / "runtime" / "varendal") {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    input_ = fds[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = launcher;
    args.emplace_back(VARENDAL_PROGRAM);
    args.insert(args.end(), program_args.begin(), program_args.end());
    std::filesystem::create_directories(dir / "runtime");
    std::string runtime = "XDG_RUNTIME_DIR=";
    runtime += (dir / "runtime").string();
    // The settings file is looked for in a folder of the test's own, never the user's.
    std::vector<std::string> given = env_given;
    std::string config = "XDG_CONFIG_HOME=";
    config += (dir / "config").string();
    given.push_back(config);
    std::vector<std::string> env = Environment(given, runtime);
    const int status = ::posix_spawnp(&pid_, args.front().c_str(), &actions, nullptr, Pointers(args).data(),
                                      Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    EXPECT_EQ(status, 0) << std::strerror(status);
  }

  ~StartedProgram() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    EndInput();
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Commands to run (at most what a pipe holds); the input stays open after them.
  void Input(const std::string& script) const {
    ASSERT_EQ(::write(input_, script.data(), script.size()), static_cast<ssize_t>(script.size()));
  }
  // The input's end, which ends the driver as after its last command.
  void EndInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  std::string Output() const { return ReadFile(out_); }
  std::string Errors() const { return ReadFile(err_); }

  // Waits until the output holds `part` (or the program has ended); whether it does.
  bool WaitForOutput(const std::string& part, std::chrono::seconds limit = kStartLimit) {
    WaitFor([&] { return Output().find(part) != std::string::npos || Ended(); }, limit);
    return Output().find(part) != std::string::npos;
  }

  // Whether the process has a handler of its own for `signal` (Linux's view of it).
  bool Catches(int signal) const {
    std::ifstream status(ProcPath() / "status");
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
  // Waits for the end; whether it ended by itself with status 0.
  bool EndedCleanly(std::chrono::seconds limit = kEndLimit) {
    return WaitFor([&] { return Ended(); }, limit) && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
  }
  const std::optional<int>& wait_status() const { return status_; }
  void Signal(int signal) const { ::kill(pid_, signal); }

  // The files left in the private directory, the single-copy lock (which stays) apart. Seen
  // as the running program sees its files (through /proc, in a mount namespace of its own).
  std::vector<std::string> LeftFiles() {
    std::filesystem::path seen = private_dir_;
    if (!Ended()) seen = ProcPath() / "root" / private_dir_.relative_path();
    std::vector<std::string> left;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(seen, error)) {
      if (entry.path().filename() != "varendal.lock") left.push_back(entry.path().filename().string());
    }
    return left;
  }

 private:
  std::filesystem::path ProcPath() const { return std::filesystem::path("/proc") / std::to_string(pid_); }

  static std::vector<std::string> Environment(const std::vector<std::string>& given, const std::string& runtime) {
    std::vector<std::string> env;
    std::vector<std::string> taken_out;
    for (const std::string& e : given) (e.find('=') == std::string::npos ? taken_out : env).push_back(e);
    env.push_back(runtime);
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      bool out = false;
      for (const std::string& name : taken_out) {
        out = out || (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=');
      }
      if (!out) env.push_back(entry);
    }
    return env;
  }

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

}  // namespace varendal::testing
