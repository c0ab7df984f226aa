#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"

// The sorting quiz's content: names, each in one of three groups.
namespace varendal::games::sorting_quiz {

inline constexpr int kGroups = 3;
// The quiz asks at most this many names; records after the 200th are not read.
inline constexpr int kMostNames = 200;

// Record i (from 1) of "data2\data024", three 8-character fields: the 0-based offset of
// name i in the pack text, its length and its group (1 to 3). The count of records is the
// table's length divided by 24.
inline constexpr const char* kNameTable = "data2\\data024";
inline constexpr int kNameRecordWidth = 24;
// The names, one after the other: text "data025" of "data1\data016.dat", in display-font
// glyph codes.
inline constexpr const char* kTextPack = "data1\\data016.dat";
inline constexpr const char* kNamesText = "data025";

struct SortingName {
  std::string text;  // glyph codes of the display font
  int group = 0;     // 1 to 3
};

// Name i at index i - 1.
using SortingNames = std::vector<SortingName>;

// The names the table's records cut out of `text` (a length past the text's end gives
// what is there). A table without one whole record, a field that is not a number, a group
// outside 1 to 3 or a record that names no text raises ContentError naming the table (and
// the record).
SortingNames ReadSortingNames(const content::NumberTable& table, std::string_view text);

// Reads "data2\data024" and text "data025" through the store; a missing file or text, or a
// short or bad table, raises ContentError naming it.
SortingNames LoadSortingNames(const content::ContentStore& store);

}  // namespace varendal::games::sorting_quiz
