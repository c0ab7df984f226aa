/*
 * Checks the sliding puzzle from its tables up to the solved picture, with the shuffle, the clock
 * and the shuffle animation. GridLists describes a 4x4 grid, Write turns it into table text and
 * Read parses that back, so a test can spoil either the lists or the text before a SlideGame is
 * built. Arrange then sets a known position, Slide plays one click on it, and Home and SlotsOf
 * give arrangements that can be compared whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "content/number_table.h"
#include "games/sliding_puzzle/rules.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::sliding_puzzle {
namespace {

using Lists = std::array<std::vector<int>, kTiles>;
using Arrangement = std::array<int, kTiles>;

// The slots beside each slot of the 4x4 grid.
Lists GridLists() {
  // The neighbours go in as above, left, right, below, which is ascending: slot 6 gets 2, 5, 7,
  // 10. The vectors are compared in that order later.
  Lists lists;
  for (int s = 1; s <= kTiles; ++s) {
    auto& around = lists[static_cast<std::size_t>(s - 1)];
    if (s > 4) around.push_back(s - 4);
    if ((s - 1) % 4 > 0) around.push_back(s - 1);
    if ((s - 1) % 4 < 3) around.push_back(s + 1);
    if (s <= 12) around.push_back(s + 4);
  }
  return lists;
}

// The three tables as a disc holds them.
struct Tables {
  content::NumberTable positions, ranges, lists;
};
// The lists are laid end to end in one table, and a slot's range gives its first and last field
// there, counted from 0 with both ends included. Slot 1 has two neighbours and gets 0 to 1, slot 2
// has three and gets 2 to 4. The full grid fills 48 fields.
Tables Write(const Lists& lists, int slots = kTiles) {
  disc::TableWriter positions, ranges, fields;
  int next = 0;
  for (int s = 1; s <= slots; ++s) {
    positions.Record({1 + 100 * ((s - 1) % 4), 1 + 100 * ((s - 1) / 4)});
    const auto& around = lists[static_cast<std::size_t>(s - 1)];
    for (int slot : around) fields.Field(slot);
    ranges.Record({next, next + static_cast<int>(around.size()) - 1});
    next += static_cast<int>(around.size());
  }
  return {{kSlotPositionsTable, positions.Text()}, {kNeighbourRangesTable, ranges.Text()}, {kNeighbourListsTable, fields.Text()}};
}
// Braced initialisers run from left to right, so a fault in the positions is raised before the
// neighbour tables are looked at.
PuzzleTables Read(const Tables& t) { return {ReadSlotPositions(t.positions), ReadSlotNeighbours(t.ranges, t.lists)}; }

// Tile t stands in slot t, but for the changes given.
Arrangement Home(std::map<int, int> changes = {}) {
  // The index is the tile less one and the value is its slot. Changes are not checked against each
  // other, so a move has to be given with its counterpart, as in {{1, 16}, {16, 1}}, or two tiles
  // would share a slot.
  Arrangement slots{};
  std::iota(slots.begin(), slots.end(), 1);
  for (const auto& [tile, slot] : changes) slots[static_cast<std::size_t>(tile - 1)] = slot;
  return slots;
}

Arrangement SlotsOf(const SlideGame& game) {
  Arrangement slots{};
  for (int t = 1; t <= kTiles; ++t) slots[static_cast<std::size_t>(t - 1)] = game.slot_of(t);
  return slots;
}

TEST(SlidingTablesTest, PositionsAndTheDiscsOwnNeighbourListsAreRead) {
  const PuzzleTables tables = Read(Write(GridLists()));
  EXPECT_EQ(tables.positions[0], (gfx::Point{1, 1}));
  EXPECT_EQ(tables.positions[6], (gfx::Point{201, 101}));
  EXPECT_EQ(tables.positions[15], (gfx::Point{301, 301}));
  EXPECT_EQ(tables.neighbours[0], (std::vector<int>{2, 5}));
  EXPECT_EQ(tables.neighbours[5], (std::vector<int>{2, 5, 7, 10}));
  EXPECT_EQ(tables.neighbours[15], (std::vector<int>{12, 15}));
  SlideGame game(tables);
  EXPECT_EQ(game.SlotRect(7), (gfx::Rect{201, 101, 98, 98}));
}

TEST(SlidingTablesTest, TheListsAloneSayWhereATileMaySlide) {
  // Slot 16 beside slot 1, which is no neighbour on the grid, and slot 2 not beside slot 1,
  // which is one.
  Lists lists = GridLists();
  lists[0] = {16};
  lists[1] = {3, 6};
  lists[15] = {1};
  SlideGame game(Read(Write(lists)));
  game.Arrange(Home({{1, 16}, {16, 1}}));  // the blank in slot 1
  EXPECT_FALSE(game.CanSlide(2)) << "slot 2 lies beside slot 1 on the grid, not in its list";
  // Slot 5 still lists slot 1, while slot 1 lists 16 alone. The list that counts is therefore that
  // of the tile's slot, not that of the blank's.
  EXPECT_TRUE(game.CanSlide(5));
  EXPECT_TRUE(game.CanSlide(1)) << "slot 16 names slot 1";
  EXPECT_TRUE(game.Slide(1).moved);
  EXPECT_EQ(game.slot_of(1), 1);
  EXPECT_EQ(game.slot_of(kBlank), 16);
}

TEST(SlidingTablesTest, AShortOrBrokenTableIsNamedWithItsCause) {
  const Tables good = Write(GridLists());
  Lists eighteen = GridLists();
  // Slot 4 keeps two neighbours, so the ranges stay valid and the slot number 17 is the one fault.
  eighteen[3] = {3, 17};
  struct Case {
    const char* what;
    Tables tables;
    const char* named;
    const char* cause;
  };
  std::vector<Case> cases = {
      {"15 slot positions", good, kSlotPositionsTable, "holds 15 of the 16 slot positions"},
      {"15 neighbour ranges", good, kNeighbourRangesTable, "holds 15 of the 16 neighbour ranges"},
      {"a list past the end of the lists", good, kNeighbourListsTable, "slot 16 ends at field 47, past the 46 fields"},
      {"a list that runs backwards", good, kNeighbourRangesTable, "slot 1 runs from field 1 to field 0"},
      {"a slot outside the grid", Write(eighteen), kNeighbourListsTable, "names slot 17 of a grid of 16"},
      {"a field that is not a number", good, kSlotPositionsTable, ""},
  };
  const std::string positions = good.positions.text();
  // A record of two fields takes 16 characters, so 15 * 16 keeps 15 records. In the lists a field
  // takes 8, and 46 * 8 cuts off the two fields of slot 16, numbers 46 and 47.
  cases[0].tables.positions = {kSlotPositionsTable, positions.substr(0, 15 * 16)};
  cases[1].tables.ranges = {kNeighbourRangesTable, good.ranges.text().substr(0, 15 * 16)};
  cases[2].tables.lists = {kNeighbourListsTable, good.lists.text().substr(0, 46 * 8)};
  std::string backwards = good.ranges.text();
  // The first record becomes 1 to 0 where it was 0 to 1, so the range ends before it starts.
  backwards.replace(0, 16, "0000000100000000");
  cases[3].tables.ranges = {kNeighbourRangesTable, backwards};
  std::string letters = positions;
  // Character 40 begins the sixth field, the y of slot 3.
  letters.replace(40, 8, "00000x01");
  cases[5].tables.positions = {kSlotPositionsTable, letters};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Read(c.tables);
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.named), std::string::npos) << text;
      EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    }
  }
}

class SlideGameTest : public ::testing::Test {
 protected:
  void SetUp() override { game_.NewRound(random_); }
  sys::RandomSource random_{5};
  SlideGame game_{Read(Write(GridLists()))};
};

TEST_F(SlideGameTest, AShufflePlacesEveryTileOnASlotOfItsOwnUniformly) {
  // Tile by slot, over many shuffles: each of the 16 slots about 1 in 16 for every tile.
  constexpr int kShuffles = 16000;
  // A tile should reach a slot 16000 / 16 = 1000 times. The standard deviation is about 31, so
  // bounds 150 away leave nearly five of them for chance.
  std::array<std::array<int, kTiles>, kTiles> seen{};
  for (int i = 0; i < kShuffles; ++i) {
    ASSERT_TRUE(game_.Shuffle(random_));
    std::set<int> slots;
    for (int t = 1; t <= kTiles; ++t) {
      slots.insert(game_.slot_of(t));
      ++seen[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(game_.slot_of(t) - 1)];
    }
    ASSERT_EQ(slots.size(), 16u);
  }
  for (int t = 1; t <= kTiles; ++t) {
    for (int s = 1; s <= kTiles; ++s) {
      const int n = seen[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)];
      EXPECT_GT(n, 850) << "tile " << t << " slot " << s;
      EXPECT_LT(n, 1150) << "tile " << t << " slot " << s;
    }
  }
}

// Tile 15 and the blank start in each other's slots, so one slide solves the picture and ends the
// round. A shuffle is then refused and must leave the arrangement as it is.
TEST_F(SlideGameTest, AShuffleOnlyWhileARoundRuns) {
  game_.Arrange(Home({{15, 16}, {16, 15}}));
  ASSERT_TRUE(game_.Slide(15).solved);
  EXPECT_FALSE(game_.running());
  EXPECT_FALSE(game_.Shuffle(random_));
  EXPECT_EQ(SlotsOf(game_), Home()) << "the solved picture stays";
}

TEST_F(SlideGameTest, OnlyATileBesideTheBlankSlidesIntoIt) {
  // The blank in slot 6, tile 6 in slot 16.
  struct Case {
    int tile;
    bool slides;
  };
  const Case cases[] = {{2, true}, {5, true}, {7, true}, {10, true}, {1, false}, {11, false}, {6, false}, {kBlank, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    // Tile 16 is the blank. Each case starts again from the same position, since a slide that
    // succeeds moves the blank away from slot 6.
    const Arrangement before = Home({{6, 16}, {16, 6}});
    game_.Arrange(before);
    EXPECT_EQ(game_.CanSlide(c.tile), c.slides);
    const SlideGame::Move move = game_.Slide(c.tile);
    EXPECT_EQ(move.moved, c.slides);
    EXPECT_FALSE(move.solved);
    if (c.slides) {
      EXPECT_EQ(game_.slot_of(c.tile), 6);
      // The tile stood in the slot of its own number, so that is where the blank goes.
      EXPECT_EQ(game_.slot_of(kBlank), c.tile);
    } else {
      EXPECT_EQ(SlotsOf(game_), before) << "nothing moves";
    }
  }
}

TEST_F(SlideGameTest, TheBlankCountsInTheSolvedTest) {
  // Every picture tile home but 15, which stands in the blank's home.
  game_.Arrange(Home({{15, 16}, {16, 15}}));
  EXPECT_FALSE(game_.Solved());
  EXPECT_FALSE(game_.Slide(1).solved) << "a click that moves nothing leaves it unsolved";
  const SlideGame::Move home = game_.Slide(15);
  EXPECT_TRUE(home.moved);
  EXPECT_TRUE(home.solved);
  EXPECT_FALSE(game_.running());
  // Slot 12 lies beside the blank's slot 16, so it is the ended round and not the distance that
  // holds tile 12 back.
  EXPECT_FALSE(game_.Slide(12).moved) << "once solved nothing slides";
}

// Slide tests for the solved picture even when the click moves nothing, and that test is what ends
// the round.
TEST_F(SlideGameTest, ARoundSolvedByTheShuffleIsNoticedAtTheNextClick) {
  game_.Arrange(Home());
  EXPECT_TRUE(game_.Solved());
  EXPECT_TRUE(game_.running()) << "the shuffle itself does not end the round";
  const SlideGame::Move click = game_.Slide(1);  // not beside the blank
  EXPECT_FALSE(click.moved);
  EXPECT_TRUE(click.solved);
  EXPECT_FALSE(game_.running());
}

TEST_F(SlideGameTest, FiftyRoundsUseEveryPictureOfThePackOnce) {
  std::set<int> pictures;
  for (int i = 0; i < kPictureCount; ++i) pictures.insert(game_.DrawPicture(random_));
  // Fifty different numbers with 1 as the lowest and 50 as the highest can only be 1 to 50.
  EXPECT_EQ(pictures.size(), 50u);
  EXPECT_EQ(*pictures.begin(), 1);
  EXPECT_EQ(*pictures.rbegin(), 50);
}

// The restart skips 0:00: tick 3600 shows 60:00 and tick 3601 shows 0:01.
TEST(SlideClockTest, CountsUpAndStartsAgainAfterShowingSixtyMinutes) {
  SlideClock clock;
  std::map<int, std::pair<int, int>> shown;  // after tick n: minutes, seconds
  for (int n = 1; n <= 3602; ++n) {
    const SlideClock::Reading r = clock.Tick();
    shown[n] = {r.minutes, r.seconds};
  }
  EXPECT_EQ(shown[1], std::make_pair(0, 1));
  EXPECT_EQ(shown[59], std::make_pair(0, 59));
  EXPECT_EQ(shown[60], std::make_pair(1, 0));
  EXPECT_EQ(shown[3599], std::make_pair(59, 59));
  EXPECT_EQ(shown[3600], std::make_pair(60, 0));
  EXPECT_EQ(shown[3601], std::make_pair(0, 1));
  EXPECT_EQ(shown[3602], std::make_pair(0, 2));
  clock.Reset();
  EXPECT_EQ(clock.elapsed(), 0);
}

TEST(ShuffleAnimationTest, NineFramesInReadingOrderThenAgain) {
  ShuffleAnimation animation;
  std::vector<gfx::Rect> frames;
  for (int i = 0; i < 10; ++i) frames.push_back(animation.Next());
  // The frames lie three to a row, 40 pixels apart: frame 5 is at x = 40 * 2 = 80, y = 40 * 1 =
  // 40.
  for (int f = 0; f < 9; ++f) EXPECT_EQ(frames[static_cast<std::size_t>(f)], (gfx::Rect{40 * (f % 3), 40 * (f / 3), 40, 40})) << f;
  EXPECT_EQ(frames[9], frames[0]);
  // Eleven frames have now been drawn, so without the restart the next would be frame 2.
  animation.Next();
  animation.Restart();
  EXPECT_EQ(animation.Next(), frames[0]);
}

}  // namespace
}  // namespace varendal::games::sliding_puzzle
