#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::content::winhelp {

// The phrase table |Phrases of a WinHelp 3.1 file: the phrase count, 0x0100, the size of the
// phrase text once decompressed, count + 1 offsets (from the start of the offsets) and the
// phrase text, LZ77-compressed. Raises ContentError naming `file` when the offsets do not
// run forward inside the text.
std::vector<std::string> ReadPhrases(std::string_view phrases, const std::string& file);

// Text that uses the phrases: a byte 1 to 15 and the byte after it make a number n =
// 256 * (first - 1) + second, standing for phrase n / 2, with a space after it when n is odd;
// every other byte stands for itself. Raises ContentError naming `file` and `what` for a
// phrase number past the table or output past `limit` bytes.
std::string ExpandPhrases(std::string_view in, const std::vector<std::string>& phrases, std::size_t limit,
                          const std::string& file, const std::string& what);

}  // namespace varendal::content::winhelp
