// JPEG pictures from arbitrary bytes, decoded from memory as pack pictures are: a picture
// that decodes is inside the size limit and opaque.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/picture_checks.h"
#include "platform/gfx/jpeg.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  try {
    fuzz::CheckOpaquePicture(gfx::DecodeJpegMemory(std::span(data, size), "data1\\data007.dat"));
  } catch (const sys::ContentError&) {
  }
  return 0;
}
