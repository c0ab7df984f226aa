// Every decoder refuses a header that claims a picture past the size limit, naming the file
// and the claimed size, before it allocates the pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/cursor_file.h"
#include "platform/gfx/jpeg.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"
#include "tests/gfx/oversized_pictures.h"
#include "tests/support/temp_dir.h"

namespace varendal::gfx {
namespace {

using testing::JpegClaiming;
using testing::PngClaiming;
using testing::TempDir;

// DecodeCursor is handed a byte vector, while the builders here work on strings.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so the whole number is little-endian: 60000 (0xEA60) becomes 60 EA 00 00.
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A cursor file of one image.
std::string CursorOf(const std::string& image) {
  std::string cur;
  Put16(cur, 0);
  Put16(cur, 2);
  Put16(cur, 1);
  cur += std::string(4, '\0');  // width, height, colours, reserved: the image's own header counts
  Put16(cur, 0);
  Put16(cur, 0);
  // The directory tells the truth about the image's length and place, so the claim in the image's
  // own header is the only thing wrong.
  Put32(cur, static_cast<std::uint32_t>(image.size()));
  Put32(cur, 6 + 16);
  return cur + image;
}

// The bitmap header of a 32-bit cursor image (its height counts the mask too), with a few
// bytes of pixels.
std::string CursorDibClaiming(std::uint32_t width, std::uint32_t height) {
  std::string dib;
  // A claim of 60000 rows is stored as 120000, and the error must still name 60000.
  for (std::uint32_t field : {40u, width, 2 * height}) Put32(dib, field);
  Put16(dib, 1);
  Put16(dib, 32);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  // The 64 bytes are 16 pixels at 32 bits, far fewer than claimed. The error has to name the size,
  // so complaining about missing data first would fail the test.
  return dib + std::string(64, '\x7F');
}

class PictureLimit : public ::testing::Test {
 protected:
  std::string PngBytes() {
    // The 2x2 picture is a valid file that PngClaiming then patches; WritePng works on a path, so
    // the bytes are read back from disk.
    WritePng(dir_ / "small.png", Bitmap(2, 2, MakePixel(10, 20, 30)));
    return testing::ReadFile(dir_ / "small.png");
  }

  TempDir dir_;
};

TEST_F(PictureLimit, EveryDecoderRefusesAnOversizedClaimNamingTheFileAndTheSize) {
  const std::vector<std::uint8_t> huge_jpeg = JpegClaiming(60000, 60000);
  // `file` is the name the error must carry and `claim` the width x height text its cause must
  // contain. The lambdas capture by reference and run in the loop below, while `huge_jpeg` and the
  // fixture's directory still exist. The claims cover both sides too large, the height alone, the
  // width alone, and a width of 4097, one past the largest that the next test accepts.
  const struct {
    const char* what;
    std::function<void()> decode;
    std::string file;
    std::string claim;
  } cases[] = {
      {"JPEG in memory", [&] { DecodeJpegMemory(huge_jpeg, "data1\\data007.dat"); }, "data1\\data007.dat",
       "60000x60000"},
      {"JPEG file, only its height too large",
       [&] {
         const std::vector<std::uint8_t> jpeg = JpegClaiming(8, 60000);
         DecodeJpegFile(dir_.Write("tall.jpg", std::string(jpeg.begin(), jpeg.end())), "tall.jpg");
       },
       "tall.jpg", "8x60000"},
      {"JPEG one pixel too wide", [&] { DecodeJpegMemory(JpegClaiming(4097, 8), "wide"); }, "wide", "4097x8"},
      {"PNG art file",
       [&] { ReadPng(dir_.Write("m1.png", PngClaiming(PngBytes(), 60000, 60000)), "art\\TFfirst\\m1.png"); },
       "art\\TFfirst\\m1.png", "60000x60000"},
      {"PNG art file, only its width too large",
       [&] { ReadPng(dir_.Write("m2.png", PngClaiming(PngBytes(), 5000, 2)), "art\\TFfirst\\m2.png"); },
       "art\\TFfirst\\m2.png", "5000x2"},
      {"cursor of a PNG image",
       [&] { DecodeCursor(Bytes(CursorOf(PngClaiming(PngBytes(), 60000, 60000))), "art\\c.cur"); }, "art\\c.cur",
       "60000x60000"},
      {"cursor of a bitmap image",
       [&] { LoadCursorFile(dir_.Write("c.cur", CursorOf(CursorDibClaiming(60000, 60000))), "art\\d.cur"); },
       "art\\d.cur", "60000x60000"},
  };
  for (const auto& c : cases) {
    // Adds the case's name to each failure reported within this pass of the loop.
    SCOPED_TRACE(c.what);
    try {
      c.decode();
      ADD_FAILURE() << "decoded";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), c.file);
      EXPECT_NE(error.cause().find(c.claim), std::string::npos) << error.cause();
    }
  }
}

TEST_F(PictureLimit, APictureAtTheLimitIsDecoded) {
  // The data still holds just an 8x8 picture. libjpeg treats the missing blocks as a warning and
  // fills them in, so the size is checked here and the pixels are not.
  const Bitmap jpeg = DecodeJpegMemory(JpegClaiming(4096, 8), "wide");
  EXPECT_EQ(jpeg.width(), 4096);
  EXPECT_EQ(jpeg.height(), 8);
}

}  // namespace
}  // namespace varendal::gfx
