#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace varendal::disc {

// The PCM layout of a wave file: 1 or 2 channels, any rate, 8 or 16 bits a sample.
struct WaveFormat {
  int channels = 1;
  int rate = 22050;
  int bits = 16;
};

// A RIFF WAVE file of one "fmt " chunk (PCM) and one "data" chunk. `samples` are 16-bit,
// channels interleaved; for 8 bits each keeps its high byte, made unsigned as the format
// wants. Raises std::invalid_argument for a bad format or a partial frame.
std::string WaveBytes(const WaveFormat& format, std::span<const std::int16_t> samples);
void WriteWave(const std::filesystem::path& file, const WaveFormat& format, std::span<const std::int16_t> samples);

}  // namespace varendal::disc
