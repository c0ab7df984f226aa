#include "platform/media/effect_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

#include "platform/media/mixer_device.h"

namespace varendal::media {
namespace {

std::string SdlError(const char* what) {
  const std::string cause = SDL_GetError();
  return cause.empty() ? what : std::string(what) + ": " + cause;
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
  // Effects sound on the reserved channel 0 of the shared device, so a film's track on the
  // other channels is never taken over by an effect, nor an effect by it.
  const std::string cause = AcquireMixer(impl_->silent);
  impl_->open = cause.empty();
  impl_->open_error = cause;
}

EffectPlayer::~EffectPlayer() {
  if (!impl_->open) return;
  Mix_HaltChannel(kEffectChannel);
  if (impl_->chunk) Mix_FreeChunk(impl_->chunk);
  ReleaseMixer();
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
