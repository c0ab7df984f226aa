#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/gfx/cursor_image.h"

namespace varendal::gfx {

// Reads a .cur file (the icon directory layout, type 2, whose entries carry the hot spot;
// the first entry's image is a DIB with an AND mask, or a PNG). Raises sys::ContentError
// naming `display_name` when the file is missing or is not a cursor, or when its image
// claims a size past the picture limit (checked before the image is decoded).
CursorImage LoadCursorFile(const std::filesystem::path& file, const std::string& display_name);
// The same from the bytes of a cursor file.
CursorImage DecodeCursor(std::span<const std::uint8_t> bytes, const std::string& display_name);

}  // namespace varendal::gfx
