/*
 * Tests a two-player race over 100 squares with jumps, from the number tables that describe a
 * board up to a finished game. TablesOf turns a map of jumps into table text, Read parses that
 * into a DiceBoard, and the fixture gives the board to a DiceRace. A throw is only started by
 * ThrowDie or Throw; the token then moves one square per ThrowStep or JumpStep, and each step
 * names the timer that must tick next. Play follows that chain until no timer is left, so most
 * race tests work on the list of steps it returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/dice_race/rules.h"
#include "platform/sys/content_error.h"
#include "platform/sys/random_source.h"
#include "tests/support/temp_dir.h"
#include "tools/disc/table_writer.h"

namespace varendal::games::dice_race {
namespace {

using Timer = DiceRace::Timer;
using Jumps = std::map<int, std::vector<int>>;  // square -> the squares its jump passes

// A board's three tables. Field 0 of the path list is a spare, so that no path begins
// at index 0 (a last index of 0 means no jump).
struct Tables {
  std::string targets;
  std::string ranges;
  std::string list;
};

// Writes one target and one first/last index pair per square, and appends each path to the shared
// list. For kLadderAndSlide the list is 0 17 22 14 8, so square 3 gets the range 1 to 2 and square
// 27 the range 3 to 4.
Tables TablesOf(const Jumps& jumps) {
  disc::TableWriter targets;
  disc::TableWriter ranges;
  disc::TableWriter list;
  list.Field(0);
  int next = 1;
  for (int n = 1; n <= kSquares; ++n) {
    const auto jump = jumps.find(n);
    if (jump == jumps.end()) {
      targets.Field(0);
      ranges.Record({0, 0});
      continue;
    }
    // The last square of a path is also the target, so a jump in the map must list at least one
    // square; back() on an empty vector is undefined.
    targets.Field(jump->second.back());
    const int first = next;
    // The comma keeps both actions in the loop body: next has to advance with each field written,
    // or the ranges would no longer match the list.
    for (int square : jump->second) list.Field(square), ++next;
    ranges.Record({first, next - 1});
  }
  return {targets.Text(), ranges.Text(), list.Text()};
}

// The names passed here are board 1's. The error tests compare them with ContentError::file(), so
// each must stay with its own table.
DiceBoard Read(const Tables& t) {
  return DiceBoard::Read(content::NumberTable("data2\\data010", t.targets), content::NumberTable("data2\\data009", t.ranges),
                         content::NumberTable("data2\\data008", t.list));
}

// A ladder from 3 up to 22 and a slide from 27 down to 8, each passing one square between.
const Jumps kLadderAndSlide = {{3, {17, 22}}, {27, {14, 8}}};

// ---- The tables ----

TEST(DiceBoardTables, EachSquareLeadsAlongItsPathToItsTarget) {
  const DiceBoard board = Read(TablesOf(kLadderAndSlide));
  EXPECT_EQ(board.target(3), 22);
  EXPECT_EQ(board.path(3), (std::vector<int>{17, 22}));
  EXPECT_EQ(board.target(27), 8);
  EXPECT_EQ(board.path(27), (std::vector<int>{14, 8}));
  // Square 4 has target 0 and the range 0 to 0, which reads as no jump and an empty path, not as a
  // path made of list field 0.
  EXPECT_FALSE(board.has_jump(4));
  EXPECT_TRUE(board.path(4).empty());
}

// `field` (from 1) of one table replaced with `value`.
std::string WithField(std::string text, int width, int record, int field, int value) {
  // Fields are 8 characters wide, and width is the length of a whole record: 8 for targets and
  // list, 16 for ranges. Record 27, field 2 of the ranges starts at 16 * 26 + 8 = 424. The new
  // value must fill exactly 8 characters, or every later field would shift.
  text.replace(static_cast<std::size_t>(width * (record - 1) + 8 * (field - 1)), 8, disc::FormatField(value, disc::TableWriter::Padding::kZeros));
  return text;
}

TEST(DiceBoardTables, AShortOrInconsistentTableIsAContentErrorNamingIt) {
  const Tables good = TablesOf(kLadderAndSlide);
  // Starts from a fresh copy of the good tables each time, so a case differs from them in one
  // table only and the error can be traced to that change.
  auto with = [&](std::string Tables::*which, std::string text) {
    Tables t = good;
    t.*which = std::move(text);
    return t;
  };
  std::string bad_number = good.ranges;
  // Offset 16 * 40 is the first field of record 41. That square has no jump, so the case also
  // shows that fields of plain squares must be numbers.
  bad_number.replace(16 * 40, 8, "    4x  ");
  struct Case {
    const char* what;
    Tables tables;
    const char* file;
  };
  // The file named is not always the one changed. Zeroing the target of square 3 leaves its range
  // 1 to 2 behind, and the ranges table is named. The list has indexes 0 to 4, so a last index of
  // 5 runs past its end, while a first index of 5 with last index 4 runs backwards.
  const Case cases[] = {
      {"99 targets", with(&Tables::targets, good.targets.substr(0, 8 * 99)), "data2\\data010"},
      {"99 path ranges", with(&Tables::ranges, good.ranges.substr(0, 16 * 99)), "data2\\data009"},
      {"a field that is no number", with(&Tables::ranges, bad_number), "data2\\data009"},
      {"a target past 100", with(&Tables::targets, WithField(good.targets, 8, 3, 1, 101)), "data2\\data010"},
      {"a square leading to itself", with(&Tables::targets, WithField(good.targets, 8, 5, 1, 5)), "data2\\data010"},
      {"a path without a target", with(&Tables::targets, WithField(good.targets, 8, 3, 1, 0)), "data2\\data009"},
      {"a path past the list's end", with(&Tables::ranges, WithField(good.ranges, 16, 27, 2, 5)), "data2\\data009"},
      {"a path running backwards", with(&Tables::ranges, WithField(good.ranges, 16, 27, 1, 5)), "data2\\data009"},
      {"a path square off the board", with(&Tables::list, WithField(good.list, 8, 2, 1, 0)), "data2\\data008"},
      {"square 100 leading away", TablesOf({{100, {80}}}), "data2\\data010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Read(c.tables);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining cases still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), c.file) << e.cause();
    }
  }
}

TEST(DiceBoardTables, EachBoardReadsItsOwnTablesAndAMissingOneIsNamed) {
  testing::TempDir disc_dir;
  content::ScratchLocation scratch;
  const Tables t = TablesOf(kLadderAndSlide);
  // Only board 2's ranges and list exist at first. Board 2 therefore fails on its targets,
  // data013; board 1 has none of its three tables, and the error names its targets, data010.
  disc_dir.Write("data2/data012", t.ranges);
  disc_dir.Write("data2/data011", t.list);
  const sys::Disc disc({disc_dir.path()});
  const content::ContentStore store(disc, scratch);
  for (int choice : {1, 2}) {
    try {
      LoadDiceBoard(store, choice);
      ADD_FAILURE() << "no error for board " << choice;
    } catch (const sys::ContentError& e) {
      EXPECT_EQ(e.file(), choice == 1 ? "data2\\data010" : "data2\\data013");
    }
  }
  disc_dir.Write("data2/DATA013", t.targets);  // found without regard to case
  // A second Disc is built after the write, so the result does not depend on whether a Disc notes
  // its files when it is constructed.
  const sys::Disc full({disc_dir.path()});
  EXPECT_EQ(LoadDiceBoard(content::ContentStore(full, scratch), 2).target(27), 8);
}

TEST(DiceBoardTables, TheBoardsContentAndSquarePictureNames) {
  EXPECT_STREQ(FilesOf(1).board_bitmap, "h1");
  EXPECT_STREQ(FilesOf(1).square_pack, "data1\\data010.dat");
  EXPECT_STREQ(FilesOf(2).board_bitmap, "h2");
  EXPECT_STREQ(FilesOf(2).square_pack, "data1\\data009.dat");
  EXPECT_THROW(FilesOf(3), std::out_of_range);
  // Numbers are padded to two digits, not three: 9 becomes hai09, while 100 simply grows to
  // hai100.
  const std::map<int, std::string> names = {{1, "hai01"}, {9, "hai09"}, {10, "hai10"}, {100, "hai100"}};
  for (const auto& [square, name] : names) EXPECT_EQ(SquarePictureName(square), name);
}

// ---- The squares and the arrow ----

TEST(DiceBoardSquares, TheSquaresWindFromTheBottomRight) {
  // Rows alternate in direction: 1 to 10 run right to left, 11 sits directly above 10, and 11 to
  // 20 run back to the right. The spacing is not quite even, so a fixed pitch would miss some
  // corners: 1 to 2 is 51 pixels but 2 to 3 is 50, and nine rows of 44 up from 418 would give 22,
  // where the top row is at 21.
  const std::map<int, gfx::Point> corners = {
      {1, {475, 418}}, {2, {424, 418}}, {10, {24, 418}}, {11, {24, 374}},
      {20, {475, 374}}, {21, {475, 330}}, {91, {24, 21}}, {100, {475, 21}},
  };
  for (const auto& [square, corner] : corners) {
    EXPECT_EQ(SquareRect(square), (gfx::Rect{corner.x, corner.y, 46, 40})) << square;
  }
  // Both tokens fit side by side in one square: they start 1 and 23 pixels in from its corner at x
  // 24, and the first ends at 46, one pixel before the second.
  EXPECT_EQ(TokenRect(1, 11), (gfx::Rect{25, 374, 21, 22}));
  EXPECT_EQ(TokenRect(2, 11), (gfx::Rect{47, 374, 21, 22}));
}

TEST(DiceBoardSquares, TheArrowRunsFromCentreToCentreWithItsHeadAtTheTarget) {
  using Head = JumpArrow::Head;
  // The vertical bar stands in the start square's column and the horizontal one lies in the
  // target's row. From 3, centre (397,441), to 22, centre (447,353), they measure 441 - 353 = 88
  // and 447 - 397 = 50. Running left, the horizontal bar is 4 longer to cover the vertical bar's
  // thickness: 197 - 147 + 4 = 54. The 16-pixel head starts where the bar ends and sits 6 pixels
  // to the side, which centres it on the 4-pixel bar. A bar with no length is an empty rectangle.
  struct Case {
    int from, to;
    gfx::Rect vertical, horizontal, head;
    Head picture;
  };
  // Square corners: 2 (424,418), 3 (374,418), 6 (224,418), 8 (124,418), 9 (74,418),
  // 12 (74,374), 22 (424,330), 27 (174,330). Bars leave 23 pixels in from a corner.
  const Case cases[] = {
      {3, 22, {397, 353, 4, 88}, {397, 353, 50, 4}, {447, 347, 16, 16}, Head::kRight},
      {27, 8, {197, 353, 4, 88}, {147, 441, 54, 4}, {131, 435, 16, 16}, Head::kLeft},
      {9, 12, {97, 397, 4, 44}, {}, {91, 381, 16, 16}, Head::kUp},
      {12, 9, {97, 397, 4, 44}, {}, {91, 441, 16, 16}, Head::kDown},
      {2, 6, {}, {247, 441, 204, 4}, {231, 435, 16, 16}, Head::kLeft},  // along a row: no vertical bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    const JumpArrow arrow = ArrowBetween(c.from, c.to);
    EXPECT_EQ(arrow.vertical, c.vertical);
    EXPECT_EQ(arrow.horizontal, c.horizontal);
    EXPECT_EQ(arrow.head, c.head);
    EXPECT_EQ(arrow.head_picture, c.picture);
  }
}

// ---- The race ----

class DiceRaceTest : public ::testing::Test {
 protected:
  // The default argument lets plain DiceRaceTest cases use the ladder and slide, while derived
  // fixtures pass their own jumps.
  explicit DiceRaceTest(const Jumps& jumps = kLadderAndSlide) : race_(Read(TablesOf(jumps))) {}

  // A throw of `die` played out: every tick of both step timers until none runs.
  std::vector<DiceRace::Step> Play(int die) {
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(race_.ThrowDie(die).started);
    std::vector<DiceRace::Step> steps;
    // A throw begins on the throw timer; after that each step decides. Landing on a jump switches
    // to kJump, and kNone ends the loop, so the result holds at least one step.
    Timer next = Timer::kThrow;
    while (next != Timer::kNone) {
      steps.push_back(next == Timer::kThrow ? race_.ThrowStep() : race_.JumpStep());
      next = steps.back().next;
    }
    return steps;
  }

  static std::vector<int> Squares(const std::vector<DiceRace::Step>& steps) {
    std::vector<int> squares;
    for (const auto& s : steps) squares.push_back(s.square);
    return squares;
  }

  // Both tokens to 97 on a board without jumps on the way: sixteen sixes each.
  void BothTo97() {
    // The turn changes after each throw, so 32 throws give each player sixteen: 1 + 16 * 6 = 97.
    // The even number also brings the turn back to player 1.
    for (int i = 0; i < 32; ++i) Play(6);
    ASSERT_EQ(race_.position(1), 97);
    ASSERT_EQ(race_.position(2), 97);
    ASSERT_EQ(race_.current_player(), 1);
  }

  DiceRace race_;
};

class PlainBoardTest : public DiceRaceTest {
 protected:
  PlainBoardTest() : DiceRaceTest(Jumps{}) {}
};

TEST_F(DiceRaceTest, AThrowMovesSquareBySquareWithABeepAndThenPassesTheTurn) {
  const auto steps = Play(4);
  EXPECT_EQ(Squares(steps), (std::vector<int>{2, 3, 4, 5}));
  for (const auto& s : steps) {
    EXPECT_EQ(s.player, 1);
    EXPECT_TRUE(s.beep);
    EXPECT_EQ(s.effect, 0);
  }
  EXPECT_FALSE(steps[2].turn_passed);  // passing a jump's square does not jump
  EXPECT_TRUE(steps.back().turn_passed);
  EXPECT_TRUE(steps.back().clear_die);
  EXPECT_EQ(race_.current_player(), 2);
  EXPECT_FALSE(race_.busy());
  // Player 2 starts from its own square 1, so a throw of 1 reaches 2 whatever player 1 has done.
  EXPECT_EQ(Squares(Play(1)), (std::vector<int>{2}));
  EXPECT_EQ(race_.position(2), 2);
  EXPECT_EQ(race_.current_player(), 1);
}

TEST_F(DiceRaceTest, StoppingOnALadderRunsUpItsPathAndPassesTheTurnAtItsEnd) {
  // Two throw steps reach square 3, then two jump steps walk the path 17, 22. The turn stays with
  // player 1 through the landing and the square between.
  const auto steps = Play(2);
  ASSERT_EQ(steps.size(), 4U);
  EXPECT_EQ(Squares(steps), (std::vector<int>{2, 3, 17, 22}));
  EXPECT_EQ(steps[1].effect, kJumpUpEffect);
  EXPECT_EQ(steps[1].jump_from, 3);
  EXPECT_TRUE(steps[1].beep);
  EXPECT_FALSE(steps[1].turn_passed);
  EXPECT_EQ(steps[1].next, Timer::kJump);
  EXPECT_FALSE(steps[2].turn_passed);
  EXPECT_TRUE(steps[3].turn_passed);
  EXPECT_TRUE(steps[3].clear_die);
  EXPECT_EQ(race_.position(1), 22);
  EXPECT_EQ(race_.current_player(), 2);
}

TEST_F(DiceRaceTest, TheArrowDrawnForAJumpIsClearedByTheBackgroundOnceTheJumpIsOver) {
  Play(2);  // up the ladder from square 3
  // The test never calls ShowJump: the race itself sets the shown square to where the jump began
  // and keeps it after the token has left.
  EXPECT_EQ(race_.shown_square(), 3);
  EXPECT_TRUE(race_.ClearJump());
  EXPECT_EQ(race_.shown_square(), 0);
}

TEST_F(DiceRaceTest, StoppingOnASlideRunsDownWithTheDownEffect) {
  // Player 1 goes 7, 13, 19, 25 on sixes. Player 2's ones take it to 2, then to 3 and up the
  // ladder to 22, then 23 and 24; Play also runs those jump steps, so the turn returns to player 1
  // each round.
  for (int i = 0; i < 4; ++i) Play(6), Play(1);  // player 1 past the ladder to 25
  ASSERT_EQ(race_.position(1), 25);
  const auto slide = Play(2);
  EXPECT_EQ(Squares(slide), (std::vector<int>{26, 27, 14, 8}));
  EXPECT_EQ(slide[1].effect, kJumpDownEffect);
  EXPECT_EQ(race_.position(1), 8);
}

TEST_F(DiceRaceTest, ThrowsWhileATokenMovesOnlyBeep) {
  ASSERT_TRUE(race_.ThrowDie(2).started);
  EXPECT_FALSE(race_.ThrowDie(5).started);
  race_.ThrowStep();
  race_.ThrowStep();  // on the ladder
  sys::RandomSource random(3);
  EXPECT_FALSE(race_.Throw(random).started);
  // A refused throw must not overwrite the die, which still shows the 2 being played.
  EXPECT_EQ(race_.die(), 2);
  race_.JumpStep();
  race_.JumpStep();
  EXPECT_TRUE(race_.ThrowDie(1).started);
}

TEST_F(PlainBoardTest, AThrowPastSquare100IsLostAtOnceWithTheOvershootEffect) {
  BothTo97();
  // 97 + 4 is 101. The throw is still accepted, and its first step reports the loss: player 0
  // marks a step that moves no token.
  const auto steps = Play(4);
  ASSERT_EQ(steps.size(), 1U);
  EXPECT_EQ(steps[0].player, 0);  // the token stays
  EXPECT_TRUE(steps[0].beep);
  EXPECT_EQ(steps[0].effect, kOvershootEffect);
  EXPECT_TRUE(steps[0].turn_passed);
  EXPECT_FALSE(steps[0].clear_die);  // the die still shows the throw that was lost
  EXPECT_EQ(race_.position(1), 97);
  EXPECT_EQ(race_.current_player(), 2);
  EXPECT_FALSE(race_.busy());
}

TEST_F(PlainBoardTest, StoppingOnSquare100WinsAndLaterThrowsOnlyBeep) {
  BothTo97();
  Play(1);  // player 1 to 98
  // Player 2 throws here, from 97 to exactly 100.
  const auto steps = Play(3);
  EXPECT_EQ(steps.back().square, 100);
  EXPECT_EQ(steps.back().message, kPlayer2WonMessage);
  EXPECT_TRUE(race_.game_over());
  EXPECT_FALSE(race_.marker_blinks());
  // No timer runs after a win, yet the race stays busy; throws and arrows are refused until
  // NewGame.
  EXPECT_TRUE(race_.busy());
  EXPECT_FALSE(race_.ThrowDie(1).started);
  EXPECT_EQ(race_.ShowJump(5), std::nullopt);
}

TEST_F(PlainBoardTest, Player1WinsWithMessage5) {
  BothTo97();
  EXPECT_EQ(Play(3).back().message, kPlayer1WonMessage);
}

TEST_F(PlainBoardTest, ANewGameAfterAWinStartsAfreshAndTheMarkerBlinksAgain) {
  BothTo97();
  Play(3);
  race_.NewGame();
  EXPECT_FALSE(race_.game_over());
  EXPECT_TRUE(race_.marker_blinks());
  EXPECT_FALSE(race_.busy());
  EXPECT_EQ(race_.position(1), 1);
  EXPECT_EQ(race_.position(2), 1);
  EXPECT_EQ(race_.current_player(), 1);
  EXPECT_EQ(Squares(Play(2)), (std::vector<int>{2, 3}));
}

TEST_F(DiceRaceTest, ANewGameMidMoveStopsItAndLeftoverTicksDoNothing) {
  race_.ThrowDie(2);
  race_.ThrowStep();
  race_.ThrowStep();  // the ladder begins
  race_.NewGame();
  // Both steps are called, in this order, while the list is built, so each timer gets one late
  // tick after NewGame. Such a tick must return an idle step and leave tokens and turn alone.
  for (const auto& step : {race_.ThrowStep(), race_.JumpStep()}) {
    EXPECT_EQ(step.player, 0);
    EXPECT_FALSE(step.beep);
    EXPECT_EQ(step.next, Timer::kNone);
  }
  EXPECT_EQ(race_.position(1), 1);
  EXPECT_EQ(race_.current_player(), 1);
}

class LadderTo100Test : public DiceRaceTest {
 protected:
  LadderTo100Test() : DiceRaceTest(Jumps{{95, {98, 100}}}) {}
};

TEST_F(LadderTo100Test, ALadderEndingOn100WinsAtTheJumpsEnd) {
  // Fifteen sixes each: 1 + 15 * 6 = 91. The 4 that follows stops on 95, and the win comes from
  // the jump's last square, not from the throw.
  for (int i = 0; i < 30; ++i) Play(6);  // both on 91
  Play(4);                               // player 1 on 95: up the ladder
  EXPECT_EQ(race_.position(1), 100);
  EXPECT_TRUE(race_.game_over());
  EXPECT_FALSE(race_.ThrowDie(1).started);
}

TEST(DiceRaceDie, TheDieShowsOnly1To6) {
  DiceRace race{DiceBoard{}};
  sys::RandomSource random(7);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const auto start = race.Throw(random);
    ASSERT_TRUE(start.started);
    seen.insert(start.die);
    // Without NewGame the throw would still be pending and the next one refused. No step is taken,
    // so the empty board is never walked.
    race.NewGame();
  }
  // Comparing the whole set checks both ways: no value outside 1 to 6 turned up, and none of the
  // six was missed in 300 throws.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DiceRaceTest, HoveringASquareDrawsItsArrowOnceAndOnlyWhileIdle) {
  const auto ladder = race_.ShowJump(3);
  ASSERT_TRUE(ladder.has_value());
  EXPECT_EQ(ladder->head, ArrowBetween(3, 22).head);
  EXPECT_EQ(race_.ShowJump(3), std::nullopt);  // already shown
  const auto plain = race_.ShowJump(4);
  ASSERT_TRUE(plain.has_value());
  // A square without a jump gives an arrow with three empty rectangles, not nullopt. It counts as
  // shown, which is why the first ClearJump below returns true; nullopt means there is nothing new
  // to draw.
  EXPECT_TRUE(plain->vertical.empty() && plain->horizontal.empty() && plain->head.empty());
  EXPECT_TRUE(race_.ClearJump());
  EXPECT_FALSE(race_.ClearJump());  // nothing shown
  race_.ShowJump(27);
  race_.ThrowDie(1);  // a throw clears the arrow
  EXPECT_EQ(race_.shown_square(), 0);
  EXPECT_EQ(race_.ShowJump(3), std::nullopt);  // busy
  EXPECT_FALSE(race_.ClearJump());
}

}  // namespace
}  // namespace varendal::games::dice_race
