/*
 * Tries candidate directories in order of preference and returns the first that passes
 * EnsurePrivateDirectory, or else the joined reasons for the failures. The check creates first and
 * inspects afterwards, so a new directory and an existing one go through the same tests.
 */
#include "platform/sys/private_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace varendal::sys {

std::string EnsurePrivateDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  // The error is dropped here: if the parents are still missing, mkdir fails and its errno is
  // reported.
  std::filesystem::create_directories(directory.parent_path(), error);
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
    return directory.string() + ": " + std::strerror(errno);
  }
  struct stat info {};
  // lstat does not follow a link, so a link to a directory fails the S_ISDIR test below.
  if (::lstat(directory.c_str(), &info) != 0) return directory.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return directory.string() + ": not a directory (or a link)";
  if (info.st_uid != ::geteuid()) return directory.string() + ": owned by another user";
  // Masks the group and other bits: 0755 leaves 055 and is narrowed, 0700 leaves 0 and needs no
  // chmod.
  if ((info.st_mode & 077) != 0 && ::chmod(directory.c_str(), 0700) != 0) {
    return directory.string() + ": cannot make it private: " + std::strerror(errno);
  }
  return {};
}

PrivateDirectoryResult PrivateDirectory() {
  std::vector<std::filesystem::path> candidates;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    candidates.emplace_back(std::filesystem::path(runtime) / "varendal");
  }
  // An unset, empty or relative value is passed over, and HOME is then tried instead.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
    candidates.emplace_back(std::filesystem::path(cache) / "varendal");
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    candidates.emplace_back(std::filesystem::path(home) / ".cache" / "varendal");
  }
  std::string errors;
  for (const auto& candidate : candidates) {
    std::string error = EnsurePrivateDirectory(candidate);
    if (error.empty()) return {candidate, {}};
    errors += (errors.empty() ? "" : "; ") + error;
  }
  if (candidates.empty()) errors = "neither XDG_RUNTIME_DIR nor HOME is set";
  return {{}, errors};
}

}  // namespace varendal::sys
