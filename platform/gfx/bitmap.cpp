/*
 * Allocates a bitmap filled with one pixel value; negative sizes throw, and a zero side leaves no
 * pixels.
 */
#include "platform/gfx/bitmap.h"

#include <stdexcept>

namespace varendal::gfx {

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bitmap: negative size");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

}  // namespace varendal::gfx
