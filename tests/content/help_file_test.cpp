/*
 * Checks that topics written by WriteHelpFile come back from ParseHelpFile unchanged, that
 * hand-written text with plain line feeds is accepted, and that other input is refused.
 */
#include <gtest/gtest.h>

#include "content/help_file.h"
#include "platform/sys/content_error.h"

namespace varendal::content {
namespace {

TEST(HelpFile, TopicsRoundTripAndLineEndsMayBeBare) {
  const std::map<std::string, HelpTopic> topics = {
      {"cs01", {"\xC7\xE1", {"line one", "", "\x80\x81"}}},
      {"cs38", {"title", {}}},
  };
  const std::string file = WriteHelpFile(topics);
  const auto read = ParseHelpFile(file, "VARENDAL.HLP");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at("cs01").title, "\xC7\xE1");
  EXPECT_EQ(read.at("cs01").lines, (std::vector<std::string>{"line one", "", "\x80\x81"}));
  EXPECT_TRUE(read.at("cs38").lines.empty());

  const auto bare = ParseHelpFile("VARENDAL HELP 1\n@cs06\ntitle\ntext\n", "VARENDAL.HLP");
  EXPECT_EQ(bare.at("cs06").lines, (std::vector<std::string>{"text"}));
}

TEST(HelpFile, AnythingElseIsAContentErrorNamingTheFile) {
  // The loop variable is a plain C string, so the last entry reaches the parser as three bytes:
  // its zero byte ends it.
  for (const char* bytes : {"", "WinHelp\r\n@cs01\r\n", "\x3F\x5F\x03\x00"}) {
    try {
      ParseHelpFile(bytes, "VARENDAL.HLP");
      ADD_FAILURE() << "parsed " << bytes;
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "VARENDAL.HLP");
    }
  }
}

}  // namespace
}  // namespace varendal::content
