#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/flanking/game6_layout.h"
#include "games/flanking/rules.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/board_squares.h"

// The flanking duel played from the menu through the headless driver, by pointing and
// clicking.
namespace varendal::games::flanking {
namespace {

using testing::At;
using testing::ProgramRun;

gfx::Point Centre(int square) {
  const gfx::Rect tile = disc::BoardSquare(square);
  return {layout::kBoardPanel.left + tile.left + 24, layout::kBoardPanel.top + tile.top + 24};
}
// A number in quotes, as a dump shows a caption.
std::string Quoted(int number) {
  std::string quoted = "\"";
  quoted += std::to_string(number);
  quoted += '"';
  return quoted;
}


// A whole game worked out beforehand: the driver's lines that play it, and what it shows.
struct ScriptedGame {
  std::string script;
  int moves = 0;
  int passes = 0;
  std::vector<std::string> messages;  // "message1 N" in the order they come
  int red = 0;
  int yellow = 0;
};

// Each player places on a square drawn at random among those they may play, with a fixed
// seed; a message box is closed by Escape as soon as it is up.
ScriptedGame PlayOut(unsigned seed) {
  ScriptedGame plan;
  Flanking game;
  game.NewGame();
  std::mt19937 random(seed);
  for (;;) {
    std::vector<int> playable;
    for (int n = 1; n <= 64; ++n) {
      if (game.CanPlaceAt(n, game.current_player())) playable.push_back(n);
    }
    if (playable.empty()) break;  // only when the game has ended
    const int square = playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
    game.Place(square);
    ++plan.moves;
    const gfx::Point at = Centre(square);
    // The pointer comes onto the square from its left edge, then clicks its middle.
    plan.script += "move ";
    plan.script += At({at.x - 20, at.y});
    plan.script += "\nclick ";
    plan.script += At(at);
    plan.script += '\n';
    for (Flanking::Evaluation e = game.Evaluate();; e = game.Evaluate()) {
      plan.red = e.red;
      plan.yellow = e.yellow;
      if (e.outcome == Flanking::Outcome::kGoOn) break;
      std::string message = "message1 ";
      message += std::to_string(e.message);
      plan.messages.push_back(message);
      plan.script += "key Escape\n";
      if (e.outcome == Flanking::Outcome::kEnd) return plan;
      ++plan.passes;
      game.PassTurn();
    }
    plan.script += "wait 120\n";
  }
  return plan;
}

// The first seed whose game has a pass.
ScriptedGame GameWithAPass() {
  for (unsigned seed = 1; seed < 500; ++seed) {
    ScriptedGame plan = PlayOut(seed);
    if (plan.passes > 0) return plan;
  }
  return {};
}

TEST(Game6DriverTest, AWholeGameWithAPassFromTheMenuToThePictureAndBack) {
  const ScriptedGame plan = GameWithAPass();
  ASSERT_GT(plan.passes, 0) << "no game with a pass among the seeds";
  ASSERT_GT(plan.moves, 20);
  const gfx::Point entry{255, 47};
  const gfx::Point button{layout::kPictureButton.left + 25, layout::kPictureButton.top + 16};
  const gfx::Point exit{layout::kExitButtons.left + 25, layout::kExitButtons.top + 25};
  ProgramRun run;
  std::string script = "click ";
  script += At(entry);
  script += "\nwait 1200\nget Image4\n";
  script += plan.script;
  script += "wait 50\nget Label7\nget Label5\nclick ";
  script += At(button);
  script += "\nget m1\nget Image4\nclick ";
  script += At(exit);
  script += "\nwait 100\nget mg1\nquit\n";
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame6").size(), 1u) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Image Image4 ").at(0).find(" hidden "), std::string::npos) << "none while playing";
  EXPECT_EQ(ProgramRun::Count(out, "effect 88"), static_cast<std::size_t>(plan.moves));
  EXPECT_EQ(ProgramRun::Count(out, "effect 87"), static_cast<std::size_t>(plan.moves));
  EXPECT_EQ(ProgramRun::Count(out, "effect 86"), 0u) << "every planned click places a piece";
  EXPECT_EQ(ProgramRun::Count(out, "effect 89"), static_cast<std::size_t>(plan.passes));

  std::vector<std::string> messages;
  for (const std::string& line : ProgramRun::Lines(out, "message1 ")) messages.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(messages, plan.messages);
  // Each pass: effect 89 just before its message; the end: a success effect just before its.
  const std::vector<std::string> lines = ProgramRun::Lines(out);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string event = lines[i].substr(lines[i].find(' ') + 1);
    if (event.rfind("message1 ", 0) != 0) continue;
    const std::string before = lines[i - 1].substr(lines[i - 1].find(' ') + 1);
    const int number = std::stoi(event.substr(9));
    if (number == 3 || number == 4) {
      EXPECT_EQ(before, "effect 89") << event;
    } else {
      ASSERT_EQ(before.rfind("effect ", 0), 0u) << before;
      EXPECT_GE(std::stoi(before.substr(7)), 6) << before;
      EXPECT_LE(std::stoi(before.substr(7)), 15) << before;
    }
  }
  EXPECT_NE(ProgramRun::Lines(out, "Label Label7 ").at(0).find(Quoted(plan.red)), std::string::npos);
  EXPECT_NE(ProgramRun::Lines(out, "Label Label5 ").at(0).find(Quoted(plan.yellow)), std::string::npos);

  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  EXPECT_NE(m1[0].find("400x400"), std::string::npos) << m1[0];
  EXPECT_NE(ProgramRun::Lines(out, "Image Image4 ").at(1).find(" hidden "), std::string::npos);
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame6"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game6DriverTest, ABrokenBoardTableIsReportedAndTheMenuGoesOn) {
  testing::TempDir broken;
  broken.Write("data2/data016", "00000001xxxxxxxx\r\n");
  ProgramRun run;
  const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes({255, 47}), {"--disc", broken.path().string()});
  testing::ExpectEntryRefused(out, "data2\\data016", "TFgame6");
}

}  // namespace
}  // namespace varendal::games::flanking
