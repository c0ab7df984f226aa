/*
 * Builds a complete wave file in memory, header first and then the samples, and writes it out in
 * one go. The numbers go through PutU16 and PutU32, which emit the low byte first whatever the
 * machine's own byte order.
 */
#include "tools/disc/sounds/wave_writer.h"

#include <fstream>
#include <stdexcept>

namespace varendal::disc {
namespace {

void PutU16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

}  // namespace

std::string WaveBytes(const WaveFormat& format, std::span<const std::int16_t> samples) {
  if (format.channels < 1 || format.channels > 2) throw std::invalid_argument("wave: 1 or 2 channels");
  if (format.bits != 8 && format.bits != 16) throw std::invalid_argument("wave: 8 or 16 bits");
  if (format.rate < 1) throw std::invalid_argument("wave: bad rate");
  const auto channels = static_cast<std::uint32_t>(format.channels);
  if (samples.size() % channels != 0) throw std::invalid_argument("wave: partial frame");

  const std::uint32_t sample_bytes = static_cast<std::uint32_t>(format.bits) / 8;
  const std::uint32_t block = channels * sample_bytes;
  // Sizes in the header are 32-bit, so the sample data must stay below 4 GiB.
  const auto data_bytes = static_cast<std::uint32_t>(samples.size()) * sample_bytes;
  const std::uint32_t pad = data_bytes % 2;  // chunks are word-aligned

  std::string out;
  out.reserve(44 + data_bytes + pad);
  out += "RIFF";
  // Counts everything after this field: three 8-bit mono samples give 36 + 3 + 1 = 40.
  PutU32(out, 36 + data_bytes + pad);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, static_cast<std::uint32_t>(format.rate));
  // Bytes per second: 22050 for 16-bit mono gives 44100.
  PutU32(out, static_cast<std::uint32_t>(format.rate) * block);
  PutU16(out, block);
  PutU16(out, static_cast<std::uint32_t>(format.bits));
  out += "data";
  // The pad byte is not counted here, though the RIFF size includes it.
  PutU32(out, data_bytes);
  for (std::int16_t sample : samples) {
    const auto bits = static_cast<std::uint16_t>(sample);
    if (sample_bytes == 1) {
      // Flipping the top bit shifts the range: -32768 becomes 0 and 32767 becomes 255.
      out += static_cast<char>((bits >> 8) ^ 0x80);  // 8-bit samples are unsigned, silence at 128
    } else {
      PutU16(out, bits);
    }
  }
  if (pad) out += '\0';
  return out;
}

void WriteWave(const std::filesystem::path& file, const WaveFormat& format, std::span<const std::int16_t> samples) {
  // Built before the file is opened, so a bad format throws without truncating an existing file.
  const std::string bytes = WaveBytes(format, samples);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varendal::disc
