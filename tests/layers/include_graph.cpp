/*
 * Checks the project's #include lines against a text that lists units, the files they own and the
 * units they stand on. Parse turns that text into a LayerGraph, ReadIncludes pulls the header
 * names out of one source, and CheckIncludes joins the two, using UnitOf to find owners and
 * MayInclude to judge each pair. Errors in the text throw at once with a line number, while
 * include faults are collected and returned together.
 */
#include "tests/layers/include_graph.h"

#include <sstream>
#include <stdexcept>

namespace varendal::testing {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

[[noreturn]] void Fail(int line, const std::string& why) {
  throw std::runtime_error("layers.txt line " + std::to_string(line) + ": " + why);
}

// The system headers a logic unit may not use: the window, sound and film libraries and the
// font renderer.
bool IsToolkitLibraryHeader(const std::string& header) {
  for (const char* prefix : {"SDL", "libav", "libsw", "ft2build", "freetype"}) {
    if (header.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool PathMatches(std::string_view pattern, std::string_view path) {
  if (pattern.empty()) return path.empty();
  if (pattern.substr(0, 2) == "**") {
    for (std::size_t skip = 0; skip <= path.size(); ++skip) {
      if (PathMatches(pattern.substr(2), path.substr(skip))) return true;
    }
    return false;
  }
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= path.size(); ++skip) {
      if (PathMatches(pattern.substr(1), path.substr(skip))) return true;
      if (skip < path.size() && path[skip] == '/') break;
    }
    return false;
  }
  return !path.empty() && pattern[0] == path[0] && PathMatches(pattern.substr(1), path.substr(1));
}

LayerGraph LayerGraph::Parse(std::string_view text) {
  LayerGraph graph;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::vector<std::string> words = Words(line);
    // Words yields no empty strings, so a first word has a first character to look at.
    if (words.empty() || words[0][0] == '#') continue;
    const std::string kind = words[0];
    if (kind == "free") {
      graph.free_patterns_.insert(graph.free_patterns_.end(), words.begin() + 1, words.end());
    } else if (kind == "logic") {
      for (std::size_t i = 1; i < words.size(); ++i) {
        // A logic line may name only units from earlier lines, so its place in the text matters.
        if (!graph.below_.count(words[i])) Fail(number, "logic unit " + words[i] + " is not defined above");
        graph.logic_.insert(words[i]);
      }
    } else if (kind == "unit") {
      if (words.size() < 3) Fail(number, "a unit needs a name, files and a colon");
      const std::string& name = words[1];
      if (graph.below_.count(name)) Fail(number, "unit " + name + " is defined twice");
      Unit unit{name, {}};
      std::size_t i = 2;
      // The colon must be a word of its own; written against the last pattern it would count as
      // part of that pattern.
      for (; i < words.size() && words[i] != ":"; ++i) unit.patterns.push_back(words[i]);
      if (i == words.size()) Fail(number, "unit " + name + " has no colon before what it stands on");
      if (unit.patterns.empty()) Fail(number, "unit " + name + " owns no files");
      std::set<std::string> below;
      for (++i; i < words.size(); ++i) {
        // Only units defined above may be stood on, so the graph has no cycle.
        auto dep = graph.below_.find(words[i]);
        if (dep == graph.below_.end()) Fail(number, name + " stands on " + words[i] + ", which is not defined above");
        below.insert(words[i]);
        // The set of the lower unit is already complete, so one merge gives everything below: if b
        // stands on a, and c on b, then c gets {b, a}. The unit itself is entered only after this
        // loop, so naming itself fails as not defined.
        below.insert(dep->second.begin(), dep->second.end());
      }
      graph.below_[name] = std::move(below);
      graph.units_.push_back(std::move(unit));
    } else {
      Fail(number, "unknown entry " + kind);
    }
  }
  return graph;
}

const std::string* LayerGraph::UnitOf(const std::string& path) const {
  // The longest matching pattern is the most particular: "games/frame/picture_pool.*"
  // takes its files from "games/frame/*".
  const std::string* owner = nullptr;
  std::size_t longest = 0;
  for (const Unit& unit : units_) {
    for (const std::string& pattern : unit.patterns) {
      // Strictly longer, so of two matching patterns of equal length the one defined first keeps
      // the file.
      if (pattern.size() > longest && PathMatches(pattern, path)) {
        owner = &unit.name;
        longest = pattern.size();
      }
    }
  }
  if (owner) return owner;
  for (const std::string& pattern : free_patterns_) {
    // Reached only when no unit matches, so a unit's pattern beats a free one however short it is.
    // CheckIncludes recognises free files by the empty name, and null means that nothing claims
    // the path. The returned pointers refer into the graph and must not outlive it.
    if (PathMatches(pattern, path)) return &free_name_;
  }
  return nullptr;
}

bool LayerGraph::MayInclude(const std::string& from, const std::string& to) const {
  if (from == to) return true;
  auto below = below_.find(from);
  // Parse stored indirect units too, so one lookup is enough.
  return below != below_.end() && below->second.count(to) > 0;
}

// Looks at each line on its own without evaluating conditions, so an include inside an #if block
// counts whichever way the condition goes.
SourceIncludes ReadIncludes(std::string path, std::string_view text) {
  SourceIncludes source{std::move(path), {}, {}};
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos) continue;
    // Anything but a quote or an angle bracket, such as a macro name, leaves `close` at zero and
    // the line is skipped. That also drops #include_next, where an underscore stands here.
    const char close = line[at] == '"' ? '"' : line[at] == '<' ? '>' : '\0';
    const std::size_t end = close ? line.find(close, at + 1) : std::string::npos;
    if (end == std::string::npos) continue;
    (close == '"' ? source.quoted : source.angled).push_back(line.substr(at + 1, end - at - 1));
  }
  return source;
}

std::vector<std::string> CheckIncludes(const LayerGraph& graph, const std::vector<SourceIncludes>& files,
                                       const std::set<std::string>& project) {
  std::vector<std::string> faults;
  for (const SourceIncludes& file : files) {
    const std::string* unit = graph.UnitOf(file.path);
    if (!unit) {
      faults.push_back(file.path + " belongs to no unit of layers.txt");
      continue;
    }
    if (unit->empty()) continue;  // free
    for (const std::string& header : file.quoted) {
      // Names are looked up exactly as written, so a quoted header has to be spelled as in
      // `project`, not relative to the including file.
      if (!project.count(header)) {
        faults.push_back(file.path + " includes " + header + ", which is no file of the project");
        continue;
      }
      const std::string* owner = graph.UnitOf(header);
      // A free file may include anything, but a unit may not include a free file.
      if (!owner || owner->empty()) {
        faults.push_back(file.path + " includes " + header + ", which belongs to no unit of the program");
      } else if (!graph.MayInclude(*unit, *owner)) {
        faults.push_back(file.path + " includes " + header + ": " + *unit + " does not stand on " + *owner);
      }
    }
    if (graph.IsLogic(*unit)) {
      for (const std::string& header : file.angled) {
        if (IsToolkitLibraryHeader(header)) {
          faults.push_back(file.path + " includes <" + header + ">: " + *unit + " is a logic unit");
        }
      }
    }
  }
  return faults;
}

}  // namespace varendal::testing
