/*
 * Finds the help viewer, builds its command line and spawns it as a separate process. A spawn that
 * fails comes back as text; how the viewer fares afterwards is not tracked. Each launch also sets
 * SIGCHLD to ignored for the whole process, so exit statuses of other children cannot be collected
 * either.
 */
#include "shell/help_launcher.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace varendal::shell {
namespace {

// For a program at /b/app/varendal this tries /b/app/varendal-help, then
// /b/tools/help/varendal-help. If the link cannot be read, both are passed over and the bare name
// is returned.
std::filesystem::path FindViewer() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    for (const auto& candidate : {self.parent_path() / "varendal-help",
                                  self.parent_path().parent_path() / "tools" / "help" / "varendal-help"}) {
      if (std::filesystem::exists(candidate, error)) return candidate;
    }
  }
  return "varendal-help";  // looked up on PATH
}

}  // namespace

std::vector<std::string> HelpViewerCommand(const std::filesystem::path& viewer, const std::filesystem::path& help_file,
                                           const std::string& topic, const HelpViewerStart& start) {
  std::vector<std::string> args = {viewer.string()};
  if (start.font) args.insert(args.end(), {"--font", start.font->string()});
  if (start.bold_font) args.insert(args.end(), {"--bold-font", start.bold_font->string()});
  if (start.scale > 0) args.insert(args.end(), {"--scale", std::to_string(start.scale)});
  args.insert(args.end(), {help_file.string(), topic});
  return args;
}

std::optional<std::string> LaunchHelpViewer(const std::filesystem::path& help_file, const std::string& topic,
                                            const HelpViewerStart& start) {
  // The viewer runs on its own; nobody waits for it, so its end leaves no zombie behind.
  ::signal(SIGCHLD, SIG_IGN);
  std::vector<std::string> args = HelpViewerCommand(FindViewer(), help_file, topic, start);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must stay alive and unchanged until the
  // spawn has returned.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno, so strerror gets status.
  const int status = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (status != 0) return std::string("cannot start ") + args[0] + ": " + std::strerror(status);
  return std::nullopt;
}

}  // namespace varendal::shell
