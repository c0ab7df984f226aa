/*
 * Checks how a list of command-line arguments becomes an Options value, by calling ParseOptions
 * inside the test process: the disc folders DiscFolders draws from it, and the words of the
 * OptionsError thrown for arguments it refuses.
 */
#include <gtest/gtest.h>

#include "app/options.h"
#include "tests/support/temp_dir.h"

namespace varendal::app {
namespace {

TEST(Options, DiscFoldersComeInTheOrderGivenThenTheSampleDisc) {
  testing::TempDir a;
  testing::TempDir b;
  // The folders are real ones because ParseOptions refuses a --disc path that is not a folder, as
  // the "missing" case below shows.
  const Options options = ParseOptions({"--disc", a.path().string(), "--disc", b.path().string()});
  EXPECT_EQ(DiscFolders(options, "/sample"), (std::vector<std::filesystem::path>{a.path(), b.path(), "/sample"}));
  const Options alone = ParseOptions({"--disc", a.path().string(), "--no-fallback"});
  EXPECT_EQ(DiscFolders(alone, "/sample"), (std::vector<std::filesystem::path>{a.path()}));
  EXPECT_EQ(DiscFolders(ParseOptions({}), "/sample"), (std::vector<std::filesystem::path>{"/sample"}));
}

TEST(Options, BadOptionsSayWhatIsWrong) {
  testing::TempDir a;
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--disc"}, "--disc needs a folder"},
      {{"--disc", (a / "missing").string()}, "not a folder"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--scale"}, "--scale needs a number"},
      {{"--scale", "0"}, "--scale takes a whole number from 1 to 16"},
      {{"--scale", "2x"}, "not \"2x\""},
      {{"--seed", "-1"}, "--seed takes a whole number"},
  };
  for (const auto& c : cases) {
    try {
      ParseOptions(c.args);
      // Reached only if ParseOptions returned without throwing; without this failure an accepted
      // bad option would pass unnoticed.
      ADD_FAILURE() << c.says;
    } catch (const OptionsError& error) {
      EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
  }
}

}  // namespace
}  // namespace varendal::app
