#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/bitmap.h"

// Writers of the disc's moving pictures through FFmpeg's libraries. Both are reproducible:
// bit-exact codecs and muxers, one thread, no dates or encoder names, so the same frames
// give the same bytes.
namespace varendal::disc::films {

// Draws picture `index` (0-based) into `frame`, which has the film's size.
using FrameSource = std::function<void(int index, gfx::Bitmap& frame)>;

inline constexpr int kFilmWidth = 320;
inline constexpr int kFilmHeight = 240;
inline constexpr int kFilmFps = 25;
inline constexpr int kSoundRate = 22050;

// An MPEG-1 system stream: MPEG-1 video 320x240 at 25 pictures a second (1150 kbit/s, a
// picture group of 12) and, when `sound` is not empty, MPEG audio layer II, mono 22050 Hz,
// 128 kbit/s. The sound is cut or padded with silence to the pictures' length.
std::vector<std::uint8_t> EncodeMpegFilm(int frame_count, const FrameSource& draw,
                                         const std::vector<std::int16_t>& sound);

inline constexpr int kAnimationWidth = 160;
inline constexpr int kAnimationHeight = 120;

// A silent AVI of uncompressed 24-bit pictures (160x120) at `fps`.
std::vector<std::uint8_t> EncodeAviAnimation(int frame_count, int fps, const FrameSource& draw);

}  // namespace varendal::disc::films
