#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::testing {

// The layer graph of tests/layers/layers.txt: units, the files each owns, what each may
// include.
class LayerGraph {
 public:
  // Raises std::runtime_error naming the line of a bad, unknown or cyclic entry.
  static LayerGraph Parse(std::string_view text);

  // The unit that owns `path` (from the project root), "" for a free file, or nullptr.
  const std::string* UnitOf(const std::string& path) const;
  // Whether a file of unit `from` may include a header of unit `to`.
  bool MayInclude(const std::string& from, const std::string& to) const;
  bool IsLogic(const std::string& unit) const { return logic_.count(unit) > 0; }

 private:
  struct Unit {
    std::string name;
    std::vector<std::string> patterns;
  };
  std::vector<Unit> units_;
  std::vector<std::string> free_patterns_;
  std::map<std::string, std::set<std::string>> below_;  // every unit under each, transitively
  std::set<std::string> logic_;
  std::string free_name_;
};

// Whether `path` matches `pattern`: * stays within a folder, ** crosses folders.
bool PathMatches(std::string_view pattern, std::string_view path);

// One source file: its path from the project root and the targets of its #include lines.
struct SourceIncludes {
  std::string path;
  std::vector<std::string> quoted;  // #include "..."
  std::vector<std::string> angled;  // #include <...>
};

// The includes of `text`, a C++ source.
SourceIncludes ReadIncludes(std::string path, std::string_view text);

// Every include that goes against the graph, one line each ("a.cpp includes b.h: ..."):
// a file that belongs to no unit, a quoted include that is no file of `project`, one of a
// unit the file's unit does not stand on, and an SDL, FFmpeg or FreeType header in a logic unit.
std::vector<std::string> CheckIncludes(const LayerGraph& graph, const std::vector<SourceIncludes>& files,
                                       const std::set<std::string>& project);

}  // namespace varendal::testing
