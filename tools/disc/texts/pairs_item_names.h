#pragma once

#include <string_view>

namespace varendal::disc {

// The names of the picture pairs game's items on the sample disc, 1 to 11 and 13 to 25, as
// the item's title and preview letter them (UTF-8, reading order). std::out_of_range for a
// number that is no item.
std::string_view PairsItemName(int item);

}  // namespace varendal::disc
