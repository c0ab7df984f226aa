#pragma once

// Small valid pictures whose headers are patched to claim another size, for the tests of
// the picture size limit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/jpeg.h"

namespace varendal::testing {

// An 8x8 JPEG whose frame header claims width x height.
inline std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
  std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(gfx::Bitmap(8, 8, gfx::MakePixel(90, 120, 150)), 80);
  for (std::size_t at = 0; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {  // baseline frame: length, precision, height, width
      jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[at + 6] = static_cast<std::uint8_t>(height);
      jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[at + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  throw std::logic_error("the encoder wrote no baseline frame header");
}

// The CRC-32 of PNG chunks (polynomial 0xEDB88320).
inline std::uint32_t PngCrc(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `png` (the bytes of a PNG file) with its header claiming width x height, its checksum
// mended so that only the size is wrong.
inline std::string PngClaiming(std::string png, std::uint32_t width, std::uint32_t height) {
  constexpr std::size_t kHeaderType = 12;  // after the signature and the chunk length
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kCrcAt = 29;       // after the 13 bytes of the header
  if (png.size() < kCrcAt + 4 || png.compare(kHeaderType, 4, "IHDR") != 0) throw std::logic_error("not a PNG file");
  const auto put_be32 = [&png](std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) png[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
  };
  put_be32(kWidthAt, width);
  put_be32(kWidthAt + 4, height);
  put_be32(kCrcAt, PngCrc(reinterpret_cast<const std::uint8_t*>(png.data()) + kHeaderType, kCrcAt - kHeaderType));
  return png;
}

}  // namespace varendal::testing
