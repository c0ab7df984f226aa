/*
 * Builds one script of clicks, keys, waits and queries for each run, hands it to the program, and
 * checks the text that comes back. Nothing is checked until the run is over, so a script must
 * query a control at the moment its state matters, and the answers are then told apart by their
 * order. One test plays two full games in a single visit; the other damages a data file and
 * follows the error back to the menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/row_taking/game14_layout.h"
#include "shell/menu_entries.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tools/disc/board_squares.h"
#include "tools/disc/table_writer.h"

// The row-taking game played from the menu through the headless driver, by clicks and the
// Enter key.
namespace varendal::games::row_taking {
namespace {

namespace fs = std::filesystem;
using testing::Command;
using testing::ProgramRun;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
gfx::Point Centre(int square) {
  // The square's rectangle is relative to the board panel, so the panel's corner is added to get
  // the point to click; 24 is half of a 48-pixel tile.
  const gfx::Rect tile = disc::BoardSquare(square);
  return {layout::kBoardPanel.left + tile.left + 24, layout::kBoardPanel.top + tile.top + 24};
}

std::string OpenEntry14() {
  // The index counts from 0, so entry 14 is element 13.
  std::string script = Command("click", Middle(shell::kMenuEntries[13].hot_spot));
  script += "wait 1200\n";
  return script;
}

// A take: the square clicked, Enter, and the time the strip needs to slide off.
std::string Take(int square) {
  std::string script = Command("click", Centre(square));
  // The longest slide is 26 steps of 20 ms, 520 ms in all, so 700 leaves time for the turn to pass
  // before the next click.
  script += "key Return\nwait 700\n";
  return script;
}

TEST(Game14DriverTest, TwoWholeGamesEndWithTheMessageOfWhoeverTookTheLastSquare) {
  // The first game: row by row, row 8 in two takes, so that player 1 takes the last square.
  // The second: takes of every length, a selection changed before its Enter, and player 2
  // taking the last square.
  const std::vector<int> first = {1, 9, 17, 25, 33, 41, 49, 61, 57};
  // Fourteen takes, an even number, so player 2 makes the last one. The order matters: 5 takes 5
  // to 8, so the later 2 takes only 2 to 4, and 1 is then left alone.
  const std::vector<int> second = {5, 13, 2, 10, 1, 9, 17, 26, 25, 36, 33, 41, 49, 57};
  std::string script = OpenEntry14();
  for (int square : first) script += Take(square);
  script += "key Escape\nwait 50\nget m1\n";  // the message box closed, the screen on top
  script += Command("click", Middle(layout::kNewGameArea));
  script += "wait 150\nget m1\n";
  script += Command("click", Centre(20));  // a selection the first take's click replaces
  for (int square : second) script += Take(square);
  script += "key Escape\nwait 50\nget m1\nget m22\n";
  script += Command("click", Middle(layout::kExitButtons));
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Count(out, "open TFgame14"), 1u) << out;
  const std::size_t takes = first.size() + second.size();
  // 9 + 14 = 23 takes, each with one selecting click, and the extra click on square 20 makes 24
  // selections.
  EXPECT_EQ(ProgramRun::Count(out, "effect 67"), takes + 1);
  EXPECT_EQ(ProgramRun::Count(out, "effect 68"), takes);
  const auto messages = ProgramRun::Lines(out, "message1 ");
  ASSERT_EQ(messages.size(), 2u) << out;
  EXPECT_NE(messages[0].find("message1 23"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("message1 24"), std::string::npos) << messages[1];
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  // The three answers follow the script: after the first game, after the new-game click, and after
  // the second game.
  ASSERT_EQ(m1.size(), 3u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << "the whole picture at the end: " << m1[0];
  EXPECT_NE(m1[1].find(" hidden "), std::string::npos) << "covered again: " << m1[1];
  EXPECT_NE(m1[2].find(" visible "), std::string::npos) << m1[2];
  EXPECT_EQ(ProgramRun::Lines(out, "Image m22 ").at(0).find(" none"), std::string::npos)
      << "player 2's box is lit for the last take";
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame14"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

std::string ShortBoardTable() {
  disc::TableWriter writer;
  // The records are well formed and hold the right positions; the table is wrong only in stopping
  // at square 40 of 64.
  for (int n = 1; n <= 40; ++n) writer.Record({disc::BoardSquare(n).left, disc::BoardSquare(n).top});
  return writer.Text();
}

TEST(Game14DriverTest, AMissingOrShortFileIsReportedByNameAndTheMenuGoesOn) {
  const struct {
    const char* what;
    fs::path file;
    std::string replacement;
    // The message spells the path with a backslash, unlike `file`, which uses a forward slash.
    const char* named;
    bool opens;  // the game is still played, over a plain picture
  } cases[] = {
      {"board table missing", "data2/data016", "", "data2\\data016", false},
      {"board table of 40 squares", "data2/data016", ShortBoardTable(), "data2\\data016", false},
      {"picture pack missing", "data1/data007.dat", "", "data1\\data007.dat", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::BrokenDisc disc(c.file, c.replacement);
    std::string script = OpenEntry14();
    script += "key Return\nwait 100\n";
    // Return is sent in every case, but only a case that opens the screen needs Escape to get back
    // to the menu.
    if (c.opens) {
      script += "key Escape\nwait 100\n";
    }
    // The second try shows that a failed opening leaves the entry usable.
    script += OpenEntry14();
    script += "key Return\nwait 100\n";
    if (c.opens) script += "key Escape\nwait 100\n";
    script += "get mg1\nquit\n";
    ProgramRun run;
    const std::string out = run.MenuDrive(script, disc.Args());
    const auto errors = ProgramRun::Lines(out, "error ");
    // One error for each of the two tries.
    ASSERT_EQ(errors.size(), 2u) << out;
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    EXPECT_EQ(ProgramRun::Count(out, "open TFgame14"), c.opens ? 2u : 0u) << out;
    EXPECT_EQ(ProgramRun::Count(out, "effect 97"), 2u) << "the entry can be chosen again";
    EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top";
  }
}

}  // namespace
}  // namespace varendal::games::row_taking
