#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varendal::content {

// Where the two scratch files go: `dir` is the system's Windows directory followed by the
// path separator; `drive` the drive number of its letter (0: the current drive).
struct ScratchLocation {
  std::string dir;
  int drive = 0;
  std::string error;  // why there is no directory, when `dir` is empty

  // dir + name; raises ContentError when no directory could be had.
  std::filesystem::path File(std::string_view name) const;
};

// The drive number of the letter before the first ":" of `dir`: C gives 3 up to G 7; any
// other letter, or none, leaves `previous`.
int ScratchDriveOf(std::string_view dir, int previous);

// The stand-in for the system's Windows-directory call: the path, or the cause of failure.
struct WindowsDirectoryAnswer {
  std::optional<std::string> path;
  std::string error;
};
using WindowsDirectoryQuery = std::function<WindowsDirectoryAnswer()>;

// This platform's answer: the user's private directory.
WindowsDirectoryAnswer SystemWindowsDirectory();

// Sets `dir` and `drive` from the query. On failure `drive` stays as it was and `dir` is
// emptied: scratch files then fail with the cause rather than land in some other folder.
void LocateScratchDir(ScratchLocation& location, const WindowsDirectoryQuery& query = SystemWindowsDirectory);

}  // namespace varendal::content
