#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace varendal::pe {

// String ids are grouped 16 to a string-table resource: block id / 16 + 1 holds them.
inline constexpr std::uint32_t kStringsPerBlock = 16;

// String `index` (0..15) of a string-table block: 16 strings, each a 16-bit count of UTF-16
// units followed by them. Nothing when it is empty. Raises ContentError(file, context + ...)
// when the block is shorter than its counts say.
std::optional<std::u16string> StringOfBlock(std::span<const std::uint8_t> block, std::uint32_t index,
                                            const std::string& file, const std::string& context);

}  // namespace varendal::pe
