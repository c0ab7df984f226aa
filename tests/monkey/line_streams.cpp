/*
 * Joins line-based functions to iostreams: reading pulls a line from the source when the last is
 * used up, and writing gathers characters until a line end hands them to the sink.
 */
#include "tests/monkey/line_streams.h"

namespace varendal::monkey {

GeneratedInput::int_type GeneratedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::optional<std::string> line = source_();
  if (!line) return traits_type::eof();
  line_ = std::move(*line);
  line_ += '\n';
  // The stream reads straight from `line_`, so it is replaced only once wholly read.
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(*gptr());
}

void LineOutput::Put(char c) {
  if (c != '\n') {
    line_ += c;
    return;
  }
  sink_(line_);
  line_.clear();
}

LineOutput::int_type LineOutput::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) Put(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize LineOutput::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) Put(s[i]);
  return n;
}

}  // namespace varendal::monkey
