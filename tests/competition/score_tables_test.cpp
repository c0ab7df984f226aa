/*
 * Checks what TForm2 and TForm3 make of a CompetitionState: which label carries which count, in
 * what colour and place, and how a table is left. Apart from the snapshot test, the scores are
 * written before Open, since an open table does not follow later changes. Open keeps the newest
 * form in screen, and Count and Changed look labels up there by name. Digits builds those names
 * for the two lists of labels, and Changed runs over a whole list, so a test can also show that no
 * other label moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "competition/Unit2.h"
#include "competition/Unit3.h"
#include "competition/score_table_layout.h"
#include "platform/ui/input_event.h"
#include "platform/ui/label.h"
#include "tests/support/screen_harness.h"

// The two score tables on the headless backend: the score sheet is set, the table opened,
// and its labels' captions and colours read.
namespace varendal::competition {
namespace {

using testing::ScreenHarness;
using Step = testing::UiHarness::Step;

// Both colours come from ScoreTable, so the tests check which of the two a label gets and not its
// pixel value.
constexpr gfx::Pixel kYellow = ScoreTable::kUnanswered;
constexpr gfx::Pixel kWhite = ScoreTable::kAnswered;

// A c of 0 means that the name has two digits: Digits(2, 7, 0) gives "l27", Digits(1, 7, 3) gives
// "l173".
std::string Digits(int a, int b, int c) {
  std::string name = "l";
  name += std::to_string(a);
  name += std::to_string(b);
  if (c) name += std::to_string(c);
  return name;
}

// Every count label of a table: the cells and then the totals.
std::vector<std::string> OnePlayerLabels() {
  std::vector<std::string> names;
  // A cell is named room first, then difficulty, so room 6 at difficulty 3 is "l63".
  for (int room = 1; room <= 6; ++room)
    for (int d = 1; d <= 3; ++d) names.push_back(Digits(room, d, 0));
  // In the totals the difficulty comes first and 7 follows: "l27" is the total of difficulty 2,
  // not a cell of room 2.
  for (int d = 1; d <= 3; ++d) names.push_back(Digits(d, 7, 0));
  return names;
}
std::vector<std::string> TwoPlayerLabels() {
  std::vector<std::string> names;
  // The middle digit is the room, or 7 for the player's total, so each player's totals follow
  // their own cells. That gives 2 * 7 * 3 = 42 names, and Changed reports in this order.
  for (int p = 1; p <= 2; ++p)
    for (int middle = 1; middle <= 7; ++middle)
      for (int d = 1; d <= 3; ++d) names.push_back(Digits(p, middle, d));
  return names;
}

class ScoreTablesTest : public ::testing::Test {
 protected:
  ScoreTablesTest() {
    state.PlayerName1 = "abc";
    state.PlayerName2 = "xyz";
  }
  // Opening a second table does not close the first; it only moves screen, so Count then reads the
  // newer one.
  template <class Table>
  Table& Open() {
    Table& table = h.ui.app.CreateForm<Table>(h.shell, state);
    table.Show();
    screen = &table;
    return table;
  }
  const ui::Label& Count(const std::string& name) {
    const ui::Label* label = screen->FindAs<ui::Label>(name);
    // Throwing with the name makes a missing label fail the test readably instead of dereferencing
    // null.
    if (!label) {
      std::string what = "no label ";
      what += name;
      throw std::runtime_error(what);
    }
    return *label;
  }
  // The labels that are not 0/0 in yellow.
  std::vector<std::string> Changed(const std::vector<std::string>& names) {
    std::vector<std::string> changed;
    for (const std::string& name : names) {
      const ui::Label& label = Count(name);
      // One difference is enough, so 0/0 in white is reported too. The result keeps the order of
      // names, which the expected lists must follow.
      if (label.caption() != "0/0" || label.font.color != kYellow) changed.push_back(name);
    }
    return changed;
  }

  ScreenHarness h;
  CompetitionState state;
  ui::Form* screen = nullptr;
};

TEST_F(ScoreTablesTest, AFreshCompetitionShowsNothingAnsweredInYellowEverywhere) {
  state.StartCompetition();
  Open<TForm2>();
  EXPECT_EQ(Changed(OnePlayerLabels()), std::vector<std::string>{});
  Open<TForm3>();
  EXPECT_EQ(Changed(TwoPlayerLabels()), std::vector<std::string>{});
}

TEST_F(ScoreTablesTest, OnePlayersCellAndTotalTurnWhiteWithTheCounts) {
  // single takes the room, then the difficulty, and the caption is answered/correct. No other room
  // has counts at difficulty 2, so the total l27 shows the same 3/2.
  state.Scores.single(2, 2) = {.answered = 3, .correct = 2, .wrong = 1, .question_number = 3};
  Open<TForm2>();
  EXPECT_EQ(Count("l22").caption(), "3/2");
  EXPECT_EQ(Count("l22").font.color, kWhite);
  EXPECT_EQ(Count("l27").caption(), "3/2");
  EXPECT_EQ(Count("l27").font.color, kWhite);
  EXPECT_EQ(Changed(OnePlayerLabels()), (std::vector<std::string>{"l22", "l27"}));
}

TEST_F(ScoreTablesTest, TotalsAddTheRoomsOfTheirDifficultyOnly) {
  // Difficulty 3 adds up to 10 + 4 = 14 answered and 7 + 0 = 7 correct, hence 14/7 in l37.
  // Difficulty 1 has room 6 alone, and difficulty 2 stays untouched and yellow.
  state.Scores.single(1, 3) = {.answered = 10, .correct = 7};
  state.Scores.single(6, 3) = {.answered = 4, .correct = 0};
  state.Scores.single(6, 1) = {.answered = 1, .correct = 1};
  Open<TForm2>();
  EXPECT_EQ(Count("l13").caption(), "10/7");
  EXPECT_EQ(Count("l63").caption(), "4/0");
  EXPECT_EQ(Count("l37").caption(), "14/7");
  EXPECT_EQ(Count("l17").caption(), "1/1");
  EXPECT_EQ(Count("l27").caption(), "0/0");
  EXPECT_EQ(Count("l27").font.color, kYellow);
}

// Answered but none right is still white: the colour follows the answered count.
TEST_F(ScoreTablesTest, ACellWithAnswersButNoneRightIsWhite) {
  state.Scores.single(3, 1) = {.answered = 2, .correct = 0, .wrong = 2};
  Open<TForm2>();
  EXPECT_EQ(Count("l31").caption(), "2/0");
  EXPECT_EQ(Count("l31").font.color, kWhite);
}

TEST_F(ScoreTablesTest, EachPlayerHasOwnCellsAndTotals) {
  // pair takes player, room and difficulty, the same order as the digits of the label: pair(1, 5,
  // 3) shows in l153 and in the total l173.
  state.Scores.pair(1, 5, 3) = {.answered = 2, .correct = 2};
  state.Scores.pair(2, 5, 3) = {.answered = 4, .correct = 1, .wrong = 3};
  state.Scores.single(5, 3) = {.answered = 9, .correct = 9};  // one player's count is not shown
  Open<TForm3>();
  EXPECT_EQ(Count("l253").caption(), "4/1");
  EXPECT_EQ(Count("l273").caption(), "4/1");
  EXPECT_EQ(Count("l153").caption(), "2/2");
  EXPECT_EQ(Count("l173").caption(), "2/2");
  EXPECT_EQ(Changed(TwoPlayerLabels()), (std::vector<std::string>{"l153", "l173", "l253", "l273"}));
  EXPECT_EQ(Count("l253").font.color, kWhite);
}

TEST_F(ScoreTablesTest, TheNamesStandInTheirLabels) {
  Open<TForm2>();
  EXPECT_EQ(Count("Label1").caption(), "abc");
  EXPECT_EQ(Count("Label1").font.color, kWhite);
  Open<TForm3>();
  EXPECT_EQ(Count("label1").caption(), "abc");
  EXPECT_EQ(Count("label2").caption(), "xyz");
}

// A snapshot: counting on while the table is open changes nothing in it.
TEST_F(ScoreTablesTest, TheTableKeepsWhatItShowedWhenItOpened) {
  Open<TForm2>();
  state.Scores.single(2, 2).answered = 5;
  // Letting 50 ms pass gives a refresh within that time the chance to show before the caption is
  // read.
  h.ui.Run({h.ui.Wait(50)});
  EXPECT_EQ(Count("l22").caption(), "0/0");
}

TEST_F(ScoreTablesTest, CellsLieInTheirColumnsAndRows) {
  // The rectangles are left, top, width, height. Difficulty 1 is the rightmost column and 3 the
  // leftmost, and in the two-player table player 1 has the right side and player 2 the left.
  const struct {
    bool two_players;
    const char* label;
    gfx::Rect at;
  } cases[] = {
      {false, "l11", {203, 92, 68, 33}},  {false, "l13", {68, 92, 68, 33}},   {false, "l62", {135, 342, 68, 33}},
      {false, "l37", {68, 416, 68, 33}},  {true, "l111", {533, 128, 67, 25}}, {true, "l213", {31, 128, 65, 25}},
      {true, "l262", {99, 314, 65, 25}}, {true, "l171", {533, 360, 67, 25}}, {true, "label2", {32, 35, 144, 25}},
  };
  for (const auto& c : cases) {
    if (c.two_players) {
      Open<TForm3>();
    } else {
      Open<TForm2>();
    }
    EXPECT_EQ(Count(c.label).bounds(), c.at) << c.label;
  }
}

// The index among the parent's children, where a higher index lies further in front. The control
// must have a parent, and two results compare only between siblings.
long ZOrder(const ui::Control& control) {
  const auto& siblings = control.parent()->children();
  return std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &control; }) - siblings.begin();
}

// The pointer over the exit brings its lit look in front of the plain one; over the
// background, behind it again.
TEST_F(ScoreTablesTest, TheExitLightsUnderThePointerAndDarkensOverTheBackground) {
  Open<TForm2>();
  const gfx::Rect exit = layout::unit2::kExitButtons;
  const gfx::Rect client = screen->ClientRect();
  long lit_over_exit = 0, lit_after = 0;
  // The pointer positions are the client origin plus an offset. The order is read between the
  // moves because the second move undoes the first; a positive difference means that out2, the lit
  // look, is in front of out1.
  h.ui.Run({h.ui.Move(client.left + exit.left + 25, client.top + exit.top + 25),
            [&] { lit_over_exit = ZOrder(*screen->Find("out2")) - ZOrder(*screen->Find("out1")); },
            h.ui.Move(client.left + 320, client.top + 20),
            [&] { lit_after = ZOrder(*screen->Find("out2")) - ZOrder(*screen->Find("out1")); }});
  EXPECT_GT(lit_over_exit, 0);
  EXPECT_LT(lit_after, 0);
}

// The parameter names the way out: "out2" clicks the exit, "Escape" presses the key, and another
// string sends the close request.
class ScoreTableLeaveTest : public ScoreTablesTest, public ::testing::WithParamInterface<const char*> {};

// The exit button, Escape and a close request all sound effect 1 and close the table.
TEST_P(ScoreTableLeaveTest, LeavingSoundsAndClosesTheTable) {
  const std::string way = GetParam();
  state.SinglePlayer = false;
  Open<TForm3>();
  const gfx::Rect exit = layout::unit3::kExitButtons;
  const Step leave = way == "out2" ? h.ui.Click(screen->ClientRect().left + exit.left + 25, screen->ClientRect().top + exit.top + 25)
                     : way == "Escape" ? h.ui.Key(ui::keys::kEscape)
                                       : h.ui.CloseRequest();
  // Clearing drops the events of opening the table, so the exact comparison below sees just the
  // leaving, with the sound before the close.
  h.ClearLog();
  h.ui.Run({leave, h.ui.Wait(10)});
  EXPECT_EQ(h.Events(), (std::vector<std::string>{"effect 1", "close TForm3"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ScoreTableLeaveTest, ::testing::Values("out2", "Escape", "CloseRequest"));

}  // namespace
}  // namespace varendal::competition
