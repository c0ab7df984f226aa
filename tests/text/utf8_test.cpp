/*
 * Checks the UTF-8 decoder one code point at a time, with valid text and with malformed bytes.
 * Each case pairs a byte string with the code points it must give, and the test body decodes until
 * the bytes run out.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varendal::text {
namespace {

struct Utf8Case {
  std::string bytes;
  std::u32string code_points;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, GivesTheCodePoints) {
  std::u32string decoded;
  // NextCodePoint moves the position itself, so the loop has no step of its own; it ends only
  // because each call consumes at least one byte, even on bad input.
  for (std::size_t position = 0; position < GetParam().bytes.size();) {
    decoded += NextCodePoint(GetParam().bytes, position);
  }
  EXPECT_EQ(decoded, GetParam().code_points);
}

constexpr char32_t R = kReplacementCharacter;

// A sequence that starts well and is cut short costs one replacement: E2 82 before 'x' gives one,
// and 'x' survives. Where the second byte is already impossible after the first, each byte is
// replaced singly, so E0 80 AF gives three.
INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Decoding,
                         ::testing::Values(Utf8Case{"Az", U"Az"}, Utf8Case{"\xC3\xA9", U"\u00E9"},
                                           Utf8Case{"\xD8\xB9\xD8\xB1", U"\u0639\u0631"},
                                           Utf8Case{"\xE2\x82\xAC!", U"\u20AC!"},
                                           Utf8Case{"\xF0\x9F\x98\x80", U"\U0001F600"},
                                           // cut short, at the end and before another character
                                           Utf8Case{"\xC3", {R}}, Utf8Case{"\xE2\x82", {R}},
                                           Utf8Case{"\xE2\x82x", {R, U'x'}},
                                           // a lone continuation byte, bytes never used
                                           Utf8Case{"\x80\xBF", {R, R}}, Utf8Case{"\xFF\xFE", {R, R}},
                                           // overlong, a surrogate, above U+10FFFF
                                           Utf8Case{"\xC0\xAF", {R, R}}, Utf8Case{"\xE0\x80\xAF", {R, R, R}},
                                           Utf8Case{"\xED\xA0\x80", {R, R, R}},
                                           Utf8Case{"\xF4\x90\x80\x80", {R, R, R, R}},
                                           Utf8Case{"\xF4\x8F\xBF\xBF", U"\U0010FFFF"}));

}  // namespace
}  // namespace varendal::text
