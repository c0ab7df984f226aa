/*
 * Reads numbers from fixed-width text by character position. The text is first brought to CR LF
 * line ends, so the positions hold whichever line ends the file has. RecordField turns a record
 * and field number into a position, and NumberField checks the range and parses the eight
 * characters there.
 */
#include "content/number_table.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/sys/content_error.h"
#include "platform/sys/escaped_bytes.h"
#include "platform/sys/whole_file.h"

namespace varendal::content {
namespace {

constexpr std::size_t kFieldWidth = 8;

// A field as one printable line: a broken table's bytes go into an error box and the log.
std::string Quoted(std::string_view field) {
  std::string out = "\"";
  for (char c : field) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += sys::EscapeBytes(std::string_view(&c, 1));
  }
  return out + "\"";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A CR, an LF or a CR LF pair each becomes one CR LF, and an unfinished last line gets one too:
// "ab\ncd" becomes "ab\r\ncd\r\n", 8 characters.
std::string TableText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + 2);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      text.append(bytes.substr(i));
      text += "\r\n";
      break;
    }
    text.append(bytes.substr(i, end - i));
    text += "\r\n";
    i = end + 1;
    if (bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
  }
  return text;
}

NumberTable::NumberTable(std::string name, std::string_view bytes) : name_(std::move(name)), text_(TableText(bytes)) {}

NumberTable NumberTable::ReadFile(const std::filesystem::path& file, std::string name) {
  const std::string bytes = sys::ReadWholeFile(file, name, sys::kTextFileLimit);
  return NumberTable(std::move(name), bytes);
}

int NumberTable::NumberField(std::size_t position) const {
  // Positions count from 1; zero is refused first because position - 1 would wrap. In a text of 20
  // characters the last valid position is 13, as 12 + 8 = 20.
  if (position < 1 || position - 1 + kFieldWidth > text_.size()) {
    throw sys::ContentError(name_, "no 8-character field at position " + std::to_string(position) + ": the table is " +
                                       std::to_string(text_.size()) + " characters long");
  }
  const std::string_view field = std::string_view(text_).substr(position - 1, kFieldWidth);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  // Leading blanks and one sign are allowed, trailing blanks are not: "     -12" gives -12, "12
  // " throws.
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  const std::size_t digits = i;
  long value = 0;
  for (; i < field.size() && IsDigit(field[i]); ++i) value = value * 10 + (field[i] - '0');
  if (i == digits || i != field.size()) {
    throw sys::ContentError(name_, "the field at position " + std::to_string(position) + " is not a number: " +
                                       Quoted(field));
  }
  return static_cast<int>(negative ? -value : value);
}

int NumberTable::RecordField(int width, int k, int f) const {
  if (k < 1 || f < 1 || f * 8 > width) {
    throw sys::ContentError(name_, "no field " + std::to_string(f) + " in record " + std::to_string(k) + " of width " +
                                       std::to_string(width));
  }
  // The width includes any line end within the record: three fields and CR LF make 26. Field 3 of
  // record 2 then starts at 26 * 1 + 8 * 2 + 1 = 43.
  return NumberField(static_cast<std::size_t>(width) * static_cast<std::size_t>(k - 1) +
                     kFieldWidth * static_cast<std::size_t>(f - 1) + 1);
}

TableRecord NumberTable::Record(int width, int k) const {
  TableRecord record;
  // Characters left over after the last whole field, such as the line end, are skipped.
  for (int f = 1; f * 8 <= width; ++f) record.fields.push_back(RecordField(width, k, f));
  return record;
}

int NumberTable::RecordCount(int width) const {
  if (width <= 0) return 0;
  // An incomplete last record is not counted: 60 characters at width 26 make 2.
  return static_cast<int>(text_.size() / static_cast<std::size_t>(width));
}

}  // namespace varendal::content
