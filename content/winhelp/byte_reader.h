#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varendal::content::winhelp {

// Little-endian reads from a span of a help file, every one checked against the span's
// end: a read past it raises ContentError naming the file and what was being read.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, const std::string& file, std::string what);

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::string_view Bytes(std::size_t count);
  // A NUL-ended string; the NUL is read and not returned.
  std::string_view StringZ();
  void Skip(std::size_t count) { Bytes(count); }
  // WinHelp's packed numbers: the low bit of the first byte says whether the short form
  // (one byte for a short, two for a long) or the long form (two, four) follows; the value
  // is the read number halved.
  std::uint32_t CompressedULong();
  std::uint16_t CompressedUShort();
  // The signed short of the same two forms: the halved number less 64 (one byte) or less
  // 16384 (two bytes).
  int CompressedShort();

  std::size_t position() const { return position_; }
  std::size_t left() const { return bytes_.size() - position_; }
  [[noreturn]] void Fail(const std::string& cause) const;
  // A cause with a number in it: `before` number `after`.
  [[noreturn]] void Fail(std::string_view before, std::uint64_t number, std::string_view after) const;

 private:
  std::string_view bytes_;
  const std::string& file_;
  std::string what_;
  std::size_t position_ = 0;
};

// A span [offset, offset + size) of `bytes`, or ContentError when it does not lie inside.
std::string_view Span(std::string_view bytes, std::uint64_t offset, std::uint64_t size, const std::string& file,
                      const std::string& what);

}  // namespace varendal::content::winhelp
