/*
 * Decodes a bitmap stored without its file header, as in a resource, into an opaque Bitmap.
 * DibChecker first validates the header, palette, masks and, for uncompressed data, the pixel
 * length, and yields a DibLayout. DecodeDib uses that layout to rebuild a BMP file in memory, lets
 * SDL_image read it, and converts the result to ARGB. The checks come first because the rebuilt
 * header depends on the pixel offset and palette size they compute. Failures are thrown as
 * ContentError with the file and the bitmap's description.
 */
#include "platform/gfx/dib_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gfx/picture_limit.h"
#include "platform/sys/content_error.h"
#include "platform/sys/little_endian.h"

namespace varendal::gfx {
namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

constexpr std::uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; the later versions extend it
constexpr std::size_t kFileHeaderSize = 14;    // BITMAPFILEHEADER, which a resource leaves out

using sys::Le16;
using sys::Le32;
using sys::PutLe32;

// What the header says, checked to be a bitmap this decoder takes and to fit in the bytes.
struct DibLayout {
  std::int64_t width = 0;
  // Held in 64 bits so that std::abs also works for the lowest 32-bit value.
  std::int64_t height = 0;  // negative: rows top to bottom
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t header_size = 0;
  std::uint64_t palette_entries = 0;
  std::uint64_t pixels_at = 0;  // offset of the pixel data in the DIB
};

// Holds a view of the bytes and references to both strings, so the caller keeps all three alive
// while it is used.
class DibChecker {
 public:
  DibChecker(std::span<const std::uint8_t> dib, const std::string& file, const std::string& what)
      : dib_(dib), file_(file), what_(what) {}

  DibLayout Check() const {
    if (dib_.size() < 4) Fail("too short for a bitmap header");
    DibLayout dib;
    dib.header_size = Le32(dib_, 0);
    if (dib.header_size != kCoreHeaderSize && dib.header_size != kInfoHeaderSize && dib.header_size != 52 &&
        dib.header_size != 56 && dib.header_size != 108 && dib.header_size != 124) {
      Fail("unknown bitmap header of " + std::to_string(dib.header_size) + " bytes");
    }
    // The field reads below depend on this: the whole header is known to be there once it passes.
    if (dib.header_size > dib_.size()) Fail("the bitmap header runs past the end of the data");

    std::uint32_t planes = 0;
    std::uint64_t colours_used = 0;
    if (dib.header_size == kCoreHeaderSize) {
      // The old header stores unsigned 16-bit sizes, so its height is never negative. It has no
      // compression field either, and the layout keeps kRgb.
      dib.width = Le16(dib_, 4);
      dib.height = Le16(dib_, 6);
      planes = Le16(dib_, 8);
      dib.bits = Le16(dib_, 10);
      if (dib.bits == 16 || dib.bits == 32) Fail(std::to_string(dib.bits) + " bits per pixel in an old-style header");
    } else {
      dib.width = static_cast<std::int32_t>(Le32(dib_, 4));
      dib.height = static_cast<std::int32_t>(Le32(dib_, 8));
      planes = Le16(dib_, 12);
      dib.bits = Le16(dib_, 14);
      dib.compression = Le32(dib_, 16);
      colours_used = Le32(dib_, 32);
    }
    // Runs before the palette code, which shifts by the bit depth and so needs it to be one of the
    // accepted values.
    CheckFormat(dib, planes);
    CheckSize(dib);

    // Palette entries take 3 bytes after the old header and 4 after the others.
    std::uint64_t entry_size = dib.header_size == kCoreHeaderSize ? 3 : 4;
    if (dib.bits <= 8) {
      std::uint64_t most = std::uint64_t{1} << dib.bits;
      if (colours_used > most) {
        Fail("a palette of " + std::to_string(colours_used) + " colours for " + std::to_string(dib.bits) + " bits");
      }
      dib.palette_entries = colours_used != 0 ? colours_used : most;
    } else {
      dib.palette_entries = colours_used;  // an optional colour table, skipped
    }
    // After a 40-byte header the three masks follow as 12 extra bytes; the longer headers contain
    // them, so nothing is added.
    std::uint64_t masks = dib.compression == kBitFields && dib.header_size == kInfoHeaderSize ? 12 : 0;
    dib.pixels_at = dib.header_size + masks + dib.palette_entries * entry_size;
    if (dib.pixels_at > dib_.size()) Fail("the colour masks or palette run past the end of the data");
    // Comes after the length test, which guarantees that the mask bytes at 40 to 51 exist for
    // either kind of header.
    if (dib.compression == kBitFields) CheckMasks(dib);

    // Run-length data has no length that follows from the size, so it is left out of this test.
    if (dib.compression == kRgb || dib.compression == kBitFields) {
      // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words,
      // so 32 bytes.
      std::uint64_t stride = (static_cast<std::uint64_t>(dib.width) * dib.bits + 31) / 32 * 4;
      std::uint64_t needed = stride * static_cast<std::uint64_t>(std::abs(dib.height));
      if (needed > dib_.size() - dib.pixels_at) {
        Fail("pixel data of " + std::to_string(dib_.size() - dib.pixels_at) + " bytes, " + std::to_string(needed) +
             " needed");
      }
    }
    return dib;
  }

  [[noreturn]] void Fail(const std::string& cause) const { throw sys::ContentError(file_, what_ + ": " + cause); }

 private:
  void CheckFormat(const DibLayout& dib, std::uint32_t planes) const {
    if (planes != 1) Fail(std::to_string(planes) + " colour planes");
    if (dib.bits != 1 && dib.bits != 4 && dib.bits != 8 && dib.bits != 16 && dib.bits != 24 && dib.bits != 32) {
      Fail(std::to_string(dib.bits) + " bits per pixel");
    }
    bool fits = dib.compression == kRgb || (dib.compression == kRle8 && dib.bits == 8) ||
                (dib.compression == kRle4 && dib.bits == 4) ||
                (dib.compression == kBitFields && (dib.bits == 16 || dib.bits == 32));
    if (dib.compression > kBitFields) Fail("unknown compression " + std::to_string(dib.compression));
    if (!fits) Fail("compression " + std::to_string(dib.compression) + " with " + std::to_string(dib.bits) + " bits");
    // Run-length data is accepted only in bottom-up order.
    if ((dib.compression == kRle8 || dib.compression == kRle4) && dib.height < 0) {
      Fail("a run-length encoded bitmap stored top to bottom");
    }
  }

  // The one size limit of every decoded picture, its error put in this bitmap's words.
  void CheckSize(const DibLayout& dib) const {
    // Caught and thrown again through Fail so that the message also carries `what_`, which
    // CheckPictureSize is not given.
    try {
      CheckPictureSize(file_, dib.width, std::abs(dib.height));
    } catch (const sys::ContentError& error) {
      Fail(error.cause());
    }
  }

  void CheckMasks(const DibLayout& dib) const {
    // With 16 bits per pixel a mask has to fit in the low 16 bits; with 32 any nonzero mask
    // passes.
    std::uint32_t limit = dib.bits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    for (std::size_t i = 0; i < 3; ++i) {
      std::uint32_t mask = Le32(dib_, kInfoHeaderSize + 4 * i);
      if (mask == 0 || mask > limit) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%#x", mask);
        Fail(std::string("bad colour mask ") + (mask == 0 ? "0" : hex) + " for " + std::to_string(dib.bits) + " bits");
      }
    }
  }

  std::span<const std::uint8_t> dib_;
  const std::string& file_;
  const std::string& what_;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Bitmap DecodeDib(std::span<const std::uint8_t> dib, const std::string& file, const std::string& what) {
  DibChecker checker(dib, file, what);
  DibLayout layout = checker.Check();
  // SDL_RWFromConstMem takes the size as an int, and the file header adds 14 bytes to it.
  if (dib.size() > INT_MAX - kFileHeaderSize) checker.Fail("too large");

  // SDL reads BMP files: put the file header back in front.
  std::vector<std::uint8_t> bmp(kFileHeaderSize + dib.size());
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutLe32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  // Counted from the start of the file: an 8-bit image with a 40-byte header and 256 colours has
  // its pixels at 14 + 40 + 1024 = 1078.
  PutLe32(bmp, 10, static_cast<std::uint32_t>(kFileHeaderSize + layout.pixels_at));
  std::copy(dib.begin(), dib.end(), bmp.begin() + kFileHeaderSize);
  // The old header has no colour count, and writing one at this offset would overwrite its
  // palette.
  if (layout.header_size != kCoreHeaderSize && layout.bits <= 8) {
    // Say how many palette entries there are, so that the reader takes no more.
    PutLe32(bmp, kFileHeaderSize + 32, static_cast<std::uint32_t>(layout.palette_entries));
  }

  SDL_RWops* stream = SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size()));
  if (!stream) checker.Fail(std::string("cannot decode: ") + SDL_GetError());
  Surface loaded(IMG_LoadBMP_RW(stream));
  // IMG_LoadBMP_RW does not close the stream. The surface owns its pixels, so it stays valid
  // afterwards.
  SDL_RWclose(stream);
  if (!loaded) checker.Fail(std::string("cannot decode: ") + SDL_GetError());
  Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) checker.Fail(std::string("cannot convert: ") + SDL_GetError());
  // The row copy below fills a bitmap of the decoded size, and this makes sure it is the size the
  // header announced.
  if (argb->w != layout.width || argb->h != std::abs(layout.height)) checker.Fail("decoded to an unexpected size");

  Bitmap bitmap(argb->w, argb->h);
  if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) {
    checker.Fail(std::string("cannot read the pixels: ") + SDL_GetError());
  }
  const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
  for (int y = 0; y < argb->h; ++y) {
    Pixel* out = bitmap.row(y);
    std::memcpy(out, rows + static_cast<std::ptrdiff_t>(y) * argb->pitch, static_cast<std::size_t>(argb->w) * 4);
    // Alpha is forced to 0xFF, so whatever the fourth byte of a 32-bit bitmap holds never makes a
    // pixel translucent.
    for (int x = 0; x < argb->w; ++x) out[x] |= 0xFF000000u;
  }
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  return bitmap;
}

}  // namespace varendal::gfx
