#pragma once

#include <filesystem>

#include "games/frame/picture_pool.h"
#include "platform/gfx/bitmap.h"

namespace varendal::disc {

// The pictures of the jigsaw: pack "data1\data001.dat" with the 400x400 JPEG pictures l001
// to l050 (type "jpg", each byte count in the string table under its number), and number
// table "data2\data023" with the (left, top) of the 25 places.
void BuildJigsawPictures(const std::filesystem::path& disc);

inline constexpr int kJigsawPictureCount = games::kPuzzlePictureCount;

namespace pictures {

// Jigsaw picture `number` (1 to 50), painted into a new opaque 400x400 bitmap. The three
// kinds take turns (open country and its animals, the sea and gardens, rooms, courtyards and
// towns), so that neighbouring numbers differ. Every one has detail across the whole
// square, so that its 25 pieces can be told apart.
gfx::Bitmap DrawJigsawPicture(int number);

}  // namespace pictures

}  // namespace varendal::disc
