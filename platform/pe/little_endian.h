/*
 * Assembles integers from bytes stored low byte first, without bounds checks: the whole field must
 * lie inside `bytes`.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace varendal::pe {

inline std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Widened before shifting: as a promoted int, a top byte of 0x80 would reach the sign bit.
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace varendal::pe
