/*
 * Checks reading the flip lists from their two tables, and playing a round with them. Write turns
 * lists into tables through disc::TableWriter, so that what ReadFlipLists returns can be held
 * against what went in. Running hands out a game whose round has begun; the game tests send it
 * clicks and ticks and look at both the returned result and the state the game reports. Each test
 * builds its own tables or game, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/number_table.h"
#include "games/tile_flip/rules.h"
#include "platform/sys/content_error.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::tile_flip {
namespace {

using Change = FlipGame::Change;

// The two tables as a disc holds them: the lists one after another, and each square's
// first and last index among them.
struct Tables {
  content::NumberTable ranges, lists;
};
// Fields are counted from 0 across all the lists, and a range's last index is inclusive. A list of
// three at the start gets {0, 2} and moves next to 3; an empty list after it gets {3, 2}, which
// ends before it starts. With fewer squares than 64 the ranges table comes out short.
Tables Write(const FlipLists& flips, int squares = kSquares) {
  disc::TableWriter ranges, fields;
  int next = 0;
  for (int n = 1; n <= squares; ++n) {
    const auto& list = flips[static_cast<std::size_t>(n - 1)];
    for (int square : list) fields.Field(square);
    ranges.Record({next, next + static_cast<int>(list.size()) - 1});
    next += static_cast<int>(list.size());
  }
  return {{kFlipRangesTable, ranges.Text()}, {kFlipListsTable, fields.Text()}};
}

// Square n flips n + 1 (and 64 flips 1), so that a click turns two squares.
FlipLists NextSquare() {
  FlipLists flips;
  // The remainder closes the ring: 63 gives 64, and 64 gives 0 + 1 = 1.
  for (int n = 1; n <= kSquares; ++n) flips[static_cast<std::size_t>(n - 1)] = {n % kSquares + 1};
  return flips;
}

FlipGame Running(FlipLists flips) {
  FlipGame game(std::move(flips));
  game.NewRound();
  return game;
}

TEST(TileFlipTablesTest, EachSquareGetsItsRunOfTheListsInOrder) {
  FlipLists flips;
  // Written out, square 1 takes fields 0 to 2, square 10 fields 3 to 5 and square 64 field 6; the
  // squares between get {3, 2} or {6, 5}.
  flips[0] = {2, 9, 10};
  flips[9] = {1, 64, 1};  // a square named twice turns twice
  flips[63] = {63};
  const Tables tables = Write(flips);
  const FlipLists read = ReadFlipLists(tables.ranges, tables.lists);
  EXPECT_EQ(read, flips) << "every other square has an empty run and flips alone";
}

TEST(TileFlipTablesTest, ARunEndingBeforeItStartsIsAnEmptyList) {
  // The ranges of a disc made by hand: square 1 from field 5 to field 2, whatever lies there.
  disc::TableWriter ranges, fields;
  // The lists table holds field 0 alone, so field 5 does not exist either: an empty run must not
  // be refused for where it starts.
  ranges.Record({5, 2});
  for (int n = 2; n <= kSquares; ++n) ranges.Record({0, 0});
  fields.Field(7);
  const FlipLists read = ReadFlipLists({kFlipRangesTable, ranges.Text()}, {kFlipListsTable, fields.Text()});
  EXPECT_TRUE(read[0].empty());
  EXPECT_EQ(read[1], std::vector<int>{7});
}

TEST(TileFlipTablesTest, BadTablesAreRefusedNamingTheTableAndTheCause) {
  // The other squares get the range {0, 0}, which is valid as soon as there is one field, so among
  // the ranges only the given square can be at fault.
  const auto ranges_with = [](int square, int first, int last) {
    disc::TableWriter ranges;
    for (int n = 1; n <= kSquares; ++n) ranges.Record(n == square ? std::initializer_list<int>{first, last} : std::initializer_list<int>{0, 0});
    return content::NumberTable(kFlipRangesTable, ranges.Text());
  };
  const content::NumberTable one_field(kFlipListsTable, disc::TableWriter().Field(5).Text());
  // Field 0 holds a good square and field 1 the one under test, so a reader of the range {0, 1}
  // must pass the first and give index 1 in its message.
  const auto list_of = [](int square) { return content::NumberTable(kFlipListsTable, disc::TableWriter().Field(5).Field(square).Text()); };
  const struct {
    const char* what;
    Tables tables;
    // Which table gets the blame is part of what is checked: a negative start is charged to the
    // ranges, a run past the last field to the lists.
    const char* file;
    const char* cause;
  } cases[] = {
      {"63 squares", Write(NextSquare(), 63), kFlipRangesTable, "holds the flip ranges of 63 of the 64 squares"},
      {"a run before field 0", {ranges_with(12, -1, 0), one_field}, kFlipRangesTable, "square 12 starts at field -1"},
      {"a run past the lists", {ranges_with(40, 0, 1), one_field}, kFlipListsTable,
       "square 40 ends at field 1, past the 1 fields"},
      {"square 0", {ranges_with(3, 0, 1), list_of(0)}, kFlipListsTable, "field 1, in the flip list of square 3, names square 0"},
      {"square 65", {ranges_with(3, 0, 1), list_of(65)}, kFlipListsTable, "names square 65"},
      {"a field that is no number", {ranges_with(3, 0, 0), {kFlipListsTable, "0000001x\r\n"}}, kFlipListsTable, ""},
  };
  for (const auto& c : cases) {
    try {
      ReadFlipLists(c.tables.ranges, c.tables.lists);
      ADD_FAILURE() << c.what << " was read";
    } catch (const sys::ContentError& error) {
      EXPECT_EQ(error.file(), c.file) << c.what;
      EXPECT_NE(error.cause().find(c.cause), std::string::npos) << c.what << ": " << error.cause();
    }
  }
}

TEST(FlipGameTest, ANewRoundCoversEverySquareAndSetsTheClockAndTheCounter) {
  FlipGame game = Running(NextSquare());
  game.Flip(5);
  game.Tick();
  game.NewRound();
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.covered_count(), kSquares);
  EXPECT_EQ(game.clicks(), 0);
  EXPECT_EQ(game.seconds_left(), 301);
}

TEST(FlipGameTest, AClickFlipsItsListInOrderAndThenItself) {
  FlipLists flips;
  // Square 12 is turned twice by the list, and 20 once by the list and once as the clicked square,
  // so both end covered. Only 28 and 21 stay uncovered, which leaves 64 - 2 = 62.
  flips[19] = {12, 28, 12, 21, 20};  // 12 twice; 20 itself in its own list
  FlipGame game = Running(flips);
  const FlipGame::FlipResult first = game.Flip(20);
  ASSERT_TRUE(first.flipped);
  EXPECT_EQ(first.effect, kFlipEffect);
  EXPECT_EQ(first.clicks, 1);
  const std::vector<std::pair<int, bool>> expected = {{12, true}, {28, true}, {12, false}, {21, true}, {20, true}, {20, false}};
  std::vector<std::pair<int, bool>> changes;
  for (const Change& c : first.changes) changes.emplace_back(c.square, c.uncovered);
  EXPECT_EQ(changes, expected);
  EXPECT_FALSE(game.covered(28));
  EXPECT_FALSE(game.covered(21));
  EXPECT_TRUE(game.covered(12));
  EXPECT_TRUE(game.covered(20));
  EXPECT_EQ(first.covered, 62);

  // The same square again turns everything back; only the counter goes on.
  const FlipGame::FlipResult second = game.Flip(20);
  EXPECT_EQ(second.clicks, 2);
  EXPECT_EQ(second.covered, kSquares);
  EXPECT_EQ(game.covered_count(), kSquares);
}

TEST(FlipGameTest, ThePictureButtonShowsAtTwoCoveredSquaresOrFewerAndGoesAgainAtThree) {
  FlipGame game = Running(FlipLists{});  // every square flips alone
  // Each click uncovers one square, so 61 of them leave 62, 63 and 64 covered, one too many for
  // the button.
  for (int n = 1; n <= 61; ++n) EXPECT_FALSE(game.Flip(n).picture_button) << n;
  EXPECT_EQ(game.covered_count(), 3);
  const FlipGame::FlipResult two = game.Flip(62);
  EXPECT_EQ(two.covered, 2);
  EXPECT_TRUE(two.picture_button);
  EXPECT_TRUE(game.Flip(63).picture_button) << "one covered";
  // Clicking 62 and then 63 again covers them again, so the count goes from 1 to 2 to 3: the
  // button follows the present count and does not stay once shown.
  const FlipGame::FlipResult back = game.Flip(62);
  EXPECT_EQ(back.covered, 2);
  EXPECT_TRUE(back.picture_button);
  const FlipGame::FlipResult three = game.Flip(63);
  EXPECT_EQ(three.covered, 3);
  EXPECT_FALSE(three.picture_button);
  EXPECT_FALSE(three.won);
  EXPECT_TRUE(game.running());
}

TEST(FlipGameTest, UncoveringTheLastSquareWinsAndEndsTheRound) {
  FlipGame game = Running(NextSquare());
  FlipGame::FlipResult result;
  // Squares 1, 3, ..., 63 each uncover themselves and the next.
  for (int n = 1; n <= kSquares; n += 2) {
    // Judges the click before this one, and on the first pass a fresh result; the last click is
    // judged after the loop.
    EXPECT_FALSE(result.won) << n;
    result = game.Flip(n);
  }
  EXPECT_TRUE(result.won);
  EXPECT_EQ(result.covered, 0);
  EXPECT_TRUE(result.picture_button);
  EXPECT_EQ(result.message, kWonMessage);
  EXPECT_FALSE(game.running());

  const FlipGame::FlipResult after = game.Flip(1);
  EXPECT_FALSE(after.flipped);
  EXPECT_TRUE(after.changes.empty());
  // 64 squares at two a click make 32, so the refused click was not counted.
  EXPECT_EQ(game.clicks(), 32);
  EXPECT_EQ(game.covered_count(), 0);
  EXPECT_FALSE(game.Tick()) << "the clock of a round that is over stands";
  EXPECT_EQ(game.seconds_left(), 301);
}

TEST(FlipGameTest, TheTickThatReachesNoughtRunsTheTimeOut) {
  FlipGame game = Running(NextSquare());
  game.Flip(7);
  for (int tick = 1; tick <= 300; ++tick) ASSERT_FALSE(game.Tick()) << tick;
  EXPECT_EQ(game.seconds_left(), 1);
  EXPECT_TRUE(game.running());
  EXPECT_TRUE(game.Tick()) << "301 seconds after the set-up";
  EXPECT_EQ(game.seconds_left(), 0);
  EXPECT_FALSE(game.running());
  EXPECT_FALSE(game.Tick()) << "once";
  EXPECT_EQ(game.seconds_left(), 0);
  EXPECT_FALSE(game.Flip(7).flipped);
  EXPECT_EQ(game.covered_count(), 62) << "the board stays as it was";
}

TEST(FlipGameTest, EndingTheRoundStopsTheBoardAndTheClockButKeepsTheCount) {
  FlipGame game = Running(NextSquare());
  // The two clicks uncover squares 1 to 4, hence the 60 covered at the end.
  game.Flip(1);
  game.Flip(3);
  game.Tick();
  game.EndRound();
  EXPECT_FALSE(game.running());
  EXPECT_FALSE(game.Flip(5).flipped);
  EXPECT_FALSE(game.Tick());
  EXPECT_EQ(game.clicks(), 2);
  EXPECT_EQ(game.seconds_left(), 300);
  EXPECT_EQ(game.covered_count(), 60);
}

}  // namespace
}  // namespace varendal::games::tile_flip
