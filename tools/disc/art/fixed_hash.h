#pragma once

#include <cstdint>

namespace varendal::disc::art {

// A small integer hash, the same on every machine: the scattered things of the pictures
// (stars, fibres, the sizes of distant houses) come from it, so every build is the same.
constexpr std::uint32_t FixedHash(std::uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  return v;
}

// A number from 0 to 1 (1 left out) for a seed.
constexpr double UnitHash(std::uint32_t seed) { return (FixedHash(seed) & 0xFFFFFF) / static_cast<double>(0x1000000); }

}  // namespace varendal::disc::art
