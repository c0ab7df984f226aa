/*
 * Turns a bitmap into the bytes of a one-image .cur file and writes them to disk. EncodeCursor
 * checks the sizes, works out the length of the pixel and mask data, then appends directory,
 * header, colour rows and mask in file order. The lengths written up front must match what the
 * later loops append.
 */
#include "tools/disc/art/cursor_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace varendal::disc {
namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Low byte first, as the format wants; bits above the lower 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeCursor(const gfx::Bitmap& image, int hot_x, int hot_y) {
  const int w = image.width(), h = image.height();
  if (w < 1 || h < 1 || w > 256 || h > 256) {
    throw std::invalid_argument("a cursor of " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
  }
  if (hot_x < 0 || hot_y < 0 || hot_x >= w || hot_y >= h) throw std::invalid_argument("the hot spot lies outside the cursor");
  const auto width = static_cast<std::uint32_t>(w), height = static_cast<std::uint32_t>(h);
  // One bit per pixel, rounded up to whole 32-bit words: 32 pixels need 4 bytes, 33 need 8. A 32
  // by 32 cursor thus has 4096 + 128 = 4224 bytes of pixels and mask.
  const std::uint32_t mask_stride = (width + 31) / 32 * 4;
  const std::uint32_t pixels_size = width * height * 4 + mask_stride * height;
  std::vector<std::uint8_t> out;
  out.reserve(kDirectorySize + kInfoHeaderSize + pixels_size);
  // The directory: reserved, type 2 (cursor), one entry.
  Put16(out, 0);
  Put16(out, 2);
  Put16(out, 1);
  out.push_back(static_cast<std::uint8_t>(width & 0xFF));  // 256 is written 0
  out.push_back(static_cast<std::uint8_t>(height & 0xFF));
  out.push_back(0);  // no palette
  out.push_back(0);
  // In a cursor entry these two fields hold the hot spot; an icon keeps planes and bit depth
  // there.
  Put16(out, static_cast<std::uint32_t>(hot_x));
  Put16(out, static_cast<std::uint32_t>(hot_y));
  Put32(out, kInfoHeaderSize + pixels_size);
  Put32(out, kDirectorySize);
  // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, 2 * height);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, pixels_size);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette sizes
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const gfx::Pixel p = image.at(x, y);
      out.push_back(gfx::BlueOf(p));
      out.push_back(gfx::GreenOf(p));
      out.push_back(gfx::RedOf(p));
      out.push_back(gfx::AlphaOf(p));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(mask_stride, 0);
    for (int x = 0; x < w; ++x) {
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Padding bits stay 0.
      if (gfx::AlphaOf(image.at(x, y)) != 0xFF) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteCursorFile(const std::filesystem::path& file, const gfx::Bitmap& image, int hot_x, int hot_y) {
  // Encoding comes before opening, so a refused size or hot spot throws while an existing file is
  // still untouched.
  const std::vector<std::uint8_t> bytes = EncodeCursor(image, hot_x, hot_y);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the one test below also catches a write that fails only at the
  // end.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varendal::disc
