/*
 * Looks a path up in an ordered list of folders and stops at the first hit; Resolve turns a miss
 * into an error that lists the roots tried.
 */
#include "platform/sys/disc.h"

#include <string>

#include "platform/sys/content_error.h"

namespace varendal::sys {

Disc::Disc(std::vector<std::filesystem::path> folders) {
  folders_.reserve(folders.size());
  for (auto& folder : folders) folders_.emplace_back(std::move(folder));
}

std::optional<std::filesystem::path> Disc::Find(std::string_view path) const {
  // A path that SplitDiscPath refuses throws out of this loop, so the later folders are not tried.
  for (const DiscFolder& folder : folders_) {
    if (auto found = folder.Find(path)) return found;
  }
  return std::nullopt;
}

std::filesystem::path Disc::Resolve(std::string_view path) const {
  if (auto found = Find(path)) return *found;
  std::string searched;
  for (const DiscFolder& folder : folders_) {
    if (!searched.empty()) searched += ", ";
    searched += folder.root().string();
  }
  if (searched.empty()) throw ContentError(std::string(path), "not found: no disc folder is given");
  throw ContentError(std::string(path), "not found in " + searched);
}

}  // namespace varendal::sys
