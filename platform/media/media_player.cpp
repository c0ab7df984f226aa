#include "platform/media/media_player.h"

#include <malloc.h>

#include <algorithm>
#include <exception>

#include "platform/media/film_decoder.h"
#include "platform/media/film_sound.h"
#include "platform/media/media_error.h"
#include "platform/media/mixer_device.h"
#include "platform/ui/application.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace varendal::media {
namespace {

bool decoding = true;
bool silent_sound = false;

// About one picture of a 25-per-second film.
constexpr std::uint64_t kTick = 40;

}  // namespace

struct MediaPlayer::Impl {
  ui::Application* app = nullptr;  // the clock, while playing
  ui::Application* refreshed_by = nullptr;  // asks for the picture before it composes
  ui::Panel* display = nullptr;
  std::unique_ptr<FilmDecoder> decoder;
  bool decode = true;  // fixed at Open
  std::uint64_t length = 0;
  ui::Timer* timer = nullptr;
  bool playing = false;
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  std::uint64_t started = 0;   // the clock time the range started
  std::uint64_t position = 0;  // while stopped
  gfx::Bitmap picture;
  FilmSound sound;
  bool mixer = false;  // holds the shared sound device
};

void MediaPlayer::SetDecoding(bool decode) { decoding = decode; }
void MediaPlayer::SetSilent(bool silent) { silent_sound = silent; }

MediaPlayer::MediaPlayer(ui::Control* parent, std::string name)
    : ui::Control(parent, std::move(name)), impl_(std::make_unique<Impl>()) {
  SetVisible(false);
}

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::SetDisplay(ui::Panel* panel) { impl_->display = panel; }

void MediaPlayer::Open() {
  Close();
  auto decoder = std::make_unique<FilmDecoder>(file_name, display_name);
  Impl& d = *impl_;
  d.length = decoder->length();
  d.decode = decoding;
  d.position = 0;
  std::uint64_t time = 0;
  if (decoder->Next(d.picture, time) && d.display) d.display->SetPicture(d.picture);
  d.decoder = std::move(decoder);
  if (!d.decode) {
    d.refreshed_by = application();
    if (d.refreshed_by) d.refreshed_by->AddPictureSource(*this);
  }
}

bool MediaPlayer::is_open() const { return impl_->decoder != nullptr; }
bool MediaPlayer::playing() const { return impl_->playing; }
std::uint64_t MediaPlayer::Length() const { return impl_->length; }

std::uint64_t MediaPlayer::Position() const {
  const Impl& d = *impl_;
  if (!d.playing) return d.position;
  const std::uint64_t now = d.app ? d.app->Now() : d.started;
  return std::min(d.to, d.from + (now - d.started));
}

void MediaPlayer::Play(std::optional<std::uint64_t> from, std::optional<std::uint64_t> to) {
  if (!is_open()) throw MediaError(display_name, "not open");
  Impl& d = *impl_;
  const std::uint64_t start = std::min(from.value_or(Position()), d.length);
  const std::uint64_t end = std::clamp(to.value_or(d.length), start, d.length);
  Stop();
  d.position = start;
  if (d.decode && (from || start == end)) {
    if (d.decoder->ShowAt(start, d.picture) && d.display) d.display->SetPicture(d.picture);
  }
  if (start == end) return;

  d.app = application();
  if (!d.timer) {
    d.timer = &ui::Create<ui::Timer>(*this, name() + "Clock", kTick, false);
    d.timer->OnTimer = [this](ui::Timer&) { Tick(); };
  }
  if (d.decode && d.decoder->has_sound()) {
    if (!d.mixer) d.mixer = AcquireMixer(silent_sound).empty();
    const MixerFormat format = d.mixer ? OpenMixerFormat() : MixerFormat{};
    // A film without a sound device still plays its pictures.
    if (format.supported) {
      d.sound.Start(d.decoder->Sound(start, end, format.rate, format.channels, format.float_samples));
    }
  }
  d.from = start;
  d.to = end;
  d.started = d.app ? d.app->Now() : 0;
  d.playing = true;
  d.timer->SetInterval(kTick);
  d.timer->Start();
}

void MediaPlayer::Tick() {
  Impl& d = *impl_;
  if (!d.playing) return;
  const std::uint64_t at = Position();
  if (d.decode) ShowPictureAt(at);
  if (at >= d.to) {
    d.playing = false;
    d.position = d.to;
    d.timer->Stop();
  } else if (d.to - at < kTick) {
    // The last tick lands on the end, so a film is over exactly at its length.
    d.timer->SetInterval(d.to - at);
  }
}

void MediaPlayer::ShowPictureAt(std::uint64_t at) {
  Impl& d = *impl_;
  const std::uint64_t before = d.decoder->picture_time();
  // The panel gets a picture only when another one is up.
  if (d.decoder->ShowAt(at, d.picture) && d.decoder->picture_time() != before && d.display) {
    d.display->SetPicture(d.picture);
  }
}

void MediaPlayer::RefreshPicture() {
  Impl& d = *impl_;
  if (d.decode || !d.decoder || !d.display) return;
  try {
    ShowPictureAt(Position());
  } catch (const std::exception&) {
    // A picture that cannot be decoded leaves the one before it; the film's own errors are
    // reported where it is opened and played.
  }
}

void MediaPlayer::Stop() {
  Impl& d = *impl_;
  if (d.playing) d.position = Position();
  d.playing = false;
  if (d.timer) d.timer->Stop();
  d.sound.Stop();
}

void MediaPlayer::SetPosition(std::uint64_t position) {
  if (!is_open()) throw MediaError(display_name, "not open");
  Stop();
  impl_->position = std::min(position, impl_->length);
}

void MediaPlayer::Close() {
  Impl& d = *impl_;
  Stop();
  if (d.refreshed_by) d.refreshed_by->RemovePictureSource(*this);
  d.refreshed_by = nullptr;
  d.decoder.reset();
  d.length = 0;
  d.position = 0;
  if (d.mixer) ReleaseMixer();
  d.mixer = false;
  // A film's decoder and sound leave megabytes of freed heap behind; hand them back to the
  // system, so that a long competition with many films does not keep growing.
  ::malloc_trim(0);
}

}  // namespace varendal::media
