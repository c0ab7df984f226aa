/*
 * Works out the folder for scratch files and a drive number from its letter. LocateScratchDir has
 * to succeed before File is used, because File throws while dir is empty; the cause stored by a
 * failed query then becomes part of that exception's text.
 */
#include "content/scratch_location.h"

#include "platform/sys/content_error.h"
#include "platform/sys/private_directory.h"

namespace varendal::content {

std::filesystem::path ScratchLocation::File(std::string_view name) const {
  if (dir.empty()) {
    throw sys::ContentError(std::string(name), "no private directory for scratch files: " +
                                                   (error.empty() ? std::string("not located yet") : error));
  }
  // dir already ends in its separator, so plain concatenation gives the full path.
  return std::filesystem::path(dir + std::string(name));
}

int ScratchDriveOf(std::string_view dir, int previous) {
  const std::size_t colon = dir.find(':');
  // A colon at index 0 has no character before it to read, so it counts as no drive letter.
  if (colon == std::string_view::npos || colon == 0) return previous;
  switch (dir[colon - 1]) {
    case 'C': case 'c': return 3;
    case 'D': case 'd': return 4;
    case 'E': case 'e': return 5;
    case 'F': case 'f': return 6;
    case 'G': case 'g': return 7;
    default: return previous;
  }
}

WindowsDirectoryAnswer SystemWindowsDirectory() {
  sys::PrivateDirectoryResult result = sys::PrivateDirectory();
  if (result.path.empty()) return {std::nullopt, result.error};
  return {result.path.string(), {}};
}

void LocateScratchDir(ScratchLocation& location, const WindowsDirectoryQuery& query) {
  WindowsDirectoryAnswer answer = query();
  if (!answer.path) {
    location.dir.clear();
    location.error = answer.error;
    return;
  }
  location.dir = *answer.path + "/";
  location.error.clear();
  // A path without a drive letter keeps the earlier drive number.
  location.drive = ScratchDriveOf(location.dir, location.drive);
}

}  // namespace varendal::content
