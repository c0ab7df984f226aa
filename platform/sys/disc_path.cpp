/*
 * Splits a program path into components, refusing those that would climb out of the folder, and
 * folds names for comparison. DiscFolder::Find uses both, folding the component asked for and the
 * names listed alike.
 */
#include "platform/sys/disc_path.h"

#include <algorithm>
#include <cctype>

#include "platform/sys/content_error.h"

namespace varendal::sys {

std::vector<std::string> SplitDiscPath(std::string_view path) {
  const auto refuse = [&](std::string_view why) { return ContentError(std::string(path), std::string(why)); };
  if (path.empty()) throw refuse("an empty path names no file");
  if (path.find('\0') != std::string_view::npos) throw refuse("the path holds a NUL byte");
  if (path.find(':') != std::string_view::npos) throw refuse("a drive or device name leaves the disc folder");

  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find_first_of("\\/", start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
    // An empty part stands for a leading, doubled or trailing separator, so "/data1" and "data1/"
    // both throw.
    if (part.empty() || part == "." || part == "..") throw refuse("the path leaves the disc folder");
    parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string FoldDiscName(std::string_view name) {
  // Only digits after the last semicolon count as a version: "A.DAT;1" loses ";1", while "a;b" and
  // "a;" stay whole.
  const std::size_t semicolon = name.rfind(';');
  if (semicolon != std::string_view::npos && semicolon + 1 < name.size() &&
      std::all_of(name.begin() + static_cast<std::ptrdiff_t>(semicolon) + 1, name.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    name = name.substr(0, semicolon);
  }
  // Must follow the version cut: "README.;1" becomes "README." and then "README". "a.b." keeps its
  // last dot, as it is not the only one.
  if (name.size() > 1 && name.back() == '.' && name.find('.') == name.size() - 1) name.remove_suffix(1);
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace varendal::sys
