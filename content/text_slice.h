#pragma once

#include <string>
#include <string_view>

#include "content/number_table.h"

namespace varendal::content {

// Text k of a pack text: record k of the table's 16-character records is (offset, length),
// the 0-based offset of the text's first byte and its length. A length running past the end
// of the text yields only what is there; a negative offset counts from the start.
std::string TextSlice(std::string_view pack_text, const NumberTable& table, int k);

}  // namespace varendal::content
