#include "shell/help_launcher.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace varendal::shell {
namespace {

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

std::optional<std::string> LaunchHelpViewer(const std::filesystem::path& help_file, const std::string& topic,
                                            const std::optional<std::filesystem::path>& font,
                                            const std::optional<std::filesystem::path>& bold_font) {
  // The viewer runs on its own; nobody waits for it, so its end leaves no zombie behind.
  ::signal(SIGCHLD, SIG_IGN);
  std::vector<std::string> args = {FindViewer().string()};
  if (font) args.insert(args.end(), {"--font", font->string()});
  if (bold_font) args.insert(args.end(), {"--bold-font", bold_font->string()});
  args.insert(args.end(), {help_file.string(), topic});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int status = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (status != 0) return std::string("cannot start ") + args[0] + ": " + std::strerror(status);
  return std::nullopt;
}

}  // namespace varendal::shell
