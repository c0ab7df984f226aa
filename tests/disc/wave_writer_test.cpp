/*
 * Writes short sample lists with WaveBytes and reads the result back with SDL's WAV loader, so
 * format and data are judged by an independent reader. The header sizes are read straight from the
 * bytes, because the decoded result does not show them. Separate tests cover the padding of odd
 * data and the arguments that must be refused.
 */
#include "tools/disc/sounds/wave_writer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace varendal::disc {
namespace {

// Reads a little-endian number, as RIFF stores its sizes; at + 4 must not pass the end. The cast
// to unsigned char keeps a byte such as 0x80 from being sign-extended over the higher bits.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

struct Decoded {
  SDL_AudioSpec spec{};
  std::string data;
};

// The file as SDL's own wave reader sees it.
Decoded Decode(const std::string& bytes) {
  Decoded decoded;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 hands the stream over to SDL, which closes it whether loading succeeds or fails.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &decoded.spec, &buffer,
                      &length)) {
    throw std::runtime_error(SDL_GetError());
  }
  // Copied out before SDL_FreeWAV releases the buffer.
  decoded.data.assign(reinterpret_cast<const char*>(buffer), length);
  SDL_FreeWAV(buffer);
  return decoded;
}

struct RoundTrip {
  const char* name;
  WaveFormat format;
  SDL_AudioFormat sdl_format;
  std::string expected_data;  // as the file stores the samples below
};

// Six samples also make three whole stereo frames. They include both ends of the 16-bit range, and
// 0x1234 shows the byte order: it must be stored as 34 12.
const std::vector<std::int16_t> kSamples = {0, 1000, -1000, 32767, -32768, 0x1234};

class WaveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(WaveRoundTrip, SdlReadsTheFormatAndSamples) {
  const RoundTrip& c = GetParam();
  const std::string bytes = WaveBytes(c.format, kSamples);
  const Decoded decoded = Decode(bytes);
  EXPECT_EQ(decoded.spec.freq, c.format.rate);
  EXPECT_EQ(decoded.spec.channels, c.format.channels);
  EXPECT_EQ(decoded.spec.format, c.sdl_format);
  EXPECT_EQ(decoded.data, c.expected_data);
  // The RIFF size covers the whole file; chunks stay word-aligned.
  EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.size() % 2, 0u);
}

// The strings are given their length because they contain zero bytes, at which a plain C string
// would end. In 8 bits, 1000 (0x03E8) keeps 0x03 and becomes 0x83.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveRoundTrip,
    ::testing::Values(RoundTrip{"Mono16At22050",
                                {1, 22050, 16},
                                AUDIO_S16LSB,
                                std::string("\x00\x00\xE8\x03\x18\xFC\xFF\x7F\x00\x80\x34\x12", 12)},
                      RoundTrip{"Stereo16At44100",
                                {2, 44100, 16},
                                AUDIO_S16LSB,
                                std::string("\x00\x00\xE8\x03\x18\xFC\xFF\x7F\x00\x80\x34\x12", 12)},
                      // 8-bit keeps the high byte, unsigned: silence is 128, the extremes 255 and 0.
                      RoundTrip{"Mono8At11025", {1, 11025, 8}, AUDIO_U8, std::string("\x80\x83\x7C\xFF\x00\x92", 6)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(WaveWriter, OddDataIsPaddedButNotCounted) {
  const std::string bytes = WaveBytes({1, 8000, 8}, std::vector<std::int16_t>{0, 0, 0});
  EXPECT_EQ(bytes.size(), 44u + 4u);
  EXPECT_EQ(U32(bytes, 40), 3u);  // the data chunk's own size leaves the pad byte out
  EXPECT_EQ(Decode(bytes).data.size(), 3u);
}

TEST(WaveWriter, RefusesWhatAWaveCannotHold) {
  const std::vector<std::int16_t> three = {1, 2, 3};
  EXPECT_THROW(WaveBytes({2, 22050, 16}, three), std::invalid_argument);  // half a stereo frame
  // Three samples are one whole frame of three channels, so here the channel count itself must be
  // refused.
  EXPECT_THROW(WaveBytes({3, 22050, 16}, three), std::invalid_argument);
  EXPECT_THROW(WaveBytes({1, 22050, 12}, three), std::invalid_argument);
  EXPECT_THROW(WaveBytes({1, 0, 16}, three), std::invalid_argument);
}

}  // namespace
}  // namespace varendal::disc
