#include "platform/gfx/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include "platform/sys/content_error.h"

namespace varendal::gfx {
namespace {

// libjpeg reports errors through error_exit, which must not return; it jumps back to the
// decoding function, which then raises the error with libjpeg's own message.
struct ErrorManager {
  jpeg_error_mgr base{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of a damaged but readable picture stay quiet

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Decodes into `out`; returns false with the message in `manager` on failure. Only plain
// objects live in this frame, so the jump out of libjpeg skips no destructor.
bool Decode(jpeg_decompress_struct& info, ErrorManager& manager, std::FILE* file,
            std::span<const std::uint8_t> bytes, Bitmap& out) {
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = OnError;
  manager.base.emit_message = OnMessage;
  if (setjmp(manager.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  if (file) {
    jpeg_stdio_src(&info, file);
  } else {
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  }
  jpeg_read_header(&info, TRUE);
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    std::snprintf(manager.message, sizeof manager.message, "CMYK pictures are not supported");
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_BGRA;  // little-endian 0xAARRGGBB, alpha filled with 0xFF
  info.scale_num = 1;
  info.scale_denom = 1;
  jpeg_start_decompress(&info);
  out = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(out.row(static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Bitmap DecodeOrThrow(std::FILE* file, std::span<const std::uint8_t> bytes, const std::string& display_name) {
  jpeg_decompress_struct info{};
  ErrorManager manager;
  Bitmap out;
  if (!Decode(info, manager, file, bytes, out)) {
    throw sys::ContentError(display_name, std::string("not a JPEG picture that can be decoded: ") + manager.message);
  }
  return out;
}

}  // namespace

Bitmap DecodeJpegFile(const std::filesystem::path& file, const std::string& display_name) {
  std::unique_ptr<std::FILE, FileCloser> handle(std::fopen(file.c_str(), "rb"));
  if (!handle) throw sys::ContentError(display_name, std::string("cannot open ") + file.string() + ": " + std::strerror(errno));
  return DecodeOrThrow(handle.get(), {}, display_name);
}

Bitmap DecodeJpegMemory(std::span<const std::uint8_t> bytes, const std::string& display_name) {
  if (bytes.empty()) throw sys::ContentError(display_name, "not a JPEG picture that can be decoded: no bytes");
  return DecodeOrThrow(nullptr, bytes, display_name);
}

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // our own bitmaps: a failure here is a bug, and libjpeg aborts
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(bitmap.width());
  info.image_height = static_cast<JDIMENSION>(bitmap.height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(bitmap.row(static_cast<int>(info.next_scanline))));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace varendal::gfx
