#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/shell_harness.h"

// The score tables played from the menu through the headless driver: two players into the
// rooms hub, then its high-score button.
namespace varendal::competition {
namespace {

using testing::ProgramRun;

// Points on the desktop: the player-count screen lies at 80,60, the two-player name screen
// at 21,40, the hub covers the desktop.
constexpr const char* kEntry16 = "click 74 89\nwait 1200\n";
constexpr const char* kTwoPlayers = "click 388 320\n";
constexpr const char* kFirstName = "click 429 234\n";
constexpr const char* kSecondName = "click 215 234\n";
constexpr const char* kStartNames = "click 455 333\n";
constexpr const char* kHighScore = "click 484 459\n";

TEST(ScoreTablesDriverTest, TwoPlayersSeeTheTwoPlayerTableAndEscapeLeavesItForTheHub) {
  ProgramRun run;
  const std::string out =
      run.MenuDrive(std::string(kEntry16) + kTwoPlayers + kFirstName + "type lpl]\n" + kSecondName + "type h\n" +
                    kStartNames + "wait 100\n" + kHighScore + "wait 10\nget l111\nget l273\nget label1\nget label2\n" +
                    "key Escape\nwait 10\nget Image6\nquit\n");
  ASSERT_EQ(ProgramRun::Lines(out, "open TForm3").size(), 1u) << out;
  EXPECT_TRUE(ProgramRun::Lines(out, "open TForm2").empty());
  for (const char* cell : {"Label l111 ", "Label l273 "}) {
    const std::vector<std::string> line = ProgramRun::Lines(out, cell);
    ASSERT_EQ(line.size(), 1u) << out;
    EXPECT_NE(line[0].find("\"0/0\""), std::string::npos) << line[0];
  }
  // The names as typed: four letters for the first player, one for the second.
  const std::vector<std::string> first = ProgramRun::Lines(out, "Label label1 "), second = ProgramRun::Lines(out, "Label label2 ");
  ASSERT_EQ(first.size(), 1u) << out;
  ASSERT_EQ(second.size(), 1u) << out;
  EXPECT_NE(first[0].find(" visible \"\\x"), std::string::npos) << first[0];
  EXPECT_NE(second[0].find(" visible \"\\x"), std::string::npos) << second[0];
  EXPECT_GT(first[0].size(), second[0].size());
  EXPECT_EQ(ProgramRun::Lines(out, "close TForm3").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Lines(out, "Image Image6 ").size(), 1u) << "the hub is on top again\n" << out;
}

}  // namespace
}  // namespace varendal::competition
