#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::content::winhelp {

// The phrase table of a WinHelp 4.0 file compressed the Hall way, from its two internal
// files. |PhrIndex: a 28-byte header (magic, the phrase count, its own size, the sizes of
// |PhrImage once decompressed and as stored, zero, the bit count in the low 4 bits of a
// short, a short), then each phrase's length in a stream of bits read from 32-bit words,
// lowest bit first: a 1 bit for every (1 << bit count) of length past 1, a 0, then the low
// bits of the length (1, 2, 4 ... up to five of them). |PhrImage: the phrases' text one
// after another, LZ77-compressed unless its two sizes are equal. Raises ContentError naming
// `file` when the length stream runs out, the sizes do not agree with |PhrImage, or the
// lengths run past its text.
std::vector<std::string> ReadHallPhrases(std::string_view index, std::string_view image, const std::string& file);

// Text compressed with Hall phrases, read a byte at a time by its low bits: xxxxxxx0 phrase
// x (below 128); xxxxxx01 and the next byte, phrase 128 + 256 * x + that byte; xxxxx011 the
// next x + 1 bytes as they stand; xxxx0111 x + 1 spaces; xxxx1111 x + 1 NULs. Raises
// ContentError naming `file` and `what` for a phrase past the table, a run past the input,
// or output past `limit` bytes.
std::string ExpandHallText(std::string_view in, const std::vector<std::string>& phrases, std::size_t limit,
                           const std::string& file, const std::string& what);

}  // namespace varendal::content::winhelp
