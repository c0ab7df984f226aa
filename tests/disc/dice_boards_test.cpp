/*
 * Holds the dice race's boards on the sample disc against the builder's own ladders and slides.
 * The fixture opens that disc through a content store, with a temporary scratch folder, anew for
 * each test. One test draws the boards again and matches picture and jumps with the disc's bitmaps
 * and tables, one checks the rules of the builder's jump list without reading the disc, and one
 * looks at the square pictures and the parts both boards share.
 */
#include "tools/disc/pictures/dice_boards.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "content/pack_bitmap.h"
#include "content/scratch_location.h"
#include "games/dice_race/board_squares.h"
#include "games/dice_race/board_tables.h"
#include "games/dice_race/game2b_layout.h"
#include "platform/gfx/png_file.h"
#include "platform/sys/content_error.h"
#include "platform/sys/disc.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/dice_jumps.h"

// The dice race's boards as the build put them on the sample disc.
namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace dice = games::dice_race;

class DiceBoardsTest : public ::testing::Test {
 protected:
  // Members are constructed in the order of their declaration, so the disc and the scratch
  // location exist before the store that is given them. The scratch folder's path is filled in
  // afterwards, still before any test loads something.
  DiceBoardsTest() : sample({VARENDAL_SAMPLE_DISC_DIR}), store(sample, scratch) {
    scratch.dir = (scratch_dir.path() / "").string();
  }
  gfx::Bitmap Bitmap(const char* pack, const std::string& name) {
    gfx::Bitmap picture;
    content::LoadPackBitmap(store, pack, name, picture);
    return picture;
  }
  // Both pictures are read at the same coordinates, so `area` has to lie within each of them.
  static bool SameColours(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& area) {
    for (int y = area.top; y < area.bottom(); ++y) {
      for (int x = area.left; x < area.right(); ++x) {
        // The mask drops the alpha byte: only red, green and blue count.
        if ((a.at(x, y) & 0xFFFFFFu) != (b.at(x, y) & 0xFFFFFFu)) return false;
      }
    }
    return true;
  }

  testing::TempDir scratch_dir;
  content::ScratchLocation scratch;
  sys::Disc sample;
  content::ContentStore store;
};

// The board's picture is drawn again here: the disc's must be that very picture, and what
// its drawing drew must be the tables' jumps.
TEST_F(DiceBoardsTest, EveryDrawnLadderAndSlideIsAJumpOfTheTablesAndTheOtherWayRound) {
  art::Lettering lettering(VARENDAL_SAMPLE_DISC_DIR);
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    std::vector<pictures::DrawnJump> drawn;
    const gfx::Bitmap picture = DrawDiceBoardPicture(lettering, board, &drawn);
    EXPECT_TRUE(SameColours(picture, Bitmap(dice::kBoardPack, dice::FilesOf(board).board_bitmap), {0, 0, 640, 480}));
    const dice::DiceBoard tables = dice::LoadDiceBoard(store, board);
    std::set<int> starts;
    int ladders = 0;
    for (const pictures::DrawnJump& jump : drawn) {
      // Fatal, because the lines below need a first square and at least one after it.
      ASSERT_GE(jump.squares.size(), 2u);
      const int from = jump.squares.front();
      starts.insert(from);
      ladders += jump.ladder;
      // The tables' path leaves out the starting square. Squares 4, 15, 26 must be found as path
      // 15, 26 from 4 with target 26, and count as a ladder since 26 is above 4.
      EXPECT_EQ(tables.path(from), std::vector<int>(jump.squares.begin() + 1, jump.squares.end())) << from;
      EXPECT_EQ(tables.target(from), jump.squares.back()) << from;
      EXPECT_EQ(jump.ladder, tables.target(from) > from) << from;
    }
    // The other way round: a jump in the tables that was not drawn, or a drawn start the tables do
    // not know, fails here.
    for (int n = 1; n <= dice::kSquares; ++n) EXPECT_EQ(tables.has_jump(n), starts.count(n) == 1) << n;
    EXPECT_EQ(ladders, 8);
    EXPECT_EQ(static_cast<int>(drawn.size()) - ladders, 8) << "slides";
  }
}

// Each step of a ladder or slide leads one row on, to the square above or below or beside
// it, none starts on the first or the last square, and no square belongs to two of them.
TEST_F(DiceBoardsTest, TheJumpsLeadRowByRowAndKeepApart) {
  // Ten squares to a row, numbered from 1: squares 1 to 10 are row 0, square 11 begins row 1.
  const auto row = [](int n) { return (n - 1) / 10; };
  // Taken from the square's place on the screen, not from its number, so it holds whichever way a
  // row is numbered.
  const auto column = [](int n) { return dice::SquareRect(n).left / 50; };
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    // Collects starts and path squares of all jumps of one board; insert reports a square that is
    // already there.
    std::set<int> taken;
    for (const DiceJump& jump : DiceBoardJumps(board)) {
      EXPECT_TRUE(jump.from != 1 && jump.from != dice::kSquares) << jump.from;
      int at = jump.from;
      EXPECT_TRUE(taken.insert(at).second) << at;
      for (int square : jump.path) {
        EXPECT_EQ(row(square) - row(at), jump.up() ? 1 : -1) << at << " to " << square;
        EXPECT_LE(std::abs(column(square) - column(at)), 1) << at << " to " << square;
        EXPECT_TRUE(taken.insert(square).second) << square;
        at = square;
      }
    }
  }
}

TEST_F(DiceBoardsTest, EveryJumpsSquareHasItsPictureAndTheBoardsShareTheirSidePanel) {
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    const dice::DiceBoard tables = dice::LoadDiceBoard(store, board);
    for (int n = 1; n <= dice::kSquares; ++n) {
      const std::string name = dice::SquarePictureName(n);
      if (!tables.has_jump(n)) {
        // A square without a jump must have no picture in the pack, and asking for it has to
        // throw.
        EXPECT_THROW(Bitmap(dice::FilesOf(board).square_pack, name), sys::ContentError) << name;
        continue;
      }
      const gfx::Bitmap picture = Bitmap(dice::FilesOf(board).square_pack, name);
      EXPECT_EQ(picture.width(), dice::layout::kSquarePicture.width) << name;
      EXPECT_EQ(picture.height(), dice::layout::kSquarePicture.height) << name;
    }
  }
  // One throw button and one lit new-game card serve both boards.
  const gfx::Bitmap h1 = Bitmap(dice::kBoardPack, "h1");
  const gfx::Bitmap h2 = Bitmap(dice::kBoardPack, "h2");
  EXPECT_TRUE(SameColours(h1, h2, dice::layout::kSidePanel));
  EXPECT_TRUE(SameColours(h1, h2, dice::layout::kNewGameArt));
  const fs::path art = fs::path(VARENDAL_SAMPLE_DISC_DIR) / "art" / "Tfgame2b";
  const gfx::Bitmap plain = gfx::ReadPng(art / "Image3.png", "Image3.png");
  const gfx::Rect button = dice::layout::kThrowButton;
  // Cuts the button's area out of the board into a picture starting at 0,0, because SameColours
  // cannot compare areas at different positions.
  gfx::Bitmap under(button.width, button.height);
  for (int y = 0; y < button.height; ++y)
    for (int x = 0; x < button.width; ++x) under.set(x, y, h1.at(button.left + x, button.top + y));
  EXPECT_TRUE(SameColours(plain, under, {0, 0, button.width, button.height})) << "the board shows the plain button";
}

}  // namespace
}  // namespace varendal::disc
