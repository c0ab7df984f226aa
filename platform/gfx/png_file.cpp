/*
 * Converts between bitmaps and PNG data through libpng's simplified API. Both readers start from a
 * zeroed png_image, let libpng fill it from the header, and pass it to FinishRead, which checks
 * the size, allocates and decodes. They differ only in where the bytes come from and in how that
 * source is opened.
 */
#include "platform/gfx/png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "platform/gfx/picture_limit.h"
#include "platform/sys/content_error.h"

namespace varendal::gfx {
namespace {

// libpng expects a null opaque pointer and a matching version before its first call on the struct.
png_image EmptyImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// Frees what libpng holds for the image however reading ends; freeing twice is harmless.
class ImageGuard {
 public:
  explicit ImageGuard(png_image& image) : image_(image) {}
  ~ImageGuard() { png_image_free(&image_); }
  ImageGuard(const ImageGuard&) = delete;
  ImageGuard& operator=(const ImageGuard&) = delete;

 private:
  png_image& image_;
};

// The pixels of an image whose header has been read: its size is checked before they are
// allocated.
Bitmap FinishRead(png_image& image, const std::string& display_name) {
  // Declared ahead of the size check, so a refused size also releases libpng's read state.
  const ImageGuard free_afterwards(image);
  CheckPictureSize(display_name, image.width, image.height);
  // Set after the header is read, because that step stores the file's own format here; overwriting
  // it makes libpng convert.
  image.format = PNG_FORMAT_BGRA;
  Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means tightly packed rows, here width * 4 bytes each.
  if (!png_image_finish_read(&image, nullptr, out.pixels().data(), 0, nullptr)) {
    throw sys::ContentError(display_name, std::string("cannot decode the PNG picture: ") + image.message);
  }
  return out;
}

[[noreturn]] void NotAPng(const png_image& image, const std::string& display_name) {
  throw sys::ContentError(display_name, std::string("not a PNG picture: ") + image.message);
}

}  // namespace

// libpng's simplified API with PNG_FORMAT_BGRA matches our 0xAARRGGBB pixels in memory.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  png_image image = EmptyImage();
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_BGRA;
  // The first 0 leaves 8-bit conversion off, as the format is already 8-bit; the second means
  // packed rows.
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels().data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error(file.string() + ": cannot write PNG: " + message);
  }
}

Bitmap ReadPng(const std::filesystem::path& file, const std::string& display_name) {
  png_image image = EmptyImage();
  if (!png_image_begin_read_from_file(&image, file.c_str())) NotAPng(image, display_name);
  return FinishRead(image, display_name);
}

Bitmap DecodePng(std::span<const std::uint8_t> bytes, const std::string& display_name) {
  png_image image = EmptyImage();
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) NotAPng(image, display_name);
  return FinishRead(image, display_name);
}

}  // namespace varendal::gfx
