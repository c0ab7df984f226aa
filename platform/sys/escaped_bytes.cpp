/*
 * Turns each byte into one, two or four printable characters: 0x0A becomes \x0a.
 */
#include "platform/sys/escaped_bytes.h"

namespace varendal::sys {

std::string EscapeBytes(std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    // Unsigned, since a negative char shifted right would index kHex out of range.
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\') {
      out += "\\\\";
    } else if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

}  // namespace varendal::sys
