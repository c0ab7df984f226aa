/*
 * Stores a picture as one vector of 32-bit pixels and packs or unpacks their channels. Pixel
 * access and row pointers share one formula, y * width + x, so rows follow each other without
 * gaps. Coordinates are not checked: the caller keeps them inside the bitmap.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varendal::gfx {

// 0xAARRGGBB, the layout of SDL_PIXELFORMAT_ARGB8888 on this machine.
using Pixel = std::uint32_t;

// MakePixel(0x12, 0x34, 0x56) gives 0xFF123456: opaque unless an alpha is passed.
constexpr Pixel MakePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 0xFF) {
  return (Pixel{a} << 24) | (Pixel{r} << 16) | (Pixel{g} << 8) | Pixel{b};
}
constexpr std::uint8_t RedOf(Pixel p) { return static_cast<std::uint8_t>(p >> 16); }
constexpr std::uint8_t GreenOf(Pixel p) { return static_cast<std::uint8_t>(p >> 8); }
constexpr std::uint8_t BlueOf(Pixel p) { return static_cast<std::uint8_t>(p); }
constexpr std::uint8_t AlphaOf(Pixel p) { return static_cast<std::uint8_t>(p >> 24); }

// A plain 32-bit picture, rows top to bottom, no padding.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = MakePixel(0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  Pixel at(int x, int y) const { return pixels_[Index(x, y)]; }
  void set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }

  Pixel* row(int y) { return pixels_.data() + Index(0, y); }
  const Pixel* row(int y) const { return pixels_.data() + Index(0, y); }
  const std::vector<Pixel>& pixels() const { return pixels_; }
  // Callers may change the values but must keep the length at width * height, which Index and row
  // rely on.
  std::vector<Pixel>& pixels() { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace varendal::gfx
