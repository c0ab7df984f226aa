#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::disc {

// A .cur file of one image: the icon directory (type 2) whose entry carries the hot spot,
// then a 32-bit BITMAPINFOHEADER DIB of twice the height: BGRA rows bottom-up, then the
// 1-bit AND mask, rows padded to 4 bytes. The mask is 0 only under fully opaque pixels: a
// reader that takes the mask for opacity (SDL_image makes every pixel under a 0 opaque)
// then keeps the alpha of soft edges and shadows, and a fully transparent pixel is 1.
// Sides of 1 to 256 pixels; the hot spot lies inside the image.
std::vector<std::uint8_t> EncodeCursor(const gfx::Bitmap& image, int hot_x, int hot_y);
void WriteCursorFile(const std::filesystem::path& file, const gfx::Bitmap& image, int hot_x, int hot_y);

}  // namespace varendal::disc
