#pragma once

#include <span>
#include <string_view>

namespace varendal::disc {

// One key of the standard Arabic keyboard layout, "Arabic (101)": the character a Latin (US)
// keyboard types on it, and what the layout gives for it, as text in reading order.
struct Arabic101Key {
  char key;
  std::u32string_view gives;
};

// Every key of the layout, unshifted then shifted, row by row from the digit row down.
std::span<const Arabic101Key> Arabic101Layout();

// What typing `key` gives in the layout, in reading order; empty when it gives nothing.
std::u32string_view Arabic101Gives(char key);

}  // namespace varendal::disc
