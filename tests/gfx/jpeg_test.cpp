/*
 * Makes JPEG data with EncodeJpeg or with libjpeg itself, decodes it from memory and from files,
 * and checks sizes, colours and errors. JPEG is lossy, so colours are compared within a tolerance.
 * GrayJpeg supplies single-component pictures, and ProgressiveJpeg lengthens one of those with
 * repeated scans. <cstdio> has to come before jpeglib.h, which uses FILE and size_t without
 * declaring them.
 */
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "platform/gfx/jpeg.h"
#include "platform/sys/content_error.h"
#include "tests/support/temp_dir.h"

namespace varendal::gfx {
namespace {

using testing::TempDir;

// Flat colours let a sample well inside a quadrant survive compression nearly unchanged. Odd sizes
// round the split down: 37x21 divides at column 18 and row 10.
Bitmap Quadrants(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      bitmap.set(x, y, right ? (bottom ? MakePixel(255, 255, 255) : MakePixel(220, 30, 30))
                             : (bottom ? MakePixel(30, 30, 220) : MakePixel(30, 200, 30)));
    }
  }
  return bitmap;
}

void ExpectNear(Pixel actual, Pixel expected, int tolerance) {
  EXPECT_NEAR(RedOf(actual), RedOf(expected), tolerance);
  EXPECT_NEAR(GreenOf(actual), GreenOf(expected), tolerance);
  EXPECT_NEAR(BlueOf(actual), BlueOf(expected), tolerance);
  // JPEG stores no alpha, so the decoder has to supply full opacity, and no tolerance applies.
  EXPECT_EQ(AlphaOf(actual), 0xFF);
}

std::vector<std::uint8_t> GrayJpeg(int width, int height, std::uint8_t level, bool progressive = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // With a null buffer and size 0, jpeg_mem_dest allocates the memory itself and updates both
  // variables. jpeg_destroy_compress does not release that buffer, hence the copy into `out` and
  // the separate free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  // The defaults depend on in_color_space, so that is set first; the progressive script replaces
  // part of the defaults, so it comes after them and before compression starts.
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), level);
  // jpeg_write_scanlines advances next_scanline, which ends the loop; the same row serves for the
  // whole height.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// A progressive grey picture whose last scan is repeated `repeats` more times: libjpeg
// takes the repeats with a warning, and each one goes over every block again.
std::vector<std::uint8_t> ProgressiveJpeg(int side, int repeats) {
  std::vector<std::uint8_t> jpeg = GrayJpeg(side, side, 90, true);
  std::size_t last_scan = 0;
  for (std::size_t at = 0; at + 1 < jpeg.size(); ++at) {
    // FF DA starts a scan. Inside compressed data an FF byte is followed by 00 or a restart
    // marker, so the pair does not turn up there by chance.
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) last_scan = at;
  }
  // Runs from the scan's marker up to the two-byte end marker. Huffman tables sent ahead of the
  // scan are not copied: the decoder keeps them, so the repeats can use them too.
  const std::vector<std::uint8_t> scan(jpeg.begin() + static_cast<std::ptrdiff_t>(last_scan), jpeg.end() - 2);
  jpeg.resize(jpeg.size() - 2);  // the end marker goes after the repeats
  for (int i = 0; i < repeats; ++i) jpeg.insert(jpeg.end(), scan.begin(), scan.end());
  jpeg.push_back(0xFF);
  jpeg.push_back(0xD9);
  return jpeg;
}

TEST(Jpeg, DecodesAtFullSizeFromFileAndMemory) {
  TempDir dir;
  const Bitmap original = Quadrants(37, 21);  // odd sizes: no scaling, no rounding to blocks
  const std::vector<std::uint8_t> bytes = EncodeJpeg(original, 95);
  const std::string file(bytes.begin(), bytes.end());
  // The samples lie at least two pixels from the picture's edges and well away from the colour
  // borders, where compression blurs most.
  for (const Bitmap& decoded : {DecodeJpegFile(dir.Write("p.jpg", file), "p"), DecodeJpegMemory(bytes, "p")}) {
    ASSERT_EQ(decoded.width(), 37);
    ASSERT_EQ(decoded.height(), 21);
    ExpectNear(decoded.at(2, 2), original.at(2, 2), 12);
    ExpectNear(decoded.at(34, 2), original.at(34, 2), 12);
    ExpectNear(decoded.at(2, 18), original.at(2, 18), 12);
    ExpectNear(decoded.at(34, 18), original.at(34, 18), 12);
  }
}

TEST(Jpeg, DecodesGrayscaleAsGray) {
  const Bitmap decoded = DecodeJpegMemory(GrayJpeg(16, 8, 100), "gray");
  ExpectNear(decoded.at(5, 5), MakePixel(100, 100, 100), 3);
}

TEST(Jpeg, RejectsBrokenPicturesWithLibjpegsMessage) {
  const std::vector<std::uint8_t> good = EncodeJpeg(Quadrants(16, 16), 80);
  // 20 bytes are too few to hold even one quantisation table, so the data ends within the headers.
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 20);
  const std::vector<std::uint8_t> garbage = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
  for (const auto& bytes : {truncated, garbage}) {
    try {
      DecodeJpegMemory(bytes, "data1\\data007.dat");
      FAIL() << "decoded a broken picture";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "data1\\data007.dat");
      EXPECT_NE(error.cause().find("JPEG"), std::string::npos) << error.cause();
    }
  }
  // Empty data in memory, an empty file and a missing file must all give the same kind of error as
  // a damaged picture.
  EXPECT_THROW(DecodeJpegMemory({}, "empty"), sys::ContentError);
  TempDir dir;
  EXPECT_THROW(DecodeJpegFile(dir.Write("empty.jpg", ""), "empty"), sys::ContentError);
  EXPECT_THROW(DecodeJpegFile(dir / "missing.jpg", "missing"), sys::ContentError);
}

TEST(Jpeg, AProgressivePictureIsDecodedButOneOfEndlessScansIsRefused) {
  const Bitmap decoded = DecodeJpegMemory(ProgressiveJpeg(64, 0), "data1\\data007.dat");
  EXPECT_EQ(decoded.width(), 64);
  ExpectNear(decoded.at(30, 30), MakePixel(90, 90, 90), 3);
  // The accepted number of scans has a bound somewhere between these two cases: the picture's own
  // scans plus 60 must pass, plus 200 must be refused with a cause that mentions the scans.
  EXPECT_NO_THROW(DecodeJpegMemory(ProgressiveJpeg(64, 60), "data1\\data007.dat"));
  try {
    DecodeJpegMemory(ProgressiveJpeg(64, 200), "data1\\data007.dat");
    FAIL() << "decoded a picture of 210 scans";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data007.dat");
    EXPECT_NE(error.cause().find("scans"), std::string::npos) << error.cause();
  }
}

}  // namespace
}  // namespace varendal::gfx
