#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace varendal::gfx {

// Writes `bitmap` as an 8-bit RGBA PNG. Raises std::runtime_error with libpng's message.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

// Reads a PNG of any kind into a bitmap (alpha kept). Raises sys::ContentError naming
// `display_name` with libpng's message, or when the header claims a size past the picture
// limit (before the pixels are allocated).
Bitmap ReadPng(const std::filesystem::path& file, const std::string& display_name);
// The same from bytes in memory.
Bitmap DecodePng(std::span<const std::uint8_t> bytes, const std::string& display_name);

}  // namespace varendal::gfx
