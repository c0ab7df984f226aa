#include "platform/pe/string_table.h"

#include "platform/sys/content_error.h"
#include "platform/sys/little_endian.h"

namespace varendal::pe {

using sys::Le16;

// Walks the counts only up to the string asked for, as the system's LoadString does, so a
// block whose trailing empty strings were left out still serves its earlier ones.
std::optional<std::u16string> StringOfBlock(std::span<const std::uint8_t> block, std::uint32_t index,
                                            const std::string& file, const std::string& context) {
  std::size_t at = 0;
  for (std::uint32_t i = 0;; ++i) {
    if (block.size() - at < 2) {
      throw sys::ContentError(file, context + ": the string table block ends before string " + std::to_string(i) +
                                        " of its 16");
    }
    std::size_t length = Le16(block, at);
    at += 2;
    if (length * 2 > block.size() - at) {
      throw sys::ContentError(file, context + ": the string table block ends inside string " + std::to_string(i) +
                                        " of its 16 (" + std::to_string(length) + " characters)");
    }
    if (i == index) {
      if (length == 0) return std::nullopt;
      std::u16string text(length, u'\0');
      for (std::size_t k = 0; k < length; ++k) text[k] = static_cast<char16_t>(Le16(block, at + 2 * k));
      return text;
    }
    at += length * 2;
  }
}

}  // namespace varendal::pe
