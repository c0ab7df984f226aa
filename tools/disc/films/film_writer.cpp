/*
 * Encodes pictures drawn by a callback, with optional sound, into a complete film file held in
 * memory, using FFmpeg's libraries. Output owns the muxer, its encoders and the memory file, and
 * needs a strict order: add the streams, Begin, Send the frames, Send nullptr to each stream, then
 * End. Both public functions follow it, passing each picture through the callback, the Converter
 * and the stream's encoder in turn. Failures surface as exceptions from Check and Need.
 */
#include "tools/disc/films/film_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace varendal::disc::films {
namespace {

// FFmpeg reports errors as negative numbers; zero and positive results, such as the row count from
// sws_scale, pass.
void Check(int result, const char* what) {
  if (result < 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(std::string("film writer: ") + what + ": " + text);
  }
}

template <typename T>
T* Need(T* p, const char* what) {
  // Returns the pointer so that an allocation can be wrapped where it is used.
  if (p == nullptr) throw std::runtime_error(std::string("film writer: ") + what);
  return p;
}

// A growing, seekable file in memory (the AVI muxer goes back to fill in its headers).
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  // Where the next write goes; after a seek it may lie before or beyond the end of `bytes`.
  std::size_t position = 0;

  static int Write(void* opaque, std::uint8_t* data, int size) {
    auto* self = static_cast<MemoryFile*>(opaque);
    const auto count = static_cast<std::size_t>(size);
    // Grows only for the part past the end, so going back to patch a header overwrites in place:
    // with 100 bytes and position 4, writing 4 bytes keeps the size at 100 and moves the position
    // to 8. A gap left by a seek past the end is filled with zeros.
    if (self->bytes.size() < self->position + count) self->bytes.resize(self->position + count);
    std::memcpy(self->bytes.data() + self->position, data, count);
    self->position += count;
    return size;
  }
  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto* self = static_cast<MemoryFile*>(opaque);
    const auto size = static_cast<std::int64_t>(self->bytes.size());
    std::int64_t target = 0;
    // AVSEEK_FORCE is a flag that may be mixed into `whence`, so it is masked off before the
    // comparison. AVSEEK_SIZE asks for the size and must not move the position.
    switch (whence & ~AVSEEK_FORCE) {
      case AVSEEK_SIZE: return size;
      case SEEK_SET: target = offset; break;
      case SEEK_CUR: target = static_cast<std::int64_t>(self->position) + offset; break;
      case SEEK_END: target = size + offset; break;
      default: return -1;
    }
    if (target < 0) return -1;
    self->position = static_cast<std::size_t>(target);
    return target;
  }
};

// The muxer writing into memory, with its streams' encoders.
class Output {
 public:
  explicit Output(const char* format) {
    Check(avformat_alloc_output_context2(&context_, nullptr, format, nullptr), "output format");
    // Keeps library version strings and the like out of the file, so that equal input gives equal
    // bytes.
    context_->flags |= AVFMT_FLAG_BITEXACT;
    constexpr int kBuffer = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(Need(av_malloc(kBuffer), "out of memory"));
    // The callbacks receive the address of file_, so an Output must stay where it was built; the
    // deleted copy operations below ensure that. The 1 opens the context for writing.
    io_ = avio_alloc_context(buffer, kBuffer, 1, &file_, nullptr, &MemoryFile::Write, &MemoryFile::Seek);
    if (io_ == nullptr) {
      av_free(buffer);
      throw std::runtime_error("film writer: out of memory");
    }
    context_->pb = io_;
  }
  ~Output() {
    for (AVCodecContext*& codec : codecs_) avcodec_free_context(&codec);
    avformat_free_context(context_);
    // Freed through io_, because FFmpeg may have replaced the buffer first handed to it. Neither
    // avformat_free_context nor avio_context_free releases it.
    if (io_ != nullptr) av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // A new stream with its encoder; `setup` fills the encoder's settings before it opens.
  int AddStream(AVCodecID id, const std::function<void(AVCodecContext&)>& setup) {
    const AVCodec* codec = Need(avcodec_find_encoder(id), "encoder missing");
    AVCodecContext* c = Need(avcodec_alloc_context3(codec), "out of memory");
    // Stored at once, so that the destructor frees the encoder if a later step throws.
    codecs_.push_back(c);
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    // A single thread keeps the encoded result independent of the machine's core count.
    c->thread_count = 1;
    setup(*c);
    // Some containers want the codec headers once in the file header instead of in the stream. The
    // encoder has to know this before it is opened.
    if (context_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(c, codec, nullptr), "open encoder");
    AVStream* stream = Need(avformat_new_stream(context_, nullptr), "out of memory");
    Check(avcodec_parameters_from_context(stream->codecpar, c), "stream parameters");
    // This is only a wish: writing the header may choose another time base, which is why Send
    // rescales.
    stream->time_base = c->time_base;
    // The encoder's buffer size, which the MPEG muxer reads to size its own buffer.
    for (int i = 0; i < c->nb_coded_side_data; ++i) {
      const AVPacketSideData& side = c->coded_side_data[i];
      // The stream takes over this copy when it is added successfully; otherwise it is still ours
      // to free.
      auto* data = static_cast<std::uint8_t*>(Need(av_memdup(side.data, side.size), "out of memory"));
      if (av_stream_add_side_data(stream, side.type, data, side.size) < 0) {
        av_free(data);
        throw std::runtime_error("film writer: out of memory");
      }
    }
    // Each call adds one encoder and one stream, so this index is valid for both codecs_ and the
    // muxer's streams.
    return static_cast<int>(codecs_.size()) - 1;
  }
  AVCodecContext& codec(int stream) { return *codecs_[static_cast<std::size_t>(stream)]; }

  void Begin() {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "+bitexact", 0);
    const int result = avformat_write_header(context_, &options);
    // Freed before the check, which may throw.
    av_dict_free(&options);
    Check(result, "write header");
  }
  // Sends a frame (nullptr: the end) to the stream's encoder and muxes what comes out.
  void Send(int stream, const AVFrame* frame) {
    AVCodecContext& c = codec(stream);
    Check(avcodec_send_frame(&c, frame), "encode");
    AVPacket* packet = Need(av_packet_alloc(), "out of memory");
    for (;;) {
      const int result = avcodec_receive_packet(&c, packet);
      // EAGAIN means that the encoder wants another frame before it yields more; EOF means that it
      // is drained after the nullptr frame. Neither is an error, and one frame may yield no packet
      // or several.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
      Check(result, "encode");
      packet->stream_index = stream;
      // From encoder ticks to stream ticks: at 25 frames a second and a stream clock of 90000,
      // frame 2 becomes 7200.
      av_packet_rescale_ts(packet, c.time_base, context_->streams[stream]->time_base);
      // Takes over the packet's data and leaves the packet blank, ready for the next round.
      const int written = av_interleaved_write_frame(context_, packet);
      if (written < 0) av_packet_free(&packet);
      Check(written, "write packet");
    }
    av_packet_free(&packet);
  }
  std::vector<std::uint8_t> End() {
    Check(av_write_trailer(context_), "write trailer");
    // Pushes what is still in the I/O buffer into file_, which is then moved out, so End can be
    // called only once.
    avio_flush(io_);
    return std::move(file_.bytes);
  }

 private:
  MemoryFile file_;
  AVFormatContext* context_ = nullptr;
  AVIOContext* io_ = nullptr;
  std::vector<AVCodecContext*> codecs_;
};

struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

FramePtr NewFrame() { return FramePtr(Need(av_frame_alloc(), "out of memory")); }

// Converts the drawn pictures (BGRA in memory) into the encoder's pixel format.
class Converter {
 public:
  Converter(int width, int height, AVPixelFormat format) {
    // A pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine. The flags choose
    // exact, repeatable arithmetic over speed.
    scaler_ = Need(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, format,
                                  SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr),
                   "scaler");
  }
  ~Converter() { sws_freeContext(scaler_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Convert(const gfx::Bitmap& picture, AVFrame& frame) {
    const auto* source = reinterpret_cast<const std::uint8_t*>(picture.pixels().data());
    // Assumes rows without padding, four bytes a pixel, and a picture of the size given to the
    // constructor.
    const int stride = picture.width() * 4;
    Check(sws_scale(scaler_, &source, &stride, 0, picture.height(), frame.data, frame.linesize), "convert");
  }

 private:
  SwsContext* scaler_ = nullptr;
};

FramePtr PictureFrame(const AVCodecContext& c) {
  FramePtr frame = NewFrame();
  frame->format = c.pix_fmt;
  frame->width = c.width;
  frame->height = c.height;
  // The format and size must be set first, as they determine how much is allocated.
  Check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
  return frame;
}

// Draws picture `index`, converts it to the stream's format and sends it as frame `index`.
void SendPicture(Output& out, int stream, Converter& converter, gfx::Bitmap& picture, const FrameSource& draw,
                 int index) {
  draw(index, picture);
  // A new frame each time, because the encoder may keep a reference to the one it was sent.
  FramePtr frame = PictureFrame(out.codec(stream));
  converter.Convert(picture, *frame);
  // The encoder's time base is one frame, so the index is the time stamp.
  frame->pts = index;
  out.Send(stream, frame.get());
}

}  // namespace

std::vector<std::uint8_t> EncodeMpegFilm(int frame_count, const FrameSource& draw,
                                         const std::vector<std::int16_t>& sound) {
  Output out("mpeg");
  const int video = out.AddStream(AV_CODEC_ID_MPEG1VIDEO, [](AVCodecContext& c) {
    c.width = kFilmWidth;
    c.height = kFilmHeight;
    c.time_base = {1, kFilmFps};
    c.framerate = {kFilmFps, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.bit_rate = 1150000;
    c.rc_max_rate = 1150000 * 2;
    // In bits: one second at the average rate, while the peak may reach twice that rate.
    c.rc_buffer_size = 1150000;
    c.gop_size = 12;
    // Without B-frames the pictures are coded in the order in which they are shown.
    c.max_b_frames = 0;
  });
  // Stays -1 for a silent film, which then has no sound stream at all.
  int audio = -1;
  if (!sound.empty()) {
    audio = out.AddStream(AV_CODEC_ID_MP2, [](AVCodecContext& c) {
      c.sample_fmt = AV_SAMPLE_FMT_S16;
      c.sample_rate = kSoundRate;
      av_channel_layout_default(&c.ch_layout, 1);
      c.bit_rate = 128000;
      c.time_base = {1, kSoundRate};
    });
  }
  out.Begin();

  Converter converter(kFilmWidth, kFilmHeight, AV_PIX_FMT_YUV420P);
  gfx::Bitmap picture(kFilmWidth, kFilmHeight);
  // The pictures set the length: longer sound is cut near their end and shorter sound is padded
  // with silence. The cast comes first so that the product is computed in 64 bits.
  const std::int64_t total_samples = static_cast<std::int64_t>(frame_count) * kSoundRate / kFilmFps;
  std::int64_t samples_sent = 0;
  const auto send_sound_until = [&](std::int64_t until) {
    AVCodecContext& c = out.codec(audio);
    // The encoder fixes its block size when it is opened; for MP2 it is 1152 samples.
    const int block = c.frame_size;
    // Whole blocks are sent, so the sound may run past `until` by less than a block, and the next
    // call starts from there. At 44100 samples and 25 frames a second, picture 0 needs 1764
    // samples and gets two blocks, 2304.
    while (samples_sent < until && samples_sent < total_samples) {
      FramePtr frame = NewFrame();
      frame->format = c.sample_fmt;
      frame->sample_rate = c.sample_rate;
      Check(av_channel_layout_copy(&frame->ch_layout, &c.ch_layout), "channel layout");
      frame->nb_samples = block;
      Check(av_frame_get_buffer(frame.get(), 0), "sound buffer");
      auto* samples = reinterpret_cast<std::int16_t*>(frame->data[0]);
      for (int i = 0; i < block; ++i) {
        const auto at = static_cast<std::size_t>(samples_sent + i);
        samples[i] = at < sound.size() ? sound[at] : 0;
      }
      frame->pts = samples_sent;
      out.Send(audio, frame.get());
      samples_sent += block;
    }
  };
  for (int i = 0; i < frame_count; ++i) {
    // Sound up to the end of picture i goes in before the picture, so the two streams advance
    // together and the muxer has little to hold back while interleaving.
    if (audio >= 0) send_sound_until(static_cast<std::int64_t>(i + 1) * kSoundRate / kFilmFps);
    SendPicture(out, video, converter, picture, draw, i);
  }
  // Draws out what the encoders still hold; this has to happen before End writes the trailer.
  out.Send(video, nullptr);
  if (audio >= 0) out.Send(audio, nullptr);
  return out.End();
}

std::vector<std::uint8_t> EncodeAviAnimation(int frame_count, int fps, const FrameSource& draw) {
  Output out("avi");
  const int video = out.AddStream(AV_CODEC_ID_RAWVIDEO, [fps](AVCodecContext& c) {
    c.width = kAnimationWidth;
    c.height = kAnimationHeight;
    c.time_base = {1, fps};
    c.framerate = {fps, 1};
    // Uncompressed, three bytes a pixel, so the drawing's alpha is dropped.
    c.pix_fmt = AV_PIX_FMT_BGR24;
  });
  out.Begin();
  Converter converter(kAnimationWidth, kAnimationHeight, AV_PIX_FMT_BGR24);
  gfx::Bitmap picture(kAnimationWidth, kAnimationHeight);
  for (int i = 0; i < frame_count; ++i) SendPicture(out, video, converter, picture, draw, i);
  out.Send(video, nullptr);
  return out.End();
}

}  // namespace varendal::disc::films
