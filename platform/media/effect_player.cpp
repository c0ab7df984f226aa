#include "platform/media/effect_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/media/mixer_device.h"
#include "platform/sys/content_error.h"
#include "platform/sys/whole_file.h"

namespace varendal::media {
namespace {

std::string SdlError(const char* what) {
  const std::string cause = SDL_GetError();
  return cause.empty() ? what : std::string(what) + ": " + cause;
}

// The beep in the device's own format: 880 Hz with a softer octave above, 150 ms, a quick
// rise and a fall to silence.
std::vector<std::uint8_t> BeepSamples(const MixerFormat& format) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kSeconds = 0.15;
  const int frames = static_cast<int>(format.rate * kSeconds);
  const std::size_t sample_size = format.float_samples ? sizeof(float) : sizeof(std::int16_t);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(frames) * static_cast<std::size_t>(format.channels) * sample_size);
  std::uint8_t* out = bytes.data();
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / format.rate;
    const double envelope = std::min(1.0, t / 0.005) * (1.0 - t / kSeconds);
    const double value = 0.3 * envelope * (std::sin(2 * kPi * 880 * t) + 0.3 * std::sin(2 * kPi * 1760 * t));
    for (int c = 0; c < format.channels; ++c) {
      if (format.float_samples) {
        const float sample = static_cast<float>(value);
        std::memcpy(out, &sample, sizeof sample);
      } else {
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        std::memcpy(out, &sample, sizeof sample);
      }
      out += sample_size;
    }
  }
  return bytes;
}

}  // namespace

struct EffectPlayer::Impl {
  bool silent = false;
  bool tried = false;          // the device is opened once, on Open or the first effect
  bool open = false;
  std::string open_error;      // why no device could be opened, when !open
  Mix_Chunk* chunk = nullptr;  // the effect on the channel, freed when the next one comes
  std::vector<std::uint8_t> beep_samples;
  Mix_Chunk* beep = nullptr;   // made at the first beep, over beep_samples
};

EffectPlayer::EffectPlayer(bool silent) : impl_(std::make_unique<Impl>()) { impl_->silent = silent; }

void EffectPlayer::Open() {
  if (impl_->tried) return;
  impl_->tried = true;
  // Effects sound on the reserved channel 0 of the shared device, so a film's track on the
  // other channels is never taken over by an effect, nor an effect by it.
  const std::string cause = AcquireMixer(impl_->silent);
  impl_->open = cause.empty();
  impl_->open_error = cause;
}

EffectPlayer::~EffectPlayer() {
  if (!impl_->open) return;
  Mix_HaltChannel(kEffectChannel);
  Mix_HaltChannel(kBeepChannel);
  if (impl_->chunk) Mix_FreeChunk(impl_->chunk);
  if (impl_->beep) Mix_FreeChunk(impl_->beep);
  ReleaseMixer();
}

std::string EffectPlayer::Play(const std::filesystem::path& file) {
  Open();
  // A request always cuts off the effect still sounding, even when the new one fails.
  Stop();
  if (!impl_->open) return impl_->open_error;

  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "not found";
  // SDL_mixer reads a wave whole, as long as its header claims.
  try {
    sys::CheckFileSize(file, file.string(), sys::kWaveFileLimit);
  } catch (const sys::ContentError& refused) {
    return refused.cause();
  }
  SDL_ClearError();
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) return SdlError("cannot open");
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
  if (!chunk) return SdlError("cannot decode");
  impl_->chunk = chunk;
  if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) return SdlError("cannot play");
  return {};
}

void EffectPlayer::Stop() {
  if (!impl_->open) return;
  Mix_HaltChannel(kEffectChannel);
  if (impl_->chunk) {
    Mix_FreeChunk(impl_->chunk);
    impl_->chunk = nullptr;
  }
}

std::string EffectPlayer::Beep() {
  Open();
  if (!impl_->open) return impl_->open_error;
  if (!impl_->beep) {
    const MixerFormat format = OpenMixerFormat();
    if (!format.supported) return "the sound device's format is not one the beep is made in";
    impl_->beep_samples = BeepSamples(format);
    impl_->beep = Mix_QuickLoad_RAW(impl_->beep_samples.data(), static_cast<Uint32>(impl_->beep_samples.size()));
    if (!impl_->beep) return SdlError("cannot make the beep");
  }
  if (Mix_PlayChannel(kBeepChannel, impl_->beep, 0) < 0) return SdlError("cannot play the beep");
  return {};
}

bool EffectPlayer::playing() const { return impl_->open && Mix_Playing(kEffectChannel) != 0; }

bool EffectPlayer::beeping() const { return impl_->open && Mix_Playing(kBeepChannel) != 0; }

}  // namespace varendal::media
