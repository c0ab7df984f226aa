/*
 * Reads names listed under numbered group captions and stores them as one run of glyph codes, with
 * a table giving each name's place and group. ReadSortingNames checks while it reads and stops at
 * the first bad line, so what it returns has the full number of groups in order and no name twice.
 * AddSortingNames relies on that and converts without further checks; captions are not written.
 */
#include "tools/disc/texts/sorting_names.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "games/sorting_quiz/sorting_names.h"
#include "textentry/display_text.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {
namespace {

namespace quiz = games::sorting_quiz;

[[noreturn]] void Fail(const std::filesystem::path& file, int line, const std::string& what) {
  throw SourceError(file, line, what);
}

// The display font's codes of a name; whether the font has a glyph for every character
// (the converter writes "?" for one it has not).
bool AllShown(const std::string& utf8) {
  const std::string codes = textentry::ToDisplayCodes(utf8);
  // Equal counts let a name contain a question mark of its own; a surplus in the codes means a
  // character without a glyph.
  return std::count(codes.begin(), codes.end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
}

// `name` in quotes, then `what`.
std::string About(const std::string& name, const char* what) {
  std::string text = "\"";
  text += name;
  text += "\" ";
  text += what;
  return text;
}

}  // namespace

std::filesystem::path SortingNameFile() {
  return std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts" / "sorting_names.txt";
}

std::vector<SortingNameGroup> ReadSortingNames(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::string what = "cannot read ";
    what += file.string();
    throw std::runtime_error(what);
  }
  std::vector<SortingNameGroup> groups;
  std::map<std::string, int> first_line;  // every name, and the line it was first given on
  int count = 0;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '@') {
      const std::size_t blank = line.find(' ');
      const int group = static_cast<int>(groups.size()) + 1;
      // The number is what stands between "@" and the first blank, and must be one more than the
      // groups read so far. After one group, "@2 Birds" is accepted, while "@3 Birds" and "@02
      // Birds" are not.
      if (blank == std::string::npos || line.substr(1, blank - 1) != std::to_string(group)) {
        std::string expected = "expected \"@";
        expected += std::to_string(group);
        expected += " caption\"";
        Fail(file, number, expected);
      }
      if (group > quiz::kGroups) Fail(file, number, "a quiz has three groups");
      // The caption is everything after the first blank, so it may contain blanks itself.
      groups.push_back({group, line.substr(blank + 1), {}});
      continue;
    }
    // Also protects groups.back() below, which needs at least one group.
    if (groups.empty()) Fail(file, number, "a name before the first group");
    if (!AllShown(line)) Fail(file, number, About(line, "has a character the display font has no glyph for"));
    // One map serves all groups, so a name cannot appear in two of them. On a duplicate, emplace
    // keeps the first line number for the message.
    const auto [given, fresh] = first_line.emplace(line, number);
    if (!fresh) {
      std::string what = About(line, "is given already on line ");
      what += std::to_string(given->second);
      Fail(file, number, what);
    }
    // Counts over the whole file, not per group.
    if (++count > quiz::kMostNames) Fail(file, number, "more than 200 names");
    groups.back().names.push_back(line);
  }
  // Only too few groups can get here, as a surplus one has failed above. The error names the last
  // line read, or 0 for an empty file.
  if (groups.size() != quiz::kGroups) Fail(file, number, "a quiz has three groups");
  return groups;
}

void AddSortingNames(PackWriter& pack, const std::vector<SortingNameGroup>& groups, const std::filesystem::path& table) {
  std::string all;
  TableWriter writer;
  for (const SortingNameGroup& group : groups) {
    for (const std::string& name : group.names) {
      const std::string codes = textentry::ToDisplayCodes(name);
      // Offsets run on across groups: names of 4 and 6 codes in group 1 and one of 3 in group 2
      // give (0, 4, 1), (4, 6, 1) and (10, 3, 2).
      writer.Record({static_cast<int>(all.size()), static_cast<int>(codes.size()), group.number});
      all += codes;
    }
  }
  // Added after the last name, so no record's length includes it.
  all.push_back('\0');
  pack.AddResource("date", quiz::kNamesText, std::vector<std::uint8_t>(all.begin(), all.end()));
  writer.WriteTo(table);
}

}  // namespace varendal::disc
