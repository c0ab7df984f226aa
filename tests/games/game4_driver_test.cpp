#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/scratch_location.h"
#include "games/sorting_quiz/game4_layout.h"
#include "games/sorting_quiz/rules.h"
#include "games/sorting_quiz/sorting_names.h"
#include "platform/sys/disc.h"
#include "platform/sys/escaped_bytes.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"

// The sorting quiz played from the menu through the headless driver, by clicks on the
// group buttons.
namespace varendal::games::sorting_quiz {
namespace {

namespace fs = std::filesystem;
using testing::BrokenDisc;
using testing::Command;
using testing::ProgramRun;

constexpr const char* kEntry4 = "click 503 410\nwait 1200\n";  // the menu's entry 4, then its large picture's second
constexpr std::uint64_t kSeed = 5;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

SortingNames SampleNames() {
  const sys::Disc disc({VARENDAL_SAMPLE_DISC_DIR});
  const content::ScratchLocation scratch;
  return LoadSortingNames(content::ContentStore(disc, scratch));
}

// A game worked out beforehand on the program's random source: the name of each question
// (as the driver shows Label2, where the screen keeps it while the line blinks) and the
// clicks that answer it, right or wrong; `time_out` names are left to run out instead.
struct ScriptedGame {
  std::string script;
  std::vector<std::string> asked;  // the escaped names, question by question
};

ScriptedGame PlanGame(bool win, int time_outs) {
  const SortingNames names = SampleNames();
  std::vector<int> groups;
  for (const SortingName& name : names) groups.push_back(name.group);
  SortingQuiz quiz(groups);
  sys::RandomSource random(kSeed);
  ScriptedGame plan;
  plan.script = "seed ";
  plan.script += std::to_string(kSeed);
  plan.script += '\n';
  plan.script += kEntry4;
  int name = quiz.NewGame(random).name;
  for (int question = 0; name != 0; ++question) {
    plan.asked.push_back(sys::EscapeBytes(names[static_cast<std::size_t>(name - 1)].text));
    plan.script += "get Label2\n";
    if (question < time_outs) {
      SortingQuiz::Ticked ticked;
      while (!ticked.timed_out) ticked = quiz.Tick(random);
      name = ticked.answer.next.name;
      plan.script += "wait 17600\n";
      continue;
    }
    const int expected = quiz.expected_group();
    const int group = win ? expected : expected % 3 + 1;
    name = quiz.Answer(group, random).next.name;
    plan.script += Command("click", Middle(layout::kGroupButtons[static_cast<std::size_t>(group - 1)]));
    plan.script += "wait 300\n";
  }
  return plan;
}

// The names the driver showed in Label2, in order.
std::vector<std::string> AskedNames(const std::string& out) {
  std::vector<std::string> asked;
  for (const std::string& line : ProgramRun::Lines(out, "Label Label2 ")) {
    const std::size_t open = line.find('"');
    asked.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
  }
  return asked;
}

// The planned game from the menu, then a click on a button after the end and the exit; what
// every such run must show: the screen opened once, the names as planned, the game's one
// message, nothing after the end (the name line stays empty), and the menu on top again.
std::string PlayedFromTheMenu(const ScriptedGame& plan, int message) {
  const gfx::Point button = Middle(layout::kGroupButtons[0]);
  std::string script = plan.script;
  script += "key Escape\nwait 50\n";  // the message box
  script += Command("click", button);
  script += "wait 20000\nget Label1\n";
  script += Command("click", Middle(layout::kExitButtons));
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  EXPECT_EQ(ProgramRun::Count(out, "open TFgame4"), 1u) << out;
  EXPECT_EQ(AskedNames(out), plan.asked) << "the names as planned, each answered as planned";
  EXPECT_EQ(ProgramRun::Lines(out, "message1 ").size(), 1u) << out;
  std::string shown = "message1 ";
  shown += std::to_string(message);
  EXPECT_EQ(ProgramRun::Lines(out, shown).size(), 1u) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Label Label1 ").at(0).find(" \"\" "), std::string::npos) << "the line stays empty";
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 0u) << "the first game is silent";
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame4"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
  return out;
}

TEST(Game4DriverTest, TenRightAnswersFromTheMenuWinTheGame) {
  const ScriptedGame plan = PlanGame(true, 0);
  ASSERT_EQ(plan.asked.size(), 10u);
  const std::string out = PlayedFromTheMenu(plan, kWonMessage);
  EXPECT_EQ(ProgramRun::Count(out, "effect 63"), 10u) << "no more after the end";
  EXPECT_EQ(ProgramRun::Count(out, "effect 64"), 0u);
}

TEST(Game4DriverTest, TenWrongAnswersWithTwoTimeOutsLoseTheGame) {
  const ScriptedGame plan = PlanGame(false, 2);
  ASSERT_EQ(plan.asked.size(), 10u);
  const std::string out = PlayedFromTheMenu(plan, kLostMessage);
  EXPECT_EQ(ProgramRun::Count(out, "effect 64"), 10u) << "the time-outs count wrong, and no more after the end";
  EXPECT_EQ(ProgramRun::Count(out, "effect 63"), 0u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 4"), 2u) << "a warning before each time-out";
}

TEST(Game4DriverTest, AMissingOrShortNameTableIsReportedByNameAndTheMenuGoesOn) {
  struct Case {
    const char* what;
    fs::path file;
    std::string replacement;
    const char* named;
  };
  const Case cases[] = {
      {"name table missing", "data2/data024", "", "data2\\data024"},
      {"name table without a whole record", "data2/data024", "0000000000000004\r\n", "data2\\data024"},
      {"text pack missing", "data1/data016.dat", "", "data1\\data016.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BrokenDisc disc(c.file, c.replacement);
    ProgramRun run;
    std::string script = kEntry4;
    script += "key Return\nwait 100\n";
    script += kEntry4;
    script += "key Return\nwait 100\nget mg1\nquit\n";
    const std::string out = run.MenuDrive(script, disc.Args());
    testing::ExpectEntryRefused(out, c.named, "TFgame4");
  }
}

}  // namespace
}  // namespace varendal::games::sorting_quiz
