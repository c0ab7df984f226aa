#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "games/digit_trail/game7_layout.h"
#include "games/digit_trail/rules.h"
#include "tests/games/digit_trail_plans.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"

// The digit trail played from the menu through the headless driver: each game starts from
// the new-game area right after a `seed`, so that the test knows its layout and marker.
namespace varendal::games::digit_trail {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::Command;
using testing::ProgramRun;

constexpr gfx::Point kEntry{240, 339};  // menu entry 7

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// From the menu into the screen, then a new game after `seed N`.
std::string OpenAndStart(int seed) {
  std::string script = Command("click", kEntry);
  script += "wait 1200\nseed ";
  script += std::to_string(seed);
  script += '\n';
  script += Command("click", Middle(layout::kNewGameArea));
  return script;
}
std::string Clicks(const std::vector<int>& cells) {
  std::string script;
  for (int t : cells) script += Command("click", plans::CellCentre(t));
  return script;
}
// The effects of the output, in their order, from the first "effect 3" on.
std::vector<std::string> EffectsFromNewGame(const std::string& out) {
  std::vector<std::string> effects;
  for (const std::string& line : ProgramRun::Lines(out, " effect ")) {
    const std::string effect = line.substr(line.find("effect "));
    if (effect == "effect 3" || !effects.empty()) effects.push_back(effect);
  }
  return effects;
}
std::vector<std::string> Repeated(const std::string& line, std::size_t times) { return std::vector<std::string>(times, line); }
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Game7ScoreTest : public ::testing::TestWithParam<int> {};

TEST_P(Game7ScoreTest, AGameEndingOnTheScoreShowsItsMessageThenThePictureAndTheMenuComesBack) {
  const int score = GetParam();
  const plans::Plan plan = plans::PlanGame(plans::SampleLayouts(), [&](const DigitTrail& end) { return end.score() == score; });
  std::string script = OpenAndStart(plan.seed) + Clicks(plan.clicks);
  script += "key Escape\nget Label4\nget Image4\n";
  script += Command("click", Middle(layout::kPictureButton));
  script += "get m1\nget Image4\n";
  script += Command("click", Middle(layout::kExitButtons));
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  ASSERT_EQ(ProgramRun::Count(out, "open TFgame7"), 1u) << out;
  EXPECT_EQ(EffectsFromNewGame(out),
            Then(Then({"effect 3"}, Repeated("effect 94", plan.clicks.size())), {"effect 95", "effect 31", "effect 1"}));
  const auto messages = ProgramRun::Lines(out, "message1");
  ASSERT_EQ(messages.size(), 1u) << out;
  std::string expected = "message1 ";
  expected += std::to_string(ClosingMessage(score));
  EXPECT_NE(messages[0].find(expected), std::string::npos) << messages[0];
  std::string caption = "\"";
  caption += std::to_string(score);
  caption += '"';
  EXPECT_NE(ProgramRun::Lines(out, "Label Label4 ").at(0).find(caption), std::string::npos) << out;
  const auto button = ProgramRun::Lines(out, "Image Image4 ");
  ASSERT_EQ(button.size(), 2u) << out;
  EXPECT_NE(button[0].find(" visible "), std::string::npos) << "shown once the message is closed";
  EXPECT_NE(button[1].find(" hidden "), std::string::npos);
  EXPECT_NE(ProgramRun::Lines(out, "Image m1 ").at(0).find(" visible "), std::string::npos);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame7"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

INSTANTIATE_TEST_SUITE_P(ScoresAtTheBands, Game7ScoreTest, ::testing::Values(99, 100, 149, 150));

// A marker in column 1: Left reaches the row above's last cell, and so does a click there;
// a few moves later a neighbour whose run crosses an eaten cell: all three refused with 96
// and nothing else, and the score stays.
TEST(Game7DriverTest, MovesRefusedAtTheEdgeAndOverAnEatenCell) {
  const auto layouts = plans::SampleLayouts();
  const int seed = plans::SeedFor(layouts, [](const DigitTrail& g) { return g.marker() > 20 && g.marker() % 20 == 1; });
  const DigitTrail start = plans::StartAfterSeed(layouts, seed);
  // The first moves after which a neighbour's run crosses an eaten cell, the game going on.
  std::vector<int> moves;
  int over_eaten = 0;
  for (unsigned draw = 0; !over_eaten; ++draw) {
    std::mt19937 choose(draw);
    DigitTrail game = start;
    moves.clear();
    for (std::vector<int> open = plans::LegalCells(game); !open.empty() && !over_eaten; open = plans::LegalCells(game)) {
      const int t = open[choose() % open.size()];
      game.Move(t);
      moves.push_back(t);
      if (const auto cell = plans::EatenRefusedNeighbour(game); cell && !game.Evaluate().ended) over_eaten = *cell;
    }
  }
  DigitTrail played = start;
  for (int t : moves) played.Move(t);

  std::string script = OpenAndStart(seed);
  script += "key Left\n";
  script += Command("click", plans::CellCentre(start.marker() - 1));
  script += "get Label4\n";
  script += Clicks(moves);
  script += Command("click", plans::CellCentre(over_eaten));
  script += "get Label4\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  EXPECT_EQ(EffectsFromNewGame(out),
            Then(Then({"effect 3", "effect 96", "effect 96"}, Repeated("effect 94", moves.size())), {"effect 96"}));
  const auto labels = ProgramRun::Lines(out, "Label Label4 ");
  ASSERT_EQ(labels.size(), 2u) << out;
  EXPECT_NE(labels[0].find("\"\""), std::string::npos) << "no score before the first move";
  std::string caption = "\"";
  caption += std::to_string(played.score());
  caption += '"';
  EXPECT_NE(labels[1].find(caption), std::string::npos) << labels[1];
  EXPECT_TRUE(ProgramRun::Lines(out, "message1").empty()) << "the game goes on";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

// After the end the board is not locked: a click refused because its run would leave the
// grid runs the end test again (95, the message, the picture button); any other refused
// click plays 96 alone; once the picture is shown, it takes the clicks.
TEST(Game7DriverTest, AfterTheEndAClickRefusedByTheEdgeRepeatsTheEnd) {
  const plans::Plan plan = plans::PlanGame(plans::SampleLayouts(), [](const DigitTrail& end) {
    return plans::EdgeRefusedNeighbour(end).has_value() && (end.marker() + 60 <= 400 || end.marker() - 60 >= 1);
  });
  const int edge = *plans::EdgeRefusedNeighbour(plan.end);
  const int far = plan.end.marker() + 60 <= 400 ? plan.end.marker() + 60 : plan.end.marker() - 60;
  std::string script = OpenAndStart(plan.seed) + Clicks(plan.clicks);
  script += "key Escape\n";
  script += Command("click", plans::CellCentre(edge));
  script += "key Escape\nget Image4\n";
  script += Command("click", plans::CellCentre(far));
  // Once the picture is shown it lies over the cells.
  script += Command("click", Middle(layout::kPictureButton));
  script += Command("click", plans::CellCentre(edge));
  script += "quit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  EXPECT_EQ(EffectsFromNewGame(out), Then(Then({"effect 3"}, Repeated("effect 94", plan.clicks.size())),
                                          {"effect 95", "effect 96", "effect 95", "effect 96", "effect 31"}));
  std::string message = "message1 ";
  message += std::to_string(ClosingMessage(plan.end.score()));
  EXPECT_EQ(ProgramRun::Lines(out, message).size(), 2u) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Image Image4 ").at(0).find(" visible "), std::string::npos)
      << "the picture button comes again";
}

TEST(Game7DriverTest, AMissingOrShortLayoutTableIsNamedWhenTheEntryIsChosenAndTheMenuGoesOn) {
  const struct {
    const char* what;
    std::string replacement;
    const char* cause;
  } cases[] = {{"missing", "", "data2\\data026"}, {"one field", "00000003\r\n", "holds 1 fields"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::BrokenDisc disc(fs::path("data2") / "data026", c.replacement);
    ProgramRun run;
    const std::string out = run.MenuDrive(testing::EntryTwiceThroughErrorBoxes(kEntry), disc.Args());
    testing::ExpectEntryRefused(out, "data2\\data026", "TFgame7");
    const auto errors = ProgramRun::Lines(out, "error ");
    ASSERT_FALSE(errors.empty()) << out;
    EXPECT_NE(errors[0].find(c.cause), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace varendal::games::digit_trail
