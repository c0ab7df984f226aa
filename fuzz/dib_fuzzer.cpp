// Bitmap resources (DIBs) from arbitrary bytes: a bitmap that decodes is inside the size
// limit and opaque.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/picture_checks.h"
#include "platform/gfx/dib_decoder.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  try {
    fuzz::CheckOpaquePicture(gfx::DecodeDib(std::span(data, size), "data1\\data017.dat", "bitmap ak1"));
  } catch (const sys::ContentError&) {
  }
  return 0;
}
