/*
 * Drives the program with text scripts and judges it by the lines it prints: screens opened and
 * closed, effects, label captions and errors. A script is put together from clicks on hot spots,
 * waits, keys and get commands and is run in one go, so what a get prints depends on its place in
 * the script.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/about/about_layout.h"
#include "shell/menu_entries.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tools/disc/texts/credits.h"

// The about screens from the menu through the headless driver, on the sample disc.
namespace varendal::shell::about {
namespace {

using testing::Command;
using testing::ProgramRun;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
// Entries count from 1, the array from 0. The wait gives the chosen screen time to open before the
// next command.
std::string Entry(int number) {
  return Command("click", Middle(kMenuEntries[static_cast<std::size_t>(number - 1)].hot_spot)) + "wait 1000\n";
}
std::string ClickAt(const gfx::Rect& r) { return Command("move", Middle(r)) + Command("click", Middle(r)); }

TEST(AboutDriverTest, Entry17OpensTheProgramPictureAndAClickClosesItWithEffect1) {
  ProgramRun run;
  const std::string out = run.MenuDrive(Entry(17) + "wait 100\nclick 320 240\nwait 100\nget mg1\nquit\n");
  const auto opened = ProgramRun::TimesOf(out, "open Tfrm22");
  const auto closed = ProgramRun::TimesOf(out, "close Tfrm22");
  ASSERT_EQ(opened.size(), 1u) << out;
  ASSERT_EQ(closed.size(), 1u) << out;
  // Comparing the whole lists requires exactly one effect 1 in the run, at the very time of the
  // closing.
  EXPECT_EQ(ProgramRun::TimesOf(out, "effect 1"), closed);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

// The top label's line at every 1300 ms of a whole round of the list and one step more.
TEST(AboutDriverTest, Entry18LeadsToTheCreditsWhoseTopLabelStepsThroughTheListAndStartsAgain) {
  const int lines = static_cast<int>(disc::CreditLines().size());
  std::string script = Entry(18) + ClickAt(layout::about2::kCreditsButton) + "wait 20\n";
  // The first reading comes 20 ms after the click and the others 1300 ms apart, clear of the
  // moments when the list steps. A list of 8 lines would give 9 readings, the last a full round
  // after the first.
  for (int step = 0; step <= lines; ++step) script += "get Label7\nwait 1300\n";
  // The get after the close request shows the credits still open. The first Escape then closes
  // them and the second closes Tfrm24, with one effect 1 each.
  script += "close\nwait 100\nget pan\nkey Escape\nwait 100\nkey Escape\nwait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  EXPECT_EQ(ProgramRun::Count(out, "open Tfrm24"), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 29"), 1u) << out;
  ASSERT_EQ(ProgramRun::Count(out, "open Tfabout"), 1u) << out;
  const auto tops = ProgramRun::Lines(out, "Label Label7 ");
  ASSERT_EQ(tops.size(), static_cast<std::size_t>(lines + 1)) << out;
  EXPECT_NE(tops[0], tops[1]) << "the list moves up";
  EXPECT_EQ(tops[0], tops[static_cast<std::size_t>(lines)]) << "and starts again after its last line";
  EXPECT_EQ(ProgramRun::Lines(out, "Panel pan ").size(), 1u) << "the close request leaves the credits open";
  const auto credits_closed = ProgramRun::TimesOf(out, "close Tfabout");
  const auto series_closed = ProgramRun::TimesOf(out, "close Tfrm24");
  ASSERT_EQ(credits_closed.size(), 1u) << out;
  ASSERT_EQ(series_closed.size(), 1u) << out;
  EXPECT_LT(credits_closed[0], series_closed[0]);
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 2u) << out;
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(AboutDriverTest, AMissingCreditsListIsNamedAndTheMenuGoesOn) {
  const testing::BrokenDisc broken("data2/data001a");
  std::string script = Entry(18) + ClickAt(layout::about2::kCreditsButton);
  // Return follows the error, and Escape then leaves Tfrm24; entry 17 after that shows that the
  // menu still takes input.
  script += "wait 100\nkey Return\nwait 100\nkey Escape\nwait 100\n";
  script += Entry(17);
  script += "wait 100\nkey Escape\nwait 100\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script, broken.Args());
  const auto errors = ProgramRun::Lines(out, "error ");
  ASSERT_EQ(errors.size(), 1u) << out;
  // BrokenDisc is given the path with a slash, but the error names the file with a backslash.
  EXPECT_NE(errors[0].find("data2\\data001a"), std::string::npos) << errors[0];
  EXPECT_EQ(ProgramRun::Count(out, "open Tfabout"), 0u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "close Tfrm24"), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "open Tfrm22"), 1u) << "the menu takes an entry again";
  EXPECT_EQ(ProgramRun::Count(out, "close Tfrm22"), 1u) << out;
}

}  // namespace
}  // namespace varendal::shell::about
