/*
 * Decodes the first image of a cursor file into an ARGB bitmap with its hot spot. Both entry
 * points go through CursorReader, which validates the directory, cuts out the image bytes and
 * picks the PNG or the DIB path by signature. A DIB has its header checked and is then wrapped in
 * a new one-entry cursor file for SDL_image. Every failure the reader finds itself goes through
 * Fail, which throws a ContentError with the display name.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "platform/gfx/cursor_file.h"
#include "platform/gfx/picture_limit.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"
#include "platform/sys/little_endian.h"

namespace varendal::gfx {
namespace {

constexpr std::size_t kDirectorySize = 6;   // reserved, type, count
constexpr std::size_t kEntrySize = 16;      // one image of the directory
constexpr std::uint16_t kCursorType = 2;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER, the only header cursors use
constexpr int kMaxSide = 256;
constexpr std::uintmax_t kMaxFileSize = 4u << 20;  // far above any 256x256 cursor
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

using Bytes = std::span<const std::uint8_t>;

using sys::Le16;
using sys::Le32;
using sys::PutLe16;
using sys::PutLe32;

// Lets a surface be freed on the paths where Fail throws as well as on normal return.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Keeps a reference to the display name, so that string must outlive the reader.
class CursorReader {
 public:
  explicit CursorReader(const std::string& display_name) : name_(display_name) {}

  [[noreturn]] void Fail(const std::string& cause) const { throw sys::ContentError(name_, cause); }

  // The size is checked before the buffer is allocated. A file that shrinks between the size query
  // and the read makes the read fail instead of leaving zeros at the end.
  std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) const {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) Fail("cannot open the cursor file: " + error.message());
    if (size > kMaxFileSize) Fail("a cursor file of " + std::to_string(size) + " bytes is too large");
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot open the cursor file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) Fail("cannot read the cursor file");
    return bytes;
  }

  CursorImage Read(Bytes file) const {
    if (file.size() < kDirectorySize) Fail("too short for a cursor directory");
    std::uint16_t count = Le16(file, 4);
    if (Le16(file, 0) != 0 || Le16(file, 2) != kCursorType) Fail("not a cursor file");
    if (count == 0) Fail("the cursor directory holds no image");
    // All entries must be present although one is used: a count of 2 needs 6 + 2 * 16 = 38 bytes.
    if (kDirectorySize + kEntrySize * count > file.size()) Fail("the cursor directory runs past the end of the file");

    // The first entry is the one we show.
    Bytes entry = file.subspan(kDirectorySize, kEntrySize);
    std::uint32_t bytes = Le32(entry, 8);
    std::uint32_t offset = Le32(entry, 12);
    // Comparing with file.size() - offset, once offset is known to be no larger, avoids a 32-bit
    // sum of offset and length that could wrap round.
    if (bytes == 0 || offset > file.size() || bytes > file.size() - offset) {
      Fail("the cursor image lies outside the file");
    }
    Bytes image = file.subspan(offset, bytes);

    CursorImage cursor;
    // The directory does not say which format the image has, so the leading bytes decide; whatever
    // lacks the PNG signature is treated as a DIB.
    bool png = image.size() >= sizeof kPngSignature && std::equal(std::begin(kPngSignature), std::end(kPngSignature), image.begin());
    cursor.image = png ? DecodePng(image) : DecodeDib(entry, image);
    // The hot spot is clamped to the picture: in an image 32 pixels wide, an x of 40 becomes 31.
    cursor.hot_x = std::min<int>(Le16(entry, 4), cursor.image.width() - 1);
    cursor.hot_y = std::min<int>(Le16(entry, 6), cursor.image.height() - 1);
    return cursor;
  }

 private:
  Bitmap DecodePng(Bytes png) const {
    Bitmap bitmap = gfx::DecodePng(png, name_);
    if (bitmap.width() > kMaxSide || bitmap.height() > kMaxSide) {
      Fail("a cursor image of " + std::to_string(bitmap.width()) + "x" + std::to_string(bitmap.height()) + " pixels");
    }
    return bitmap;
  }

  // SDL_image's reader takes the entry with the most colours and trusts the header; we
  // check the header against the entry and hand it a directory of that one entry.
  Bitmap DecodeDib(Bytes entry, Bytes dib) const {
    if (dib.size() < kInfoHeaderSize || Le32(dib, 0) != kInfoHeaderSize) Fail("the cursor image has no bitmap header");
    // Read as signed, so a negative width or height fails the range test below instead of passing
    // as a huge size.
    auto width = static_cast<std::int32_t>(Le32(dib, 4));
    auto double_height = static_cast<std::int32_t>(Le32(dib, 8));  // the XOR and the AND mask
    std::uint16_t planes = Le16(dib, 12);
    std::uint16_t bits = Le16(dib, 14);
    std::uint32_t compression = Le32(dib, 16);
    std::uint32_t colours_used = Le32(dib, 32);
    // The stored height counts both masks, so half of it is the picture's height: 64 stands for 32
    // rows.
    CheckPictureSize(name_, width, double_height / 2);
    if (width < 1 || width > kMaxSide || double_height < 2 || double_height > 2 * kMaxSide || double_height % 2 != 0) {
      Fail("a cursor image of " + std::to_string(width) + "x" + std::to_string(double_height) + " (with its mask)");
    }
    if (planes != 1 || compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
      Fail("a cursor image of " + std::to_string(bits) + " bits, compression " + std::to_string(compression) +
           ", " + std::to_string(planes) + " planes");
    }
    std::uint64_t palette = 0;
    if (bits <= 8) {
      std::uint64_t most = std::uint64_t{1} << bits;
      if (colours_used > most) Fail("a cursor palette of " + std::to_string(colours_used) + " colours");
      // Zero colours used means a full palette, so 4 bits give 16 entries.
      palette = colours_used != 0 ? colours_used : most;
    }
    auto height = static_cast<std::uint64_t>(double_height / 2);
    // Rows of both masks are padded to 4 bytes. A 32x32 image of 4 bits has strides of 16 and 4,
    // so it needs 40 + 4 * 16 + (16 + 4) * 32 = 744 bytes.
    std::uint64_t xor_stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    std::uint64_t and_stride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    std::uint64_t needed = kInfoHeaderSize + 4 * palette + (xor_stride + and_stride) * height;
    if (needed > dib.size()) {
      Fail("the cursor image needs " + std::to_string(needed) + " bytes and has " + std::to_string(dib.size()));
    }

    constexpr std::size_t kImageAt = kDirectorySize + kEntrySize;
    // The vector starts zeroed, which leaves the directory's reserved word at 0 as the format
    // requires.
    std::vector<std::uint8_t> single(kImageAt + dib.size());
    PutLe16(single, 2, kCursorType);
    PutLe16(single, 4, 1);
    std::copy(entry.begin(), entry.end(), single.begin() + kDirectorySize);
    // Must follow the copy of the entry, whose offset still refers to the original file. Here the
    // image starts at 6 + 16 = 22.
    PutLe32(single, kDirectorySize + 12, static_cast<std::uint32_t>(kImageAt));
    std::copy(dib.begin(), dib.end(), single.begin() + kImageAt);

    // The stream reads straight from `single` without copying it, so the vector has to stay alive
    // until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(single.data(), static_cast<int>(single.size()));
    if (!stream) Fail(std::string("cannot decode the cursor image: ") + SDL_GetError());
    Surface loaded(IMG_LoadCUR_RW(stream));
    // IMG_LoadCUR_RW leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    if (!loaded) Fail(std::string("cannot decode the cursor image: ") + SDL_GetError());
    // The decoded height is without the mask, hence the comparison with the halved value.
    if (loaded->w != width || static_cast<std::uint64_t>(loaded->h) != height) {
      Fail("the cursor image decoded to an unexpected size");
    }
    return ToBitmap(loaded.get());
  }

  Bitmap ToBitmap(SDL_Surface* surface) const {
    Surface argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) Fail(std::string("cannot convert the cursor image: ") + SDL_GetError());
    if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) {
      Fail(std::string("cannot read the cursor image: ") + SDL_GetError());
    }
    Bitmap bitmap(argb->w, argb->h);
    const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
      // Copied row by row because the surface's pitch may be larger than width * 4, while Bitmap
      // rows have no padding.
      std::memcpy(bitmap.row(y), rows + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                  static_cast<std::size_t>(argb->w) * sizeof(Pixel));
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return bitmap;
  }

  const std::string& name_;
};

}  // namespace

CursorImage LoadCursorFile(const std::filesystem::path& file, const std::string& display_name) {
  CursorReader reader(display_name);
  std::vector<std::uint8_t> bytes = reader.ReadBytes(file);
  return reader.Read(bytes);
}

CursorImage DecodeCursor(std::span<const std::uint8_t> bytes, const std::string& display_name) {
  // The temporary reader lives until Read has returned, and the result holds its own pixels.
  return CursorReader(display_name).Read(bytes);
}

}  // namespace varendal::gfx
