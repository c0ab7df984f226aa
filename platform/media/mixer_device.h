#pragma once

#include <string>

namespace varendal::media {

// The one SDL_mixer device shared by the effects and the films' sound. The first user opens
// it (on the default driver, or on SDL's "dummy" driver when `silent` or when no device
// could be opened, which the run then tells once on standard error) and the last one closes
// it. Channel 0 is reserved for the effects and channel 1 for the system beep; the films play
// on the other channels.
struct MixerFormat {
  int rate = 0;
  int channels = 0;
  bool float_samples = false;  // else signed 16 bit
  bool supported = false;      // a layout the films' sound can be converted to
};

// Returns "" when the device is open for this user, else the cause; every successful
// Acquire is matched by one Release.
std::string AcquireMixer(bool silent);
void ReleaseMixer();
MixerFormat OpenMixerFormat();

inline constexpr int kEffectChannel = 0;
inline constexpr int kBeepChannel = 1;

}  // namespace varendal::media
