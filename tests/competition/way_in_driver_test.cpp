#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/shell_harness.h"

// The competition's way in, played from the menu through the headless driver: the player
// count, a name, the rooms hub and the difficulty screen.
namespace varendal::competition {
namespace {

using testing::ProgramRun;
using Lines = std::vector<std::string>;

// Points on the desktop. The player-count screen lies at 80,60, the one-player name
// screen at 100,63, the difficulty screen at 70,53, the hub covers the desktop.
constexpr const char* kEntry16 = "click 74 89\nwait 1200\n";
constexpr const char* kOnePlayer = "click 390 148\n";
constexpr const char* kTwoPlayers = "click 388 320\n";
constexpr const char* kStartNames = "click 415 326\n";
constexpr const char* kNextRoom = "click 30 460\n";
constexpr const char* kQuestions = "click 370 460\n";
constexpr const char* kHighScore = "click 484 459\n";
constexpr const char* kPreviousRoom = "click 609 459\n";
constexpr const char* kEasy = "click 411 293\n";
constexpr const char* kMedium = "click 264 291\n";
constexpr const char* kStart = "click 360 358\n";

// The events after the time: "1200 effect 34" gives "effect 34".
Lines Events(const std::string& out) {
  Lines events;
  for (const std::string& line : ProgramRun::Lines(out)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.find_first_not_of("0123456789") != blank) continue;
    const std::string event = line.substr(blank + 1);
    if (event.rfind("art ", 0) == 0 || event == "end") continue;
    events.push_back(event);
  }
  return events;
}

Lines Matching(const Lines& events, const std::string& start) {
  Lines found;
  for (const std::string& e : events)
    if (e.rfind(start, 0) == 0) found.push_back(e);
  return found;
}

// Into the hub with one player called "lpl]" typed on the Arabic keyboard.
std::string ToTheHub() { return std::string(kEntry16) + kOnePlayer + "type lpl]\n" + kStartNames + "wait 100\n"; }

TEST(WayInDriverTest, ANameLeadsToTheHubAndTheNameAndPlayerCountScreensClose) {
  ProgramRun run;
  const Lines events = Events(run.MenuDrive(ToTheHub() + "quit\n"));
  // The hub opens its film as it is made, before it is shown.
  const Lines expected{"effect 97", "effect 26", "open Tlab11", "effect 34", "open Tsear", "effect 33",
                       "film DATA1\\GAME1.dat", "open TForm1", "close Tlab11", "close Tsear"};
  Lines screens;
  for (const std::string& e : events)
    if (e.rfind("open ", 0) == 0 || e.rfind("close ", 0) == 0 || e.rfind("effect ", 0) == 0 || e.rfind("film", 0) == 0)
      screens.push_back(e);
  ASSERT_GE(screens.size(), expected.size());
  EXPECT_EQ(Lines(screens.begin(), screens.begin() + static_cast<long>(expected.size())), expected);
}

TEST(WayInDriverTest, NextAndPreviousRoomPlayTheirSegmentsRoundTheRing) {
  ProgramRun run;
  // Room 1 back to 6, on to 1 and 2, back to 1.
  const Lines events = Events(run.MenuDrive(ToTheHub() + kPreviousRoom + kNextRoom + kNextRoom + kPreviousRoom + "quit\n"));
  EXPECT_EQ(Matching(events, "film DATA1\\GAME1.dat segment"),
            (Lines{"film DATA1\\GAME1.dat segment 7", "film DATA1\\GAME1.dat segment 6", "film DATA1\\GAME1.dat segment 1",
                   "film DATA1\\GAME1.dat segment 12"}));
  EXPECT_EQ(Matching(events, "effect 28").size(), 4u);
}

TEST(WayInDriverTest, TheQuestionsOfRoom4AtMediumAreSet41) {
  ProgramRun run;
  const std::string script = ToTheHub() + kNextRoom + kNextRoom + kNextRoom + kQuestions + "wait 50\n" + kEasy +
                             kMedium + kStart + "wait 50\nkey Escape\nwait 50\nget Image1\nquit\n";
  const std::string out = run.MenuDrive(script);
  const Lines events = Events(out);
  // Easy is chosen as the screen is made (35), clicking it again plays nothing, medium 36,
  // start 33; the question screen opens over the hub and Escape leaves it (1).
  const auto walked = std::find(events.begin(), events.end(), "film DATA1\\GAME1.dat segment 3");
  ASSERT_NE(walked, events.end()) << out;
  const Lines after(walked + 1, events.end());
  EXPECT_EQ(Matching(after, "open TForm4").size(), 1u);
  EXPECT_EQ(Matching(after, "effect "), (Lines{"effect 35", "effect 36", "effect 33", "effect 1"})) << out;
  EXPECT_EQ(Matching(after, "open TFRM12").size(), 1u);
  EXPECT_EQ(Matching(after, "close TFRM12").size(), 1u);
  EXPECT_EQ(Matching(after, "close TForm4").size(), 1u);
  EXPECT_TRUE(Matching(events, "error").empty()) << out;
  EXPECT_NE(out.find("Image Image1 0 0 644 40"), std::string::npos) << "the hub is on top again";
}

TEST(WayInDriverTest, TheHighScoreButtonAndTheExitOfTheHub) {
  ProgramRun run;
  const Lines events = Events(run.MenuDrive(ToTheHub() + kHighScore + "key Escape\nwait 10\nkey Escape\nwait 10\nget mg1\nquit\n"));
  // After the name screen has gone, only the hub's own events.
  const auto names_closed = std::find(events.begin(), events.end(), "close Tsear");
  ASSERT_NE(names_closed, events.end());
  EXPECT_EQ(Lines(names_closed + 1, events.end()),
            (Lines{"effect 3", "open TForm2", "effect 1", "close TForm2", "effect 1", "close TForm1"}))
      << "the first Escape leaves the score table, the second the hub";
}

// The two-player name screen lies at 21,40: the second player's label on the left, the
// first player's on the right. After a refused start the keys go to the field to fill.
TEST(WayInDriverTest, ARefusedTwoPlayerStartSendsTheKeysToTheEmptyField) {
  const std::string first_label = "click 429 234\n";
  const std::string second_label = "click 215 234\n";
  const std::string start = "click 455 333\n";
  const struct {
    const char* what;
    std::string fill;
    const char* focused;  // the label that shows the lam typed afterwards
  } cases[] = {
      {"only the second name", second_label + "type h\n", "Label Lab1 "},
      {"only the first name", first_label + "type h\n", "Label Lab2 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    const std::string out = run.MenuDrive(std::string(kEntry16) + kTwoPlayers + c.fill + start +
                                          "wait 10\nkey Escape\nwait 10\ntype g\nget Lab1\nget Lab2\nquit\n");
    const Lines events = Events(out);
    const auto refused = std::find(events.begin(), events.end(), "effect 55");
    ASSERT_NE(refused, events.end()) << out;
    EXPECT_EQ(*(refused + 1), "message1 27");
    EXPECT_TRUE(Matching(events, "open TForm1").empty());
    const Lines label = ProgramRun::Lines(out, c.focused);
    ASSERT_EQ(label.size(), 1u) << out;
    // Lam alone, in its isolated form.
    EXPECT_NE(label[0].find("\"\\xc7\""), std::string::npos) << label[0];
  }
}

TEST(WayInDriverTest, EscapeLeavesEachScreenThroughItsExit) {
  const struct {
    const char* what;
    std::string script;
    const char* closed;
  } cases[] = {
      {"player count", std::string(kEntry16) + "key Escape\n", "close Tlab11"},
      {"one-player names", std::string(kEntry16) + kOnePlayer + "key Escape\n", "close Tsear"},
      {"two-player names", std::string(kEntry16) + kTwoPlayers + "key Escape\n", "close Tsear2"},
      {"difficulty", ToTheHub() + kQuestions + "key Escape\n", "close TForm4"},
      {"hub", ToTheHub() + "key Escape\n", "close TForm1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    const Lines events = Events(run.MenuDrive(c.script + "wait 10\nquit\n"));
    ASSERT_GE(events.size(), 2u);
    const auto closed = std::find(events.begin(), events.end(), c.closed);
    ASSERT_NE(closed, events.end());
    EXPECT_EQ(*(closed - 1), "effect 1");
    EXPECT_EQ(std::count(events.begin(), events.end(), "effect 1"), 1);
  }
}

}  // namespace
}  // namespace varendal::competition
