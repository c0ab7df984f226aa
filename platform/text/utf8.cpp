/*
 * Decodes one UTF-8 sequence at a time, checking each following byte against the range its place
 * allows before using it.
 */
#include "platform/text/utf8.h"

namespace varendal::text {

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  const auto byte_at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // position must lie inside the text, as this byte is read without a test.
  const unsigned lead = byte_at(position++);
  if (lead < 0x80) return lead;
  int continuation = 0;
  char32_t code = 0;
  // The allowed range of the second byte keeps out overlong forms, surrogates and codes
  // above U+10FFFF; later bytes are always 80..BF.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementCharacter;
  }
  for (int i = 0; i < continuation; ++i) {
    if (position >= text.size()) return kReplacementCharacter;
    const unsigned next = byte_at(position);
    // The offending byte stays unread and starts the next sequence: E2 82 41 gives U+FFFD, then
    // 'A'.
    if (next < low || next > high) return kReplacementCharacter;
    low = 0x80;
    high = 0xBF;
    // Six bits join per byte: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
    code = (code << 6) | (next & 0x3F);
    ++position;
  }
  return code;
}

}  // namespace varendal::text
