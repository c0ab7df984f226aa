/*
 * Turns the stored phrase table into strings and uses them to expand text. ReadPhrases cuts the
 * decompressed text at its offsets; ExpandPhrases looks phrases up by their place in the resulting
 * vector, so even an empty one must keep its slot.
 */
#include "content/winhelp/phrases.h"

#include <cstdint>

#include "content/winhelp/byte_reader.h"
#include "content/winhelp/lz77.h"

namespace varendal::content::winhelp {
namespace {

// No phrase table's text is larger than what 16-bit offsets reach.
constexpr std::size_t kMostPhraseText = 0x10000;

}  // namespace

std::vector<std::string> ReadPhrases(std::string_view phrases, const std::string& file) {
  ByteReader in(phrases, file, "|Phrases");
  const std::size_t count = in.U16();
  if (in.U16() != 0x0100) in.Fail("its second field is not 0x0100");
  const std::uint32_t text_size = in.U32();
  // The extra offset is the end of the last phrase: phrase i runs from offsets[i] to offsets[i +
  // 1].
  std::vector<std::size_t> offsets(count + 1);
  for (std::size_t& offset : offsets) offset = in.U16();
  const std::string text = DecompressLz77(in.Bytes(in.left()), kMostPhraseText, file, "|Phrases");
  if (text.size() != text_size) {
    std::string cause = "its text decompresses to ";
    cause += std::to_string(text.size());
    cause += " bytes, not the ";
    cause += std::to_string(text_size);
    cause += " it claims";
    in.Fail(cause);
  }
  // Offsets count from the offset array, so the first one marks where the text begins. Offsets 6,
  // 9, 13 give phrases of 3 and 4 bytes at text positions 0 and 3.
  const std::size_t base = offsets[0];
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // With the order checked first, the subtractions here and below cannot wrap; equal neighbours
    // make an empty phrase.
    if (offsets[i] < base || offsets[i + 1] < offsets[i] || offsets[i + 1] - base > text.size()) {
      std::string cause = "phrase ";
      cause += std::to_string(i);
      cause += " lies outside the phrase text";
      in.Fail(cause);
    }
    out.push_back(text.substr(offsets[i] - base, offsets[i + 1] - offsets[i]));
  }
  return out;
}

std::string ExpandPhrases(std::string_view in, const std::vector<std::string>& phrases, std::size_t limit,
                          const std::string& file, const std::string& what) {
  ByteReader reader(in, file, what);
  std::string out;
  const auto append = [&](std::string_view piece) {
    if (piece.size() > limit - out.size()) {
      std::string cause = "its text expands past the ";
      cause += std::to_string(limit);
      cause += " bytes it claims";
      reader.Fail(cause);
    }
    out += piece;
  };
  while (reader.left() > 0) {
    const std::uint8_t c = reader.U8();
    // A zero passes through as itself, which keeps the NULs between strings in place.
    if (c == 0 || c >= 0x10) {
      const char literal = static_cast<char>(c);
      append(std::string_view(&literal, 1));
      continue;
    }
    // Bytes 0x02 0x05 give 256 + 5 = 261: phrase 130, then a space since 261 is odd.
    const std::size_t number = 256u * (c - 1u) + reader.U8();
    if (number / 2 >= phrases.size()) {
      std::string cause = "phrase ";
      cause += std::to_string(number / 2);
      cause += " is past the ";
      cause += std::to_string(phrases.size());
      cause += " phrases of |Phrases";
      reader.Fail(cause);
    }
    append(phrases[number / 2]);
    if (number % 2 == 1) append(" ");
  }
  return out;
}

}  // namespace varendal::content::winhelp
