#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace varendal::disc {

// Writes number tables: 8-character right-aligned decimal fields, all on one line (record
// positions run on across line ends, so a table must not break its line), ended by CR LF.
class TableWriter {
 public:
  enum class Padding { kZeros, kBlanks };
  explicit TableWriter(Padding padding = Padding::kZeros) : padding_(padding) {}

  TableWriter& Field(int value);
  TableWriter& Record(std::initializer_list<int> fields);

  // The whole file: the fields, then CR LF.
  std::string Text() const { return line_ + "\r\n"; }
  void WriteTo(const std::filesystem::path& file) const;

 private:
  Padding padding_;
  std::string line_;
};

// One field: "00000123" or "     123"; a negative value keeps its sign before the digits.
// A value that needs more than 8 characters raises std::out_of_range.
std::string FormatField(int value, TableWriter::Padding padding);

}  // namespace varendal::disc
