#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace varendal::media {

// A film's sound for one played range, on a free channel of the shared mixer (never the
// effects' reserved one). The samples are the mixer's own layout and stay owned here until
// the channel is halted.
class FilmSound {
 public:
  FilmSound() = default;
  ~FilmSound();
  FilmSound(const FilmSound&) = delete;
  FilmSound& operator=(const FilmSound&) = delete;

  // Starts the samples; returns false when no channel is free or the mixer refuses them.
  bool Start(std::vector<std::uint8_t> samples);
  void Stop();
  bool playing() const;

 private:
  std::vector<std::uint8_t> samples_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
};

}  // namespace varendal::media
