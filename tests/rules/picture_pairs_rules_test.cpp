/*
 * The pairs game is tested from its chooser and card layout through the placing of the cards to
 * play and pictures. Placement takes its random numbers through a function, so tests can pass a
 * script or always take the first free position and know where each pair lies. In play, TurnCard
 * opens two cards and Compare then settles them; between the two calls the game accepts neither a
 * third card nor a new game. The last tests arrange a board picture by placement and load faces
 * and backs from packs written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/picture_pairs/item_pictures.h"
#include "games/picture_pairs/rules.h"
#include "platform/gfx/jpeg.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/pack_writer.h"

namespace varendal::games::picture_pairs {
namespace {

// Draws that always take the first free position: pair j lands on 2j-1 and 2j, the second
// card each time in its partner's domino with a draw of 1, which the correction keeps.
int First(int /*length*/) { return 1; }

// Draws given in order.
IndexDraw Script(std::vector<int> draws) {
  // The position in the script is shared through a pointer, so copies of the function go on from
  // the same place and do not start again at the first draw.
  auto next = std::make_shared<std::size_t>(0);
  return [draws = std::move(draws), next](int length) {
    // A script that is too short throws here and does not hand out made-up draws.
    const int k = draws.at((*next)++);
    // Catches a scripted draw beyond the number of free positions, which would make the test
    // itself wrong.
    EXPECT_LE(k, length);
    return k;
  };
}

TEST(PicturePairsItems, TwentyFourWithoutTwelveLaidDownTheChooserColumns) {
  const auto& items = Items();
  EXPECT_EQ(std::count(items.begin(), items.end(), 12), 0);
  EXPECT_EQ(items.front(), 1);
  EXPECT_EQ(items.back(), 25);
  // A multiset keeps repeats, so an item shown in two cells would make the comparison below fail.
  std::multiset<int> cells;
  for (int column = 1; column <= kChooserColumns; ++column) {
    for (int row = 1; row <= kChooserRows; ++row) {
      // A cell without an item gives 0 and is left out, as at column 3, row 3.
      if (const int item = ChooserCellItem(column, row); item != 0) cells.insert(item);
    }
  }
  EXPECT_EQ(cells, std::multiset<int>(items.begin(), items.end()));

  struct Cell {
    int column, row, item;
  };
  // Column 3 is the irregular one: item 12 is left out, so 11 is followed by 13, then by the empty
  // cell, then by 14 and 15.
  for (const Cell c : {Cell{1, 1, 1}, {1, 5, 5}, {2, 1, 6}, {3, 1, 11}, {3, 2, 13}, {3, 3, 0}, {3, 4, 14},
                       {3, 5, 15}, {4, 1, 16}, {5, 5, 25}}) {
    EXPECT_EQ(ChooserCellItem(c.column, c.row), c.item) << c.column << "," << c.row;
  }
}

TEST(PicturePairsBoard, CardsLieOnTheirRowsAndColumnsInsideTheBoard) {
  struct Case {
    int position, left, top;
  };
  // Cards are 129 pixels apart across and 99 down, four to a row. Position 10 is the second card
  // of the third row: 6 + 129 = 135 and 5 + 2 * 99 = 203.
  for (const Case c : {Case{1, 6, 5}, {2, 135, 5}, {4, 393, 5}, {5, 6, 104}, {10, 135, 203}, {16, 393, 302}}) {
    EXPECT_EQ(CardRect(c.position), (gfx::Rect{c.left, c.top, kCardWidth, kCardHeight})) << c.position;
  }
  EXPECT_LE(CardRect(16).right(), kBoardWidth);
  EXPECT_LE(CardRect(16).bottom(), kBoardHeight);
}

TEST(PicturePairsPlacement, DominoCorrectionTable) {
  // A draw of 1 stays as it is and the larger ones listed become smaller, so a corrected index
  // still points into the list of free positions.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3},
                                                  {6, 3}, {7, 4}, {8, 4}, {11, 7}, {15, 11}};
  for (const auto& [k, corrected] : cases) EXPECT_EQ(CorrectedIndex(k), corrected) << k;

  // A domino is an odd position and the even one after it, and the order of the two arguments does
  // not matter.
  EXPECT_TRUE(SameDomino(6, 5));
  EXPECT_TRUE(SameDomino(5, 6));
  EXPECT_TRUE(SameDomino(16, 15));
  EXPECT_FALSE(SameDomino(5, 4));  // across two dominoes
  EXPECT_FALSE(SameDomino(9, 5));  // one above the other
}

TEST(PicturePairsPlacement, SecondCardInItsPartnersDominoIsMoved) {
  // Pairs 1 to 3 on 1-2, 3-4, 5-6; pair 4's first card on 13 (index 7 of 7..16); its second
  // draw k = 7 of the nine left lands on 14, the other half of 13's domino, and index 4
  // (position 10) is taken instead.
  const Placement placement = PlaceCards(Script({1, 1, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1, 1, 1}));
  // The arrays are indexed by pair less one, so entry 3 is pair 4. The script is read two draws to
  // a pair, which makes its seventh and eighth draws those of pair 4.
  EXPECT_EQ(placement.first[3], 13);
  EXPECT_EQ(placement.second[3], 10);

  // A draw of 1 stays 1: the second card may still be its partner's neighbour.
  const Placement in_order = PlaceCards(First);
  for (int j = 1; j <= kPairs; ++j) {
    EXPECT_EQ(in_order.first[static_cast<std::size_t>(j - 1)], 2 * j - 1);
    EXPECT_EQ(in_order.second[static_cast<std::size_t>(j - 1)], 2 * j);
  }
}

TEST(PicturePairsPlacement, EveryPositionHoldsOnePieceAndPiecesOfAPairShareIt) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    sys::RandomSource random(seed);
    const Placement placement = PlaceCards(random);
    std::set<int> pieces;
    for (int position = 1; position <= kCards; ++position) {
      const int piece = placement.PieceAt(position);
      pieces.insert(piece);
      // Pair j has the pieces 2j - 1 and 2j, and the integer division brings both back to j: 7
      // gives 8 / 2 = 4 and 8 gives 9 / 2 = 4.
      EXPECT_EQ(placement.PairAt(position), (piece + 1) / 2);
    }
    // Sixteen different numbers with 1 as the lowest and 16 as the highest can only be 1 to 16,
    // each once.
    ASSERT_EQ(pieces.size(), 16u) << seed;
    EXPECT_EQ(*pieces.begin(), 1);
    EXPECT_EQ(*pieces.rbegin(), 16);
  }
}

class PicturePairsGame : public ::testing::Test {
 protected:
  // A game with pair j on positions 2j-1 and 2j.
  void SetUp() override { first_ = game_.NewGame(First); }

  // Plays one whole move and leaves no card open, so calls can follow one another. It needs both
  // cards to be playable. It uses EXPECT because the ASSERT macros cannot be used in a function
  // that returns a value.
  PicturePairs::Comparison TurnBoth(int a, int b) {
    EXPECT_TRUE(game_.TurnCard(a).turned);
    EXPECT_TRUE(game_.TurnCard(b).compare);
    return game_.Compare();
  }

  PicturePairs game_;
  PicturePairs::Setup first_;
};

TEST_F(PicturePairsGame, FirstGameIsSilentAndLaterOnesPlayTheNewGameEffect) {
  EXPECT_TRUE(first_.started);
  EXPECT_FALSE(first_.effect);
  for (int position = 1; position <= kCards; ++position) EXPECT_EQ(game_.CardPair(position), (position + 1) / 2);
  const PicturePairs::Setup second = game_.NewGame(First);
  EXPECT_TRUE(second.started);
  EXPECT_TRUE(second.effect);
}

TEST_F(PicturePairsGame, OpenFirstCardAndThirdCardDuringTheComparisonDoNothing) {
  const PicturePairs::Turn first = game_.TurnCard(1);
  EXPECT_TRUE(first.turned);
  EXPECT_EQ(first.effect, kTurnEffect);
  EXPECT_FALSE(first.compare);
  EXPECT_FALSE(game_.Playable(1));
  EXPECT_FALSE(game_.TurnCard(1).turned);  // the open card again

  // Cards 1 and 3 belong to pairs 1 and 2. The comparison stays pending until Compare is called,
  // which leaves time to try a third card.
  EXPECT_TRUE(game_.TurnCard(3).compare);
  EXPECT_TRUE(game_.comparing());
  const PicturePairs::Turn third = game_.TurnCard(5);
  EXPECT_FALSE(third.turned);
  EXPECT_EQ(third.effect, 0);
  EXPECT_EQ(game_.CardPair(5), 3);
}

TEST_F(PicturePairsGame, DifferentPairsGoFaceDownAndPlayOnAPairStaysOpen) {
  const PicturePairs::Comparison miss = TurnBoth(1, 3);
  EXPECT_TRUE(miss.done);
  EXPECT_FALSE(miss.matched);
  EXPECT_EQ(miss.effect, kMismatchEffect);
  EXPECT_TRUE(miss.cover);
  EXPECT_EQ(miss.first, 1);
  EXPECT_EQ(miss.second, 3);
  EXPECT_EQ(game_.CardPair(1), 1);
  EXPECT_EQ(game_.CardPair(3), 2);
  EXPECT_FALSE(game_.comparing());

  // Card 3 was covered again by the miss, so it can be turned here. The pair is opened with its
  // higher position first, to show that the order does not matter.
  const PicturePairs::Comparison hit = TurnBoth(4, 3);
  EXPECT_TRUE(hit.matched);
  EXPECT_EQ(hit.effect, kMatchEffect);
  EXPECT_FALSE(hit.cover);
  EXPECT_FALSE(hit.won);
  EXPECT_FALSE(game_.Playable(3));
  EXPECT_FALSE(game_.Playable(4));
  EXPECT_FALSE(game_.TurnCard(4).turned);
}

TEST_F(PicturePairsGame, LastPairWinsOnce) {
  // Finds the first seven pairs; none of them may report the win.
  for (int j = 1; j < kPairs; ++j) EXPECT_FALSE(TurnBoth(2 * j, 2 * j - 1).won);
  const PicturePairs::Comparison last = TurnBoth(15, 16);
  EXPECT_TRUE(last.won);
  EXPECT_EQ(last.message, kWonMessage);
  EXPECT_FALSE(game_.running());
  // The win must be reported once only, so a further Compare finds nothing to do.
  EXPECT_FALSE(game_.Compare().done);  // no second comparison, no second win
}

TEST_F(PicturePairsGame, NewGameWhileComparingIsIgnoredAndLaterStartsNormally) {
  game_.TurnCard(1);
  game_.TurnCard(3);
  const PicturePairs::Setup refused = game_.NewGame(First);
  EXPECT_FALSE(refused.started);
  EXPECT_FALSE(refused.effect);
  // The refused new game must leave the pending comparison as it was, so that it can still be
  // finished.
  EXPECT_TRUE(game_.Compare().done);

  const PicturePairs::Setup later = game_.NewGame(First);
  EXPECT_TRUE(later.started);
  EXPECT_TRUE(later.effect);
  EXPECT_EQ(game_.open_card(), 0);
  for (int position = 1; position <= kCards; ++position) EXPECT_TRUE(game_.Playable(position));
}

TEST_F(PicturePairsGame, AfterTheTimeRunsOutNoCardTurnsUntilANewGame) {
  // One card is left open when the time runs out, so the new game below must also clear that open
  // card.
  game_.TurnCard(1);
  game_.TimeOut();
  EXPECT_FALSE(game_.running());
  for (int position = 1; position <= kCards; ++position) {
    EXPECT_FALSE(game_.TurnCard(position).turned) << position;
  }
  EXPECT_TRUE(game_.NewGame(First).started);
  EXPECT_TRUE(game_.TurnCard(2).turned);
}

// The comparison under way when the clock runs out ends without a verdict: a last pair
// found too late is no win, and a miss gives the first card no way back into play.
TEST_F(PicturePairsGame, ComparisonAfterTheTimeOutEndsWithoutEffectOrWin) {
  struct Case {
    const char* name;
    int pairs_found, first, second;
  };
  for (const Case c : {Case{"last pair too late", kPairs - 1, 15, 16}, Case{"a miss", 0, 1, 3}}) {
    SCOPED_TRACE(c.name);
    // This start works only because the case before finished its comparison; while one is pending,
    // a new game is refused.
    game_.NewGame(First);
    for (int j = 1; j <= c.pairs_found; ++j) TurnBoth(2 * j - 1, 2 * j);
    game_.TurnCard(c.first);
    game_.TurnCard(c.second);
    game_.TimeOut();
    EXPECT_FALSE(game_.NewGame(First).started);  // still comparing
    // The time-out does not drop the pending comparison. Compare still has to be called, and it
    // reports done without a result, after which a new game can start.
    const PicturePairs::Comparison late = game_.Compare();
    EXPECT_TRUE(late.done);
    EXPECT_FALSE(late.won);
    EXPECT_EQ(late.effect, 0);
    EXPECT_FALSE(late.cover);
    EXPECT_FALSE(game_.Playable(c.first));
    EXPECT_FALSE(game_.TurnCard(c.first).turned);
  }
}

TEST_F(PicturePairsGame, StoppedGameHasNoCardInPlay) {
  // Cards 1 and 2 are a pair, so a comparison that survived the stop would show up as a match.
  game_.TurnCard(1);
  game_.TurnCard(2);
  game_.Stop();
  EXPECT_FALSE(game_.comparing());
  EXPECT_FALSE(game_.Compare().done);
  for (int position = 1; position <= kCards; ++position) EXPECT_FALSE(game_.Playable(position));
  // Unlike after a time-out, no Compare is needed first, because stopping has already dropped the
  // pending comparison.
  EXPECT_TRUE(game_.NewGame(First).started);
}

// A picture of the board's size whose every card rectangle is filled with its own colour.
gfx::Bitmap NumberedFaces(int width = kBoardWidth, int height = kBoardHeight) {
  gfx::Bitmap faces(width, height, gfx::MakePixel(0, 0, 0));
  for (int p = 1; p <= kCards; ++p) {
    const gfx::Rect r = CardRect(p);
    // The limits keep the drawing inside a picture smaller than the board. At a width of 300, the
    // third column, from x = 264, is cut off and the fourth, from 393, is missing.
    for (int y = r.top; y < std::min(r.bottom(), height); ++y) {
      for (int x = r.left; x < std::min(r.right(), width); ++x) {
        // The colour tells the piece: piece 16 gives 240, which still fits into a byte.
        faces.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(p * 15), 0, 0));
      }
    }
  }
  return faces;
}

int RedAtCard(const gfx::Bitmap& picture, int position) {
  const gfx::Rect r = CardRect(position);
  // Reads the middle of the card, away from the edges, where JPEG mixes neighbouring colours.
  return gfx::RedOf(picture.at(r.left + r.width / 2, r.top + r.height / 2));
}

TEST(PicturePairsFaces, EachCardShowsThePieceItHolds) {
  sys::RandomSource random(5);
  const Placement placement = PlaceCards(random);
  const gfx::Bitmap arranged = ArrangeFaces(NumberedFaces(), placement);
  for (int position = 1; position <= kCards; ++position) {
    // The match can be exact here because this picture has not been through JPEG. Dividing the red
    // value by 15 gives the piece shown.
    EXPECT_EQ(RedAtCard(arranged, position), placement.PieceAt(position) * 15) << position;
  }
}

class PicturePairsPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.dir = dir_.path().string() + "/";
    std::filesystem::create_directories(dir_ / "data1");
  }

  void WritePack(const char* file, const gfx::Bitmap& picture, const std::string& count_of = "") {
    const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(picture, 95);
    disc::PackWriter pack;
    pack.AddResource("jpg", "kk7", jpeg);
    // The byte count is stored as text under the item's number, next to the picture of the same
    // item. A test can pass its own text to store a count that does not fit.
    pack.AddString(7, count_of.empty() ? std::to_string(jpeg.size()) : count_of);
    pack.WriteTo(dir_ / "data1" / file);
  }

  testing::TempDir dir_;
  content::ScratchLocation scratch_;
  // Members are set up in the order they are declared, so the folder must come before the disc,
  // and the disc and the scratch location before the store that is built from them.
  sys::Disc disc_{{dir_.path()}};
  content::ContentStore store_{disc_, scratch_};
};

TEST_F(PicturePairsPictures, FacesAndBacksLoadUnderTheItemsName) {
  WritePack("data012.dat", NumberedFaces());
  WritePack("data013.dat", gfx::Bitmap(kBoardWidth, kBoardHeight, gfx::MakePixel(0, 0, 200)));
  const ItemPictures pictures = LoadItemPictures(store_, 7);
  EXPECT_EQ(pictures.faces.width(), kBoardWidth);
  // JPEG changes colours slightly, hence the tolerance of 8 around 240.
  EXPECT_NEAR(RedAtCard(pictures.faces, 16), 16 * 15, 8);
  EXPECT_NEAR(gfx::BlueOf(pictures.backs.at(10, 10)), 200, 8);
  // Loading must not leave its temporary picture behind in the scratch folder.
  EXPECT_FALSE(std::filesystem::exists(scratch_.File("~~~.jpg")));
  EXPECT_EQ(ItemResourceName(7), "kk7");
}

TEST_F(PicturePairsPictures, MissingOrUnfitPicturesNameTheirPack) {
  struct Case {
    const char* name;
    const char* faces_count;  // "" for the true byte count
    int faces_width;
    bool backs;
    const char* file;
    const char* cause;
  };
  for (const Case c : {Case{"backs missing", "", kBoardWidth, false, "data1\\data013.dat", ""},
                       Case{"faces too small", "", 300, true, "data1\\data012.dat", "smaller than the 522x400 board"},
                       Case{"bad byte count", "12x", kBoardWidth, true, "data1\\data012.dat", "byte count"}}) {
    SCOPED_TRACE(c.name);
    // The whole folder goes before each case; otherwise a case without backs could find the pack
    // of an earlier one.
    std::filesystem::remove_all(dir_ / "data1");
    std::filesystem::create_directories(dir_ / "data1");
    // Only one thing is wrong in each case. The second has faces 300 pixels wide where the board
    // needs 522, with the full height and a true byte count.
    WritePack("data012.dat", NumberedFaces(c.faces_width, kBoardHeight), c.faces_count);
    if (c.backs) WritePack("data013.dat", NumberedFaces());
    try {
      LoadItemPictures(store_, 7);
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), c.file);
      EXPECT_NE(e.cause().find(c.cause), std::string::npos) << e.cause();
    }
  }
}

}  // namespace
}  // namespace varendal::games::picture_pairs
