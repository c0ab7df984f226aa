/*
 * Cuts one text out of a pack by the offset and length that a table record holds.
 */
#include "content/text_slice.h"

#include <algorithm>

namespace varendal::content {

std::string TextSlice(std::string_view pack_text, const NumberTable& table, int k) {
  const int offset = table.RecordField(16, k, 1);
  const int length = table.RecordField(16, k, 2);
  if (length <= 0) return {};
  const std::size_t start = static_cast<std::size_t>(std::max(offset, 0));
  // substr would throw for a start beyond the end, so such a record yields an empty text instead.
  if (start >= pack_text.size()) return {};
  return std::string(pack_text.substr(start, static_cast<std::size_t>(length)));
}

}  // namespace varendal::content
