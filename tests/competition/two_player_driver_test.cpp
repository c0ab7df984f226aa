#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/competition/question_fixture.h"
#include "tests/shell/shell_harness.h"

// The two-player question screen played from the menu through the headless driver, over a
// question set of room 1 at easy given before the sample disc.
namespace varendal::competition {
namespace {

using testing::ProgramRun;
using Lines = std::vector<std::string>;

// Two players named on the name screen (at 21,40), into the hub, then questions and start
// at easy; the question screen covers the desktop.
constexpr const char* kToTheQuestions =
    "click 74 89\nwait 1200\nclick 388 320\nclick 429 234\ntype h\nclick 215 234\ntype g\nclick 455 333\n"
    "wait 100\nclick 370 460\nwait 50\nclick 360 358\n";
constexpr const char* kSkip = "click 418 145\n";

// The events after the time, without the notes of missing artwork.
Lines Events(const std::string& out) {
  Lines events;
  for (const std::string& line : ProgramRun::Lines(out)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.find_first_not_of("0123456789") != blank) continue;
    const std::string text = line.substr(blank + 1);
    if (text.rfind("art ", 0) != 0) events.push_back(text);
  }
  return events;
}
bool Has(const Lines& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line == text) return true;
  return false;
}

// Player 1 skips; player 2's own first question is waited out; player 1 has the third, their
// second, and the board shows their skip.
TEST(TwoPlayerDriverTest, TheTurnPassesAfterASkipAndAfterATimeOut) {
  testing::QuestionFixture fixture(31);
  ProgramRun run;
  std::string script = kToTheQuestions;
  script += "wait 150\nget l9\n";
  script += kSkip;
  script += "wait 10\nget l9\nget l16\nwait 31100\nget l9\nget l16\nkey Escape\nwait 50\nquit\n";
  const std::string out = run.MenuDrive(script, {"--disc", fixture.path().string()});
  const Lines events = Events(out);
  ASSERT_TRUE(Has(events, "open TFRM122")) << out;
  EXPECT_TRUE(Has(events, "close TForm4"));
  EXPECT_TRUE(Has(events, "effect 43")) << "player 1's skip";
  EXPECT_TRUE(Has(events, "effect 5")) << "player 2's time is up";
  const Lines question = ProgramRun::Lines(out, "Label l9 ");
  ASSERT_EQ(question.size(), 3u) << out;
  EXPECT_NE(question[0].find(" : 1t"), std::string::npos) << "player 1's first: " << question[0];
  EXPECT_NE(question[1].find(" : 1t"), std::string::npos) << "player 2's first: " << question[1];
  EXPECT_NE(question[2].find(" : 2t"), std::string::npos) << "player 1's second: " << question[2];
  const Lines wrong = ProgramRun::Lines(out, "Label l16 ");
  ASSERT_EQ(wrong.size(), 2u) << out;
  EXPECT_NE(wrong[0].find("\"0\""), std::string::npos) << "player 2's board: " << wrong[0];
  EXPECT_NE(wrong[1].find("\"1\""), std::string::npos) << "player 1's board: " << wrong[1];
  EXPECT_TRUE(Has(events, "close TFRM122")) << "Escape leaves";
  for (const std::string& e : events) EXPECT_NE(e.rfind("error", 0), 0u) << e;
}

}  // namespace
}  // namespace varendal::competition
