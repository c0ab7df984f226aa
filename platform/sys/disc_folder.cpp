#include "platform/sys/disc_folder.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/sys/disc_path.h"

namespace varendal::sys {

DiscFolder::DiscFolder(std::filesystem::path root) : root_(std::move(root)) {}

const DiscFolder::Listing& DiscFolder::ListingOf(const std::filesystem::path& directory) const {
  auto found = listings_.find(directory);
  if (found != listings_.end()) return found->second;

  Listing listing;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    listing[FoldDiscName(name)].push_back(std::move(name));
  }
  // A folder that cannot be read now (its medium taken out) is not remembered as empty: it
  // is listed again the next time, so the files come back with the medium.
  if (error) {
    static const Listing kUnreadable;
    return kUnreadable;
  }
  for (auto& [folded, names] : listing) std::sort(names.begin(), names.end());
  return listings_.emplace(directory, std::move(listing)).first->second;
}

std::optional<std::filesystem::path> DiscFolder::Find(std::string_view path) const {
  std::filesystem::path current = root_;
  for (const std::string& part : SplitDiscPath(path)) {
    const Listing& listing = ListingOf(current);
    auto found = listing.find(FoldDiscName(part));
    if (found == listing.end()) return std::nullopt;
    // Where several names differ only in case, the one written exactly as asked wins.
    const std::vector<std::string>& names = found->second;
    auto exact = std::find(names.begin(), names.end(), part);
    current /= exact != names.end() ? *exact : names.front();
  }
  return current;
}

}  // namespace varendal::sys
