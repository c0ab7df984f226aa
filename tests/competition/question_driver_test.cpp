#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/competition/question_fixture.h"
#include "tests/shell/shell_harness.h"

// The one-player question screen played from the menu through the headless driver, over a
// question set of room 1 at easy given before the sample disc.
namespace varendal::competition {
namespace {

using testing::ProgramRun;
using Lines = std::vector<std::string>;

// Into the hub with one player, then questions and start at easy (the difficulty screen
// lies at 70,53; the question screen covers the desktop).
constexpr const char* kToTheQuestions =
    "click 74 89\nwait 1200\nclick 390 148\ntype lpl]\nclick 415 326\nwait 100\n"
    "click 370 460\nwait 50\nclick 360 358\n";
constexpr const char* kFirstButton = "click 607 269\n";

// "1200 effect 34" as {1200, "effect 34"}, without the notes of missing artwork.
struct Event {
  long time;
  std::string text;
};
std::vector<Event> Events(const std::string& out) {
  std::vector<Event> events;
  for (const std::string& line : ProgramRun::Lines(out)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.find_first_not_of("0123456789") != blank) continue;
    const std::string text = line.substr(blank + 1);
    if (text.rfind("art ", 0) == 0) continue;
    events.push_back({std::stol(line.substr(0, blank)), text});
  }
  return events;
}
long TimeOf(const std::vector<Event>& events, const std::string& text) {
  for (const Event& e : events)
    if (e.text == text) return e.time;
  return -1;
}
Lines Matching(const std::vector<Event>& events, const std::regex& pattern) {
  Lines found;
  for (const Event& e : events)
    if (std::regex_match(e.text, pattern)) found.push_back(e.text);
  return found;
}

TEST(QuestionDriverTest, AQuestionWaitedOutThenAnAnswerAndTheWayBackToTheHub) {
  testing::QuestionFixture fixture(31);
  ProgramRun run;
  const std::string script = std::string(kToTheQuestions) + "wait 31100\nget l16\n" + kFirstButton +
                             "wait 4100\nget l14\nkey Escape\nwait 50\nget Image1\nquit\n";
  const std::string out = run.MenuDrive(script, {"--disc", fixture.path().string()});
  const auto events = Events(out);
  const long opened = TimeOf(events, "open TFRM12");
  ASSERT_GE(opened, 0) << out;
  EXPECT_LT(TimeOf(events, "close TForm4"), opened + 1) << "the difficulty screen closes as it opens";
  EXPECT_EQ(TimeOf(events, "effect 4"), opened + 25000);
  EXPECT_EQ(TimeOf(events, "effect 5"), opened + 30000);
  EXPECT_NE(out.find("Label l16 8 70 46 30 visible \"1\""), std::string::npos) << "the time-out counted wrong\n" << out;
  const Lines judged = Matching(events, std::regex("effect 4(1|2)[1-5]"));
  ASSERT_EQ(judged.size(), 1u) << out;
  const long answered = TimeOf(events, judged[0]);
  EXPECT_EQ(TimeOf(events, "effect 56"), answered + 4000);
  EXPECT_NE(out.find("Label l14 8 6 46 30 visible \"2\""), std::string::npos) << out;
  EXPECT_GT(TimeOf(events, "effect 1"), answered + 4000);
  EXPECT_EQ(TimeOf(events, "close TFRM12"), TimeOf(events, "effect 1")) << "Escape leaves at once";
  EXPECT_NE(out.find("Image Image1 0 0 644 40"), std::string::npos) << "the hub is on top again";
  EXPECT_TRUE(Matching(events, std::regex("error.*")).empty()) << out;
}

}  // namespace
}  // namespace varendal::competition
