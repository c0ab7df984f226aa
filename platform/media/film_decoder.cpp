#include "platform/media/film_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/gfx/picture_limit.h"
#include "platform/media/media_error.h"
#include "platform/sys/content_error.h"

namespace varendal::media {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Resampler = std::unique_ptr<SwrContext, SwrFreer>;

// The decoder makes no picture of more pixels than the largest one allowed.
constexpr std::int64_t kMaxPixels = gfx::kMaxPictureSide * gfx::kMaxPictureSide;

// A picture size read from a file decides what is allocated; one past the limit is a
// broken film like any other, so it is raised as the error the film's callers catch.
void CheckFrameSize(const std::string& display_name, std::int64_t width, std::int64_t height) {
  try {
    gfx::CheckPictureSize(display_name, width, height);
  } catch (const sys::ContentError& error) {
    throw MediaError(display_name, error.cause());
  }
}

Format OpenFormat(const std::filesystem::path& file, const std::string& display_name) {
  // Every failure reaches the caller as an error code; FFmpeg's own lines (a damaged
  // packet skipped) would only clutter standard error.
  static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)quiet;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw MediaError(display_name, "not found");
  AVFormatContext* raw = nullptr;
  // No format given: FFmpeg probes the content (the films are ".dat" files).
  if (const int code = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); code < 0) {
    throw MediaError(display_name, AvError(code));
  }
  Format format(raw);
  // Probing decodes pictures at the size the header claims (and forgets a claim it rejects
  // itself), so the claims are checked first; streams that probing finds are checked later.
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVCodecParameters* p = format->streams[i]->codecpar;
    if (p->codec_type == AVMEDIA_TYPE_VIDEO && (p->width != 0 || p->height != 0)) {
      CheckFrameSize(display_name, p->width, p->height);
    }
  }
  if (const int code = avformat_find_stream_info(format.get(), nullptr); code < 0) {
    throw MediaError(display_name, AvError(code));
  }
  return format;
}

Codec OpenCodec(const AVStream* stream, const std::string& display_name) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) throw MediaError(display_name, "no decoder for the stream");
  Codec context(avcodec_alloc_context3(codec));
  if (!context) throw MediaError(display_name, AvError(AVERROR(ENOMEM)));
  if (const int code = avcodec_parameters_to_context(context.get(), stream->codecpar); code < 0) {
    throw MediaError(display_name, AvError(code));
  }
  context->thread_count = 1;
  context->max_pixels = kMaxPixels;
  context->pkt_timebase = stream->time_base;
  if (const int code = avcodec_open2(context.get(), codec, nullptr); code < 0) {
    throw MediaError(display_name, AvError(code));
  }
  return context;
}

std::int64_t ToMs(std::int64_t ts, AVRational base) { return av_rescale_q(ts, base, AVRational{1, 1000}); }

}  // namespace

struct FilmDecoder::Impl {
  std::filesystem::path file;
  std::string display_name;
  Format format;
  Codec codec;
  int stream = -1;
  AVRational time_base{1, 1000};
  std::int64_t start = 0;  // the first picture's time in the stream's base
  std::uint64_t length = 0;
  std::uint64_t interval = 40;
  bool has_sound = false;
  bool indexed = false;  // seeks land exactly on a picture
  Frame frame{av_frame_alloc()};
  Frame held{av_frame_alloc()};  // ShowAt's latest picture before the time
  Packet packet{av_packet_alloc()};
  SwsContext* scaler = nullptr;
  bool draining = false;
  bool ended = false;
  bool have_picture = false;
  std::uint64_t picture_time = 0;

  std::uint64_t FrameTime(const AVFrame& f) const {
    std::int64_t ts = f.best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) ts = f.pts;
    if (ts == AV_NOPTS_VALUE) return picture_time + (have_picture ? interval : 0);
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, ToMs(ts - start, time_base)));
  }

  void Convert(gfx::Bitmap& picture) {
    const int w = frame->width;
    const int h = frame->height;
    // A stream may change its size midway, past what its header claimed.
    if (picture.width() != w || picture.height() != h) CheckFrameSize(display_name, w, h);
    scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_BGRA,
                                  SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler) throw MediaError(display_name, "cannot convert the picture");
    if (picture.width() != w || picture.height() != h) picture = gfx::Bitmap(w, h);
    // 0xAARRGGBB pixels are B, G, R, A in memory on this machine.
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(picture.pixels().data()), nullptr, nullptr, nullptr};
    int strides[4] = {4 * w, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
  }

  // Receives the next decoded picture into `frame`; false at the end.
  bool Receive() {
    while (!ended) {
      const int got = avcodec_receive_frame(codec.get(), frame.get());
      if (got == 0) return true;
      if (got == AVERROR_EOF) {
        ended = true;
        break;
      }
      if (got != AVERROR(EAGAIN)) throw MediaError(display_name, AvError(got));
      if (draining) {
        ended = true;
        break;
      }
      const int read = av_read_frame(format.get(), packet.get());
      if (read == AVERROR_EOF) {
        draining = true;
        avcodec_send_packet(codec.get(), nullptr);
        continue;
      }
      if (read < 0) throw MediaError(display_name, AvError(read));
      if (packet->stream_index == stream) {
        const int sent = avcodec_send_packet(codec.get(), packet.get());
        // A damaged packet loses a picture, not the film.
        if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
          av_packet_unref(packet.get());
          throw MediaError(display_name, AvError(sent));
        }
      }
      av_packet_unref(packet.get());
    }
    return false;
  }

  // `to_start`: to the very first byte where the file has no index (a program stream),
  // the one place certain to lie before every picture.
  void SeekTo(std::uint64_t time, bool to_start = false) {
    const std::int64_t ts = start + av_rescale_q(static_cast<std::int64_t>(time), AVRational{1, 1000}, time_base);
    if (to_start && !indexed) {
      av_seek_frame(format.get(), -1, 0, AVSEEK_FLAG_BYTE);
    } else {
      av_seek_frame(format.get(), stream, ts, AVSEEK_FLAG_BACKWARD);
    }
    avcodec_flush_buffers(codec.get());
    draining = false;
    ended = false;
    have_picture = false;
  }
};

FilmDecoder::FilmDecoder(const std::filesystem::path& file, const std::string& display_name)
    : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.file = file;
  d.display_name = display_name;
  d.format = OpenFormat(file, display_name);
  d.stream = av_find_best_stream(d.format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (d.stream < 0) throw MediaError(display_name, "no picture");
  const AVStream* s = d.format->streams[d.stream];
  CheckFrameSize(display_name, s->codecpar->width, s->codecpar->height);
  d.codec = OpenCodec(s, display_name);
  d.time_base = s->time_base;
  d.start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
  if (s->duration != AV_NOPTS_VALUE && s->duration > 0) {
    d.length = static_cast<std::uint64_t>(ToMs(s->duration, s->time_base));
  } else if (d.format->duration != AV_NOPTS_VALUE && d.format->duration > 0) {
    d.length = static_cast<std::uint64_t>(ToMs(d.format->duration, AVRational{1, AV_TIME_BASE}));
  }
  const AVRational rate = av_guess_frame_rate(d.format.get(), d.format->streams[d.stream], nullptr);
  if (rate.num > 0 && rate.den > 0) {
    d.interval = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(av_rescale(1000, rate.den, rate.num)));
  }
  // AVI carries an index of its pictures, so its seeks land exactly; a program stream's
  // land only near the time.
  d.indexed = std::string_view(d.format->iformat->name) == "avi";
  d.has_sound = av_find_best_stream(d.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

FilmDecoder::~FilmDecoder() { sws_freeContext(impl_->scaler); }

std::uint64_t FilmDecoder::length() const { return impl_->length; }
std::uint64_t FilmDecoder::frame_interval() const { return impl_->interval; }
bool FilmDecoder::has_sound() const { return impl_->has_sound; }
std::uint64_t FilmDecoder::picture_time() const { return impl_->picture_time; }

bool FilmDecoder::Next(gfx::Bitmap& picture, std::uint64_t& time) {
  Impl& d = *impl_;
  if (!d.Receive()) return false;
  d.picture_time = d.FrameTime(*d.frame);
  d.have_picture = true;
  d.Convert(picture);
  av_frame_unref(d.frame.get());
  time = d.picture_time;
  return true;
}

bool FilmDecoder::ShowAt(std::uint64_t time, gfx::Bitmap& picture) {
  Impl& d = *impl_;
  // Near ahead: decode forward. Far ahead (more than a couple of key-picture groups) or
  // behind: seek.
  const bool seek = !d.have_picture || time < d.picture_time || time > d.picture_time + 2000;
  if (!seek && time < d.picture_time + d.interval) return true;
  // A program stream has no index: a seek lands on some packet before the time, perhaps
  // within a group whose pictures the decoder drops until the next key picture. When the
  // first picture decoded comes after the time, seek further back and try again.
  static constexpr std::uint64_t kBack[] = {0, 500, 1500, 4000};
  AVFrame* held = d.held.get();
  av_frame_unref(held);
  bool have_held = false;
  std::uint64_t held_time = 0;
  for (std::size_t attempt = 0; attempt < std::size(kBack); ++attempt) {
    const bool last_attempt = attempt + 1 == std::size(kBack);
    const bool from_start = last_attempt || time <= kBack[attempt];
    if (seek) d.SeekTo(from_start ? 0 : time - kBack[attempt], from_start);
    bool retry = false;
    bool first = true;
    while (d.Receive()) {
      const std::uint64_t at = d.FrameTime(*d.frame);
      if (seek && first && at > time && !from_start && !d.indexed) {
        av_frame_unref(d.frame.get());
        retry = true;
        break;
      }
      first = false;
      av_frame_unref(held);
      av_frame_move_ref(held, d.frame.get());
      have_held = true;
      held_time = at;
      if (time < at + d.interval) break;
    }
    if (seek && !have_held && !retry && !from_start && !d.indexed) retry = true;
    if (!retry) break;
  }
  if (!have_held) return d.have_picture;
  // Only the picture that is up at `time` is converted; the ones before it were skipped.
  av_frame_unref(d.frame.get());
  av_frame_move_ref(d.frame.get(), held);
  d.Convert(picture);
  av_frame_unref(d.frame.get());
  d.picture_time = held_time;
  d.have_picture = true;
  return true;
}

void FilmDecoder::Rewind() { impl_->SeekTo(0, true); }

std::vector<std::uint8_t> FilmDecoder::Sound(std::uint64_t from, std::uint64_t to, int rate, int channels,
                                             bool float_samples) {
  Impl& d = *impl_;
  std::vector<std::uint8_t> out;
  if (!d.has_sound || to <= from) return out;
  // A reader of its own, so that the pictures' reading position stays where it is.
  Format format = OpenFormat(d.file, d.display_name);
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) return out;
  const AVStream* s = format->streams[stream];
  Codec codec = OpenCodec(s, d.display_name);
  // Audio times count from the first picture, so that sound and picture start together.
  const std::int64_t zero_ms = ToMs(d.start, d.time_base);

  AVChannelLayout layout{};
  av_channel_layout_default(&layout, channels);
  const AVSampleFormat sample_format = float_samples ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
  SwrContext* raw = nullptr;
  if (swr_alloc_set_opts2(&raw, &layout, sample_format, rate, &codec->ch_layout, codec->sample_fmt,
                          codec->sample_rate, 0, nullptr) < 0 ||
      swr_init(raw) < 0) {
    swr_free(&raw);
    throw MediaError(d.display_name, "cannot convert the sound");
  }
  Resampler resampler(raw);
  const std::size_t frame_bytes = static_cast<std::size_t>(channels) * (float_samples ? 4u : 2u);
  const auto want = static_cast<std::size_t>((to - from) * static_cast<std::uint64_t>(rate) / 1000) * frame_bytes;
  bool positioned = false;  // the first block is placed against `from`
  std::size_t drop = 0;     // samples before `from` still to cut

  if (from > 0) {
    const std::int64_t ts = av_rescale_q(zero_ms + static_cast<std::int64_t>(from), AVRational{1, 1000}, s->time_base);
    av_seek_frame(format.get(), stream, ts, AVSEEK_FLAG_BACKWARD);
  }
  Frame frame(av_frame_alloc());
  Packet packet(av_packet_alloc());
  std::vector<std::uint8_t> chunk;
  auto take = [&](const AVFrame* f) {
    const int room = swr_get_out_samples(resampler.get(), f ? f->nb_samples : 0);
    if (room <= 0) return;
    chunk.resize(static_cast<std::size_t>(room) * frame_bytes);
    std::uint8_t* target = chunk.data();
    const int got = swr_convert(resampler.get(), &target, room, f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr,
                                f ? f->nb_samples : 0);
    if (got <= 0) return;
    if (!positioned) {
      // Where this block starts, in output samples from `from`: leading sound before `from`
      // is cut, a late start is padded with silence.
      positioned = true;
      std::int64_t at_ms = static_cast<std::int64_t>(from);
      if (f && f->pts != AV_NOPTS_VALUE) at_ms = ToMs(f->pts, s->time_base) - zero_ms;
      const std::int64_t offset = (at_ms - static_cast<std::int64_t>(from)) * rate / 1000;
      if (offset > 0) out.resize(static_cast<std::size_t>(offset) * frame_bytes, 0);
      if (offset < 0) drop = static_cast<std::size_t>(-offset);
    }
    const std::size_t skip = std::min<std::size_t>(drop, static_cast<std::size_t>(got));
    drop -= skip;
    out.insert(out.end(), chunk.begin() + static_cast<std::ptrdiff_t>(skip * frame_bytes),
               chunk.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) * frame_bytes));
  };
  bool draining = false;
  while (out.size() < want) {
    const int got = avcodec_receive_frame(codec.get(), frame.get());
    if (got == 0) {
      take(frame.get());
      av_frame_unref(frame.get());
      continue;
    }
    if (got != AVERROR(EAGAIN) || draining) break;
    const int read = av_read_frame(format.get(), packet.get());
    if (read < 0) {
      draining = true;
      avcodec_send_packet(codec.get(), nullptr);
      continue;
    }
    if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
  }
  take(nullptr);
  if (out.size() > want) out.resize(want);
  return out;
}

}  // namespace varendal::media
