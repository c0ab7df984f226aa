/*
 * Runs the picture pairs game through the whole program: a script of clicks, keys and waits goes
 * to MenuDrive, and the tests count and read lines of the log it returns. The script is written
 * before the program starts, so the cards to click must be known ahead. For that the script seeds
 * the program's random source, and the test draws the same placement for itself from the same
 * seed.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b_layout.h"
#include "games/picture_pairs/rules.h"
#include "platform/sys/random_source.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"

// The picture pairs game played from the menu through the headless driver: its chooser, a
// game won and one lost by time, and a disc without the faces' pack.
namespace varendal::games::picture_pairs {
namespace {

using testing::At;
using testing::ProgramRun;

// Shared by the script's seed command and the test's own source; the two placements agree only
// while both use it.
constexpr std::uint64_t kSeed = 5;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
gfx::Point CardCentre(int position) {
  // Card rectangles are relative to the board panel, so the panel's corner is added to get a point
  // to click.
  const gfx::Rect r = CardRect(position);
  return {board_layout::kBoardPanel.left + r.left + r.width / 2, board_layout::kBoardPanel.top + r.top + r.height / 2};
}
std::string Click(gfx::Point p) { return testing::Command("click", p); }

// Entry 13 of the menu, then the first cell of the chooser (item 1) on a known seed: the
// first game is placed by the first draws after it.
std::string OpenGame() {
  std::string script = "click 436 209\nwait 1200\n";
  // The pointer rests on the cell first, so that the preview in ma is there to be read before the
  // click opens the game.
  script += testing::Command("move", Middle(chooser_layout::Cell(1, 1)));
  script += "get ma\nseed " + std::to_string(kSeed) + "\n";
  script += Click(Middle(chooser_layout::Cell(1, 1)));
  script += "wait 20\n";
  return script;
}

TEST(Game13DriverTest, AGameWonFromTheMenuAndBackToIt) {
  sys::RandomSource random(kSeed);
  // Has to be the first use of this source, as placing the cards is the program's first use of its
  // own after the seed command.
  const Placement placement = PlaceCards(random);
  std::string script = OpenGame();
  // The placement's lists count from 0. After both cards of a pair the wait of 520 ms outlasts the
  // half second of comparison, during which a further card would not turn.
  for (int j = 0; j < kPairs; ++j) {
    script += Click(CardCentre(placement.first[static_cast<std::size_t>(j)]));
    script += Click(CardCentre(placement.second[static_cast<std::size_t>(j)]));
    script += "wait 520\n";
  }
  // The first Escape closes the win message, the exit button closes the board and the second
  // Escape leaves the chooser. The two exits account for the two counts of effect 1.
  script += "key Escape\nwait 50\n" + Click(Middle(board_layout::kExitButtons)) + "wait 50\nkey Escape\nwait 50\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame13"), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame13b"), 1u);
  const auto preview = ProgramRun::Lines(out, "Image ma ");
  ASSERT_EQ(preview.size(), 1u) << out;
  EXPECT_NE(preview[0].find("250x38"), std::string::npos) << "the pointed item's preview: " << preview[0];
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 0u) << "the first game is silent";
  EXPECT_EQ(ProgramRun::Count(out, "effect 54"), 16u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 53"), 8u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 55"), 0u);
  EXPECT_EQ(ProgramRun::Count(out, "message1 22"), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "close Tfgame13b"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close Tfgame13"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 2u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game13DriverTest, AGameLostByTimeTurnsNoCardAfter) {
  // The game lasts 2:30, that is 150 s, so 151 s takes it past its end. Escape then closes the
  // message, so that the two card clicks reach the board.
  std::string script = OpenGame() + "wait 151000\nkey Escape\nwait 50\n";
  script += "seed 1\n" + Click(CardCentre(1)) + Click(CardCentre(2)) + "wait 600\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  const auto lost = ProgramRun::Lines(out, "message1 21");
  ASSERT_EQ(lost.size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 4"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 5"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 54"), 0u) << "no card turns after the time ran out";
  EXPECT_EQ(ProgramRun::Count(out, "message1 22"), 0u);
}

TEST(Game13DriverTest, AMissingPackOfFacesIsNamedAndTheMenuGoesOn) {
  const testing::BrokenDisc broken("data1/data012.dat");
  // Without the faces the board still opens, behind an error box that Return closes. The way back
  // through exit and chooser must work, and the second click on the entry opens the chooser again,
  // hence two openings in the log.
  std::string script = OpenGame() + "key Return\nwait 50\n" + Click(Middle(board_layout::kExitButtons)) +
                       "wait 50\nkey Escape\nwait 50\nclick 436 209\nwait 1200\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script, broken.Args());
  const auto errors = ProgramRun::Lines(out, "error ");
  ASSERT_EQ(errors.size(), 1u) << out;
  EXPECT_NE(errors[0].find("data1\\data012.dat"), std::string::npos) << errors[0];
  EXPECT_EQ(ProgramRun::Count(out, "close Tfgame13b"), 1u) << "the game screen still leaves by its exit";
  EXPECT_EQ(ProgramRun::Count(out, "effect 97"), 2u) << "the menu takes an entry again";
  EXPECT_EQ(ProgramRun::Count(out, "open Tfgame13"), 2u) << out;
}

TEST(Game13DriverTest, AMissingPackOfPreviewsKeepsTheChooserClosedAndTheMenuGoesOn) {
  // The chooser needs this pack itself, so here the entry is refused before any screen opens,
  // unlike with the faces' pack.
  const testing::BrokenDisc broken("data1/data014.dat");
  ProgramRun run;
  const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes({436, 209}), broken.Args());
  // The script names the file with a slash, the error box with a backslash.
  testing::ExpectEntryRefused(out, "data1\\data014.dat", "Tfgame13");
}

}  // namespace
}  // namespace varendal::games::picture_pairs
