/*
 * Expands a compressed stream in one pass, taking one flag bit for each item. The string being
 * built is also the window that pairs copy from, so nothing may be trimmed from it before the end.
 */
#include "content/winhelp/lz77.h"

#include <cstdint>

#include "content/winhelp/byte_reader.h"

namespace varendal::content::winhelp {

std::string DecompressLz77(std::string_view in, std::size_t limit, const std::string& file, const std::string& what) {
  ByteReader reader(in, file, what);
  std::string out;
  const auto overflow = [&] {
    std::string cause = "its LZ77 stream runs past ";
    cause += std::to_string(limit);
    cause += " bytes";
    reader.Fail(cause);
  };
  while (reader.left() > 0) {
    const std::uint8_t flags = reader.U8();
    // The input may end before all eight items are present; the leftover flag bits are then
    // ignored.
    for (int bit = 0; bit < 8 && reader.left() > 0; ++bit) {
      if ((flags & (1u << bit)) == 0) {
        if (out.size() == limit) overflow();
        out += static_cast<char>(reader.U8());
        continue;
      }
      const std::uint16_t pair = reader.U16();
      // Pair 0x2004 gives distance 5 and length 5.
      const std::size_t distance = (pair & 0x0FFFu) + 1;
      const std::size_t length = (pair >> 12) + 3u;
      if (distance > out.size()) {
        std::string cause = "an LZ77 pair reaches ";
        cause += std::to_string(distance);
        cause += " bytes back from byte ";
        cause += std::to_string(out.size());
        reader.Fail(cause);
      }
      // out.size() never passes limit, so this subtraction cannot wrap.
      if (length > limit - out.size()) overflow();
      // Byte by byte: a pair may copy what it is itself writing.
      for (std::size_t i = 0; i < length; ++i) out += out[out.size() - distance];
    }
  }
  return out;
}

}  // namespace varendal::content::winhelp
