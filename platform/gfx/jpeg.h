#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::gfx {

// Decodes a JPEG file at full size with libjpeg. Any error libjpeg reports (its own message
// included) raises sys::ContentError naming `display_name`; libjpeg never ends the program.
Bitmap DecodeJpegFile(const std::filesystem::path& file, const std::string& display_name);
// The same from bytes in memory.
Bitmap DecodeJpegMemory(std::span<const std::uint8_t> bytes, const std::string& display_name);

// Encodes an opaque bitmap as a baseline JPEG of the given quality (1 to 100).
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace varendal::gfx
