#include "platform/media/film_sound.h"

#include <SDL_mixer.h>

#include <utility>

namespace varendal::media {

FilmSound::~FilmSound() { Stop(); }

bool FilmSound::Start(std::vector<std::uint8_t> samples) {
  Stop();
  if (samples.empty()) return false;
  samples_ = std::move(samples);
  chunk_ = Mix_QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size()));
  if (!chunk_) return false;
  // -1: the first free channel that is not reserved, so never the effects' channel.
  channel_ = Mix_PlayChannel(-1, chunk_, 0);
  if (channel_ < 0) {
    // All channels busy: one more for the film.
    const int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count + 1);
    channel_ = Mix_PlayChannel(count, chunk_, 0);
  }
  return channel_ >= 0;
}

void FilmSound::Stop() {
  if (channel_ >= 0) Mix_HaltChannel(channel_);
  channel_ = -1;
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  samples_.clear();
}

bool FilmSound::playing() const { return channel_ >= 0 && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_; }

}  // namespace varendal::media
