// PNG pictures from arbitrary bytes, decoded as the screens' artwork is: a picture that
// decodes is inside the size limit and has as many pixels as its sides say.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "platform/gfx/picture_limit.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  try {
    const gfx::Bitmap picture = gfx::DecodePng(std::span(data, size), "art\\TFfirst\\m1.png");
    fuzz::Check(picture.width() >= 1 && picture.width() <= gfx::kMaxPictureSide && picture.height() >= 1 &&
                    picture.height() <= gfx::kMaxPictureSide,
                "a decoded picture is inside the size limit");
    fuzz::Check(picture.pixels().size() == static_cast<std::size_t>(picture.width()) * picture.height(),
                "a decoded picture has a pixel for every place");
  } catch (const sys::ContentError&) {
  }
  return 0;
}
