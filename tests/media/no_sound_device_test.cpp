#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/media/effect_player.h"
#include "platform/media/mixer_device.h"

namespace varendal::media {
namespace {

// Each in a fresh process (the run tells it once, so one told before would hide it): SDL
// asked for a sound driver that does not exist.
class NoSoundDevice : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Sound asked for by the effects, the beep and a film's track, and the device closed and
// opened again: everything plays on SDL's silent driver, and one line says so.
TEST_F(NoSoundDevice, EveryUserPlaysSilentlyAndTheRunSaysSoOnce) {
  EXPECT_EXIT(
      {
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        bool played = false;
        {
          EffectPlayer effects(false);
          effects.Open();
          played = effects.Beep().empty();
          played = played && AcquireMixer(false).empty();  // a film's track beside the effects
          ReleaseMixer();
        }
        played = played && AcquireMixer(false).empty();  // the device opened anew
        ReleaseMixer();
        std::exit(played ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "^varendal: no sound device \\(cannot start SDL audio: [^\n]+\\); running without sound\n$");
}

// Silence asked for (--mute, the driver): nothing to tell.
TEST_F(NoSoundDevice, SilenceAskedForIsNotTold) {
  EXPECT_EXIT(
      {
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        EffectPlayer effects(true);
        std::exit(effects.Beep().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace varendal::media
