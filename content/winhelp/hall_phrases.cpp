/*
 * Decodes Hall compression in two steps: ReadHallPhrases rebuilds the phrase table from a stream
 * of lengths and the phrase text, and ExpandHallText uses that table to expand compressed text.
 * The claimed phrase count and text size are held against the input or a fixed cap before memory
 * is reserved for them.
 */
#include "content/winhelp/hall_phrases.h"

#include <algorithm>
#include <cstdint>

#include "content/winhelp/byte_reader.h"
#include "content/winhelp/lz77.h"

namespace varendal::content::winhelp {
namespace {

// A phrase table is a few hundred kilobytes at most; a header claiming more is broken.
constexpr std::size_t kMostPhraseText = 16u << 20;
constexpr int kMostLowBits = 5;

// The length stream: 32-bit little-endian words, each read from its lowest bit up.
class BitStream {
 public:
  explicit BitStream(ByteReader& in) : in_(in) {}

  bool Next() {
    if (bit_ == 32) {
      if (in_.left() < 4) in_.Fail("its stream of phrase lengths runs out before the last phrase");
      word_ = in_.U32();
      bit_ = 0;
    }
    // bit_ moves on after the shift, so a word of 5 gives 1, 0, 1 and then zeros.
    return (word_ >> bit_++ & 1u) != 0;
  }

 private:
  ByteReader& in_;
  std::uint32_t word_ = 0;
  // Starting at 32 marks the word as used up, so the first call of Next loads one.
  int bit_ = 32;
};

std::string SizeCause(const char* what, std::size_t has, std::uint32_t claimed) {
  std::string cause = what;
  cause += " is ";
  cause += std::to_string(has);
  cause += " bytes, not the ";
  cause += std::to_string(claimed);
  cause += " |PhrIndex claims";
  return cause;
}

}  // namespace

std::vector<std::string> ReadHallPhrases(std::string_view index, std::string_view image, const std::string& file) {
  ByteReader in(index, file, "|PhrIndex");
  in.U32();  // magic, 1 as a rule
  const std::uint32_t count = in.U32();
  in.U32();  // its own size
  const std::uint32_t image_size = in.U32();
  const std::uint32_t image_stored = in.U32();
  in.U32();
  const int bit_count = in.U16() & 0x0F;
  in.U16();
  // Every length takes two bits at the least: a count this large cannot be in the stream.
  if (count > in.left() * 4) in.Fail("its stream of phrase lengths runs out before the last phrase");
  if (image_size > kMostPhraseText) in.Fail("it claims ", image_size, " bytes of phrase text");
  if (image.size() != image_stored) in.Fail(SizeCause("|PhrImage", image.size(), image_stored));

  std::vector<std::size_t> lengths;
  lengths.reserve(count);
  std::size_t total = 0;
  BitStream bits(in);
  // At least one low bit is read even for a bit count of 0, and at most five for a larger one; the
  // step for each 1 bit below still uses the unclamped count.
  const int low_bits = std::clamp(bit_count, 1, kMostLowBits);
  for (std::uint32_t i = 0; i < count; ++i) {
    // With a bit count of 2, the bits 1, 0, 1, 1 give a length of 1 + 4 + 1 + 2 = 8.
    std::size_t length = 1;
    while (bits.Next()) {
      length += std::size_t{1} << bit_count;
      // Once the length no longer fits, the run of 1 bits need not be followed further; the check
      // on the total below rejects the phrase.
      if (total + length > image_size) break;
    }
    for (int bit = 0; bit < low_bits; ++bit) {
      if (bits.Next()) length += std::size_t{1} << bit;
    }
    total += length;
    if (total > image_size) {
      std::string cause = "phrase ";
      cause += std::to_string(i);
      cause += " runs past the ";
      cause += std::to_string(image_size);
      cause += " bytes of |PhrImage";
      in.Fail(cause);
    }
    lengths.push_back(length);
  }

  const std::string text = image_stored == image_size ? std::string(image)
                                                      : DecompressLz77(image, image_size, file, "|PhrImage");
  // The cutting below relies on this: the lengths add up to at most image_size, so with a text of
  // exactly that size each phrase lies inside it.
  if (text.size() != image_size) {
    // This reader is made only to raise the error under the name |PhrImage instead of |PhrIndex.
    ByteReader(image, file, "|PhrImage").Fail(SizeCause("its text", text.size(), image_size));
  }
  std::vector<std::string> phrases;
  phrases.reserve(count);
  std::size_t at = 0;
  for (const std::size_t length : lengths) {
    phrases.push_back(text.substr(at, length));
    at += length;
  }
  return phrases;
}

std::string ExpandHallText(std::string_view in, const std::vector<std::string>& phrases, std::size_t limit,
                           const std::string& file, const std::string& what) {
  ByteReader reader(in, file, what);
  std::string out;
  const auto room = [&](std::size_t size) {
    // Each append to out passes this check first, so out never grows beyond limit and the
    // subtraction cannot wrap.
    if (size > limit - out.size()) {
      std::string cause = "its text expands past the ";
      cause += std::to_string(limit);
      cause += " bytes it claims";
      reader.Fail(cause);
    }
  };
  const auto phrase = [&](std::size_t number) {
    if (number >= phrases.size()) {
      std::string cause = "phrase ";
      cause += std::to_string(number);
      cause += " is past the ";
      cause += std::to_string(phrases.size());
      cause += " phrases of |PhrIndex";
      reader.Fail(cause);
    }
    room(phrases[number].size());
    out += phrases[number];
  };
  while (reader.left() > 0) {
    const std::uint8_t c = reader.U8();
    // The low bits tell the forms apart, so the tests go from the shortest mark to the longest. A
    // byte of 0x06 is phrase 3.
    if ((c & 1) == 0) {
      phrase(c >> 1);
    } else if ((c & 3) == 1) {
      // The bytes 05 0A give phrase 128 + 256 * 1 + 10 = 394.
      phrase(128u + 256u * (c >> 2) + reader.U8());
    } else if ((c & 7) == 3) {
      // A byte of 0x13 copies the next 2 + 1 = 3 bytes; the run is stored less one because an
      // empty one would be useless.
      const std::size_t run = (c >> 3) + 1u;
      room(run);
      out += reader.Bytes(run);
    } else {
      // Only the endings 0111 and 1111 are left here: 0x27 appends three spaces, 0x2F three NULs.
      const std::size_t run = (c >> 4) + 1u;
      room(run);
      out.append(run, (c & 0x0F) == 7 ? ' ' : '\0');
    }
  }
  return out;
}

}  // namespace varendal::content::winhelp
