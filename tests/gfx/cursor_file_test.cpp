/*
 * Builds small .cur files byte by byte in strings, writes them to a temporary directory and loads
 * them with LoadCursorFile. The two DIB builders draw the same picture at different depths, so one
 * checker serves both; PNG images come from WritePng. The failure cases start from a file that
 * loads and change one byte or cut its end, which ties their offsets to the layout that CurFile
 * and BitmapHeader write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/cursor_file.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"
#include "tests/support/temp_dir.h"

namespace varendal::gfx {
namespace {

using testing::TempDir;

// Writes the low byte first and drops what is above 16 bits: 40000 (0x9C40) becomes 40 9C.
void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One directory entry and its image. The width and height reach only the directory; the data, a
// DIB or a whole PNG file, carries its own size.
struct CurImage {
  int width = 0;
  int height = 0;
  unsigned hot_x = 0;
  unsigned hot_y = 0;
  std::string data;
};

// A .cur file: the directory, then each image's bytes in order.
std::string CurFile(const std::vector<CurImage>& images) {
  std::string out;
  Put16(out, 0);
  Put16(out, 2);
  Put16(out, static_cast<unsigned>(images.size()));
  // Image data starts after the 6-byte header and 16 bytes per entry: with two images the first
  // lies at 38 and the second at 38 plus the first one's size.
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const CurImage& image : images) {
    out += static_cast<char>(image.width & 0xFF);
    out += static_cast<char>(image.height & 0xFF);
    out += '\0';
    out += '\0';
    Put16(out, image.hot_x);
    Put16(out, image.hot_y);
    Put32(out, static_cast<std::uint32_t>(image.data.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const CurImage& image : images) out += image.data;
  return out;
}

// The test picture of the DIB cursors: the left half opaque, the right half transparent
// (AND mask set); the opaque part is red with a green top-left 8x8 corner, so that a reader
// that forgets the bottom-up row order puts green at the bottom.
constexpr int kSide = 32;
bool Opaque(int x, int /*y*/) { return x < kSide / 2; }
bool Green(int x, int y) { return x < 8 && y < 8; }

// The 40-byte header. The bit depth lands at offset 14 and the compression at 16, which the
// bad-file cases patch by number.
std::string BitmapHeader(int bits, unsigned colours) {
  std::string h;
  Put32(h, 40);
  Put32(h, kSide);
  Put32(h, 2 * kSide);  // the XOR picture and the AND mask
  Put16(h, 1);
  Put16(h, static_cast<unsigned>(bits));
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, colours);
  Put32(h, 0);
  return h;
}

// One bit per pixel, leftmost pixel in the highest bit, bottom row first. Each row is 00 00 FF FF:
// 32 bits fill 4 bytes exactly, so no row padding is needed.
std::string AndMask() {
  std::string mask;
  for (int y = kSide - 1; y >= 0; --y) {
    for (int byte = 0; byte < kSide / 8; ++byte) {
      unsigned bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (!Opaque(byte * 8 + bit, y)) bits |= 0x80u >> bit;
      }
      mask += static_cast<char>(bits);
    }
  }
  return mask;
}

std::string FourBitDib() {
  std::string dib = BitmapHeader(4, 16);
  for (int i = 0; i < 16; ++i) {
    // index 1 red, 2 green, others black (BGRX)
    Put32(dib, i == 1 ? 0x00FF0000u : i == 2 ? 0x0000FF00u : 0u);
  }
  // Two pixels share a byte, the left one in the high half: a green pair is 0x22, a red pair 0x11.
  // The 16-byte rows need no padding. With header, palette and mask the DIB has 40 + 64 + 512 +
  // 128 = 744 bytes.
  for (int y = kSide - 1; y >= 0; --y) {
    for (int x = 0; x < kSide; x += 2) {
      auto index = [&](int px) { return !Opaque(px, y) ? 0 : Green(px, y) ? 2 : 1; };
      dib += static_cast<char>((index(x) << 4) | index(x + 1));
    }
  }
  return dib + AndMask();
}

std::string ThirtyTwoBitDib() {
  std::string dib = BitmapHeader(32, 0);
  for (int y = kSide - 1; y >= 0; --y) {
    for (int x = 0; x < kSide; ++x) {
      Pixel p = !Opaque(x, y) ? 0u : Green(x, y) ? MakePixel(0, 255, 0) : MakePixel(255, 0, 0);
      // The Pixel value goes out as it stands, low byte first, so this relies on its layout
      // matching the blue, green, red, alpha order of a 32-bit DIB.
      Put32(dib, p);
    }
  }
  return dib + AndMask();
}

// The points sit at the edges of the areas: (7, 7) is the last green pixel, and columns 15 and 16
// straddle the border of transparency. For transparent pixels only the alpha counts, not the
// colour.
void ExpectTestPicture(const Bitmap& image) {
  ASSERT_EQ(image.width(), kSide);
  ASSERT_EQ(image.height(), kSide);
  EXPECT_EQ(image.at(0, 0), MakePixel(0, 255, 0));
  EXPECT_EQ(image.at(7, 7), MakePixel(0, 255, 0));
  EXPECT_EQ(image.at(0, kSide - 1), MakePixel(255, 0, 0));
  EXPECT_EQ(image.at(15, 20), MakePixel(255, 0, 0));
  EXPECT_EQ(AlphaOf(image.at(16, 0)), 0);
  EXPECT_EQ(AlphaOf(image.at(kSide - 1, kSide - 1)), 0);
}

class CursorFile : public ::testing::Test {
 protected:
  // The file's real path and the name given for messages differ on purpose, so a test can tell
  // which of them an error carries.
  CursorImage Load(const std::string& bytes) { return LoadCursorFile(dir_.Write("c.cur", bytes), "art\\c.cur"); }

  std::string PngBytes(const Bitmap& bitmap) {
    WritePng(dir_ / "p.png", bitmap);
    return testing::ReadFile(dir_ / "p.png");
  }

  TempDir dir_;
};

TEST_F(CursorFile, DibWithAndMaskGivesColoursTransparencyAndHotSpot) {
  for (const std::string& dib : {FourBitDib(), ThirtyTwoBitDib()}) {
    CursorImage cursor = Load(CurFile({{kSide, kSide, 5, 9, dib}}));
    ExpectTestPicture(cursor.image);
    EXPECT_EQ(cursor.hot_x, 5);
    EXPECT_EQ(cursor.hot_y, 9);
  }
}

TEST_F(CursorFile, PngImageKeepsItsAlpha) {
  // Unequal sides show up a swap of width and height, and the half-transparent pixel an alpha
  // reduced to on or off.
  Bitmap picture(24, 20, MakePixel(0, 0, 0, 0));
  picture.set(0, 0, MakePixel(10, 20, 30));
  picture.set(23, 19, MakePixel(200, 100, 50, 0x80));
  CursorImage cursor = Load(CurFile({{24, 20, 3, 4, PngBytes(picture)}}));
  EXPECT_EQ(cursor.image, picture);
  EXPECT_EQ(cursor.hot_x, 3);
  EXPECT_EQ(cursor.hot_y, 4);
}

TEST_F(CursorFile, TakesTheFirstEntry) {
  Bitmap small(16, 16, MakePixel(0, 0, 255));
  // The second entry is larger and has another hot spot, so choosing the biggest image would fail
  // here.
  CursorImage cursor = Load(CurFile({{16, 16, 1, 2, PngBytes(small)}, {kSide, kSide, 7, 7, FourBitDib()}}));
  EXPECT_EQ(cursor.image, small);
  EXPECT_EQ(cursor.hot_x, 1);
  EXPECT_EQ(cursor.hot_y, 2);
}

TEST_F(CursorFile, HotSpotOutsideThePictureIsClamped) {
  // 40000 does not fit a signed 16-bit number: read as one it would be -25536 and clamp to 0
  // instead of 31.
  CursorImage cursor = Load(CurFile({{kSide, kSide, 100, 40000, FourBitDib()}}));
  EXPECT_EQ(cursor.hot_x, kSide - 1);
  EXPECT_EQ(cursor.hot_y, kSide - 1);
}

// The file with its one image cut short by `drop` bytes, the directory entry following the
// cut, so that only the image's own reader can notice.
std::string CutShort(const std::string& whole, std::size_t drop) {
  // `drop` must be smaller than the image, or the size below wraps round. Cutting 200 bytes from
  // the 766-byte DIB cursor leaves 566, and the entry's size field, at 6 + 8, becomes 544.
  std::string cur(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(drop));
  auto size = static_cast<std::uint32_t>(cur.size() - (6 + 16));
  for (std::size_t b = 0; b < 4; ++b) cur[6 + 8 + b] = static_cast<char>((size >> (8 * b)) & 0xFF);
  return cur;
}

struct BadCursor {
  const char* what;
  std::string bytes;
};

std::string WithByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST_F(CursorFile, BadFilesAreContentErrors) {
  std::string good = CurFile({{kSide, kSide, 0, 0, FourBitDib()}});
  std::string png = CurFile({{16, 16, 0, 0, PngBytes(Bitmap(16, 16))}});
  const std::size_t header = 6 + 16;
  // Offsets below 22 hit the directory: byte 2 is the file type, byte 4 the entry count (100
  // entries would need 1606 bytes), 6 + 10 the third byte of the image size and 6 + 15 the top
  // byte of its offset. Later ones hit the DIB header: `header + 5` is the second byte of the
  // width, making it 32 + 512 = 544. Cutting 200 bytes removes the 128-byte mask and 72 bytes of
  // the colour rows.
  std::vector<BadCursor> cases = {
      {"empty", ""},
      {"garbage", std::string(200, '\x5A')},
      {"an icon, not a cursor", WithByte(good, 2, 1)},
      {"no entries", WithByte(good, 4, 0)},
      {"directory longer than the file", WithByte(good, 4, 100)},
      {"image offset past the end", WithByte(good, 6 + 15, 0x40)},
      {"image size past the end", WithByte(good, 6 + 10, 0x10)},
      {"DIB cut short", CutShort(good, 200)},
      {"DIB header of the wrong size", WithByte(good, header, 12)},
      {"DIB of 3 bits", WithByte(good, header + 14, 3)},
      {"DIB compressed", WithByte(good, header + 16, 2)},
      {"DIB wider than 256", WithByte(good, header + 5, 2)},
      {"PNG cut short", CutShort(png, 20)},
  };
  for (const BadCursor& bad : cases) {
    try {
      Load(bad.bytes);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << bad.what << ": loaded";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "art\\c.cur") << bad.what;
    }
  }
  EXPECT_THROW(LoadCursorFile(dir_ / "missing.cur", "missing.cur"), sys::ContentError);
}

}  // namespace
}  // namespace varendal::gfx
