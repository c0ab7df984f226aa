#pragma once

#include <cstdint>
#include <string>

namespace varendal::gfx {

// The largest picture any decoder will make: far above what a disc needs (its pictures are
// at most 640x480), far below what would exhaust memory. A header that claims more is
// refused before a single pixel is allocated.
inline constexpr std::int64_t kMaxPictureSide = 4096;

// Throws sys::ContentError naming `file` and the claimed size when a side is not in
// 1..kMaxPictureSide.
void CheckPictureSize(const std::string& file, std::int64_t width, std::int64_t height);

}  // namespace varendal::gfx
