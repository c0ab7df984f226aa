#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>

#include "tests/shell/shell_harness.h"

namespace varendal::testing {

// What the output of EntryTwiceThroughErrorBoxes shows when the disc is broken under the
// entry: two error boxes, the first naming the broken file; the entry's screen never opened;
// the entry's sound both times, so the menu took it again; the menu on top at the end.
// Failures name the caller's line and carry the whole output.
inline void ExpectEntryRefused(const std::string& out, std::string_view named, std::string_view screen,
                               std::source_location where = std::source_location::current()) {
  const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the entry refused");
  const auto errors = ProgramRun::Lines(out, "error ");
  EXPECT_EQ(errors.size(), 2u) << "an error box each time the entry is chosen\n" << out;
  if (!errors.empty()) {
    EXPECT_NE(errors[0].find(named), std::string::npos) << "the first box names " << named << ": " << errors[0];
  }
  std::string opened = "open ";
  opened += screen;
  EXPECT_TRUE(ProgramRun::Lines(out, opened).empty()) << "the screen never opens\n" << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 97"), 2u) << "the entry can be chosen again\n" << out;
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top\n" << out;
}

}  // namespace varendal::testing
