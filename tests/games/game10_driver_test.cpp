/*
 * Drives the whole program with a text script and judges it by the timestamped lines it prints.
 * One test plays a question answered wrongly and one lost by time, predicting the first question
 * by running the quiz rules on the same seed. The other spoils one disc file per case and expects
 * the menu entry to be refused with that file named. The helpers build script lines, pick out
 * control lines and make the spoilt files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/picture_naming/game10_layout.h"
#include "games/picture_naming/quiz_items.h"
#include "games/picture_naming/rules.h"
#include "platform/sys/random_source.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

// The picture naming quiz from the menu through the headless driver, on the sample disc.
namespace varendal::games::picture_naming {
namespace {

namespace fs = std::filesystem;
using testing::BrokenDisc;
using testing::Command;
using testing::ProgramRun;

constexpr gfx::Point kEntry{536, 150};  // menu entry 10
constexpr std::uint64_t kSeed = 11;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

std::string Numbered(const char* name, int n) {
  std::string numbered = name;
  numbered += std::to_string(n);
  return numbered;
}

// The last line of `out` that the driver printed for control `name` ("Image mo1 ...").
std::string ControlLine(const std::string& out, const char* kind, const std::string& name) {
  // The space after the name keeps a search for mo1 from also matching a longer name such as mo10.
  std::string start = kind;
  start += ' ';
  start += name;
  start += ' ';
  const auto lines = ProgramRun::Lines(out, start);
  return lines.empty() ? "" : lines.back();
}

// A wrong answer, its pause, then a question left to run out, and back to the menu.
TEST(Game10DriverTest, AQuestionAnsweredWronglyThenOneLostByTimeFromTheMenu) {
  // The first question as the screen draws it right after the reseed.
  sys::RandomSource random(kSeed);
  NamingQuiz quiz;
  const Question first = quiz.NextQuestion(random);
  // Steps to the following slot and wraps round, so it never equals the correct one: with four
  // slots, 2 gives 3 and 4 gives 1.
  const int wrong = first.correct_slot % kSlots + 1;

  // The seed goes in just before the entry is clicked, so that the screen's first draw is the one
  // predicted above; a draw in between would make the expected slots wrong.
  std::string script = "seed ";
  script += std::to_string(kSeed);
  script += '\n';
  script += Command("click", kEntry);
  script += "wait 1200\n";
  script += Command("click", Middle(layout::kAnswers[static_cast<std::size_t>(wrong - 1)]));
  script += "wait 10\n";
  // The mark boxes are read during the pause, since the next question clears the marks.
  for (int n = 1; n <= kSlots; ++n) {
    script += "get ";
    script += Numbered("mo", n);
    script += '\n';
  }
  // The first wait covers the pause and the second the 31000 of the next countdown with a little
  // over, so the counters are read after the time-out but long before a third question could run
  // out.
  script += "wait 5000\nwait 31100\nget ln1\nget ln2\nget ln3\nkey Escape\nwait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame10").size(), 1u) << out;
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;

  const auto wrong_at = ProgramRun::TimesOf(out, "effect 58");
  ASSERT_EQ(wrong_at.size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 57"), 0u);
  for (int n = 1; n <= kSlots; ++n) {
    const std::string line = ControlLine(out, "Image", Numbered("mo", n));
    ASSERT_FALSE(line.empty()) << out;
    const bool marked = n == wrong || n == first.correct_slot;
    // A box without a picture ends in "none"; only the clicked slot and the correct one may carry
    // a mark.
    EXPECT_EQ(!line.ends_with(" none"), marked) << line;
  }
  // The pause, then the next question, lost by time after its countdown has shown 0.
  const auto next_at = ProgramRun::TimesOf(out, "effect 56");
  ASSERT_EQ(next_at.size(), 1u) << out;
  EXPECT_EQ(next_at[0] - wrong_at[0], 5000);
  const auto timed_out = ProgramRun::TimesOf(out, "effect 59");
  ASSERT_EQ(timed_out.size(), 1u) << out;
  // The countdown first shows 30 after one second, so 0 comes at 31 seconds.
  EXPECT_EQ(timed_out[0] - next_at[0], 31000);
  // 8 shows at 31 - 8 = 23 seconds and 2 at 31 - 2 = 29. The first question was answered too early
  // to give either warning, so each is heard once.
  EXPECT_EQ(ProgramRun::TimesOf(out, "effect 4"), std::vector<long>{next_at[0] + 23000});
  EXPECT_EQ(ProgramRun::TimesOf(out, "effect 5"), std::vector<long>{next_at[0] + 29000});
  // Two questions are counted, both as wrong: the time-out adds to ln2 just as the wrong click
  // does, and ln3 stays at 0.
  EXPECT_NE(ControlLine(out, "Label", "ln1").find("\"2\""), std::string::npos) << out;
  EXPECT_NE(ControlLine(out, "Label", "ln2").find("\"2\""), std::string::npos) << out;
  EXPECT_NE(ControlLine(out, "Label", "ln3").find("\"0\""), std::string::npos) << out;

  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame10"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
}

std::string ShortItemTable() {
  disc::TableWriter table;
  // Stops one record before kItemCount, leaving the table a single item short.
  for (int i = 1; i < kItemCount; ++i) table.Record({0, 1, i});
  return table.Text();
}

// A pack that holds none of the items' pictures.
std::string PackWithoutTheItems() {
  disc::PackWriter pack;
  pack.AddResource("jpg", "s9999", {0xFF, 0xD8});
  pack.AddString(9999, "2");
  const std::vector<std::uint8_t> bytes = pack.Build();
  // Copied by range, so zero bytes inside the pack are kept.
  return std::string(bytes.begin(), bytes.end());
}

TEST(Game10DriverTest, AMissingOrShortFileIsNamedWhenTheEntryIsChosenAndTheMenuGoesOn) {
  const struct {
    const char* what;
    // The path within the disc folder takes forward slashes, while the name expected in the
    // message has backslashes.
    fs::path file;
    std::string replacement;
    const char* named;
  } cases[] = {
      {"item table missing", "data2/data019", "", "data2\\data019"},
      {"item table of 95 items", "data2/data019", ShortItemTable(), "data2\\data019"},
      {"answer pictures' pack missing", "data1/data005.dat", "", "data1\\data005.dat"},
      {"question pictures' pack without the items' pictures", "data1/data006.dat", PackWithoutTheItems(),
       "data1\\data006.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Made afresh for each case, so one case's damage does not reach the next.
    const BrokenDisc disc(c.file, c.replacement);
    ProgramRun run;
    const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes(kEntry), disc.Args());
    testing::ExpectEntryRefused(out, c.named, "TFgame10");
  }
}

}  // namespace
}  // namespace varendal::games::picture_naming
