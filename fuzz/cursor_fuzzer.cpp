// Cursor files from arbitrary bytes: a cursor that decodes is at most 256 pixels a side
// and its hot spot lies on it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "platform/gfx/cursor_file.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  try {
    const gfx::CursorImage cursor = gfx::DecodeCursor(std::span(data, size), "art\\c1.cur");
    const int width = cursor.image.width();
    const int height = cursor.image.height();
    fuzz::Check(width >= 1 && width <= 256 && height >= 1 && height <= 256, "a cursor is 1 to 256 pixels a side");
    fuzz::Check(cursor.hot_x >= 0 && cursor.hot_x < width && cursor.hot_y >= 0 && cursor.hot_y < height,
                "the hot spot lies on the cursor");
  } catch (const sys::ContentError&) {
  }
  return 0;
}
