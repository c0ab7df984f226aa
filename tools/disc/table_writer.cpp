/*
 * Collects fixed-width number fields in one string and writes them out together at the end. Field
 * and Record return the writer, so calls can be chained.
 */
#include "tools/disc/table_writer.h"

#include <fstream>
#include <stdexcept>

namespace varendal::disc {

std::string FormatField(int value, TableWriter::Padding padding) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
  const std::string sign = value < 0 ? "-" : "";
  // The sign counts towards the width: -1234567 just fits, -12345678 throws.
  if (digits.size() + sign.size() > 8) throw std::out_of_range("number table field too wide: " + std::to_string(value));
  const std::size_t fill = 8 - digits.size() - sign.size();
  // Negative values are padded with blanks even in zero mode, so -5 gives six blanks and "-5".
  if (padding == TableWriter::Padding::kZeros && sign.empty()) return std::string(fill, '0') + digits;
  return std::string(fill, ' ') + sign + digits;
}

TableWriter& TableWriter::Field(int value) {
  line_ += FormatField(value, padding_);
  return *this;
}

TableWriter& TableWriter::Record(std::initializer_list<int> fields) {
  for (int value : fields) Field(value);
  return *this;
}

void TableWriter::WriteTo(const std::filesystem::path& file) const {
  // Binary mode keeps Windows from expanding the CR LF that Text already supplies.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string text = Text();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varendal::disc
