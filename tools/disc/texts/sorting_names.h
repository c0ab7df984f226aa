#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varendal::disc {

class PackWriter;

// One group of the sorting quiz's source, as written (UTF-8, reading order).
struct SortingNameGroup {
  int number = 0;       // 1 to 3
  std::string caption;  // the group's name, the caption of its button
  std::vector<std::string> names;
};

// The source, "sorting_names.txt" beside this file.
std::filesystem::path SortingNameFile();

// Reads the source: "#" lines are comments and blank lines are skipped; "@N caption"
// starts group N (1, 2 and 3, in that order, each once) and every other line is a name of
// the group above it. A name given twice (in one group or two), a name before the first
// group, a character the display font has no glyph for, more than 200 names or a missing
// group raises std::runtime_error naming the file and the line.
std::vector<SortingNameGroup> ReadSortingNames(const std::filesystem::path& file);

// The names one after the other as text "data025" of `pack`, in the display font's codes,
// and their records (offset, length, group), in the source's order, as the table `table`.
void AddSortingNames(PackWriter& pack, const std::vector<SortingNameGroup>& groups, const std::filesystem::path& table);

}  // namespace varendal::disc
