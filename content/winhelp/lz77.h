#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varendal::content::winhelp {

// WinHelp's LZ77: a flag byte, then eight items, a clear bit a literal byte, a set bit a
// 16-bit pair (low 12 bits: distance - 1, high 4 bits: length - 3) copying from what is
// already out. Raises ContentError naming `file` and `what` when the output would pass
// `limit` bytes (a block decompresses to a bounded size), a pair reaches back before the
// start, or the stream ends inside a pair.
std::string DecompressLz77(std::string_view in, std::size_t limit, const std::string& file, const std::string& what);

}  // namespace varendal::content::winhelp
