#include "platform/media/animation.h"

#include "platform/media/film_decoder.h"
#include "platform/ui/timer.h"

namespace varendal::media {

struct Animation::Impl {
  std::unique_ptr<FilmDecoder> decoder;
  gfx::Bitmap frame;
  ui::Timer* timer = nullptr;
  bool playing = false;
};

Animation::Animation(ui::Control* parent, std::string name)
    : ui::Control(parent, std::move(name)), impl_(std::make_unique<Impl>()) {}

Animation::~Animation() = default;

void Animation::SetFile(const std::filesystem::path& file, const std::string& display_name) {
  Stop();
  // Opened aside first, so that a file that fails leaves the control as it was.
  auto decoder = std::make_unique<FilmDecoder>(file, display_name);
  gfx::Bitmap frame;
  std::uint64_t time = 0;
  decoder->Next(frame, time);
  impl_->decoder = std::move(decoder);
  impl_->frame = std::move(frame);
  Invalidate();
}

void Animation::Play() {
  Impl& d = *impl_;
  if (!d.decoder || d.playing) return;
  if (!d.timer) {
    d.timer = &ui::Create<ui::Timer>(*this, name() + "Clock", d.decoder->frame_interval(), false);
    d.timer->OnTimer = [this](ui::Timer&) {
      Impl& i = *impl_;
      std::uint64_t time = 0;
      try {
        if (!i.decoder->Next(i.frame, time)) {
          // The loop: back to the first picture.
          i.decoder->Rewind();
          i.decoder->Next(i.frame, time);
        }
      } catch (...) {
        // A picture that cannot be decoded ends the play: the error is told once, not at
        // every picture that follows.
        Stop();
        throw;
      }
      Invalidate();
    };
  }
  d.timer->SetInterval(d.decoder->frame_interval());
  d.timer->Start();
  d.playing = true;
}

void Animation::Stop() {
  Impl& d = *impl_;
  if (d.timer) d.timer->Stop();
  d.playing = false;
}

bool Animation::playing() const { return impl_->playing; }

std::string Animation::PictureSize() const {
  const gfx::Bitmap& f = impl_->frame;
  if (f.empty()) return "none";
  return std::to_string(f.width()) + "x" + std::to_string(f.height());
}

void Animation::Paint(gfx::Canvas& canvas) {
  if (!impl_->frame.empty()) canvas.StretchDraw({0, 0, width(), height()}, impl_->frame);
}

}  // namespace varendal::media
