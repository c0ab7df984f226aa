#include "platform/gfx/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include "platform/gfx/picture_limit.h"
#include "platform/sys/content_error.h"

namespace varendal::gfx {
namespace {

// libjpeg reports errors through error_exit, which must not return; it jumps back to the
// step that was running, which then raises the error with libjpeg's own message.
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

// A progressive picture has about ten scans. Each further one makes libjpeg go over every
// block of the picture again, so a small file of a thousand empty scans would hold the
// program for many seconds; past this count the picture is refused.
constexpr int kMaxScans = 100;

void OnProgress(j_common_ptr info) {
  const auto* decompressor = reinterpret_cast<j_decompress_ptr>(info);
  if (decompressor->input_scan_number <= kMaxScans) return;
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(manager->message, sizeof manager->message, "more than %d scans", kMaxScans);
  std::longjmp(manager->jump, 1);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A decompressor that is destroyed however decoding ends: done, refused by libjpeg (its
// jump back into Run) or refused by us.
class Decompressor {
 public:
  Decompressor() {
    info.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = OnError;
    errors_.base.emit_message = OnMessage;
    progress_.progress_monitor = OnProgress;
  }
  // Safe before jpeg_create_decompress too: a decompressor without memory pools is left alone.
  ~Decompressor() { jpeg_destroy_decompress(&info); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  // Runs one step of libjpeg's work; false when libjpeg reported an error (message()). The
  // step holds only plain objects, so the jump out of it skips no destructor.
  template <typename Step>
  bool Run(const Step& step) {
    if (setjmp(errors_.jump)) return false;
    step();
    return true;
  }
  const char* message() const { return errors_.message; }

  // Call once jpeg_create_decompress has cleared `info`.
  void WatchScans() { info.progress = &progress_; }

  jpeg_decompress_struct info{};

 private:
  ErrorManager errors_;
  jpeg_progress_mgr progress_{};
};

Bitmap DecodeOrThrow(std::FILE* file, std::span<const std::uint8_t> bytes, const std::string& display_name) {
  Decompressor jpeg;
  jpeg_decompress_struct& info = jpeg.info;
  const auto refuse = [&display_name](const std::string& cause) {
    throw sys::ContentError(display_name, "not a JPEG picture that can be decoded: " + cause);
  };
  const bool header_read = jpeg.Run([&] {
    jpeg_create_decompress(&info);
    jpeg.WatchScans();
    if (file) {
      jpeg_stdio_src(&info, file);
    } else {
      jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    }
    jpeg_read_header(&info, TRUE);
  });
  if (!header_read) refuse(jpeg.message());
  CheckPictureSize(display_name, info.image_width, info.image_height);
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) refuse("CMYK pictures are not supported");

  info.out_color_space = JCS_EXT_BGRA;  // little-endian 0xAARRGGBB, alpha filled with 0xFF
  info.scale_num = 1;
  info.scale_denom = 1;
  if (!jpeg.Run([&] { jpeg_start_decompress(&info); })) refuse(jpeg.message());
  Bitmap out(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  const bool decoded = jpeg.Run([&] {
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(out.row(static_cast<int>(info.output_scanline)));
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  });
  if (!decoded) refuse(jpeg.message());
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
