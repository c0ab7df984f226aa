#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/drop_line/game12_layout.h"
#include "shell/menu_entries.h"
#include "tests/rules/drop_line_plays.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"

// Three-in-a-row played from the menu through the headless driver with the digit keys.
namespace varendal::games::drop_line {
namespace {

namespace layout = layout::game12;
using testing::Command;
using testing::ProgramRun;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
const gfx::Point kEntry = Middle(shell::kMenuEntries[11].hot_spot);

std::string KeyLine(int column) {
  std::string line = "key ";
  line += std::to_string(column);
  line += "\nwait 700\n";
  return line;
}

TEST(Game12DriverTest, ADrawShowsTheWholePictureAndTheNextRoundCoversItAgain) {
  std::string script = Command("click", kEntry);
  script += "wait 1200\n";
  for (int column : plays::kDraw) script += KeyLine(column);
  script += "key Escape\nwait 50\nget m1\nget Image2\n";
  script += Command("click", Middle(layout::kNewGameArea));
  script += "wait 50\nget m1\nget tile1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Count(out, "open Tfgame12"), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 83"), plays::kDraw.size());
  const auto messages = ProgramRun::Lines(out, "message1 ");
  ASSERT_EQ(messages.size(), 1u) << out;
  EXPECT_NE(messages[0].find("message1 19"), std::string::npos);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 2u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << "the whole picture over the board: " << m1[0];
  EXPECT_NE(m1[1].find(" hidden "), std::string::npos) << "covered again: " << m1[1];
  EXPECT_NE(ProgramRun::Lines(out, "Image Image2 ").at(0).find(" hidden "), std::string::npos)
      << "a draw offers no picture button";
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 1u);
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

// A new round while a piece falls: the fall stops, and the new round's board is player 1's
// to play; the old piece never lands and never passes the turn.
TEST(Game12DriverTest, ANewRoundDuringAFallStopsTheFall) {
  std::string script = Command("click", kEntry);
  script += "wait 1200\nkey 1\nwait 250\n";
  script += Command("click", Middle(layout::kNewGameArea));
  script += "wait 1000\nget tile1\n";
  script += KeyLine(1);
  script += "move 300 100\nget tile1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Count(out, "open Tfgame12"), 1u) << out;
  const auto tiles = ProgramRun::Lines(out, "Image tile1 ");
  ASSERT_EQ(tiles.size(), 2u) << out;
  // Cursor 5 while player 1 is to drop, 6 once player 1's piece has landed.
  EXPECT_NE(tiles[0].find(" 5 48x48"), std::string::npos) << tiles[0];
  EXPECT_NE(tiles[1].find(" 6 48x48"), std::string::npos) << tiles[1];
  EXPECT_EQ(ProgramRun::Count(out, "effect 83"), 2u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 1u);
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

}  // namespace
}  // namespace varendal::games::drop_line
