#pragma once

#include <filesystem>

#include "platform/gfx/bitmap.h"

namespace varendal::disc {

// The pictures the board games uncover: pack "data1\data007.dat" with the 400x400 JPEG
// pictures l001 to l354 (type "jpg", each byte count in the string table under its number)
// and number table "data2\data016" with the (left, top) of the 64 board squares. Needs the
// display fonts (the calligraphy pictures letter with them).
void BuildBoardPictures(const std::filesystem::path& disc);

// The JPEG quality the pictures are encoded at.
inline constexpr int kBoardPictureQuality = 88;

}  // namespace varendal::disc
