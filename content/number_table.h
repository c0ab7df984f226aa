#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::content {

// The fields of one record, field 1 first.
struct TableRecord {
  std::vector<int> fields;
  int field(int f) const { return fields.at(static_cast<std::size_t>(f - 1)); }
};

// A number table: a text file of 8-character decimal fields, used as one text in which
// every line, the last included, ends with CR LF (a lone CR or LF also ends a line).
// Positions are 1-based character positions in that text. Every read is checked: a field
// that is not a number or a position past the end raises ContentError naming the table.
class NumberTable {
 public:
  NumberTable() = default;
  // `name` is the table as the program writes it ("data2\data016"); `bytes` the file.
  NumberTable(std::string name, std::string_view bytes);
  static NumberTable ReadFile(const std::filesystem::path& file, std::string name);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

  // The integer in the 8 characters from `position`: right-aligned, leading zeros or blanks,
  // an optional sign before the digits, nothing after the last digit.
  int NumberField(std::size_t position) const;
  // Record k (from 1) of `width` characters (a multiple of 8).
  TableRecord Record(int width, int k) const;
  // Field f (from 1) of record k: position width*(k-1) + 8*(f-1) + 1.
  int RecordField(int width, int k, int f) const;
  // Whole text length divided by the record width, rounded down.
  int RecordCount(int width) const;

 private:
  std::string name_;
  std::string text_;
};

// The text of a table file: its lines, each followed by CR LF.
std::string TableText(std::string_view bytes);

}  // namespace varendal::content
