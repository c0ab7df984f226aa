#include "platform/media/effect_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

namespace varendal::media {
namespace {

// Effects always sound on this channel; it is reserved, so that sound played on the other
// channels (a film's track) is never taken over by an effect, nor an effect by it.
constexpr int kEffectChannel = 0;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;  // about 12 ms: an effect starts with the click that caused it

std::string SdlError(const char* what) {
  const std::string cause = SDL_GetError();
  return cause.empty() ? what : std::string(what) + ": " + cause;
}

// Brings up SDL's audio and the mixer on the default driver, or on "dummy" (which consumes
// the mixed sound in real time and plays nothing). Returns "" or the cause of the failure.
std::string OpenMixer(bool dummy) {
  if (dummy) {
    // An override, so that an SDL_AUDIODRIVER of the environment cannot win; reset at once
    // after, so the choice stays with this device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  std::string cause;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    cause = SdlError("no sound driver");
  } else if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    cause = SdlError("no sound device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return cause;
}

}  // namespace

struct EffectPlayer::Impl {
  bool silent = false;
  bool tried = false;          // the device is opened once, on Open or the first effect
  bool open = false;
  std::string open_error;      // why no device could be opened, when !open
  Mix_Chunk* chunk = nullptr;  // the effect on the channel, freed when the next one comes
};

EffectPlayer::EffectPlayer(bool silent) : impl_(std::make_unique<Impl>()) { impl_->silent = silent; }

void EffectPlayer::Open() {
  if (impl_->tried) return;
  impl_->tried = true;
  std::string cause = impl_->silent ? std::string() : OpenMixer(false);
  if (impl_->silent || !cause.empty()) cause = OpenMixer(true);
  impl_->open = cause.empty();
  impl_->open_error = cause;
  if (impl_->open) Mix_ReserveChannels(kEffectChannel + 1);
}

EffectPlayer::~EffectPlayer() {
  if (!impl_->open) return;
  Mix_HaltChannel(kEffectChannel);
  if (impl_->chunk) Mix_FreeChunk(impl_->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string EffectPlayer::Play(const std::filesystem::path& file) {
  Open();
  // A request always cuts off the effect still sounding, even when the new one fails.
  Stop();
  if (!impl_->open) return impl_->open_error;

  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "not found";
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

bool EffectPlayer::playing() const { return impl_->open && Mix_Playing(kEffectChannel) != 0; }

}  // namespace varendal::media
