#include "tools/disc/pictures/picture_families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace varendal::disc::pictures {
namespace {

using Painter = void (*)(gfx::Bitmap&, int);

struct Family {
  const char* name;
  Painter paint;
};

// Every variant paints every pixel itself, opaque: drawn over a transparent picture and over
// an opaque magenta one it comes out the same. A variant whose scene leaves a corner or a
// band unpainted would instead keep whatever the builder's picture held there.
class PictureFamiliesTest : public ::testing::TestWithParam<Family> {};

TEST_P(PictureFamiliesTest, EveryVariantPaintsTheWholePictureOpaque) {
  const Family family = GetParam();
  std::vector<std::string> failures(kVariantsPerFamily);
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int v = next++; v < kVariantsPerFamily; v = next++) {
      gfx::Bitmap clear(kPictureSize, kPictureSize, 0x00000000u), magenta(kPictureSize, kPictureSize, 0xFFFF00FFu);
      family.paint(clear, v);
      family.paint(magenta, v);
      const auto transparent = std::find_if(clear.pixels().begin(), clear.pixels().end(),
                                            [](gfx::Pixel p) { return gfx::AlphaOf(p) != 0xFF; });
      if (transparent != clear.pixels().end()) {
        failures[static_cast<std::size_t>(v)] = "a pixel left translucent";
      } else if (clear != magenta) {
        failures[static_cast<std::size_t>(v)] = "pixels depend on what the picture held before";
      }
    }
  };
  std::vector<std::thread> threads;
  const unsigned count = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  for (int v = 0; v < kVariantsPerFamily; ++v) {
    EXPECT_EQ(failures[static_cast<std::size_t>(v)], "") << family.name << " variant " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(Figures, PictureFamiliesTest,
                         ::testing::Values(Family{"patterns", PaintPattern}, Family{"animals", PaintAnimal},
                                           Family{"gardens", PaintGarden}),
                         [](const ::testing::TestParamInfo<Family>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varendal::disc::pictures
