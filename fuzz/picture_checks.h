#pragma once

#include "fuzz/fuzz_check.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture_limit.h"

namespace varendal::fuzz {

// What every decoded JPEG picture and bitmap resource is: inside the size limit, opaque.
inline void CheckOpaquePicture(const gfx::Bitmap& picture) {
  Check(picture.width() >= 1 && picture.width() <= gfx::kMaxPictureSide && picture.height() >= 1 &&
            picture.height() <= gfx::kMaxPictureSide,
        "a decoded picture is inside the size limit");
  for (const gfx::Pixel pixel : picture.pixels()) Check(gfx::AlphaOf(pixel) == 0xFF, "a decoded picture is opaque");
}

}  // namespace varendal::fuzz
