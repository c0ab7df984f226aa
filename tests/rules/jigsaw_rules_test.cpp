/*
 * Checks the rules of a jigsaw with 25 pieces, in which piece n belongs on place n. NewGame puts a
 * first piece in the tray and Change swaps it for another. DropAt lays a piece on an empty place,
 * then returns either the next offer or, once the tray's last piece is down, the verdict. The
 * fixture plays on a regular grid of places with a fixed seed, so its helpers can aim at a place
 * by number. The last tests cover the time limit, the pool of pictures and the table that the
 * places are read from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/jigsaw/rules.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::jigsaw {
namespace {

using Verdict = Jigsaw::Verdict;

// Places of 78 pixels on an 80-pixel pitch, five to a row: a 2-pixel seam between them.
Places Grid() {
  Places places{};
  // Place 7 has j - 1 = 6, so it is in column 6 % 5 = 1 and row 6 / 5 = 1 with its corner at (81,
  // 81). It ends at 159, and place 8 begins at 161.
  for (int j = 1; j <= kPieces; ++j) places[static_cast<std::size_t>(j - 1)] = {1 + 80 * ((j - 1) % 5), 1 + 80 * ((j - 1) / 5)};
  return places;
}

gfx::Point Centre(int place) {
  const gfx::Point corner = Grid()[static_cast<std::size_t>(place - 1)];
  // 39 is half of the 78 pixels, so the centre of place 7 is (120, 120), well away from its edges.
  return {corner.x + 39, corner.y + 39};
}

std::vector<int> OneTo(int n) {
  std::vector<int> numbers(static_cast<std::size_t>(n));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

std::vector<int> Without(std::vector<int> numbers, int gone) {
  // The number must be in the list: find would otherwise return the end, which erase may not be
  // given.
  numbers.erase(std::find(numbers.begin(), numbers.end(), gone));
  return numbers;
}

class JigsawTest : public ::testing::Test {
 protected:
  // The first offer is kept because NewGame returns whether it was made with a sound, which can't
  // be asked of the game later.
  void SetUp() override { first_ = game_.NewGame(random_); }

  // The tray's piece dropped on a place.
  Jigsaw::Drop Place(int place) { return game_.DropAt(kTray, Centre(place), random_); }
  // The tray's piece dropped on its own place.
  Jigsaw::Drop PlaceRight() { return Place(game_.offered()); }

  // Entry j - 1 is the piece on place j, and 0 stands for an empty place.
  std::vector<int> Contents() const {
    std::vector<int> contents;
    for (int j = 1; j <= kPieces; ++j) contents.push_back(game_.content(j));
    return contents;
  }

  sys::RandomSource random_{11};
  Jigsaw game_{Grid()};
  Jigsaw::Offer first_;
};

// ---- A new puzzle and its offers ----

TEST_F(JigsawTest, ANewPuzzleIsEmptyAndOffersAPieceSilently) {
  EXPECT_TRUE(game_.running());
  EXPECT_EQ(game_.pieces_left(), kPieces);
  EXPECT_EQ(game_.unplaced(), OneTo(kPieces));
  EXPECT_TRUE(first_.made);
  EXPECT_FALSE(first_.effect) << "the first offer of a puzzle makes no sound";
  EXPECT_EQ(game_.offered(), first_.piece);
  // A piece leaves the offer pool as soon as it is shown, but stays among the unplaced ones until
  // it is dropped on a place. So the pool has 24 entries here and the unplaced list 25.
  EXPECT_EQ(game_.offer_pool(), Without(OneTo(kPieces), first_.piece));
  for (int j = 1; j <= kPieces; ++j) EXPECT_FALSE(game_.occupied(j)) << j;
}

TEST_F(JigsawTest, EveryOfferButThePuzzlesFirstSounds) {
  EXPECT_TRUE(game_.Change(random_).effect);
  // Place 1 is empty at this point, so the drop succeeds whatever piece is in the tray.
  EXPECT_TRUE(Place(1).next.effect) << "the offer after a placement";
  EXPECT_TRUE(game_.Change(random_).effect);
  // A new puzzle's first offer is silent again, even in the middle of a puzzle.
  EXPECT_FALSE(game_.NewGame(random_).effect);
  EXPECT_TRUE(game_.Change(random_).effect);
}

// A second source on the same seed gives the index the offer must have drawn.
TEST(JigsawOffers, AnOfferTakesTheDrawnEntryOfThePoolAndKeepsTheRestInOrder) {
  for (const std::uint64_t seed : {1u, 5u, 900u}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    sys::RandomSource random(seed);
    sys::RandomSource mirror(seed);
    Jigsaw game(Grid());
    std::vector<int> pool = OneTo(kPieces);
    // 30 offers go past the 25 pieces. The 25th empties the pool, which is full again at once
    // because nothing has been placed.
    for (int offer = 0; offer < 30; ++offer) {
      // This works only while an offer takes exactly one number from the source, between 1 and the
      // pool's present size. An extra draw anywhere in the game would put the mirror out of step.
      const int k = mirror.Between(1, static_cast<int>(pool.size()));
      const int want = pool[static_cast<std::size_t>(k - 1)];
      pool.erase(pool.begin() + (k - 1));
      if (pool.empty()) pool = OneTo(kPieces);
      // The offer made by NewGame counts as the first draw from the full pool; the other 29 come
      // from Change.
      const Jigsaw::Offer made = offer == 0 ? game.NewGame(random) : game.Change(random);
      ASSERT_EQ(made.piece, want) << "offer " << offer;
      ASSERT_EQ(game.offer_pool(), pool) << "offer " << offer;
    }
  }
}

TEST_F(JigsawTest, TwentyFourChangesShowEveryPieceOnceAndThenAnyAgain) {
  std::set<int> shown{game_.offered()};
  // The piece from NewGame and 24 changes make 25 draws, one for each piece.
  for (int change = 1; change <= 24; ++change) shown.insert(game_.Change(random_).piece);
  EXPECT_EQ(shown.size(), 25u) << "the piece in the tray counts";
  // The pool is the whole unplaced list again, the piece in the tray among them.
  EXPECT_EQ(game_.offer_pool(), OneTo(kPieces));
  // So the next change may show the very piece in the tray.
  int repeats = 0;
  // After a full round the next piece is one of 25, so about 8 of the 200 seeds should repeat the
  // last one.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    sys::RandomSource random(seed);
    Jigsaw game(Grid());
    game.NewGame(random);
    int last = 0;
    for (int change = 1; change <= 24; ++change) last = game.Change(random).piece;
    repeats += game.Change(random).piece == last;
  }
  EXPECT_GT(repeats, 0);
  EXPECT_LT(repeats, 40) << "about one in 25";
}

TEST_F(JigsawTest, AfterAPlacementTheNextOfferComesFromEveryUnplacedPiece) {
  // Pieces offered and changed away before come back into the pool at once.
  for (int change = 0; change < 5; ++change) game_.Change(random_);
  // The tray's piece must be noted before the drop, because a successful drop replaces it with the
  // next offer.
  const int in_tray = game_.offered();
  const Jigsaw::Drop drop = Place(13);
  ASSERT_EQ(drop.place, 13);
  EXPECT_EQ(game_.content(13), in_tray);
  EXPECT_EQ(game_.pieces_left(), 24);
  EXPECT_EQ(game_.unplaced(), Without(OneTo(kPieces), in_tray));
  ASSERT_TRUE(drop.next.made);
  EXPECT_EQ(game_.offered(), drop.next.piece);
  EXPECT_NE(drop.next.piece, in_tray);
  // 24 pieces are unplaced, and the new one in the tray is taken out of the pool, which leaves 23.
  EXPECT_EQ(game_.offer_pool(), Without(game_.unplaced(), drop.next.piece));
  // Over many seeds the next offer is sometimes one that was offered before the placement.
  int earlier = 0;
  // Each seed shows 13 different pieces and then places the last of them. The 12 others are half
  // of the 24 unplaced, so about 50 of 100 next offers should be among them. If they did not
  // return to the pool, the count would be 0.
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    sys::RandomSource random(seed);
    Jigsaw game(Grid());
    std::set<int> offered{game.NewGame(random).piece};
    for (int change = 0; change < 12; ++change) offered.insert(game.Change(random).piece);
    const int next = game.DropAt(kTray, Centre(1), random).next.piece;
    earlier += offered.count(next) > 0;
  }
  EXPECT_GT(earlier, 20);
}

// ---- Where a piece may go ----

TEST_F(JigsawTest, DropsThatFindNoEmptyPlaceChangeNothing) {
  Place(7);  // place 7 is taken
  const int on_seven = game_.content(7);
  const gfx::Point c7 = Centre(7);
  const gfx::Point corner = Grid()[6];
  struct Case {
    const char* what;
    int from;  // kTray or a place
    gfx::Point point;
  };
  // Place 7 runs from 81 to 159 in both directions, and points on those edges count as outside.
  // The seam case lies at x = 160, just before place 8 begins at 161. The cases share one game,
  // which works because none of them may change it.
  const Case cases[] = {
      {"from the tray onto a taken place", kTray, c7},
      {"from a place back onto itself", 7, c7},
      {"on a place's left edge", kTray, {corner.x, c7.y}},
      {"on a place's top edge", kTray, {c7.x, corner.y}},
      {"on a place's right edge", kTray, {corner.x + 78, c7.y}},
      {"on a place's bottom edge", kTray, {c7.x, corner.y + 78}},
      {"in the seam between two places", kTray, {corner.x + 79, c7.y}},
      {"beside the board", kTray, {450, 120}},
      {"above the board", 7, {200, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> before = Contents();
    const int offered = game_.offered();
    // A refused drop returns place 0 and makes no offer, so the piece that was dragged stays where
    // it came from.
    const Jigsaw::Drop drop = game_.DropAt(c.from, c.point, random_);
    EXPECT_EQ(drop.place, 0);
    EXPECT_FALSE(drop.next.made);
    EXPECT_EQ(drop.verdict, Verdict::kNone);
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(game_.content(7), on_seven);
    EXPECT_EQ(game_.offered(), offered);
    EXPECT_EQ(game_.pieces_left(), 24);
  }
}

TEST_F(JigsawTest, PointsJustInsideAPlaceTakeIt) {
  const gfx::Point c = Grid()[12];  // place 13
  // Place 13 has its corner at (161, 161), so the points use 162 and 238, one pixel inside the
  // edges 161 and 239.
  for (const gfx::Point point : {gfx::Point{c.x + 1, c.y + 1}, gfx::Point{c.x + 77, c.y + 77}, gfx::Point{c.x + 1, c.y + 77}}) {
    // A fresh puzzle is needed for each point, since the drop before has filled place 13.
    game_.NewGame(random_);
    EXPECT_EQ(game_.DropAt(kTray, point, random_).place, 13) << point.x << "," << point.y;
  }
}

// Where places lie on top of each other, the first empty one under the point takes the drop.
TEST(JigsawOverlap, TheFirstEmptyPlaceUnderThePointTakesTheDrop) {
  Places places = Grid();
  // Places 20 and 9 get the corner of place 3, so all three lie under one point.
  places[20 - 1] = places[3 - 1];
  places[9 - 1] = places[3 - 1];
  sys::RandomSource random(3);
  Jigsaw game(places);
  game.NewGame(random);
  const gfx::Point point = Centre(3);
  // The lowest number wins while it is empty, so successive drops fill 3, 9 and 20. The fourth
  // finds no empty place left under the point and is refused.
  EXPECT_EQ(game.DropAt(kTray, point, random).place, 3);
  EXPECT_EQ(game.DropAt(kTray, point, random).place, 9);
  EXPECT_EQ(game.DropAt(kTray, point, random).place, 20);
  EXPECT_EQ(game.DropAt(kTray, point, random).place, 0);
}

TEST_F(JigsawTest, PlacedPiecesMoveBetweenEmptyPlacesWhilePiecesAreLeft) {
  Place(1);
  const int piece = game_.content(1);
  const int offered = game_.offered();
  EXPECT_TRUE(game_.CanLift(1));
  EXPECT_FALSE(game_.CanLift(2)) << "an empty place holds nothing to lift";
  // The first argument is the place the piece is lifted from. The tray is not involved, so the
  // offer, the pieces left and the unplaced list must stay the same.
  const Jigsaw::Drop drop = game_.DropAt(1, Centre(25), random_);
  EXPECT_EQ(drop.place, 25);
  EXPECT_FALSE(drop.next.made) << "moving a placed piece offers nothing";
  EXPECT_EQ(drop.verdict, Verdict::kNone);
  EXPECT_EQ(game_.content(25), piece);
  EXPECT_EQ(game_.content(1), 0);
  EXPECT_EQ(game_.pieces_left(), 24);
  EXPECT_EQ(game_.offered(), offered);
  EXPECT_EQ(game_.unplaced(), Without(OneTo(kPieces), piece));
}

// ---- The verdict ----

TEST_F(JigsawTest, EveryPieceOnItsOwnPlaceWins) {
  Jigsaw::Drop drop;
  for (int placed = 1; placed <= kPieces; ++placed) {
    ASSERT_TRUE(game_.running());
    ASSERT_TRUE(game_.CanLift(kTray));
    // Every piece is offered until it is placed, and its own place is still empty, so 25 such
    // drops complete the puzzle.
    drop = PlaceRight();
    ASSERT_NE(drop.place, 0);
    // The verdict comes only with the piece that leaves none over; the drops before it return the
    // next offer instead.
    if (placed < kPieces) {
      ASSERT_EQ(drop.verdict, Verdict::kNone) << placed;
    }
  }
  EXPECT_EQ(drop.verdict, Verdict::kWon);
  EXPECT_EQ(drop.message, kWonMessage);
  EXPECT_FALSE(drop.next.made);
  EXPECT_FALSE(game_.running());
  EXPECT_EQ(game_.pieces_left(), 0);
  EXPECT_EQ(game_.offered(), 0) << "the tray is empty";
  EXPECT_TRUE(game_.unplaced().empty());
  EXPECT_EQ(Contents(), OneTo(kPieces));
}

TEST_F(JigsawTest, OnePieceOutOfPlaceLoses) {
  // Two pieces swapped, the rest right.
  std::vector<int> targets;
  for (int placed = 1; placed <= kPieces; ++placed) {
    const int piece = game_.offered();
    // Piece 1 goes to place 2 and piece 2 to place 1, so each place is used once and only these
    // two are wrong.
    const int place = piece == 1 ? 2 : piece == 2 ? 1 : piece;
    const Jigsaw::Drop drop = Place(place);
    if (placed == kPieces) {
      EXPECT_EQ(drop.verdict, Verdict::kLost);
      EXPECT_EQ(drop.message, kLostMessage);
    }
  }
  EXPECT_FALSE(game_.running());
  EXPECT_FALSE(game_.CanLift(1)) << "the verdict is final";
  // Place 2 is occupied too, but the point is that no piece can be moved any more once the verdict
  // has been given.
  EXPECT_EQ(game_.DropAt(1, Centre(2), random_).place, 0);
}

TEST_F(JigsawTest, APieceMovedToItsOwnPlaceBeforeTheLastCountsAsRight) {
  // The first piece goes to a wrong place, then is moved to its own before the end.
  const int first = game_.offered();
  // Piece 25 has no place after it, so it uses 24; any other piece goes one place too far.
  const int wrong = first == 25 ? 24 : first + 1;
  ASSERT_EQ(Place(wrong).place, wrong);
  // Moving the piece home also frees the wrong place, which its own piece needs later. Without
  // this step PlaceRight would be refused there.
  ASSERT_EQ(game_.DropAt(wrong, Centre(first), random_).place, first);
  Jigsaw::Drop drop;
  while (game_.pieces_left() > 0) drop = PlaceRight();
  // The verdict looks at where the pieces lie at the end and not at the way they came there.
  EXPECT_EQ(drop.verdict, Verdict::kWon);
}

// ---- The clock ----

TEST_F(JigsawTest, TimeOutStopsThePuzzleWithPiecesLeft) {
  // One piece is left, and dropping it on its own place would win. That makes it the strictest
  // test of whether the clock has really stopped the game.
  for (int placed = 1; placed <= 24; ++placed) PlaceRight();  // nearly complete
  ASSERT_TRUE(game_.running());
  game_.TimeOut();
  EXPECT_FALSE(game_.running());
  EXPECT_FALSE(game_.CanLift(kTray));
  EXPECT_FALSE(game_.CanLift(1));
  EXPECT_FALSE(game_.Change(random_).made);
  // The aim is the remaining piece's own empty place, so the stopped puzzle is the only reason for
  // a refusal.
  EXPECT_EQ(game_.DropAt(kTray, Centre(game_.offered()), random_).place, 0) << "a drag cut short places nothing";
  EXPECT_EQ(game_.pieces_left(), 1);
  EXPECT_EQ(kSeconds, 300);
  EXPECT_EQ(kTimeOutMessage, 16);
  // A new puzzle starts afresh.
  EXPECT_TRUE(game_.NewGame(random_).made);
  EXPECT_TRUE(game_.running());
  EXPECT_EQ(game_.pieces_left(), kPieces);
  // The 24 pieces placed before the time ran out must be gone from the board.
  EXPECT_EQ(Contents(), std::vector<int>(kPieces, 0));
}

// ---- The picture pool ----

TEST(JigsawPictures, FiftyPicturesEachOnceBeforeAnyRepeats) {
  sys::RandomSource random(4);
  Jigsaw game(Grid());
  EXPECT_EQ(game.pool().size(), 50);
  std::vector<int> drawn;
  // Pictures are drawn here without a puzzle having been started, so their pool does not depend on
  // NewGame.
  for (int i = 0; i < 50; ++i) drawn.push_back(game.DrawPicture(random));
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, OneTo(50));
  EXPECT_EQ(std::string(kPicturePack), "data1\\data001.dat");
  EXPECT_EQ(std::string(kPicturePrefix), "l");
}

// ---- The places table ----

std::string PlacesText(int records) {
  disc::TableWriter writer;
  // Record 1 holds 13 and 507, record 25 holds 253 and 675. The values differ from one record to
  // the next, so reading the wrong one shows.
  for (int j = 1; j <= records; ++j) writer.Record({10 * j + 3, 500 + 7 * j});
  return writer.Text();
}

TEST(JigsawPlaces, RecordJIsTheLeftAndTopOfPlaceJ) {
  const Places places = ReadPlaces(content::NumberTable(kPlacesTable, PlacesText(25)));
  for (int j = 1; j <= kPieces; ++j) EXPECT_EQ(places[static_cast<std::size_t>(j - 1)], (gfx::Point{10 * j + 3, 500 + 7 * j})) << j;
}

TEST(JigsawPlaces, AShortOrBadTableIsAContentErrorNamingIt) {
  std::string bad_field = PlacesText(25);
  // 17 records of 16 characters and one field of 8 come before this spot, 280 characters in all.
  // The replacement has the same length, so the records after it do not move.
  bad_field.replace(16 * 17 + 8, 8, "   1x345");  // place 18's top
  struct Case {
    const char* what;
    std::string text;
  };
  // The shortened table keeps 397 of its 400 characters, so only the last number is damaged and
  // the reader must notice it at the very end.
  const Case cases[] = {
      {"empty", ""},
      {"24 places", PlacesText(24)},
      {"the last field cut short", PlacesText(25).substr(0, 16 * 25 - 3)},
      {"a field that is not a number", bad_field},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadPlaces(content::NumberTable(kPlacesTable, c.text));
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), "data2\\data023");
    }
  }
}

TEST(JigsawPlaces, AMissingTableIsAContentErrorNamingIt) {
  testing::TempDir disc_dir;
  content::ScratchLocation scratch;
  // The folder is still empty here, so the load must fail, and the error has to carry the table's
  // name in the form the game uses.
  const sys::Disc disc({disc_dir.path()});
  const content::ContentStore store(disc, scratch);
  try {
    LoadPlaces(store);
    ADD_FAILURE() << "no error";
  } catch (const sys::ContentError& e) {
    EXPECT_EQ(e.file(), "data2\\data023");
  }
  // Found without regard to case, as on a copy of an original disc.
  disc_dir.Write("DATA2/DATA023", PlacesText(25));
  // A new disc is opened on the same folder now that it holds the table. Index 24 is place 25,
  // with 10 * 25 + 3 = 253 and 500 + 7 * 25 = 675.
  const sys::Disc copy({disc_dir.path()});
  EXPECT_EQ(LoadPlaces(content::ContentStore(copy, scratch))[24], (gfx::Point{253, 675}));
}

}  // namespace
}  // namespace varendal::games::jigsaw
