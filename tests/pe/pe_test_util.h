#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::pe::testing {

using Bytes = std::vector<std::uint8_t>;

// n bytes of a pattern that differs with `seed`, so that mixed-up resources show.
inline Bytes Pattern(std::size_t n, std::uint8_t seed) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

inline std::uint32_t Get32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
inline std::uint16_t Get16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b.at(at) = static_cast<std::uint8_t>(v);
  b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

// Where the structures of a PE32 pack lie, found through its headers as a reader would.
struct PackMap {
  std::size_t pe = 0;
  std::size_t coff = 0;
  std::size_t optional = 0;
  std::size_t section = 0;  // the first section header
  std::size_t root = 0;     // file offset of the resource root table

  explicit PackMap(const Bytes& b) {
    pe = Get32(b, 0x3C);
    coff = pe + 4;
    optional = coff + 20;
    section = optional + Get16(b, coff + 16);
    std::uint32_t rva = Get32(b, optional + 96 + 16);
    for (std::size_t s = section; s < section + 40 * std::size_t{Get16(b, coff + 2)}; s += 40) {
      std::uint32_t va = Get32(b, s + 12);
      if (rva >= va && rva < va + Get32(b, s + 16)) root = Get32(b, s + 20) + (rva - va);
    }
  }

  // File offset of entry `index` of the table at `table` (an offset from the root).
  std::size_t Entry(std::size_t table, std::size_t index) const { return root + table + 16 + 8 * index; }
  // The table an entry leads to, as an offset from the root.
  static std::size_t Target(const Bytes& b, std::size_t entry) { return Get32(b, entry + 4) & 0x7FFFFFFF; }
  // File offset of the data entry of the first language of name `n` of type `t` (indices).
  std::size_t DataEntry(const Bytes& b, std::size_t t, std::size_t n) const {
    std::size_t names = Target(b, Entry(0, t));
    std::size_t languages = Target(b, Entry(names, n));
    return root + Get32(b, Entry(languages, 0) + 4);
  }
};

inline gfx::Bitmap TestPicture(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(70 * y + 5),
                                      static_cast<std::uint8_t>(x * y * 30 + 200)));
    }
  }
  return bitmap;
}

}  // namespace varendal::pe::testing
