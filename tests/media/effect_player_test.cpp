/*
 * Plays small wave files through EffectPlayer and checks what Play returns and whether a sound is
 * on. Play gives an empty string on success and a cause otherwise, so the tests compare its result
 * with "". ToneWave builds the PCM files in memory, the fixture's TempDir holds them, and sox,
 * where installed, turns one into ADPCM. The last tests check that one effect replaces another and
 * that Stop can be repeated.
 */
#include "platform/media/effect_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace varendal::media {
namespace {

using varendal::testing::TempDir;
using namespace std::string_literals;

struct Pcm {
  int channels;
  int rate;
  int bits;
};

// Appends the low `bytes` bytes of the value, lowest first, as RIFF wants them. Put(out, 22050, 4)
// writes 22 56 00 00 in hex, since 22050 is 0x5622.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A PCM wave file of a 440 Hz tone, written field by field.
std::string ToneWave(const Pcm& pcm, double seconds, std::uint16_t format_tag = 1) {
  const auto frames = static_cast<std::uint32_t>(seconds * pcm.rate);
  // Bytes in one frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4.
  const auto block = static_cast<std::uint32_t>(pcm.channels * pcm.bits / 8);
  std::string data;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double x = 0.5 * std::sin(2 * 3.14159265358979 * 440 * i / pcm.rate);
    for (int c = 0; c < pcm.channels; ++c) {
      if (pcm.bits == 8) {
        // Eight-bit wave samples are unsigned with silence at 128, so the half-scale tone swings
        // between about 64 and 192.
        Put(data, static_cast<std::uint32_t>(std::lround(128 + 127 * x)), 1);
      } else {
        // Sixteen-bit samples are signed around 0. A sample of -16384 becomes 0xC000 and is
        // written as 00 C0.
        Put(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767 * x))), 2);
      }
    }
  }
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  Put(out, 36 + static_cast<std::uint32_t>(data.size()), 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, format_tag, 2);
  Put(out, static_cast<std::uint32_t>(pcm.channels), 2);
  Put(out, static_cast<std::uint32_t>(pcm.rate), 4);
  // Bytes a second must agree with the rate and the frame size: 44100 * 4 = 176400 for 16-bit
  // stereo.
  Put(out, static_cast<std::uint32_t>(pcm.rate) * block, 4);
  Put(out, block, 2);
  Put(out, static_cast<std::uint32_t>(pcm.bits), 2);
  out += "data";
  Put(out, static_cast<std::uint32_t>(data.size()), 4);
  return out + data;
}

const Pcm kMono16{1, 22050, 16};

// Waits for the effect to end by itself; false when it still sounds after `limit`.
bool EndsWithin(const EffectPlayer& player, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (player.playing()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class EffectPlayerTest : public ::testing::Test {
 protected:
  // Declared before the player, so it is destroyed after it: the folder outlives the player that
  // reads from it.
  TempDir dir;
  EffectPlayer player{true};
};

// --- PCM and ADPCM files play ---------------------------------------------------------

struct PcmCase {
  const char* name;
  Pcm pcm;
};

class PcmPlays : public EffectPlayerTest, public ::testing::WithParamInterface<PcmCase> {};

TEST_P(PcmPlays, StartsAndSounds) {
  // Half a second leaves time to see the effect still sounding right after Play returns.
  const auto file = dir.Write("tone.wav", ToneWave(GetParam().pcm, 0.5));
  EXPECT_EQ(player.Play(file), "");
  EXPECT_TRUE(player.playing());
}

INSTANTIATE_TEST_SUITE_P(Formats, PcmPlays,
                         ::testing::Values(PcmCase{"Pcm8Mono11025", {1, 11025, 8}},
                                           PcmCase{"Pcm16Stereo44100", {2, 44100, 16}},
                                           PcmCase{"Pcm16Mono22050", kMono16}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

bool HaveSox() {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    // Empty PATH entries are skipped, since a shell takes them for the current folder.
    if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / "sox")) return true;
  }
  return false;
}

class AdpcmPlays : public EffectPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdpcmPlays, StartsAndSounds) {
  if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
  const auto pcm = dir.Write("pcm.wav", ToneWave(kMono16, 0.5));
  const auto adpcm = dir / "adpcm.wav";
  // The single quotes keep a path with spaces in one piece for the shell.
  const std::string command = "sox '" + pcm.string() + "' -e " + GetParam() + " '" + adpcm.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // The encoding really is ADPCM (format tag 2 or 0x11), not PCM left as it was.
  const std::string bytes = varendal::testing::ReadFile(adpcm);
  // The format tag follows 12 bytes of RIFF header and 8 of chunk name and size, so it fills bytes
  // 20 and 21.
  ASSERT_GT(bytes.size(), 22u);
  EXPECT_NE(bytes[20], 1);

  EXPECT_EQ(player.Play(adpcm), "");
  EXPECT_TRUE(player.playing());
}

INSTANTIATE_TEST_SUITE_P(Encodings, AdpcmPlays, ::testing::Values("ms-adpcm", "ima-adpcm"), [](const auto& param_info) {
  std::string name = param_info.param;
  // Test names cannot hold a '-', so "ms-adpcm" becomes "ms".
  return name.substr(0, name.find('-'));
});

// --- Bad files give a cause ---------------------------------------------------------------

struct BadCase {
  const char* name;
  std::string bytes;
  bool exists;  // false: no file at all
};

class BadFile : public EffectPlayerTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFile, GivesACauseAndStopsTheEffectBefore) {
  // A five-second effect would still be sounding at the end of the test, so the silence checked
  // below must come from the failed Play.
  ASSERT_EQ(player.Play(dir.Write("long.wav", ToneWave(kMono16, 5))), "");
  const auto file = GetParam().exists ? dir.Write("bad.wav", GetParam().bytes) : dir / "absent.wav";

  const std::string cause = player.Play(file);
  EXPECT_FALSE(cause.empty());
  if (!GetParam().exists) {
    EXPECT_EQ(cause, "not found");
  }
  EXPECT_FALSE(player.playing());

  // The player carries on with the next good file.
  EXPECT_EQ(player.Play(dir.Write("good.wav", ToneWave(kMono16, 0.2))), "");
}

// Only the tag is changed; the samples stay ordinary 16-bit PCM.
std::string WithFormatTag(std::uint16_t tag) { return ToneWave(kMono16, 0.2, tag); }

// The cut at 30 bytes falls inside the format chunk's data, which runs from byte 20 to 35. In
// OtherRiffKind the s suffix keeps the null bytes, where a plain literal would end at the first
// one. Its pieces are split because "\x00A" would take the A as another hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, BadFile,
                         ::testing::Values(BadCase{"Missing", "", false}, BadCase{"Empty", "", true},
                                           BadCase{"CutInTheHeader", ToneWave(kMono16, 0.2).substr(0, 30), true},
                                           BadCase{"Text", "This is not a sound, only a few words of text.\n", true},
                                           BadCase{"OtherRiffKind",
                                                   "RIFF\x20\x00\x00\x00"
                                                   "AVI LIST\x04\x00\x00\x00"
                                                   "hdrl"s,
                                                   true},
                                           BadCase{"UnknownEncoding", WithFormatTag(0x55), true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// --- One effect at a time -------------------------------------------------------------------

TEST_F(EffectPlayerTest, SecondEffectCutsOffTheFirst) {
  ASSERT_EQ(player.Play(dir.Write("long.wav", ToneWave(kMono16, 5))), "");
  ASSERT_EQ(player.Play(dir.Write("short.wav", ToneWave({2, 44100, 16}, 0.1))), "");
  EXPECT_TRUE(player.playing());
  // Only the short one is left: the channel falls silent long before the first would have.
  EXPECT_TRUE(EndsWithin(player, std::chrono::milliseconds(2000)));
}

TEST_F(EffectPlayerTest, StopSilencesAtOnce) {
  ASSERT_EQ(player.Play(dir.Write("long.wav", ToneWave(kMono16, 5))), "");
  player.Stop();
  EXPECT_FALSE(player.playing());
  // Stopping with nothing playing must do no harm.
  player.Stop();
  EXPECT_FALSE(player.playing());
  // Plays the file written above again, to show that Stop leaves the player usable.
  EXPECT_EQ(player.Play(dir / "long.wav"), "");
  EXPECT_TRUE(player.playing());
}

}  // namespace
}  // namespace varendal::media
