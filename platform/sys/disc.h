#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sys/disc_folder.h"

namespace varendal::sys {

// The disc the program reads: folders searched in order, the first that holds a path
// serves it. The user's --disc folders come first and the sample disc after them, so a
// folder that holds only some files still gives a complete program.
class Disc {
 public:
  explicit Disc(std::vector<std::filesystem::path> folders);

  const std::vector<DiscFolder>& folders() const { return folders_; }

  std::optional<std::filesystem::path> Find(std::string_view path) const;
  // The same, raising ContentError naming the path as written and the folders searched.
  std::filesystem::path Resolve(std::string_view path) const;

 private:
  std::vector<DiscFolder> folders_;
};

}  // namespace varendal::sys
