/*
 * Turns the flat number table into one digit array per layout and checks each digit on the way, so
 * the rules can use a digit as a run length and as a picture index. A short table or a digit out
 * of range ends in an error, with no layouts returned. Loading puts the result in a shared
 * constant vector, which copies of a game can point to.
 */
#include "games/digit_trail/digit_layouts.h"

#include <string>

#include "platform/sys/content_error.h"

namespace varendal::games::digit_trail {

DigitLayouts ReadDigitLayouts(const content::NumberTable& table) {
  constexpr int kFields = kLayoutCount * kCells;
  const int fields = table.RecordCount(8);
  if (fields < kFields) {
    std::string cause = "holds ";
    cause += std::to_string(fields);
    cause += " fields of the 18000 (45 layouts of 400 digits) the digit trail needs";
    throw sys::ContentError(table.name(), cause);
  }
  DigitLayouts layouts(kLayoutCount);
  for (int layout = 0; layout < kLayoutCount; ++layout) {
    for (int cell = 1; cell <= kCells; ++cell) {
      const int field = kCells * layout + cell;
      // Positions count from 1: field 1 starts at 1, and field 401 (layout 1, cell 1) at 8 * 401 -
      // 7 = 3201.
      const std::size_t position = 8 * static_cast<std::size_t>(field) - 7;
      const int digit = table.NumberField(position);
      if (digit < kLowestDigit || digit > kHighestDigit) {
        std::string cause = "layout ";
        cause += std::to_string(layout);
        cause += ", cell ";
        cause += std::to_string(cell);
        cause += " (position ";
        cause += std::to_string(position);
        cause += "): the digit ";
        cause += std::to_string(digit);
        cause += " is not one of 1 to 7";
        throw sys::ContentError(table.name(), cause);
      }
      layouts[static_cast<std::size_t>(layout)][static_cast<std::size_t>(cell - 1)] = static_cast<std::uint8_t>(digit);
    }
  }
  return layouts;
}

std::shared_ptr<const DigitLayouts> LoadDigitLayouts(const content::ContentStore& store) {
  return std::make_shared<const DigitLayouts>(ReadDigitLayouts(store.LoadNumberTable(kLayoutsTable)));
}

}  // namespace varendal::games::digit_trail
