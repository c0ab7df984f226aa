/*
 * Reads little-endian numbers, strings and packed numbers from a span of bytes while keeping a
 * position. Fixed-size reads go through Bytes, which checks the bound before it advances; StringZ
 * searches for its own end. Returned views point into the caller's bytes and the file name is held
 * by reference, so both must outlive the reader.
 */
#include "content/winhelp/byte_reader.h"

#include <utility>

#include "platform/sys/content_error.h"

namespace varendal::content::winhelp {

ByteReader::ByteReader(std::string_view bytes, const std::string& file, std::string what)
    : bytes_(bytes), file_(file), what_(std::move(what)) {}

void ByteReader::Fail(const std::string& cause) const {
  std::string message = what_;
  message += ": ";
  message += cause;
  throw sys::ContentError(file_, message);
}

void ByteReader::Fail(std::string_view before, std::uint64_t number, std::string_view after) const {
  std::string cause(before);
  cause += std::to_string(number);
  cause += after;
  Fail(cause);
}

std::string_view ByteReader::Bytes(std::size_t count) {
  // Comparing with left() instead of adding count to the position avoids an overflow when count is
  // huge.
  if (count > left()) {
    std::string cause = "ends after ";
    cause += std::to_string(bytes_.size());
    cause += " bytes, in the middle of a field at byte ";
    cause += std::to_string(position_);
    Fail(cause);
  }
  const std::string_view out = bytes_.substr(position_, count);
  position_ += count;
  return out;
}

std::uint8_t ByteReader::U8() { return static_cast<std::uint8_t>(Bytes(1)[0]); }

std::uint16_t ByteReader::U16() {
  const std::string_view b = Bytes(2);
  // The casts to unsigned keep a byte of 0x80 or more from being sign-extended over the other
  // half: F0 01 gives 0x01F0.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1]) << 8);
}

std::uint32_t ByteReader::U32() {
  // The low half is read in its own statement because the operands of | have no fixed order of
  // evaluation; in one expression the high half might be read first.
  const std::uint32_t low = U16();
  return low | static_cast<std::uint32_t>(U16()) << 16;
}

std::string_view ByteReader::StringZ() {
  const std::size_t end = bytes_.find('\0', position_);
  if (end == std::string_view::npos) Fail("a name runs to the end without its closing NUL");
  const std::string_view out = bytes_.substr(position_, end - position_);
  position_ = end + 1;
  return out;
}

std::uint32_t ByteReader::CompressedULong() {
  // The first byte is only peeked at, and the chosen read then takes it as part of the number: 0A
  // 00 gives 10 >> 1 = 5. With nothing left, the long read raises the error.
  if (left() >= 1 && (static_cast<std::uint8_t>(bytes_[position_]) & 1) == 0) return U16() >> 1;
  return U32() >> 1;
}

std::uint16_t ByteReader::CompressedUShort() {
  if (left() >= 1 && (static_cast<std::uint8_t>(bytes_[position_]) & 1) == 0) return U8() >> 1;
  return static_cast<std::uint16_t>(U16() >> 1);
}

int ByteReader::CompressedShort() {
  // One byte 0x82 gives 65 - 64 = 1; the two bytes 01 80 give 16384 - 16384 = 0.
  if (left() >= 1 && (static_cast<std::uint8_t>(bytes_[position_]) & 1) == 0) return (U8() >> 1) - 64;
  return (U16() >> 1) - 16384;
}

std::string_view Span(std::string_view bytes, std::uint64_t offset, std::uint64_t size, const std::string& file,
                      const std::string& what) {
  // The size is compared with what remains after the offset, since offset + size could wrap round.
  if (offset > bytes.size() || size > bytes.size() - offset) {
    std::string cause = what;
    cause += " at byte ";
    cause += std::to_string(offset);
    cause += " (";
    cause += std::to_string(size);
    cause += " bytes) lies outside the file's ";
    cause += std::to_string(bytes.size());
    cause += " bytes";
    throw sys::ContentError(file, cause);
  }
  return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

}  // namespace varendal::content::winhelp
