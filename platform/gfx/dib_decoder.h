#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace varendal::gfx {

// Decodes a device-independent bitmap as a bitmap resource stores it (a BMP file without its
// 14-byte file header): 1, 4, 8, 16, 24 and 32 bits, BI_RGB, BI_RLE4, BI_RLE8, BI_BITFIELDS,
// bottom-up and top-down. The result is opaque. Raises sys::ContentError(file, cause) when
// the bytes are not a bitmap it can decode, or claim a size past the picture limit (checked
// before anything is decoded); `file` and `what` name it in the error.
Bitmap DecodeDib(std::span<const std::uint8_t> dib, const std::string& file, const std::string& what);

}  // namespace varendal::gfx
