#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"
#include "content/scratch_location.h"
#include "platform/sys/disc.h"
#include "tests/shell/shell_harness.h"

// The reward film earned through the driver on the sample disc: room 5 at hard asks its
// questions in table order, so a script can answer every one right.
namespace varendal::competition {
namespace {

using testing::ProgramRun;

// The answer buttons' middles, and the way from the menu to room 5 at hard: one player,
// two walks back from room 1 (to 6, then 5), questions, hard, start.
constexpr int kButtonY[] = {0, 269, 323, 376};
constexpr const char* kToRoom5Hard =
    "click 74 89\nwait 1200\nclick 390 148\ntype lpl]\nclick 415 326\nwait 100\n"
    "click 609 460\nwait 6000\nclick 609 460\nwait 6000\n"
    "click 370 460\nwait 50\nclick 150 294\nwait 50\nclick 360 358\nwait 1000\n";

// The right answers of the sample disc's set 45, in table order.
std::vector<int> RightAnswers(int count) {
  const sys::Disc disc({std::filesystem::path(VARENDAL_SAMPLE_DISC_DIR)});
  const content::ScratchLocation scratch;
  const content::NumberTable table = content::ContentStore(disc, scratch).LoadNumberTable("data2\\data045");
  std::vector<int> right;
  for (int k = 1; k <= count; ++k) right.push_back(table.RecordField(72, k, 9));
  return right;
}

// A click on answer button `answer` (1 to 3).
std::string Click(int answer) {
  std::string line = "click 607 ";
  line += std::to_string(kButtonY[answer]);
  line += '\n';
  return line;
}

// Clicks the right answer of questions `from` to `to` - 1, each followed by its feedback wait.
std::string AnswerRight(const std::vector<int>& right, int from, int to) {
  std::string script;
  for (int q = from; q < to; ++q) {
    script += Click(right[static_cast<std::size_t>(q)]);
    script += "wait 4100\n";
  }
  return script;
}

std::vector<std::string> Events(const std::string& out, const std::string& part) {
  std::vector<std::string> events;
  for (const std::string& line : ProgramRun::Lines(out, part)) events.push_back(line.substr(line.find(' ') + 1));
  return events;
}

TEST(FilmOfferDriverTest, EarnedDeclinedOfferedAgainWithTheSameNumberThenWatchedAndClosed) {
  const std::vector<int> right = RightAnswers(21);
  // Eleven right: the prompt; declined with Escape. Ten more right: offered again; watched,
  // waited out, left by its exit.
  std::string script = kToRoom5Hard;
  script += AnswerRight(right, 0, 10);
  script += Click(right[10]);
  // The feedback wait stood still while the prompt was open: its four seconds run from now.
  script += "wait 300\nget Label5\nkey Escape\nwait 4200\n";
  script += AnswerRight(right, 11, 20);
  script += Click(right[20]);
  script += "wait 300\nget Label5\nclick 265 287\nwait 20000\n";
  script += "click 441 358\nwait 100\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  const std::vector<std::string> prompts = Events(out, "Label Label5");
  ASSERT_EQ(prompts.size(), 2u) << out;
  EXPECT_NE(prompts[0].find("\"1\""), std::string::npos) << "series 2 begins at its first film\n" << out;
  EXPECT_EQ(prompts[0], prompts[1]) << "a declined film is offered again";
  EXPECT_EQ(Events(out, "open Tfvidiob").size(), 2u) << out;
  EXPECT_EQ(Events(out, "open TFvidio").size(), 1u) << out;
  EXPECT_EQ(Events(out, "film data1\\data020.dat mpg01"), std::vector<std::string>{"film data1\\data020.dat mpg01"})
      << out;
  EXPECT_EQ(Events(out, "close TFvidio").size(), 1u) << out;
  EXPECT_EQ(Events(out, "close Tfvidiob").size(), 2u) << out;
  EXPECT_TRUE(Events(out, "failed").empty()) << out;
  EXPECT_TRUE(Events(out, "error").empty()) << out;
  EXPECT_FALSE(std::filesystem::exists(run.runtime() / "varendal" / "~~~.mpg")) << "the film's scratch copy is removed";
}

}  // namespace
}  // namespace varendal::competition
