/*
 * Runs one program until it ends or its time is up, and gathers what it left. RunProgram prepares
 * the work folder, builds arguments and environment, ties the three standard streams to files and
 * polls the child. Output goes to files, not pipes, so the child cannot block on a full pipe while
 * the parent sleeps. The files are read only after the child has been waited for, when it can
 * write no more.
 */
#include "tests/matrix/checker/case_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace varendal::matrix {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pointers lead into the given strings, which must outlive them and stay unchanged; the
// closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CaseOutput RunProgram(const RunRequest& request) {
  const fs::path runtime = request.work / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path out = request.work / "out.txt";
  const fs::path err = request.work / "err.txt";

  std::vector<std::string> args{request.program.string()};
  args.insert(args.end(), request.args.begin(), request.args.end());
  std::string runtime_variable = "XDG_RUNTIME_DIR=";
  runtime_variable += runtime.string();
  std::vector<std::string> env{runtime_variable};
  // The settings file is looked for in the case's own folder, never the user's.
  std::string config_variable = "XDG_CONFIG_HOME=";
  config_variable += (request.work / "config").string();
  env.push_back(config_variable);
  for (char** e = environ; *e != nullptr; ++e) {
    // Inherited values of the two variables set above are dropped, so each name appears once. Both
    // prefixes are 16 characters long with the equals sign.
    if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0) {
      env.emplace_back(*e);
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, request.script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // The temporary pointer lists live until the end of this statement, long enough for the call.
  // The error number is the return value, not errno.
  const int spawned = ::posix_spawn(&pid, request.program.c_str(), &actions, nullptr, Pointers(args).data(),
                                    Pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::string cause = "cannot start ";
    cause += request.program.string();
    cause += ": ";
    cause += std::strerror(spawned);
    throw std::runtime_error(cause);
  }

  CaseOutput output;
  const auto until = std::chrono::steady_clock::now() + request.limit;
  for (;;) {
    int status = 0;
    // Asked before the clock is read, so a child that ended during the last sleep is not taken for
    // a timeout.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      output.wait_status = status;
      break;
    }
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      output.timed_out = true;
      output.wait_status = status;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  output.out = ReadText(out);
  output.err = ReadText(err);
  // The folder may not exist; with an error code the loop then runs zero times instead of
  // throwing.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(runtime / "varendal", error)) {
    if (entry.path().filename() != "varendal.lock") output.left_files.push_back(entry.path().filename().string());
  }
  return output;
}

}  // namespace varendal::matrix
