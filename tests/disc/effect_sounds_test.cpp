/*
 * Builds the whole set of sound effects into a temporary directory and checks the files as a
 * player would meet them. The set is built and decoded once, before the first test, into a map
 * shared by the suite. The tests then only read that map and the directory, so they can run in any
 * order. One test compares the directory listing with the list of played numbers, and the others
 * go through the decoded effects one by one.
 */
#include "tools/disc/sounds/effect_sounds.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/media/effect_player.h"
#include "tests/support/temp_dir.h"

namespace varendal::disc {
namespace {

using varendal::testing::ReadFile;
using varendal::testing::TempDir;

// Every effect number the program plays.
std::vector<int> PlayedEffects() {
  std::vector<int> numbers;
  // Both ends count, so add(411, 415) pushes five numbers. A number left out here, such as 27 or
  // 30, must have no file, because the listing test compares whole sets.
  const auto add = [&numbers](int from, int to) {
    for (int n = from; n <= to; ++n) numbers.push_back(n);
  };
  add(1, 26);
  for (int n : {28, 29, 31}) numbers.push_back(n);
  add(33, 37);
  for (int n : {43, 46, 48, 49}) numbers.push_back(n);
  add(50, 59);
  add(61, 64);
  add(66, 70);
  add(72, 78);
  for (int n : {80, 81, 83, 84}) numbers.push_back(n);
  add(86, 98);
  add(411, 415);
  add(421, 425);
  return numbers;
}

std::string FileName(int number) { return "wave" + std::to_string(number) + ".wav"; }

// The samples of one effect, read back by SDL's wave reader.
struct Effect {
  std::string bytes;
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;

  // Holds for mono only, since samples counts the values of all channels together. At 22050 Hz,
  // 2205 samples give 0.1 s, the shortest length allowed below.
  double seconds() const { return static_cast<double>(samples.size()) / spec.freq; }
};

// Keeps the file's bytes beside the decoded samples, so that the tests can compare whole files as
// well. If SDL cannot read the data, samples stays empty.
Effect Decode(const std::string& bytes) {
  Effect effect{bytes, {}, {}};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the memory stream itself, also on failure. The buffer is SDL's own and
  // goes back through SDL_FreeWAV after the copy.
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &effect.spec, &buffer,
                     &length)) {
    // SDL gives the length in bytes, and a 16-bit sample takes two.
    effect.samples.resize(length / 2);
    std::memcpy(effect.samples.data(), buffer, effect.samples.size() * 2);
    SDL_FreeWAV(buffer);
  }
  return effect;
}

// One build of the sounds for the whole suite; the tests only look at it.
class EffectSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    disc_ = std::make_unique<TempDir>();
    BuildEffectSounds(disc_->path());
    for (int number : PlayedEffects()) {
      const auto file = disc_->path() / "wave" / FileName(number);
      // A file that was not built is skipped here, so the loops over effects_ never see it. The
      // listing test is the one that reports it.
      if (std::filesystem::exists(file)) effects_[number] = Decode(ReadFile(file));
    }
  }
  static void TearDownTestSuite() {
    effects_.clear();
    disc_.reset();
  }

  static std::unique_ptr<TempDir> disc_;
  // Keyed by effect number, and holds only the effects whose file was found.
  static std::map<int, Effect> effects_;
};

std::unique_ptr<TempDir> EffectSoundsTest::disc_;
std::map<int, Effect> EffectSoundsTest::effects_;

TEST_F(EffectSoundsTest, EveryPlayedEffectHasItsFileAndNothingElseIsThere) {
  std::set<std::string> expected, found;
  for (int number : PlayedEffects()) expected.insert(FileName(number));
  for (const auto& entry : std::filesystem::directory_iterator(disc_->path() / "wave")) {
    found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, expected);
}

TEST_F(EffectSoundsTest, EachIsMono16BitAt22050AndPlays) {
  media::EffectPlayer player(true);
  for (const auto& [number, effect] : effects_) {
    SCOPED_TRACE(number);
    EXPECT_EQ(effect.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(effect.spec.channels, 1);
    EXPECT_EQ(effect.spec.freq, 22050);
    EXPECT_EQ(player.Play(disc_->path() / "wave" / FileName(number)), "");
  }
}

TEST_F(EffectSoundsTest, LengthsSuitTheirUse) {
  for (const auto& [number, effect] : effects_) {
    SCOPED_TRACE(number);
    EXPECT_GE(effect.seconds(), 0.1);
    EXPECT_LE(effect.seconds(), number == 98 ? 2.5 : 1.5);  // the exit jingle may run longer
  }
}

TEST_F(EffectSoundsTest, LevelsAreNormalisedWithoutOffsetOrClicks) {
  for (const auto& [number, effect] : effects_) {
    SCOPED_TRACE(number);
    // Ends the test at once, because the mean below divides by the sample count and front() and
    // back() need at least one sample.
    ASSERT_FALSE(effect.samples.empty());
    double peak = 0, sum = 0;
    for (std::int16_t sample : effect.samples) {
      peak = std::max(peak, std::abs(static_cast<double>(sample)));
      sum += sample;
    }
    // Full scale is 32768, so the window from -6 to -0.5 dB lets the peak lie between about 16423
    // and 30935. A silent effect gives minus infinity and fails the lower bound.
    const double peak_db = 20 * std::log10(peak / 32768);
    EXPECT_GE(peak_db, -6);
    EXPECT_LE(peak_db, -0.5);
    EXPECT_LT(std::abs(sum / static_cast<double>(effect.samples.size())), 16) << "offset";  // below -66 dBFS
    // Starts and ends near silence, so that cutting one off for the next does not click.
    EXPECT_LT(std::abs(effect.samples.front()), 328);
    EXPECT_LT(std::abs(effect.samples.back()), 328);
  }
}

TEST_F(EffectSoundsTest, NoTwoAreAlike) {
  std::map<std::string, int> seen;
  for (const auto& [number, effect] : effects_) {
    // emplace keeps the entry already there, so on a repeat it->second is the lower number that
    // first had these bytes.
    const auto [it, fresh] = seen.emplace(effect.bytes, number);
    EXPECT_TRUE(fresh) << "effect " << number << " is effect " << it->second;
  }
}

TEST_F(EffectSoundsTest, BuildingAgainGivesTheSameBytes) {
  TempDir again;
  BuildEffectSounds(again.path());
  for (const auto& [number, effect] : effects_) {
    EXPECT_EQ(ReadFile(again.path() / "wave" / FileName(number)), effect.bytes) << number;
  }
}

}  // namespace
}  // namespace varendal::disc
