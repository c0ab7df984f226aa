#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace varendal::sys {

// What stands in for the system's Windows directory: a directory of this user's alone
// (mode 0700, not a link), "varendal" under $XDG_RUNTIME_DIR, else under the user's cache
// directory ($XDG_CACHE_HOME or ~/.cache). It holds the scratch files and the single-copy
// lock. Made when missing; a directory that exists with wider rights is narrowed to 0700,
// one owned by somebody else or that is a link is refused.
struct PrivateDirectoryResult {
  std::filesystem::path path;  // empty when none could be had
  std::string error;           // why not, when path is empty
};
PrivateDirectoryResult PrivateDirectory();

// Makes or checks `directory` as a private directory of this user (the rules above).
// Returns an empty string on success, otherwise the cause.
std::string EnsurePrivateDirectory(const std::filesystem::path& directory);

}  // namespace varendal::sys
