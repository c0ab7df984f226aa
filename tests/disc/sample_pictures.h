#pragma once

#include <functional>
#include <string_view>

#include "content/content_store.h"
#include "content/scratch_location.h"
#include "platform/gfx/bitmap.h"
#include "platform/sys/disc.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {

// Every picture 1 to `count` of a pack of the sample disc as the build put it there, loaded
// the way the screens load them (through a scratch directory of the test's own), handed to
// `use` one after the other.
inline void ForEachSamplePicture(std::string_view pack, int count, const std::function<void(int, const gfx::Bitmap&)>& use) {
  const testing::TempDir scratch_dir;
  const sys::Disc sample({VARENDAL_SAMPLE_DISC_DIR});
  content::ScratchLocation scratch;
  scratch.dir = (scratch_dir.path() / "").string();
  const content::ContentStore store(sample, scratch);
  for (int n = 1; n <= count; ++n) {
    gfx::Bitmap picture;
    store.LoadPackPicture(pack, "l", n, picture);
    use(n, picture);
  }
}

}  // namespace varendal::disc
