/*
 * Checks that pixels survive writing and reading a PNG file unchanged, and that unreadable files
 * raise ContentError.
 */
#include <gtest/gtest.h>

#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"
#include "tests/support/temp_dir.h"

namespace varendal::gfx {
namespace {

using testing::TempDir;

TEST(Png, RoundTripsEveryPixelAndAlpha) {
  TempDir dir;
  // Pixels not set below keep the bitmap's initial value and are compared as well.
  Bitmap bitmap(3, 2);
  bitmap.set(0, 0, MakePixel(1, 2, 3));
  bitmap.set(2, 1, MakePixel(250, 128, 7, 0x40));
  WritePng(dir / "a.png", bitmap);
  EXPECT_EQ(ReadPng(dir / "a.png", "a.png"), bitmap);
}

TEST(Png, BadFileIsAContentError) {
  TempDir dir;
  EXPECT_THROW(ReadPng(dir.Write("bad.png", "not a png"), "art\\TFfirst\\m1.png"), sys::ContentError);
  EXPECT_THROW(ReadPng(dir / "missing.png", "missing"), sys::ContentError);
}

}  // namespace
}  // namespace varendal::gfx
