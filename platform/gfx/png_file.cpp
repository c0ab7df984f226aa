#include "platform/gfx/png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "platform/sys/content_error.h"

namespace varendal::gfx {

// libpng's simplified API with PNG_FORMAT_BGRA matches our 0xAARRGGBB pixels in memory.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels().data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error(file.string() + ": cannot write PNG: " + message);
  }
}

Bitmap ReadPng(const std::filesystem::path& file, const std::string& display_name) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    throw sys::ContentError(display_name, std::string("not a PNG picture: ") + image.message);
  }
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    throw sys::ContentError(display_name, "PNG picture of an unusable size");
  }
  image.format = PNG_FORMAT_BGRA;
  Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, out.pixels().data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    throw sys::ContentError(display_name, "cannot decode the PNG picture: " + message);
  }
  return out;
}

}  // namespace varendal::gfx
