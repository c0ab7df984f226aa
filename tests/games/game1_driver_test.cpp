/*
 * Works out a complete game with the rules class first, then sends it to the program as mouse
 * drags and compares the log with the plan. PlanGame plays both sides and writes the script as it
 * goes, so the number of moves and the closing message are known before the program starts. This
 * works only if the program opens with the same start position and applies the same rules, since a
 * single refused drop would put the later drags out of step.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/clone_and_jump/game1_layout.h"
#include "games/clone_and_jump/rules.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/board_squares.h"

// The clone-and-jump duel played from the menu through the headless driver, by mouse drags.
namespace varendal::games::clone_and_jump {
namespace {

namespace layout = clone_and_jump::layout;
using testing::At;
using testing::Command;

gfx::Point OnDesktop(gfx::Point in_panel) {
  return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y};
}
// Points here are within the board panel, as Drop takes them; OnDesktop turns them into the points
// the mouse commands need.
gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return {tile.left + 24, tile.top + 24};
}

BoardPositions SampleBoard() {
  BoardPositions positions{};
  for (int n = 1; n <= 64; ++n) {
    const gfx::Rect r = disc::BoardSquare(n);
    positions[static_cast<std::size_t>(n - 1)] = {r.left, r.top};
  }
  return positions;
}

// A whole game worked out beforehand: each player takes the first move (lowest square,
// then lowest target) that turns the most pieces; the drags that play it, and its end.
struct ScriptedGame {
  std::string script;
  int moves = 0;
  int message = 0;
};

ScriptedGame PlanGame() {
  ScriptedGame plan;
  CloneAndJump game(SampleBoard());
  game.NewGame();
  for (auto e = game.Evaluate(); !e.ended; e = game.Evaluate()) {
    // Starting at -1 lets a jump that converts nothing, with a gain of 0, still be chosen.
    int best_from = 0, best_to = 0, best_gain = -1;
    for (int from = 1; from <= 64; ++from) {
      if (!game.CanLift(from)) continue;
      for (int to = 1; to <= 64; ++to) {
        // Drop changes the game, so each try is made on a copy.
        CloneAndJump probe = game;
        const auto move = probe.Drop(from, Centre(to));
        if (move.kind == CloneAndJump::MoveKind::kNone) continue;
        // A clone leaves its piece behind and so adds one of its own; a jump doesn't. Converting 2
        // pieces counts 3 by a clone and 2 by a jump.
        const int gain = static_cast<int>(move.converted.size()) + (move.kind == CloneAndJump::MoveKind::kClone);
        // Only a greater gain replaces the best, which keeps the lowest squares on a tie.
        if (gain > best_gain) best_gain = gain, best_from = from, best_to = to;
      }
    }
    game.Drop(best_from, Centre(best_to));
    ++plan.moves;
    // Pressed a little off the middle, released through a point on the way.
    const gfx::Point from = OnDesktop(Centre(best_from));
    const gfx::Point to = OnDesktop(Centre(best_to));
    plan.script += Command("down", {from.x - 5, from.y + 3});
    plan.script += Command("move", {(from.x + to.x) / 2, (from.y + to.y) / 2});
    // The offset at release equals the one at the press, so the pointer travels exactly the
    // distance between the two centres.
    plan.script += Command("move", {to.x - 5, to.y + 3});
    plan.script += Command("up", {to.x - 5, to.y + 3});
    plan.script += "wait 120\n";
    // Overwritten after each move, so what remains is the message of the finished game.
    plan.message = game.Evaluate().message;
  }
  return plan;
}

TEST(Game1DriverTest, AWholeGameFromTheMenuToThePictureAndBack) {
  const ScriptedGame plan = PlanGame();
  ASSERT_GT(plan.moves, 20);
  const gfx::Point button{layout::kPictureButton.left + 25, layout::kPictureButton.top + 16};
  const gfx::Point exit{layout::kExitButtons.left + 25, layout::kExitButtons.top + 25};
  testing::ProgramRun run;
  const std::string out = run.MenuDrive("click 454 63\nwait 1200\n" + plan.script + "key Escape\nwait 50\nclick " +
                                        At(button) + "\nget m1\nget Image4\nclick " + At(exit) +
                                        "\nwait 100\nget mg1\nquit\n");
  using testing::ProgramRun;
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame1").size(), 1u) << out;
  // Each planned move logs effect 90 and effect 91 once, so the two counts show that the program
  // played the plan in full.
  EXPECT_EQ(testing::ProgramRun::Count(out, "effect 90"), static_cast<std::size_t>(plan.moves));
  EXPECT_EQ(testing::ProgramRun::Count(out, "effect 91"), static_cast<std::size_t>(plan.moves));
  EXPECT_EQ(testing::ProgramRun::Count(out, "effect 92"), 0u) << "every planned drop is a move";
  const auto messages = ProgramRun::Lines(out, "message1");
  ASSERT_EQ(messages.size(), 1u) << out;
  EXPECT_NE(messages[0].find("message1 " + std::to_string(plan.message)), std::string::npos) << messages[0];
  EXPECT_EQ(testing::ProgramRun::Count(out, "effect 31"), 1u);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  EXPECT_NE(m1[0].find("400x400"), std::string::npos) << m1[0];
  EXPECT_NE(ProgramRun::Lines(out, "Image Image4 ").at(0).find(" hidden "), std::string::npos);
  EXPECT_EQ(testing::ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(testing::ProgramRun::Count(out, "close TFgame1"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game1DriverTest, ABrokenBoardTableIsReportedAndTheMenuGoesOn) {
  testing::TempDir broken;
  broken.Write("data2/data016", "00000001xxxxxxxx\r\n");
  testing::ProgramRun run;
  const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes({454, 63}), {"--disc", broken.path().string()});
  testing::ExpectEntryRefused(out, "data2\\data016", "TFgame1");
}

}  // namespace
}  // namespace varendal::games::clone_and_jump
