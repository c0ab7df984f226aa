#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace varendal::media {

// Plays short wave files one at a time through SDL_mixer: a new one cuts off the one still
// sounding; playing returns at once. Wave files as Windows writes them: PCM 8 and 16 bit,
// mono and stereo, any rate, MS ADPCM and IMA ADPCM. Without a sound device (or `silent`:
// SDL's dummy driver) effects are still decoded, so a file that cannot be read fails alike.
class EffectPlayer {
 public:
  // The device is opened by Open, or by the first effect; opening a sound system can take
  // a tenth of a second, so the program does it once its first picture is shown.
  explicit EffectPlayer(bool silent);
  ~EffectPlayer();
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  // Opens the device (once; later calls do nothing).
  void Open();
  // Starts the effect. Returns an empty string when it plays, else the cause (the file
  // cannot be read, is not a wave file SDL can decode, no device could be opened).
  std::string Play(const std::filesystem::path& file);
  // Stops what is sounding.
  void Stop();
  // The system beep: a short tone of its own on a channel of its own, so that it cuts off
  // no effect and no effect cuts it off. Returns an empty string when it sounds, else the
  // cause.
  std::string Beep();
  // True while the beep sounds.
  bool beeping() const;
  // True while an effect sounds.
  bool playing() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varendal::media
