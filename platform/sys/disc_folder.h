#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::sys {

// One folder that holds disc files. Paths are looked up component by component without
// regard to case or version suffixes; each directory is listed once and the listing kept,
// since a disc does not change while the program runs (one that cannot be read is not kept).
class DiscFolder {
 public:
  explicit DiscFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The file or directory the path names, or nothing. Raises ContentError for a path that
  // would leave the folder.
  std::optional<std::filesystem::path> Find(std::string_view path) const;

 private:
  // Folded name -> the real names that fold to it, sorted.
  using Listing = std::map<std::string, std::vector<std::string>>;
  const Listing& ListingOf(const std::filesystem::path& directory) const;

  std::filesystem::path root_;
  mutable std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace varendal::sys
