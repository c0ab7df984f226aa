/*
 * Plays peg jumping in the whole program with mouse drags worked out beforehand. PlanRound takes a
 * PegGame of its own to the end by a fixed choice of jump and records a drag for each jump, then
 * the pieces left and the closing message. The test runs that script under both rules and compares
 * the printed log with the plan, so program and plan must start from the same position and rule. A
 * last test spoils the board table and expects the entry to be refused by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/peg_solitaire/game9_layout.h"
#include "games/peg_solitaire/rules.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/board_squares.h"

// The peg-jumping game played from the menu through the headless driver, by mouse drags.
namespace varendal::games::peg_solitaire {
namespace {

using testing::At;
using testing::Command;
using testing::ProgramRun;

constexpr gfx::Point kEntry{343, 48};  // menu entry 9

gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return {tile.left + 24, tile.top + 24};
}
gfx::Point OnDesktop(gfx::Point in_panel) {
  // PegGame takes points inside the board panel, while the mouse works on the desktop. PlanRound
  // therefore drops at Centre(to) but scripts the shifted point.
  return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y};
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

BoardPositions SampleBoard() {
  BoardPositions positions{};
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect tile = disc::BoardSquare(n);
    positions[static_cast<std::size_t>(n - 1)] = {tile.left, tile.top};
  }
  return positions;
}

// A round worked out beforehand: the last legal jump of the board each time (from the
// highest square), the drags that play it, and how it ends.
struct ScriptedRound {
  std::string script;
  int jumps = 0;
  int left = 0;
  int message = 0;
};

ScriptedRound PlanRound(JumpRule rule) {
  ScriptedRound plan;
  PegGame game(SampleBoard());
  game.SelectRule(rule);
  for (bool ended = false; !ended;) {
    int from = 0, to = 0;
    // 0 stands for no jump found, as squares run from 1 to 64. The break below leaves just the
    // direction loop; !from then ends the search over the squares.
    for (int n = 64; n >= 1 && !from; --n) {
      if (game.square(n) != kPiece) continue;
      for (const Direction& d : DirectionsOf(rule)) {
        if (game.IsLegal(n, d)) {
          from = n;
          to = n + d.offset;
          break;
        }
      }
    }
    if (!from) break;
    game.PickUp(from);
    const PegGame::DropResult result = game.Drop(Centre(to));
    ended = result.ended;
    // Overwritten at each drop, so the message of the last jump is the one that remains.
    plan.message = result.message;
    ++plan.jumps;
    // Pressed a little off the middle, carried through a point on the way.
    const gfx::Point a = OnDesktop(Centre(from));
    const gfx::Point b = OnDesktop(Centre(to));
    // Press and release are off the middle by the same 6 and -4, so the pointer travels exactly
    // the distance between the two squares.
    plan.script += Command("down", {a.x + 6, a.y - 4});
    plan.script += Command("move", {(a.x + b.x) / 2, (a.y + b.y) / 2});
    plan.script += Command("up", {b.x + 6, b.y - 4});
    plan.script += "wait 400\n";
  }
  plan.left = game.PiecesLeft();
  return plan;
}

std::string Quoted(int number) {
  // The quotes keep a short number from matching inside a longer one: a quoted 3 is not found in a
  // quoted 13.
  std::string quoted = "\"";
  quoted += std::to_string(number);
  quoted += '"';
  return quoted;
}

class Game9DriverTest : public ::testing::TestWithParam<JumpRule> {};

TEST_P(Game9DriverTest, ARoundPlayedToItsEndFromTheMenuToThePictureAndBack) {
  const JumpRule rule = GetParam();
  const ScriptedRound plan = PlanRound(rule);
  ASSERT_GT(plan.jumps, 20);
  ProgramRun run;
  std::string script = "click ";
  script += At(kEntry);
  script += "\nwait 1200\n";
  // The screen opens on the straight rule, so that case needs no button. Choosing the diagonal
  // rule starts a new round, which accounts for the one effect 3 expected below.
  if (rule == JumpRule::kDiagonal) {
    script += "click ";
    script += At(Middle(layout::kDiagonalButton));
    script += '\n';
  }
  script += plan.script;
  script += "key Escape\nget lt1\nwait 3000\nget lt1\nget Label4\nclick ";
  script += At(Middle(layout::kPictureButton));
  script += "\nget m1\nclick ";
  script += At(Middle(layout::kExitButtons));
  script += "\nwait 100\nget mg1\nquit\n";
  const std::string out = run.MenuDrive(script);

  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame9").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), rule == JumpRule::kDiagonal ? 1u : 0u) << "the first round is silent";
  EXPECT_EQ(ProgramRun::Count(out, "effect 70"), rule == JumpRule::kDiagonal ? 1u : 0u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 69"), 0u) << "the screen opens on rule 2 without its effect";
  EXPECT_EQ(ProgramRun::Count(out, "effect 72"), static_cast<std::size_t>(plan.jumps));
  EXPECT_EQ(ProgramRun::Count(out, "effect 73"), 0u) << "every planned drop is a jump";

  const std::vector<std::string> lines = ProgramRun::Lines(out);
  std::vector<std::string> messages;
  // Starts at 1 because a message is checked against the line before it. The first word of a line
  // is cut off to leave the event.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string event = lines[i].substr(lines[i].find(' ') + 1);
    if (event.rfind("message1 ", 0) != 0) continue;
    messages.push_back(event);
    const std::string before = lines[i - 1].substr(lines[i - 1].find(' ') + 1);
    ASSERT_EQ(before.rfind("effect ", 0), 0u) << before;
    EXPECT_GE(std::stoi(before.substr(7)), 6) << before;
    EXPECT_LE(std::stoi(before.substr(7)), 15) << before;
  }
  std::string expected = "message1 ";
  expected += std::to_string(plan.message);
  EXPECT_EQ(messages, std::vector<std::string>{expected});
  EXPECT_NE(ProgramRun::Lines(out, "Label Label4 ").at(0).find(Quoted(plan.left)), std::string::npos);
  // The clock stopped with the last jump: three seconds later it shows the same.
  const auto clock = ProgramRun::Lines(out, "Label lt1 ");
  ASSERT_EQ(clock.size(), 2u) << out;
  // Compared from the first space on, so the word in front plays no part in whether the two
  // readings agree.
  EXPECT_EQ(clock[0].substr(clock[0].find(' ')), clock[1].substr(clock[1].find(' ')));

  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame9"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

INSTANTIATE_TEST_SUITE_P(BothRules, Game9DriverTest, ::testing::Values(JumpRule::kDiagonal, JumpRule::kStraight),
                         [](const auto& each) { return each.param == JumpRule::kDiagonal ? "Diagonal" : "Straight"; });

TEST(Game9DriverErrorsTest, AMissingBoardTableIsNamedAndTheMenuGoesOn) {
  testing::TempDir broken;
  // The board table is cut down to a single line. It is written here with a slash, but the error
  // is expected to name it with a backslash.
  broken.Write("data2/data016", "00000001\r\n");
  ProgramRun run;
  const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes(kEntry), {"--disc", broken.path().string()});
  testing::ExpectEntryRefused(out, "data2\\data016", "TFgame9");
}

}  // namespace
}  // namespace varendal::games::peg_solitaire
