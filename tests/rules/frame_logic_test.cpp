/*
 * Checks three helpers for games on an 8 by 8 board: the row and column arithmetic, the reading of
 * the table of square positions, and the pool that picture numbers are drawn from. The board tests
 * compare whole sets of squares, and the table tests build their own text, either parsed directly
 * or loaded through a temporary disc folder. The pool tests use fixed seeds, so each run draws the
 * same numbers, and one of them predicts the draws with a second source on the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/frame/board_columns.h"
#include "games/frame/board_positions.h"
#include "games/frame/picture_pool.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/table_writer.h"

namespace varendal::games {
namespace {

std::vector<int> OneTo(int n) {
  std::vector<int> numbers(static_cast<std::size_t>(n));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

// ---- The columns of the board ----

std::vector<int> SquaresWhere(bool (*in)(int)) {
  // Only 1 to 64 are tried, in ascending order. Numbers off the board need checks of their own,
  // and a list compared with this one must be sorted.
  std::vector<int> squares;
  for (int n = 1; n <= 64; ++n)
    if (in(n)) squares.push_back(n);
  return squares;
}

std::vector<int> ColumnSquares(int column) {
  std::vector<int> squares;
  // Column 8 gives 8, 16 and so on up to 64.
  for (int row = 0; row < 8; ++row) squares.push_back(8 * row + column);
  return squares;
}

std::vector<int> Merged(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  // Two columns joined end to end give 1, 9, ... 57, 2, 10, ...; sorting makes that 1, 2, 9, 10,
  // ..., the order SquaresWhere returns.
  std::sort(a.begin(), a.end());
  return a;
}

TEST(BoardColumns, SquaresRunRowByRow) {
  struct Case {
    int square, row, column;
  };
  // Squares 8, 16 and 64 are the ones where a plain division by 8 goes wrong: 8 / 8 is already 1
  // and 8 % 8 is 0, but the square is in row 1, column 8.
  for (const Case& c : {Case{1, 1, 1}, Case{8, 1, 8}, Case{9, 2, 1}, Case{16, 2, 8}, Case{28, 4, 4}, Case{57, 8, 1},
                        Case{64, 8, 8}}) {
    SCOPED_TRACE("square " + std::to_string(c.square));
    EXPECT_EQ(RowOf(c.square), c.row);
    EXPECT_EQ(ColumnOf(c.square), c.column);
  }
}

TEST(BoardColumns, EdgeColumnSetsHoldExactlyTheirSquares) {
  EXPECT_EQ(SquaresWhere(InColumn1), ColumnSquares(1));
  EXPECT_EQ(SquaresWhere(InColumn8), ColumnSquares(8));
  EXPECT_EQ(SquaresWhere(InColumns12), Merged(ColumnSquares(1), ColumnSquares(2)));
  EXPECT_EQ(SquaresWhere(InColumns78), Merged(ColumnSquares(7), ColumnSquares(8)));
  EXPECT_EQ(SquaresWhere(OnBoard), OneTo(64));
  EXPECT_FALSE(OnBoard(0));
  EXPECT_FALSE(OnBoard(65));
  EXPECT_FALSE(OnBoard(-9));
}

// ---- The square positions table ----

// A table whose every number is different, so a record read from the wrong place shows.
std::string PositionsText(int records) {
  disc::TableWriter writer;
  // Record 1 holds 13 and 1007, record 64 holds 643 and 1448. The first numbers stay below 1000
  // and the second above it, so the two can't be confused either.
  for (int n = 1; n <= records; ++n) writer.Record({10 * n + 3, 1000 + 7 * n});
  return writer.Text();
}

TEST(BoardPositions, RecordNIsTheLeftAndTopOfSquareN) {
  const content::NumberTable table(kBoardPositionsTable, PositionsText(64));
  const BoardPositions plain = ReadBoardPositions(table);
  // The second argument exchanges the two numbers of a record: square 1 is read as (1007, 13)
  // instead of (13, 1007).
  const BoardPositions swapped = ReadBoardPositions(table, true);
  for (int n = 1; n <= 64; ++n) {
    SCOPED_TRACE("square " + std::to_string(n));
    const auto i = static_cast<std::size_t>(n - 1);
    EXPECT_EQ(plain[i], (gfx::Point{10 * n + 3, 1000 + 7 * n}));
    EXPECT_EQ(swapped[i], (gfx::Point{1000 + 7 * n, 10 * n + 3}));
  }
}

TEST(BoardPositions, ShortOrBadTableIsAContentErrorNamingIt) {
  std::string bad_field = PositionsText(64);
  // A record is two fields of 8 characters, so 16 * 40 skips 40 records and 8 more skips square
  // 41's left. The new text is also 8 characters long, which keeps the later records in their
  // places and leaves this field as the only fault.
  bad_field.replace(16 * 40 + 8, 8, "  12x456");  // square 41's top
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"63 records", PositionsText(63)},
      {"last field cut short", PositionsText(64).substr(0, 16 * 64 - 3)},
      {"a field that is not a number", bad_field},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const content::NumberTable table(kBoardPositionsTable, c.text);
    // The failure after the call is reached only if no exception came. Another type of exception
    // isn't caught here and fails the test as well.
    try {
      ReadBoardPositions(table);
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data016");
    }
  }
}

class BoardPositionsOnDisc : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: disc_ needs the folder's path, and store_
  // needs disc_ and scratch_. Reordering them would use a member before it exists.
  testing::TempDir disc_dir_;
  content::ScratchLocation scratch_;
  sys::Disc disc_{{disc_dir_.path()}};
  content::ContentStore store_{disc_, scratch_};
};

TEST_F(BoardPositionsOnDisc, LoadsTableData016OfFolderData2) {
  // The table is written after disc_ was built, so the store must find a file that appears later.
  // The name on disk is in capitals, while the errors name it in small letters.
  disc_dir_.Write("DATA2/DATA016", PositionsText(64));
  const BoardPositions positions = LoadBoardPositions(store_, true);
  EXPECT_EQ(positions[0], (gfx::Point{1007, 13}));
  EXPECT_EQ(positions[63], (gfx::Point{1448, 643}));
}

TEST_F(BoardPositionsOnDisc, MissingOrBadTableNamesIt) {
  // The missing table has to come first, because the file written for the second pass stays in the
  // folder until the test ends.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "bad table" : "missing table");
    if (present) disc_dir_.Write("DATA2/DATA016", "garbage\r\n");
    try {
      LoadBoardPositions(store_);
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data016");
    }
  }
}

// ---- The picture pool ----

TEST(PicturePool, StartsFullInAscendingOrder) {
  const PicturePool pool(6);
  EXPECT_EQ(pool.size(), 6);
  EXPECT_EQ(pool.length(), 6);
  EXPECT_EQ(pool.left(), OneTo(6));
}

// A second source on the same seed gives the k the pool must have chosen.
TEST(PicturePool, DrawTakesTheKthLeftAndKeepsTheRestInOrderOverTwoRounds) {
  constexpr int kSize = 7;
  for (const std::uint64_t seed : {1u, 2u, 77u, 4096u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    sys::RandomSource random(seed);
    sys::RandomSource mirror(seed);
    PicturePool pool(kSize);
    std::vector<int> expected = OneTo(kSize);
    for (int draw = 1; draw <= 2 * kSize; ++draw) {
      SCOPED_TRACE("draw " + std::to_string(draw));
      // The mirror must be asked once per draw, with the same bounds as the pool, or the two
      // sources drift apart. With 1 to 7 left and k = 3, the number drawn is 3 and 1, 2, 4, 5, 6,
      // 7 remain.
      const int k = mirror.Between(1, static_cast<int>(expected.size()));
      const auto at = expected.begin() + (k - 1);
      const int want = *at;
      expected.erase(at);
      // The refill belongs to the draw that takes the last number, so after draw 7 the pool
      // already shows all seven again and is never seen empty.
      if (expected.empty()) expected = OneTo(kSize);
      ASSERT_EQ(pool.Draw(random), want);
      ASSERT_EQ(pool.left(), expected);
      ASSERT_EQ(pool.length(), static_cast<int>(expected.size()));
    }
  }
}

TEST(PicturePool, EveryNumberOnceBeforeAnyRepeats) {
  // Size 1 is the extreme case: each draw empties the pool and refills it, so it must give 1 every
  // time.
  for (const int size : {1, 2, 5, kBoardPictureCount}) {
    for (const std::uint64_t seed : {3u, 12345u}) {
      SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
      sys::RandomSource random(seed);
      PicturePool pool(size);
      for (int round = 1; round <= 2; ++round) {
        std::vector<int> drawn;
        for (int i = 0; i < size; ++i) drawn.push_back(pool.Draw(random));
        // The order of the draws is random, so the numbers are sorted first; a repeated or skipped
        // number would still show.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, OneTo(size)) << "round " << round;
        EXPECT_EQ(pool.left(), OneTo(size)) << "full again at once after round " << round;
      }
    }
  }
}

// Once the pool is refilled, the number just drawn is as likely as any other.
TEST(PicturePool, FirstDrawOfARoundMayRepeatTheLastOfThePrevious) {
  constexpr int kSize = 3;
  int repeats = 0;
  int rounds = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    sys::RandomSource random(seed);
    PicturePool pool(kSize);
    int last = 0;
    // These draws use up exactly one round, which leaves in last the number that emptied the pool.
    for (int i = 0; i < kSize; ++i) last = pool.Draw(random);
    const int next = pool.Draw(random);
    ASSERT_GE(next, 1);
    ASSERT_LE(next, kSize);
    ++rounds;
    if (next == last) ++repeats;
  }
  // Expected a third of the rounds; far from both 0 and all.
  EXPECT_GT(repeats, rounds / 5);
  // With 300 rounds the limits are 60 and 150, around an expected 100. A pool that held back the
  // last number would give 0 repeats.
  EXPECT_LT(repeats, rounds / 2);
}

}  // namespace
}  // namespace varendal::games
