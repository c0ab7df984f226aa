#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "games/digit_trail/rules.h"
#include "platform/sys/content_error.h"

namespace varendal::games::digit_trail {
namespace {

// One layout: every cell `fill`, with some cells set otherwise.
std::shared_ptr<const DigitLayouts> OneLayout(int fill, std::initializer_list<std::pair<int, int>> cells = {}) {
  DigitLayout layout;
  layout.fill(static_cast<std::uint8_t>(fill));
  for (const auto& [cell, digit] : cells) layout[static_cast<std::size_t>(cell - 1)] = static_cast<std::uint8_t>(digit);
  return std::make_shared<const DigitLayouts>(DigitLayouts{layout});
}

DigitTrail GameAt(int marker, int fill, std::initializer_list<std::pair<int, int>> cells = {}) {
  DigitTrail game(OneLayout(fill, cells));
  game.NewGame(0, marker);
  return game;
}

int Row(int cell) { return (cell - 1) / 20 + 1; }
int Column(int cell) { return (cell - 1) % 20 + 1; }

// The rows and columns each direction goes per step, in the order of kDirections.
constexpr std::pair<int, int> kSteps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

// A table of `fields` 8-character fields, each `digit`, with field `bad` (if any) `bad_text`.
std::string Fields(int fields, const char* digit, int bad = 0, const char* bad_text = "") {
  std::string text;
  for (int f = 1; f <= fields; ++f) text += f == bad ? bad_text : digit;
  text += "\r\n";
  return text;
}

TEST(DigitTrailRulesTest, TheClosingMessageGoesByTheScore) {
  const std::pair<int, int> cases[] = {{0, 15}, {99, 15}, {100, 14}, {149, 14}, {150, 13}, {399, 13}};
  for (const auto& [score, message] : cases) EXPECT_EQ(ClosingMessage(score), message) << score;
}

TEST(DigitTrailRulesTest, TheLayoutsAreReadFieldByFieldOneLayoutAfterTheOther) {
  std::string text = Fields(18000, "       3");
  // Field 400 L + t is cell t of layout L.
  text.replace(8 * (400 * 0 + 1) - 8, 8, "00000001");
  text.replace(8 * (400 * 2 + 17) - 8, 8, "       7");
  text.replace(8 * (400 * 44 + 400) - 8, 8, "00000005");
  const DigitLayouts layouts = ReadDigitLayouts(content::NumberTable("data2\\data026", text));
  ASSERT_EQ(layouts.size(), 45u);
  EXPECT_EQ(layouts[0][0], 1);
  EXPECT_EQ(layouts[0][1], 3);
  EXPECT_EQ(layouts[2][16], 7);
  EXPECT_EQ(layouts[44][399], 5);
}

TEST(DigitTrailRulesTest, AShortOrBadTableIsAnErrorNamingItAndTheCause) {
  const struct {
    const char* what;
    std::string text;
    const char* cause;
  } cases[] = {
      {"short by one field", Fields(17999, "00000004"), "holds 17999 fields"},
      {"empty", "", "holds 0 fields"},
      {"a digit 0", Fields(18000, "00000004", 401, "00000000"), "layout 1, cell 1 (position 3201): the digit 0"},
      {"a digit 8", Fields(18000, "00000004", 18000, "00000008"), "layout 44, cell 400"},
      {"not a number", Fields(18000, "00000004", 5, "    4x  "), "position 33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadDigitLayouts(content::NumberTable("data2\\data026", c.text));
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), "data2\\data026");
      EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
    }
  }
}

TEST(DigitTrailRulesTest, ANewGameDrawsALayoutAndAMarkerCellAndShowsEveryOtherDigit) {
  DigitLayouts layouts(45);
  for (int l = 0; l < 45; ++l) layouts[static_cast<std::size_t>(l)].fill(static_cast<std::uint8_t>(l % 7 + 1));
  DigitTrail game(std::make_shared<const DigitLayouts>(layouts));
  EXPECT_FALSE(game.running());
  sys::RandomSource random(3);
  int lowest_layout = 45, highest_layout = -1, lowest_cell = 401, highest_cell = 0;
  for (int i = 0; i < 3000; ++i) {
    game.NewGame(random);
    lowest_layout = std::min(lowest_layout, game.layout());
    highest_layout = std::max(highest_layout, game.layout());
    lowest_cell = std::min(lowest_cell, game.marker());
    highest_cell = std::max(highest_cell, game.marker());
  }
  EXPECT_EQ(lowest_layout, 0);
  EXPECT_EQ(highest_layout, 44);
  EXPECT_EQ(lowest_cell, 1);
  EXPECT_EQ(highest_cell, 400);
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.score(), 0);
  for (int t = 1; t <= 400; ++t) {
    EXPECT_EQ(game.digit(t), game.layout() % 7 + 1);
    EXPECT_EQ(game.state(t), t == game.marker() ? CellState::kMarker : CellState::kDigit) << t;
  }
}

TEST(DigitTrailRulesTest, AMoveEatsTheMarkersCellAndTheNextOnesAndLandsOnTheLast) {
  DigitTrail game = GameAt(45, 1, {{46, 4}});
  const DigitTrail::MoveResult move = game.Move(46);
  EXPECT_TRUE(move.moved);
  EXPECT_TRUE(move.evaluate);
  EXPECT_EQ(move.eaten, (std::vector<int>{45, 46, 47, 48}));
  EXPECT_EQ(game.marker(), 49);
  EXPECT_EQ(game.score(), 4);
  for (int t = 1; t <= 400; ++t) {
    const CellState expected = t >= 45 && t <= 48 ? CellState::kEaten : t == 49 ? CellState::kMarker : CellState::kDigit;
    EXPECT_EQ(game.state(t), expected) << t;
  }
  // The next move counts on.
  EXPECT_TRUE(game.Move(69).moved);  // down, by 1
  EXPECT_EQ(game.score(), 5);
  EXPECT_EQ(game.marker(), 69);
}

// Every direction from every cell with every digit, on a fresh grid: a move is made exactly
// when its landing cell lies on the grid by rows and columns (no wrap round an edge); a
// refusal there changes nothing and is followed by the end test.
TEST(DigitTrailRulesTest, ARunMustStayOnTheGridAndNeverWrapsRoundAnEdge) {
  for (int digit = 1; digit <= 7; ++digit) {
    for (int marker = 1; marker <= 400; ++marker) {
      for (int d = 0; d < 8; ++d) {
        const int t = marker + kDirections[static_cast<std::size_t>(d)];
        if (t < 1 || t > 400) continue;
        const auto [rows, columns] = kSteps[d];
        const int row = Row(marker) + digit * rows, column = Column(marker) + digit * columns;
        const bool lands = row >= 1 && row <= 20 && column >= 1 && column <= 20;
        DigitTrail game = GameAt(marker, digit);
        const DigitTrail::MoveResult move = game.Move(t);
        ASSERT_EQ(move.moved, lands) << "digit " << digit << " from " << marker << " towards " << t;
        EXPECT_TRUE(move.evaluate);
        EXPECT_EQ(game.PointerTest(t), false) << "the marker has moved or nothing is left";
        if (!lands) {
          EXPECT_EQ(game.marker(), marker);
          EXPECT_EQ(game.score(), 0);
          EXPECT_EQ(game.state(t), CellState::kDigit);
        } else {
          EXPECT_EQ(game.marker(), (row - 1) * 20 + column);
        }
      }
    }
  }
}

TEST(DigitTrailRulesTest, ARunOverAnEatenCellIsRefusedEvenWhenItEndsBeyondIt) {
  // Round from 45 by up, right, right and down to 47, whose left neighbour 46 shows a 3:
  // its run 46, 45, 44 would cross the eaten 45 and end on 44, which is not eaten.
  DigitTrail game = GameAt(45, 1, {{46, 3}});
  for (int t : {25, 26, 27, 47}) ASSERT_TRUE(game.Move(t).moved) << t;
  ASSERT_EQ(game.marker(), 47);
  ASSERT_EQ(game.state(44), CellState::kDigit);
  EXPECT_FALSE(game.PointerTest(46));
  const DigitTrail::MoveResult move = game.Move(46);
  EXPECT_FALSE(move.moved);
  EXPECT_FALSE(move.evaluate) << "a run that is not clear is refused without the end test";
  EXPECT_EQ(game.marker(), 47);
  EXPECT_EQ(game.score(), 4);
  EXPECT_EQ(game.state(46), CellState::kDigit);
}

TEST(DigitTrailRulesTest, OnlyANeighbourShowingItsDigitCanBeMovedTo) {
  DigitTrail game = GameAt(45, 1);
  ASSERT_TRUE(game.Move(46).moved);  // 45 eaten, the marker on 46
  const struct {
    const char* what;
    int cell;
  } cases[] = {{"the marker's own cell", 46}, {"an eaten neighbour", 45}, {"two cells away", 48},
               {"far away", 300}, {"off the grid", 0}};
  for (const auto& c : cases) {
    const DigitTrail::MoveResult move = game.Move(c.cell);
    EXPECT_FALSE(move.moved) << c.what;
    EXPECT_FALSE(move.evaluate) << c.what;
    EXPECT_FALSE(game.PointerTest(c.cell)) << c.what;
  }
  EXPECT_EQ(game.marker(), 46);
  EXPECT_EQ(game.score(), 1);
}

// A game played to its end by the first move of each turn: the end test finds a move as long
// as some neighbour passes the pointer test, and none once it ends; after the end, clicks are
// still judged, and a run refused by the grid's edge repeats the end.
TEST(DigitTrailRulesTest, TheGameEndsWhenNoNeighbourLeadsToAMoveAndStaysEnded) {
  DigitLayout digits;
  for (int t = 1; t <= 400; ++t) digits[static_cast<std::size_t>(t - 1)] = static_cast<std::uint8_t>((t * 7 + t / 20) % 7 + 1);
  DigitTrail game(std::make_shared<const DigitLayouts>(DigitLayouts{digits}));
  game.NewGame(0, 210);
  int moves = 0;
  for (;;) {
    int legal = 0;
    for (int d : kDirections) legal += game.PointerTest(game.marker() + d);
    const DigitTrail::Evaluation end = game.Evaluate();
    ASSERT_EQ(end.ended, legal == 0) << "after " << moves << " moves";
    if (end.ended) {
      EXPECT_EQ(end.message, ClosingMessage(game.score()));
      break;
    }
    for (int d : kDirections) {
      if (game.PointerTest(game.marker() + d)) {
        ASSERT_TRUE(game.Move(game.marker() + d).moved);
        break;
      }
    }
    ++moves;
  }
  EXPECT_GT(moves, 3);
  int eaten = 0;
  for (int t = 1; t <= 400; ++t) eaten += game.state(t) == CellState::kEaten;
  EXPECT_EQ(eaten, game.score());
  EXPECT_TRUE(game.running()) << "the arrow keys still act after the end";
  for (int d : kDirections) {
    const int t = game.marker() + d;
    if (t < 1 || t > 400) continue;
    DigitTrail after = game;
    const DigitTrail::MoveResult move = after.Move(t);
    EXPECT_FALSE(move.moved);
    if (move.evaluate) {
      EXPECT_TRUE(after.Evaluate().ended);
      EXPECT_EQ(after.Evaluate().message, ClosingMessage(game.score()));
    }
  }
}

TEST(DigitTrailRulesTest, TheArrowKeysNameTheStraightNeighboursOnly) {
  const struct {
    int marker;
    Arrow arrow;
    int target;  // 0: the key does nothing
  } cases[] = {
      {45, Arrow::kUp, 25},     {45, Arrow::kDown, 65},  {45, Arrow::kLeft, 44}, {45, Arrow::kRight, 46},
      {5, Arrow::kUp, 0},       {395, Arrow::kDown, 0},  {1, Arrow::kLeft, 0},   {400, Arrow::kRight, 0},
      {21, Arrow::kLeft, 20},   {40, Arrow::kRight, 41},
  };
  for (const auto& c : cases) {
    DigitTrail game = GameAt(c.marker, 1);
    EXPECT_EQ(game.ArrowTarget(c.arrow), c.target) << c.marker;
  }
  // Left from column 1 of a row below the first reaches the row above's last cell: refused
  // by the grid's edge, and the end test follows.
  DigitTrail game = GameAt(21, 1);
  const DigitTrail::MoveResult move = game.Move(game.ArrowTarget(Arrow::kLeft));
  EXPECT_FALSE(move.moved);
  EXPECT_TRUE(move.evaluate);
  EXPECT_EQ(game.marker(), 21);
}

}  // namespace
}  // namespace varendal::games::digit_trail
