#include <gtest/gtest.h>

#include <string>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/board_tables.h"
#include "games/dice_race/game2_layout.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"

// The dice race from the menu through the headless driver: the chooser, both boards played
// to the end with the Enter key, and a board whose table is missing.
namespace varendal::games::dice_race {
namespace {

using testing::At;
using testing::ProgramRun;

constexpr const char* kEntry2 = "click 361 177\nwait 1200\n";

// A board's hot spot on the desktop, where the chooser lies centred.
std::string ChooseBoard(int board) {
  const gfx::Rect spot = board == 1 ? chooser_layout::kBoard1 : chooser_layout::kBoard2;
  const gfx::Point origin{(640 - chooser_layout::kWidth) / 2, (480 - chooser_layout::kHeight) / 2};
  std::string line = "click ";
  line += At({origin.x + spot.left + spot.width / 2, origin.y + spot.top + spot.height / 2});
  line += "\nwait 100\n";
  return line;
}

// The token's line of `get` as the driver prints it, standing on `square`.
std::string TokenLine(int player, int square) {
  const gfx::Rect at = TokenRect(player, square);
  std::string line = "Image m";
  line += std::to_string(player);
  line += ' ';
  line += At({at.left, at.top});
  line += ' ';
  line += At({at.width, at.height});
  return line;
}

TEST(Game2DriverTest, ARaceWithTheEnterKeyIsPlayedTo100OnEachBoard) {
  constexpr int kThrows = 400;  // each a whole move: six steps and a jump take 3750 ms
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    std::string script = kEntry2 + ChooseBoard(board);
    for (int i = 0; i < kThrows; ++i) script += "key Return\nwait 4000\n";
    script += "key Escape\nwait 50\nget m1\nget m2\nkey Escape\nwait 50\nkey Escape\nwait 50\nget mg1\nquit\n";
    ProgramRun run;
    const std::string out = run.MenuDrive(script);
    const auto messages = ProgramRun::Lines(out, " message1 ");
    ASSERT_EQ(messages.size(), 1u) << "one winner";
    const bool first_won = messages[0].find("message1 5") != std::string::npos;
    EXPECT_TRUE(first_won || messages[0].find("message1 6") != std::string::npos) << messages[0];
    const int winner = first_won ? 1 : 2;
    EXPECT_EQ(ProgramRun::Lines(out, TokenLine(winner, kSquares)).size(), 1u) << "the winner's token on square 100";
    // Every throw before the win moved or was lost; every one after it only beeped.
    const long won_at = std::stol(messages[0].substr(0, messages[0].find(' ')));
    int throws_after = 0;
    for (long at : ProgramRun::TimesOf(out, "effect 46")) throws_after += at > won_at;
    EXPECT_EQ(throws_after, 0);
    EXPECT_GT(ProgramRun::Count(out, "effect 46"), 20u);
    EXPECT_GT(ProgramRun::Count(out, "effect 48") + ProgramRun::Count(out, "effect 49"), 0u) << "a jump or more";
    EXPECT_EQ(ProgramRun::Count(out, "close Tfgame2b"), 1u);
    EXPECT_EQ(ProgramRun::Count(out, "close Tfgame2"), 1u);
    EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
    EXPECT_TRUE(ProgramRun::Lines(out, " error").empty()) << out;
  }
}

TEST(Game2DriverTest, EntryTwoOpensTheChooserAndTheMenuIsUsableAfterIt) {
  ProgramRun run;
  const std::string out = run.MenuDrive(std::string(kEntry2) + "get Label2\nkey Escape\nwait 50\nclick 454 63\nwait 1200\nquit\n");
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame2"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Label Label2 276 78 153 97 visible").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "close Tfgame2"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "open TFgame1"), 1u) << "the next entry opens";
}

TEST(Game2DriverTest, AMissingTableIsNamedInTheErrorBoxAndTheChooserAndTheMenuGoOn) {
  const testing::BrokenDisc broken("data2/data012");
  ProgramRun run;
  const std::string out = run.MenuDrive(kEntry2 + ChooseBoard(2) + "key Return\nwait 50\n" + ChooseBoard(1) +
                                            "key Escape\nwait 50\nkey Escape\nwait 50\nclick 454 63\nwait 1200\nquit\n",
                                        broken.Args());
  const auto errors = ProgramRun::Lines(out, " error ");
  ASSERT_EQ(errors.size(), 1u) << out;
  EXPECT_NE(errors[0].find("data2\\data012"), std::string::npos) << errors[0];
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame2b"), 1u) << "the other board still opens";
  EXPECT_EQ(ProgramRun::Count(out, "open TFgame1"), 1u) << "the menu goes on";
}

}  // namespace
}  // namespace varendal::games::dice_race
