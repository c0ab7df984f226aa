// Decoding bitmap resources: hand-made DIBs of every kind the decoder takes, and broken ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gfx/dib_decoder.h"
#include "platform/sys/content_error.h"
#include "tests/pe/pe_test_util.h"

namespace varendal::gfx {
namespace {

using pe::testing::Bytes;

constexpr Pixel K = MakePixel(0, 0, 0);
constexpr Pixel W = MakePixel(255, 255, 255);
constexpr Pixel R = MakePixel(255, 0, 0);
constexpr Pixel G = MakePixel(0, 255, 0);
constexpr Pixel B = MakePixel(0, 0, 255);
constexpr Pixel Y = MakePixel(255, 255, 0);
constexpr Pixel C = MakePixel(0, 255, 255);
constexpr Pixel M = MakePixel(255, 0, 255);
// O and P have three different channel values each, so a decoder that swaps two channels shows
// itself, which K or W could not reveal.
constexpr Pixel O = MakePixel(0x12, 0x34, 0x56);
constexpr Pixel P = MakePixel(0xA0, 0xB0, 0xC0);

// Little-endian fields and raw bytes appended one after another.
class Dib {
 public:
  Dib& u8(std::initializer_list<int> values) {
    for (int v : values) bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Dib& u16(std::uint32_t v) { return u8({static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF)}); }
  Dib& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Dib& Zeros(std::size_t n) {
    bytes_.insert(bytes_.end(), n, 0);
    return *this;
  }
  // A BITMAPINFOHEADER (or a longer one, the rest zero).
  Dib& Info(std::int32_t w, std::int32_t h, int bits, std::uint32_t compression = 0, std::uint32_t colours = 0,
            std::uint32_t size = 40) {
    // These fields come to 40 bytes. A negative height passes the unsigned cast as two's
    // complement: -2 is stored as 0xFFFFFFFE and marks a top-down bitmap.
    u32(size).u32(static_cast<std::uint32_t>(w)).u32(static_cast<std::uint32_t>(h)).u16(1);
    u16(static_cast<std::uint32_t>(bits)).u32(compression).u32(0).u32(0).u32(0).u32(colours).u32(0);
    // The difference is unsigned, so a size below 40 would wrap to a huge count; callers pass 40
    // or more.
    return Zeros(size - 40);
  }
  // Palette entries as B, G, R, 0.
  Dib& Palette(std::initializer_list<Pixel> colours) {
    for (Pixel p : colours) u8({BlueOf(p), GreenOf(p), RedOf(p), 0});
    return *this;
  }
  Bytes bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

struct DibCase {
  const char* name;
  Bytes dib;
  std::vector<std::vector<Pixel>> rows;  // expected, top row first
  int tolerance = 0;                     // per channel: 16-bit colours widen to 8 bits in more than one way
};

// All four bytes count, not only the three channels that MakePixel is given. At a tolerance of 4 a
// full 5-bit channel must come out as 251 or more: 248, from a plain shift, is 7 short of 255 and
// fails.
bool Near(Pixel a, Pixel b, int tolerance) {
  for (int shift : {0, 8, 16, 24}) {
    int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

std::vector<DibCase> DibCases() {
  std::vector<DibCase> cases;
  // Rows are padded to 4 bytes and the first stored row is the bottom one. 0xC0 starts with the
  // bits 1 1 0, giving B B R below, and 0x40 with 0 1 0, giving R B R above.
  cases.push_back({"1 bit, bottom-up",
                   Dib().Info(3, 2, 1).Palette({R, B}).u8({0xC0, 0, 0, 0}).u8({0x40, 0, 0, 0}).bytes(),
                   {{R, B, R}, {B, B, R}}});
  // The high nibble is the left pixel: 0x20 0x10 gives entries 2, 0, 1, so O G M on top. The
  // header claims 3 colours, so the pixels start after 12 palette bytes instead of the 64 of a
  // full table.
  cases.push_back({"4 bits, 3 colours, top-down",
                   Dib().Info(3, -2, 4, 0, 3).Palette({G, M, O}).u8({0x20, 0x10, 0, 0}).u8({0x11, 0x00, 0, 0}).bytes(),
                   {{O, G, M}, {M, M, G}}});
  cases.push_back({"8 bits, 4 colours, bottom-up",
                   Dib().Info(3, 2, 8, 0, 4).Palette({K, W, Y, C}).u8({1, 2, 3, 0}).u8({2, 3, 0, 0}).bytes(),
                   {{Y, C, K}, {W, Y, C}}});
  // Three pixels take 6 bytes, and Zeros(2) pads the row to 8. 0x7FE0 has the red and green bits
  // full, hence Y.
  cases.push_back({"16 bits 5-5-5",
                   Dib().Info(3, 2, 16).u16(0x7FFF).u16(0).u16(0x7FE0).Zeros(2).u16(0x7C00).u16(0x03E0).u16(0x001F).Zeros(2).bytes(),
                   {{R, G, B}, {W, K, Y}},
                   4});
  cases.push_back({"16 bits 5-6-5 bit fields, top-down",
                   Dib().Info(3, -2, 16, 3).u32(0xF800).u32(0x07E0).u32(0x001F)
                       .u16(0x07E0).u16(0x001F).u16(0xF800).Zeros(2).u16(0xF81F).u16(0x07FF).u16(0xFFFF).Zeros(2).bytes(),
                   {{G, B, R}, {M, C, W}},
                   4});
  cases.push_back({"24 bits, bottom-up",
                   Dib().Info(3, 2, 24).u8({0, 0, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0})
                       .u8({0x56, 0x34, 0x12, 0xC0, 0xB0, 0xA0, 0, 0, 255, 0, 0, 0}).bytes(),
                   {{O, P, R}, {K, W, G}}});
  cases.push_back({"24 bits, top-down",
                   Dib().Info(3, -2, 24).u8({0x56, 0x34, 0x12, 0xC0, 0xB0, 0xA0, 0, 0, 255, 0, 0, 0})
                       .u8({0, 0, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0}).bytes(),
                   {{O, P, R}, {K, W, G}}});
  // No pixel refers to these two entries, but their 8 bytes must be skipped; read as pixels they
  // would put W first where O is expected.
  cases.push_back({"24 bits with a colour table before the pixels",
                   Dib().Info(3, 1, 24, 0, 2).Palette({W, W}).u8({0x56, 0x34, 0x12, 0xC0, 0xB0, 0xA0, 0, 0, 255, 0, 0, 0}).bytes(),
                   {{O, P, R}}});
  cases.push_back({"32 bits, alpha bytes ignored",
                   Dib().Info(2, 2, 32).u8({255, 0, 0, 0, 0x56, 0x34, 0x12, 0x80}).u8({0, 0, 255, 0, 0, 255, 0, 0xFF}).bytes(),
                   {{R, G}, {B, O}}});
  cases.push_back({"32 bits, bit fields in R G B byte order",
                   Dib().Info(2, 2, 32, 3).u32(0x000000FF).u32(0x0000FF00).u32(0x00FF0000)
                       .u8({255, 0, 0, 0, 0x12, 0x34, 0x56, 0}).u8({0, 0, 255, 0, 255, 255, 0, 0}).bytes(),
                   {{B, Y}, {R, O}}});
  cases.push_back({"32 bits, bit fields inside a version 4 header",
                   [] {
                     Dib dib;
                     // Info would leave zeros where the masks belong, so the header is written by
                     // hand: 40 bytes of plain fields, four masks (the alpha mask 0) up to byte
                     // 56, then zeros to 108, where the pixels start.
                     dib.u32(108).u32(2).u32(1).u16(1).u16(32).u32(3).u32(0).u32(0).u32(0).u32(0).u32(0);
                     dib.u32(0x0000FF00).u32(0x00FF0000).u32(0xFF000000).u32(0).Zeros(108 - 56);
                     return dib.u8({0, 0, 0, 255, 0, 0x12, 0x34, 0x56}).bytes();  // R at bits 8-15, G 16-23, B 24-31
                   }(),
                   {{B, O}}});
  // The 12-byte header has 16-bit sizes and no colour count, so 1 bit means two entries, G and M
  // here. 0x20 gives 0 0 1, the bottom row G G M.
  cases.push_back({"1 bit, old-style header with 3-byte palette entries",
                   Dib().u32(12).u16(3).u16(2).u16(1).u16(1).u8({0, 255, 0, 255, 0, 255}).u8({0x20, 0, 0, 0}).u8({0xA0, 0, 0, 0}).bytes(),
                   {{M, G, M}, {G, G, M}}});
  // A count and an index repeat one pixel. After a 0 comes 0 for end of line, 1 for end of bitmap,
  // 2 for a skip, or a literal count from 3 up, whose data is padded to an even length. The two
  // skipped pixels are expected as K, palette entry 0.
  cases.push_back({"8 bits, run-length encoded",
                   Dib().Info(5, 3, 8, 1, 3).Palette({K, R, G})
                       .u8({3, 1, 2, 2, 0, 0})                 // bottom row: R R R G G
                       .u8({0, 3, 0, 1, 2, 0, 2, 1, 0, 0})     // K R G literally, then R R
                       .u8({1, 2, 0, 2, 2, 0, 2, 1, 0, 1})     // G, skip two, R R, end of bitmap
                       .bytes(),
                   {{G, K, K, R, R}, {K, R, G, R, R}, {R, R, R, G, G}}});
  // A run's byte holds two indices used in turn: 5, 0x12 gives 1 2 1 2 1. The 3 literal pixels
  // fill two bytes, an even length already, so no padding byte follows.
  cases.push_back({"4 bits, run-length encoded",
                   Dib().Info(5, 3, 4, 2, 4).Palette({K, R, G, B})
                       .u8({5, 0x12, 0, 0})                // R G R G R
                       .u8({0, 3, 0x32, 0x10, 2, 0x33, 0, 0})  // B G R literally, then B B
                       .u8({4, 0x20, 1, 0x30, 0, 1})       // G K G K, B, end of bitmap
                       .bytes(),
                   {{G, K, G, K, B}, {B, G, R, B, B}, {R, G, R, G, R}}});
  return cases;
}

TEST(DibDecoder, DecodesEveryKindPixelForPixel) {
  for (const DibCase& c : DibCases()) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap;
    ASSERT_NO_THROW(bitmap = DecodeDib(c.dib, "test.dat", c.name));
    // The sizes must match before the loops, which index the expected rows by the bitmap's own
    // size; ASSERT leaves the test at the first mismatch.
    ASSERT_EQ(bitmap.height(), static_cast<int>(c.rows.size()));
    ASSERT_EQ(bitmap.width(), static_cast<int>(c.rows[0].size()));
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        Pixel expected = c.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        EXPECT_TRUE(Near(bitmap.at(x, y), expected, c.tolerance))
            << std::hex << "at " << x << "," << y << ": " << bitmap.at(x, y) << " for " << expected;
      }
    }
  }
}

TEST(DibDecoder, RejectsWhatIsNotADecodableBitmap) {
  // 24 bytes are two padded rows of 12, enough for 3 by 2 pixels at 24 bits and also at 32, so a
  // broken header field is not hidden behind missing pixels.
  const Bytes pixels_3x2x24(24, 0x55);
  auto with_pixels = [&](Dib dib) {
    Bytes bytes = dib.bytes();
    bytes.insert(bytes.end(), pixels_3x2x24.begin(), pixels_3x2x24.end());
    return bytes;
  };
  struct Broken {
    const char* name;
    Bytes dib;
  };
  // Byte 12 holds the plane count. With a colour count of 0, 8 bits mean 256 entries of 4 bytes,
  // hence Zeros(1024). The byte taken off the pixel data is row padding (9 bytes of pixels, 3 of
  // padding), so the padding is required too. The mask 0xF8000 reaches up to bit 19.
  const Broken cases[] = {
      {"empty", {}},
      {"header size unknown", with_pixels(Dib().Info(3, 2, 24, 0, 0, 44))},
      {"header cut short", [] { Bytes b = Dib().Info(3, 2, 24).bytes(); b.resize(30); return b; }()},
      {"7 bits per pixel", with_pixels(Dib().Info(3, 2, 7))},
      {"0 bits per pixel", with_pixels(Dib().Info(3, 2, 0))},
      {"2 planes", [&] { Bytes b = with_pixels(Dib().Info(3, 2, 24)); b[12] = 2; return b; }()},
      {"JPEG compression", with_pixels(Dib().Info(3, 2, 24, 4))},
      {"alpha bit fields", with_pixels(Dib().Info(3, 2, 32, 6))},
      {"RLE8 with 4 bits", with_pixels(Dib().Info(3, 2, 4, 1))},
      {"RLE4 with 8 bits", with_pixels(Dib().Info(3, 2, 8, 2))},
      {"bit fields with 24 bits", with_pixels(Dib().Info(3, 2, 24, 3).u32(0xFF).u32(0xFF00).u32(0xFF0000))},
      {"bit fields masks missing", Dib().Info(3, 2, 16, 3).u32(0xF800).bytes()},
      {"zero colour mask", with_pixels(Dib().Info(3, 2, 16, 3).u32(0xF800).u32(0).u32(0x1F))},
      {"16-bit mask wider than 16 bits", with_pixels(Dib().Info(3, 2, 16, 3).u32(0xF8000).u32(0x7E0).u32(0x1F))},
      {"run-length encoded top-down", Dib().Info(3, -2, 8, 1).Zeros(1024).u8({0, 1}).bytes()},
      {"width 0", with_pixels(Dib().Info(0, 2, 24))},
      {"negative width", with_pixels(Dib().Info(-3, 2, 24))},
      {"height 0", with_pixels(Dib().Info(3, 0, 24))},
      {"too wide", with_pixels(Dib().Info(20000, 1, 24))},
      {"too many pixels", Dib().Info(10000, 10000, 8, 1).Zeros(1024).u8({0, 1}).bytes()},
      {"palette larger than the bits allow", with_pixels(Dib().Info(3, 2, 8, 0, 257))},
      {"palette past the end", Dib().Info(3, 2, 8, 0, 200).Zeros(100).bytes()},
      {"pixel data one byte short", [&] { Bytes b = with_pixels(Dib().Info(3, 2, 24)); b.pop_back(); return b; }()},
      {"old-style header with 32 bits", with_pixels(Dib().u32(12).u16(3).u16(2).u16(1).u16(32))},
      {"pixel out of a 2-colour palette", Dib().Info(3, 1, 8, 0, 2).Palette({R, G}).u8({0, 1, 5, 0}).bytes()},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DecodeDib(c.dib, "data1\\data003.dat", "bitmap B1"), sys::ContentError);
  }
}

TEST(DibDecoder, ErrorNamesFileAndBitmap) {
  try {
    DecodeDib(Dib().Info(3, 2, 7).Zeros(24).bytes(), "data1\\data003.dat", "bitmap B1");
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data003.dat");
    EXPECT_THAT(error.cause(), ::testing::StartsWith("bitmap B1: "));
    EXPECT_THAT(error.cause(), ::testing::HasSubstr("7 bits"));
  }
}

// The palette is complete and the bytes 0, 1 are a valid end of bitmap, so only the size is left
// to object to. 60000 x 60000 is 3.6 billion pixels, more than a signed 32-bit product can hold.
TEST(DibDecoder, AnOversizedClaimIsRefusedBeforeDecodingNamingTheSize) {
  // A run-length encoded bitmap would need no more bytes than these to say so.
  const Bytes dib = Dib().Info(60000, 60000, 8, 1).Zeros(1024).u8({0, 1}).bytes();
  try {
    DecodeDib(dib, "data1\\data003.dat", "bitmap B1");
    ADD_FAILURE() << "decoded a bitmap of 60000x60000 pixels";
  } catch (const sys::ContentError& error) {
    EXPECT_EQ(error.file(), "data1\\data003.dat");
    EXPECT_THAT(error.cause(), ::testing::StartsWith("bitmap B1: "));
    EXPECT_THAT(error.cause(), ::testing::HasSubstr("60000x60000"));
  }
}

}  // namespace
}  // namespace varendal::gfx
