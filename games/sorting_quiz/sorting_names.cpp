/*
 * Cuts the quiz's names out of one run of text, using a number table that gives each name's
 * offset, length and group. Loading fetches the table, then the text, and hands both to
 * ReadSortingNames, which checks record by record and stops at the first bad one with an error
 * that names it.
 */
#include "games/sorting_quiz/sorting_names.h"

#include <algorithm>

#include "platform/sys/content_error.h"

namespace varendal::games::sorting_quiz {
namespace {

[[noreturn]] void BadRecord(const std::string& table, int record, const std::string& what) {
  std::string cause = "name ";
  cause += std::to_string(record);
  cause += ": ";
  cause += what;
  throw sys::ContentError(table, cause);
}

// The bytes that (offset, length) names, as every text slice of the disc: a negative offset
// counts from the start and a length past the end gives what is there.
std::string Slice(std::string_view text, int offset, int length) {
  // Only the start is moved: offset -3 with length 5 gives the first 5 bytes, not 2.
  const std::size_t start = static_cast<std::size_t>(std::max(offset, 0));
  // Both tests must precede substr: a negative length would turn into a huge unsigned one, and a
  // start beyond the end would throw std::out_of_range instead of leading to a ContentError.
  if (length <= 0 || start >= text.size()) return {};
  return std::string(text.substr(start, static_cast<std::size_t>(length)));
}

}  // namespace

SortingNames ReadSortingNames(const content::NumberTable& table, std::string_view text) {
  // Of 250 records the first 200 are read, so a bad record 201 raises nothing.
  const int records = std::min(table.RecordCount(kNameRecordWidth), kMostNames);
  if (records < 1) throw sys::ContentError(table.name(), "holds no whole record of a name (24 characters)");
  SortingNames names;
  names.reserve(static_cast<std::size_t>(records));
  for (int i = 1; i <= records; ++i) {
    const int offset = table.RecordField(kNameRecordWidth, i, 1);
    const int length = table.RecordField(kNameRecordWidth, i, 2);
    SortingName name{Slice(text, offset, length), table.RecordField(kNameRecordWidth, i, 3)};
    if (name.group < 1 || name.group > kGroups) {
      std::string what = "group ";
      what += std::to_string(name.group);
      what += " is not 1, 2 or 3";
      BadRecord(table.name(), i, what);
    }
    // Reached by a length of 0 or less or an offset at or past the end; a name merely cut short by
    // the end passes.
    if (name.text.empty()) {
      std::string what = "no text at offset ";
      what += std::to_string(offset);
      what += ", length ";
      what += std::to_string(length);
      what += " of text \"";
      what += kNamesText;
      what += "\" in ";
      what += kTextPack;
      what += " (";
      what += std::to_string(text.size());
      what += " bytes)";
      BadRecord(table.name(), i, what);
    }
    names.push_back(std::move(name));
  }
  return names;
}

SortingNames LoadSortingNames(const content::ContentStore& store) {
  const content::NumberTable table = store.LoadNumberTable(kNameTable);
  return ReadSortingNames(table, store.LoadPackText(kTextPack, kNamesText));
}

}  // namespace varendal::games::sorting_quiz
