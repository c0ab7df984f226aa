#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/media/effect_player.h"
#include "tests/support/temp_dir.h"

namespace varendal::media {
namespace {

// A second of silence as a 16-bit mono wave file.
std::string SilentWave() {
  constexpr std::uint32_t kBytes = 2 * 22050;
  const auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::string out = "RIFF";
  put(out, 36 + kBytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);     // the format chunk's size
  put(out, 1, 2);      // PCM
  put(out, 1, 2);      // mono
  put(out, 22050, 4);  // frames a second
  put(out, 44100, 4);  // bytes a second
  put(out, 2, 2);      // bytes a frame
  put(out, 16, 2);     // bits a sample
  out += "data";
  put(out, kBytes, 4);
  return out + std::string(kBytes, '\0');
}

TEST(Beep, SoundsBesideTheEffectsAndNeitherCutsTheOtherOff) {
  testing::TempDir dir;
  EffectPlayer player(true);
  const auto wave = dir.Write("long.wav", SilentWave());
  ASSERT_EQ(player.Play(wave), "");
  EXPECT_EQ(player.Beep(), "");
  EXPECT_TRUE(player.beeping());
  EXPECT_TRUE(player.playing()) << "the beep cut off the effect";
  ASSERT_EQ(player.Play(wave), "");
  EXPECT_TRUE(player.beeping()) << "an effect cut off the beep";
  EXPECT_EQ(player.Beep(), "") << "a second beep";
}

}  // namespace
}  // namespace varendal::media
