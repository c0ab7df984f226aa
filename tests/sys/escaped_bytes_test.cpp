/*
 * Checks that bytes become readable ASCII: printable ones stay, a backslash is doubled, others
 * turn into \x and two lower-case hex digits.
 */
#include <gtest/gtest.h>

#include "platform/sys/escaped_bytes.h"

namespace varendal::sys {
namespace {

TEST(EscapeBytes, KeepsPrintableAsciiAndEscapesTheRest) {
  EXPECT_EQ(EscapeBytes("abc 12"), "abc 12");
  // The explicit length keeps the NUL and what follows it.
  EXPECT_EQ(EscapeBytes(std::string("\xC7\xE1\0\r\n", 5)), "\\xc7\\xe1\\x00\\x0d\\x0a");
  EXPECT_EQ(EscapeBytes("a\\b"), "a\\\\b");
  EXPECT_EQ(EscapeBytes("\x7F"), "\\x7f");
}

}  // namespace
}  // namespace varendal::sys
