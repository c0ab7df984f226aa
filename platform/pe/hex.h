#pragma once

#include <cstdint>
#include <string>

namespace varendal::pe {

// "0x1F3C", how error messages give offsets.
inline std::string Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + out;
}

}  // namespace varendal::pe
