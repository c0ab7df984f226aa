#include "tools/disc/art/cursor_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/gfx/cursor_file.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {
namespace {

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// A 3 x 2 picture: opaque red, half-transparent green, clear / opaque blue, clear, opaque white.
gfx::Bitmap Sample() {
  gfx::Bitmap b(3, 2, 0x00000000u);
  b.set(0, 0, gfx::MakePixel(255, 0, 0));
  b.set(1, 0, gfx::MakePixel(0, 255, 0, 128));
  b.set(0, 1, gfx::MakePixel(0, 0, 255));
  b.set(2, 1, gfx::MakePixel(255, 255, 255));
  return b;
}

TEST(CursorWriter, WritesTheDirectoryEntryAndAThirtyTwoBitDibOfDoubleHeight) {
  const std::vector<std::uint8_t> file = EncodeCursor(Sample(), 2, 1);
  EXPECT_EQ(Le(file, 0, 2), 0u);
  EXPECT_EQ(Le(file, 2, 2), 2u);  // a cursor
  EXPECT_EQ(Le(file, 4, 2), 1u);
  EXPECT_EQ(file[6], 3);  // width, height
  EXPECT_EQ(file[7], 2);
  EXPECT_EQ(Le(file, 10, 2), 2u);  // hot spot
  EXPECT_EQ(Le(file, 12, 2), 1u);
  const std::uint32_t offset = Le(file, 18, 4);
  ASSERT_EQ(offset, 22u);
  EXPECT_EQ(Le(file, 14, 4), file.size() - offset);
  EXPECT_EQ(Le(file, offset, 4), 40u);
  EXPECT_EQ(Le(file, offset + 4, 4), 3u);
  EXPECT_EQ(Le(file, offset + 8, 4), 4u);   // colour rows and mask rows
  EXPECT_EQ(Le(file, offset + 14, 2), 32u);
  // Rows bottom-up in BGRA: the first pixel is the blue one of the lower row.
  const std::size_t pixels = offset + 40;
  EXPECT_EQ(Le(file, pixels, 4), 0xFF0000FFu);
  EXPECT_EQ(Le(file, pixels + 12, 4), 0xFFFF0000u);          // upper row, red
  EXPECT_EQ(Le(file, pixels + 16, 4), 0x8000FF00u);          // its translucent green
  // The mask, 4 bytes a row, bottom-up: 1 under everything that is not fully opaque.
  const std::size_t mask = pixels + 3 * 2 * 4;
  EXPECT_EQ(file[mask], 0b01000000);       // blue, clear, white
  EXPECT_EQ(file[mask + 4], 0b01100000);   // red, green (translucent), clear
  EXPECT_EQ(file.size(), mask + 8);
}

TEST(CursorWriter, ReadsBackWithItsHotSpotAndEveryAlpha) {
  testing::TempDir dir;
  const gfx::Bitmap picture = Sample();
  WriteCursorFile(dir / "c.cur", picture, 2, 1);
  const gfx::CursorImage cursor = gfx::LoadCursorFile(dir / "c.cur", "c.cur");
  EXPECT_EQ(cursor.hot_x, 2);
  EXPECT_EQ(cursor.hot_y, 1);
  ASSERT_EQ(cursor.image.width(), 3);
  ASSERT_EQ(cursor.image.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const gfx::Pixel want = picture.at(x, y);
      const gfx::Pixel got = cursor.image.at(x, y);
      EXPECT_EQ(gfx::AlphaOf(got), gfx::AlphaOf(want)) << x << "," << y;
      if (gfx::AlphaOf(want) != 0) {
        EXPECT_EQ(got & 0x00FFFFFFu, want & 0x00FFFFFFu) << x << "," << y;
      }
    }
  }
}

TEST(CursorWriter, RefusesAHotSpotOutsideThePicture) {
  EXPECT_THROW(EncodeCursor(Sample(), 3, 0), std::invalid_argument);
  EXPECT_THROW(EncodeCursor(Sample(), 0, -1), std::invalid_argument);
  EXPECT_THROW(EncodeCursor(gfx::Bitmap(), 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace varendal::disc
