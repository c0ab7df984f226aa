#include "platform/media/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

namespace varendal::media {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;  // about 12 ms: an effect starts with the click that caused it

int users = 0;
bool told_silent = false;  // the run has said that it goes on without sound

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
    cause = SdlError("cannot start SDL audio");
  } else if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    cause = SdlError("cannot open the device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return cause;
}

// Once a run, however many users ask for the device and however often it is opened again.
void TellRunningSilent(const std::string& cause) {
  if (told_silent) return;
  told_silent = true;
  std::cerr << "varendal: no sound device (" << cause << "); running without sound" << std::endl;
}

}  // namespace

std::string AcquireMixer(bool silent) {
  if (users == 0) {
    std::string cause = silent ? std::string() : OpenMixer(false);
    if (!cause.empty()) TellRunningSilent(cause);
    if (silent || !cause.empty()) cause = OpenMixer(true);
    if (!cause.empty()) return cause;
    Mix_ReserveChannels(kBeepChannel + 1);
  }
  ++users;
  return {};
}

void ReleaseMixer() {
  if (users == 0 || --users > 0) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerFormat OpenMixerFormat() {
  MixerFormat result;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (users == 0 || Mix_QuerySpec(&rate, &format, &channels) == 0) return result;
  result.rate = rate;
  result.channels = channels;
  result.float_samples = format == AUDIO_F32SYS;
  result.supported = format == AUDIO_S16SYS || format == AUDIO_F32SYS;
  return result;
}

}  // namespace varendal::media
