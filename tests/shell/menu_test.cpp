/*
 * Runs the whole program on a script of pointer moves, clicks, keys and waits, and checks the
 * lines it prints: screens opening and closing, effects, help calls and the state of controls.
 * Events carry a time in milliseconds that starts at 0 with the script and advances by its waits,
 * so changing one wait moves the expected times after it. A chosen entry opens 1000 ms after its
 * click, and the exit closes the menu after 4000 ms; most scripts are timed around these two
 * delays. One test compares screen pictures instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/png_file.h"
#include "platform/sys/private_directory.h"
#include "platform/sys/single_instance.h"
#include "shell/menu_entries.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/temp_dir.h"

namespace varendal::shell {
namespace {

using testing::ProgramRun;
using Lines = std::vector<std::string>;

// Points inside the menu's controls.
constexpr const char* kEntry1 = "454 63";
constexpr const char* kEntry2 = "361 177";
constexpr const char* kEntry5 = "359 112";
constexpr const char* kEntry19 = "112 348";
constexpr const char* kExit = "578 437";
constexpr const char* kSound = "605 127";
constexpr const char* kBackground = "100 200";

std::string At(const char* command, const char* point) { return std::string(command) + " " + point + "\n"; }

// The whole output is compared, so a single extra line, such as a failed effect or picture, breaks
// the test.
TEST(Menu, StartsWithTheMenuShownAndNothingMissing) {
  ProgramRun run;
  const std::string out = run.MenuDrive("get m1\nget mg1\nget Timer1\n");
  EXPECT_EQ(out,
            "Image m1 0 0 636 457 visible \"\" 0 636x457\n"
            "Image mg1 426 41 56 45 visible \"\" 2 none\n"
            "Timer Timer1 0 0 0 0 hidden \"\" 0 none\n"
            "0 end\n");
}

// The second click comes at 300 ms, inside the first entry's delay of 1000 ms, and must leave no
// trace: MGG5 stays hidden and effect 97 is logged once. The last wait runs on to 3000 ms, so an
// entry 5 that was merely put off would still show up in the output.
TEST(Menu, TwoQuickClicksOpenTheFirstEntryOnce) {
  ProgramRun run;
  // Entry 1's screen opens over the menu; Escape closes it again.
  const std::string out = run.MenuDrive(At("click", kEntry1) + "wait 300\n" + At("click", kEntry5) +
                                        "get MGG1\nget MGG5\nwait 700\nkey Escape\nget MGG1\nwait 2000\n");
  EXPECT_EQ(out,
            "0 effect 97\n"
            "Image MGG1 407 4 93 108 visible \"\" 0 93x108\n"
            "Image MGG5 304 50 105 117 hidden \"\" 0 105x117\n"
            "1000 effect 26\n"
            "1000 open TFgame1\n"
            "1000 effect 1\n"
            "1000 close TFgame1\n"
            "Image MGG1 407 4 93 108 hidden \"\" 0 93x108\n"
            "3000 end\n");
}

// The requests come at 0, 2000 and 3500 ms. Each plays effect 98, yet the menu closes at 4000,
// counted from the first one. The click on entry 2 at 1000 ms leaves no line at all. The script
// would wait on until 13500, so the end at 4000 also shows that closing the menu ends the program.
TEST(Menu, ExitDelayIgnoresEntriesAndASecondRequestDoesNotProlongIt) {
  ProgramRun run;
  const std::string out = run.MenuDrive(At("move", kExit) + At("click", kExit) + "wait 1000\n" + At("click", kEntry2) +
                                    "wait 1000\nclose\nwait 1500\n" + At("click", kExit) + "wait 10000\n");
  EXPECT_EQ(out,
            "0 effect 98\n"
            "2000 effect 98\n"
            "3500 effect 98\n"
            "4000 close TFfirst\n"
            "4000 end\n");
}

TEST(Menu, EntriesLightUnderThePointerAndTheBackgroundClearsThem) {
  ProgramRun run;
  const std::string out = run.MenuDrive(At("move", kEntry1) + "get mg1\n" + At("move", kEntry5) + "get mg1\nget mg5\n" +
                                    At("move", kExit) + At("move", kEntry1) + "dump\n" + At("move", kBackground) +
                                    "get mg1\ndump\n");
  // The first three matches are the answers to the get commands that precede the first dump. The
  // dumps add more matching lines, so only a least number is asked for.
  const Lines spots = ProgramRun::Lines(out, "Image mg");
  ASSERT_GE(spots.size(), 4u);
  EXPECT_NE(spots[0].find("56x45"), std::string::npos) << spots[0];  // lit: a copy of its rectangle
  EXPECT_NE(spots[1].find(" none"), std::string::npos) << spots[1];  // the first went dark
  EXPECT_NE(spots[2].find("78x61"), std::string::npos) << spots[2];
  // Each dump lists the two exit pictures once, so dump 0 owns matches 0 and 1, and dump 1 owns 2
  // and 3. Twelve characters keep the indent and the name, \"  Image out1\", and cut off the
  // position and state.
  const auto order = [&](std::size_t dump) {
    const Lines exits = ProgramRun::Lines(out, "Image out");
    return exits.at(dump * 2).substr(0, 12) + "," + exits.at(dump * 2 + 1).substr(0, 12);
  };
  EXPECT_EQ(order(0), "  Image out1,  Image out2") << "the lit exit stays in front after leaving onto an entry";
  EXPECT_EQ(order(1), "  Image out2,  Image out1") << "the background sends the lit exit back";
}

TEST(Menu, ExitButtonLooksAsPlainBeforeTheFirstVisitAsAfterLeavingIt) {
  // The lit exit lies right under the plain one until the pointer first comes; then the
  // background sends it to the back. Both times only the plain look may show.
  ProgramRun run;
  testing::TempDir shots;
  const auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
  run.MenuDrive(shot("before.png") + At("move", kExit) + shot("lit.png") + At("move", kBackground) + shot("after.png"));
  const gfx::Bitmap before = gfx::ReadPng(shots / "before.png", "before.png");
  const gfx::Bitmap lit = gfx::ReadPng(shots / "lit.png", "lit.png");
  const gfx::Bitmap after = gfx::ReadPng(shots / "after.png", "after.png");
  // Counts differing pixels inside the exit button's rectangle only, so that changes elsewhere on
  // the menu do not matter.
  const auto differing = [&](const gfx::Bitmap& a, const gfx::Bitmap& b) {
    int count = 0;
    for (int y = kExitButtons.top; y < kExitButtons.bottom(); ++y) {
      for (int x = kExitButtons.left; x < kExitButtons.right(); ++x) count += a.at(x, y) != b.at(x, y);
    }
    return count;
  };
  EXPECT_EQ(differing(before, after), 0);
  // Gives the check above its meaning: if the exit never lit up, before and after would be equal
  // as well.
  EXPECT_GT(differing(before, lit), kExitButtons.width * kExitButtons.height / 3);
}

// The click that turns the sound off still logs effect 53. After it the effects 97, 26 and 1 that
// entry 1 otherwise brings are missing, while its screen still opens after 1000 ms.
TEST(Menu, WithSoundOffNothingIsPlayedAndSoundOnPlays53AtOnce) {
  ProgramRun run;
  const std::string out = run.MenuDrive(At("click", kSound) + At("click", kEntry1) + "wait 1500\nkey Escape\n" +
                                        At("click", kSound) + "wait 10\n");
  EXPECT_EQ(out,
            "0 effect 53\n"
            "1000 open TFgame1\n"
            "1500 close TFgame1\n"
            "1500 effect 53\n"
            "1510 end\n");
}

TEST(Menu, Entry19OpensTheHelpContents) {
  ProgramRun run;
  const std::string out = run.MenuDrive(At("click", kEntry19) + "wait 1000\nget mgg19\n");
  EXPECT_EQ(ProgramRun::Lines(out, "help"), (Lines{"1000 help VARENDAL.HLP cs01"}));
  EXPECT_NE(out.find("Image mgg19 0 261 220 199 hidden"), std::string::npos) << out;
}

TEST(Menu, ASecondCopyEndsAtOnceWithoutAWindow) {
  ProgramRun run;
  // The test itself stands in for the first copy: it holds the lock in a local that lives until
  // after the program has run.
  const auto first = sys::SingleInstanceLock::Acquire(sys::PrivateDirectory().path);
  ASSERT_TRUE(first);
  EXPECT_EQ(run.Drive("wait 100\n"), "");
  EXPECT_EQ(run.status, 0);
}


TEST(Menu, TheHelpKeyOpensTheContentsOnTheMenuAndAGamesOwnTopicOnItsScreen) {
  ProgramRun run;
  // F1 on the menu, on game 1 (topic cs38) and on game 4, which has no help.
  const std::string out = run.MenuDrive("key F1\nwait 100\n" + At("click", kEntry1) + "wait 1500\nkey F1\nwait 100\n" +
                                        "key Escape\nwait 500\nclick 503 410\nwait 1500\nkey F1\nwait 100\n");
  // F1 is pressed at 0, at 1600 on game 1 and at 3700 on game 4. The last press must add no line,
  // which proves something only because the count below shows that game 4 was open.
  EXPECT_EQ(ProgramRun::Lines(out, "help"), (Lines{"0 help VARENDAL.HLP cs01", "1600 help VARENDAL.HLP cs38"})) << out;
  EXPECT_EQ(ProgramRun::Count(out, "open TFgame4"), 1u) << out;
}

// What each entry of the menu opens: its first screen, which Escape closes with effect 1.
struct EntryScreen {
  int entry;
  const char* screen;
};
// The names must match the log letter for letter, including the few that begin with \"Tf\" instead
// of \"TF\". Entry 19 is absent because it opens the help and not a screen.
constexpr EntryScreen kEntryScreens[] = {
    {1, "TFgame1"},   {2, "Tfgame2"},   {3, "TFgame3"},   {4, "TFgame4"},   {5, "TFgame5"},   {6, "TFgame6"},
    {7, "TFgame7"},   {8, "TFgame8"},   {9, "TFgame9"},   {10, "TFgame10"}, {11, "TFgame11"}, {12, "Tfgame12"},
    {13, "Tfgame13"}, {14, "TFgame14"}, {15, "TFgame15"}, {16, "Tlab11"},   {17, "Tfrm22"},   {18, "Tfrm24"},
};

class EveryEntry : public ::testing::TestWithParam<EntryScreen> {};

TEST_P(EveryEntry, OpensItsScreenWhichEscapeClosesWithEffect1AndTheMenuGoesOn) {
  const EntryScreen& e = GetParam();
  // Entries are numbered from 1 and the table from 0. The click goes to the middle of the hot
  // spot, so it follows the table if a spot is moved.
  const gfx::Rect spot = kMenuEntries[static_cast<std::size_t>(e.entry - 1)].hot_spot;
  std::string click = "click ";
  click += std::to_string(spot.left + spot.width / 2);
  click += ' ';
  click += std::to_string(spot.top + spot.height / 2);
  click += "\nwait 1500\n";
  ProgramRun run;
  // The entry, Escape, and then entry 1 again: the menu answers after the screen has gone.
  const std::string out = run.MenuDrive(click + "key Escape\nwait 500\n" + At("click", kEntry1) + "wait 1500\n");
  std::string opened = "open ";
  opened += e.screen;
  std::string closed = "close ";
  closed += e.screen;
  // Entry 1's screen opens a second time when the menu is tried again.
  ASSERT_EQ(ProgramRun::Count(out, opened), e.entry == 1 ? 2u : 1u) << out;
  const std::vector<long> closing = ProgramRun::TimesOf(out, closed);
  ASSERT_EQ(closing.size(), 1u) << out;
  const std::vector<long> effect1 = ProgramRun::TimesOf(out, "effect 1");
  EXPECT_NE(std::find(effect1.begin(), effect1.end(), closing[0]), effect1.end()) << "no effect 1 as it closed\n" << out;
  EXPECT_TRUE(ProgramRun::Lines(out, "opens nothing").empty()) << out;
  // Escape closes the screen at 1500 ms, entry 1 is clicked 500 ms later and opens after its 1000
  // ms, so 1500 + 1500 = 3000. The last opening is taken because entry 1's own case has an earlier
  // one at 1000.
  EXPECT_EQ(ProgramRun::TimesOf(out, "open TFgame1").back(), closing[0] + 1500) << "the menu did not answer\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryEntry, ::testing::ValuesIn(kEntryScreens),
                         [](const ::testing::TestParamInfo<EntryScreen>& case_info) {
                           return "entry" + std::to_string(case_info.param.entry);
                         });

}  // namespace
}  // namespace varendal::shell
