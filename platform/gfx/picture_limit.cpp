/*
 * Lets a picture through silently or throws, so a decoder can call it between reading a header and
 * allocating.
 */
#include "platform/gfx/picture_limit.h"

#include "platform/sys/content_error.h"

namespace varendal::gfx {

void CheckPictureSize(const std::string& file, std::int64_t width, std::int64_t height) {
  // Both bounds are inclusive: 4096x4096 passes, while 4097x1 and 0x10 throw.
  if (width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide) return;
  throw sys::ContentError(file, "the picture claims " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels; at most " + std::to_string(kMaxPictureSide) + "x" +
                                    std::to_string(kMaxPictureSide) + " are allowed");
}

}  // namespace varendal::gfx
