#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace varendal::media {

// The picture stream of a film or animation file, decoded with FFmpeg on one thread and
// converted to the toolkit's 32-bit pixels. Times are milliseconds from the stream's first
// picture. The container is recognised by its content, never by the file's extension.
class FilmDecoder {
 public:
  // Opens the file; a missing file, one FFmpeg cannot read, one without a picture stream,
  // or one whose pictures claim a side past gfx::kMaxPictureSide raises MediaError naming
  // `display_name`.
  FilmDecoder(const std::filesystem::path& file, const std::string& display_name);
  ~FilmDecoder();
  FilmDecoder(const FilmDecoder&) = delete;
  FilmDecoder& operator=(const FilmDecoder&) = delete;

  std::uint64_t length() const;
  // The time one picture stays up, from the stream's frame rate (40 for 25 pictures a second).
  std::uint64_t frame_interval() const;
  bool has_sound() const;
  // The time of the picture decoded last.
  std::uint64_t picture_time() const;

  // Decodes the next picture into `picture` and returns true; false at the end of the
  // stream. `time` receives the picture's time. A picture that grows past the size limit
  // midway raises MediaError.
  bool Next(gfx::Bitmap& picture, std::uint64_t& time);
  // Makes `picture` the one showing at `time`: decodes forward, or seeks back to a key
  // picture before it and decodes forward from there. Returns false if none was decoded.
  bool ShowAt(std::uint64_t time, gfx::Bitmap& picture);
  // Starts again at the first picture.
  void Rewind();

  // The sound of [from, to) resampled to interleaved samples of the given layout
  // (signed 16 bit or 32-bit float, `channels` channels at `rate`), as raw bytes.
  std::vector<std::uint8_t> Sound(std::uint64_t from, std::uint64_t to, int rate, int channels, bool float_samples);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varendal::media
