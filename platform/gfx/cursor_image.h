#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"

namespace varendal::gfx {

// A mouse cursor: its picture (with alpha) and the hot spot inside it.
struct CursorImage {
  Bitmap image;
  int hot_x = 0;
  int hot_y = 0;
};

// Reads a .cur file (the icon directory layout, type 2, whose entries carry the hot spot;
// the first entry's image is a DIB with an AND mask, or a PNG). Raises sys::ContentError
// naming `display_name` when the file is missing or is not a cursor.
CursorImage LoadCursorFile(const std::filesystem::path& file, const std::string& display_name);

}  // namespace varendal::gfx
