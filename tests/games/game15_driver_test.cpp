/*
 * Checks the puzzle's data and then whole rounds as a player would run them. The flip lists are
 * loaded from the sample disc and solved, and the clicks found are first replayed on the rules
 * alone. The round tests turn clicks into a text script of mouse, key, wait and get commands, run
 * the program on it and read the log it prints. A script therefore has to ask for a state at the
 * moment it matters, while the checks come afterwards. The last test runs the same menu entry on
 * damaged discs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_store.h"
#include "games/tile_flip/game15_layout.h"
#include "games/tile_flip/rules.h"
#include "platform/sys/disc.h"
#include "tests/games/flip_solution.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/board_squares.h"
#include "tools/disc/table_writer.h"

// The tile-flipping puzzle of the sample disc: its flip lists as the game reads them, which
// can be solved from all covered, and rounds played from the menu through the headless
// driver, one solved and one lost by time.
namespace varendal::games::tile_flip {
namespace {

using testing::At;
using testing::Command;
using testing::ProgramRun;

constexpr const char* kEntry15 = "click 337 333\nwait 1200\n";  // the menu's entry 15, then its large picture's second

gfx::Point Centre(int square) {
  // The layout gives a tile's place within the board panel, so the panel's corner is added to get
  // a desktop point. Tiles are 48 pixels wide, and 24 is half of that.
  const gfx::Rect tile = disc::BoardSquare(square);
  return {layout::kBoardPanel.left + tile.left + 24, layout::kBoardPanel.top + tile.top + 24};
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

FlipLists SampleLists() {
  const sys::Disc disc({std::filesystem::path(VARENDAL_SAMPLE_DISC_DIR)});
  const content::ScratchLocation scratch;
  return LoadFlipLists(content::ContentStore(disc, scratch));
}

// The event of a driver line, after its time.
std::string EventOf(const std::string& line) { return line.substr(line.find(' ') + 1); }
// The effect logged just before the first line of `event`; 0 when there is none.
int EffectBefore(const std::string& out, const std::string& event) {
  const std::vector<std::string> lines = ProgramRun::Lines(out);
  // The search starts at the second line because a match needs a line before it; an event on the
  // very first line gives 0.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (EventOf(lines[i]) != event) continue;
    const std::string before = EventOf(lines[i - 1]);
    // The 7 characters of "effect " are skipped, so "effect 12" gives 12. Any other event before
    // the match gives 0, which the callers' lower bounds then reject.
    return before.rfind("effect ", 0) == 0 ? std::stoi(before.substr(7)) : 0;
  }
  return 0;
}

TEST(Game15PuzzleTest, TheSampleDiscsPuzzleCanBeSolvedFromAllCoveredAndIsWorthSolving) {
  const FlipLists lists = SampleLists();
  const auto solution = ShortestSolution(lists);
  ASSERT_TRUE(solution.has_value()) << "the board can be uncovered";
  ASSERT_TRUE(solution->shortest);
  std::printf("the sample disc's puzzle: a shortest solution of %zu clicks, %d free dimensions\n",
              solution->clicks.size(), solution->free_dimensions);
  EXPECT_EQ(solution->clicks.size(), 9u);

  // The solution played by the game's own rules uncovers the board with its last click.
  FlipGame game(lists);
  game.NewRound();
  FlipGame::FlipResult last;
  for (int square : solution->clicks) {
    // This looks at the click before, and on the first pass at a result no flip has filled yet, so
    // a win that comes before the last click fails here.
    EXPECT_FALSE(last.won);
    last = game.Flip(square);
  }
  EXPECT_TRUE(last.won);

  // A click on every square leaves squares covered, and every click turns more than its own.
  game.NewRound();
  // Turning a square twice brings it back, so a square ends uncovered only if an odd number of
  // these 64 clicks reach it. Square 1 is turned by the clicks on 1, 2, 9 and 10, an even number,
  // and stays covered.
  for (int n = 1; n <= kSquares; ++n) game.Flip(n);
  EXPECT_GT(game.covered_count(), 0);
  for (const FlipLists::value_type& list : lists) EXPECT_GE(list.size(), 3u) << "every click turns its neighbours";
}

TEST(Game15DriverTest, APuzzleSolvedFromTheMenuShowsTheWholePictureAndTheMenuComesBack) {
  const auto solution = ShortestSolution(SampleLists());
  ASSERT_TRUE(solution.has_value());
  std::string script = kEntry15;
  for (int square : solution->clicks) {
    script += Command("click", Centre(square));
    script += "wait 300\n";
  }
  // Escape closes the message box that the win brings up. TL2 is read twice, 3 seconds apart, so a
  // clock still running would show two different values.
  script += "key Escape\nwait 50\nget m1\nget Label3\nget TL2\nwait 3000\nget TL2\n";
  script += Command("click", Middle(layout::kPictureButton));
  script += Command("click", Middle(layout::kExitButtons));
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  ASSERT_EQ(ProgramRun::Count(out, "open TFgame15"), 1u) << out;
  // Count has to match a whole event here, since "effect 31" is expected once in this same log.
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 0u) << "the first round is silent";
  EXPECT_EQ(ProgramRun::Count(out, "effect 66"), solution->clicks.size());
  EXPECT_EQ(ProgramRun::Count(out, "message1 17"), 1u) << out;
  const int success = EffectBefore(out, "message1 17");
  EXPECT_GE(success, 6);
  EXPECT_LE(success, 15);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  // The number is looked for with its quotation marks, so a caption such as 19 can't pass for 9.
  std::string clicks = "\"";
  clicks += std::to_string(solution->clicks.size());
  clicks += '"';
  EXPECT_NE(ProgramRun::Lines(out, "Label Label3 ").at(0).find(clicks), std::string::npos);
  const auto seconds = ProgramRun::Lines(out, "Label TL2 ");
  ASSERT_EQ(seconds.size(), 2u) << out;
  EXPECT_EQ(EventOf(seconds[0]), EventOf(seconds[1])) << "the clock stopped with the last click";
  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u) << "the picture button is shown after the win";
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame15"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game15DriverTest, ARoundLostByTimeStopsTheBoardAndShowsThePictureButton) {
  std::string script = kEntry15;
  script += Command("click", Centre(19));
  script += Command("click", Centre(46));
  // The time limit runs from the opening of the screen, so waiting 302 seconds after the two
  // clicks goes past it, and Escape then closes the box.
  script += "wait 302000\nkey Escape\nwait 50\nget Image4\nget TL1\nget TL2\n";
  script += Command("click", Centre(30));
  script += "wait 500\nget Label3\n";
  script += Command("click", Middle(layout::kPictureButton));
  script += "wait 50\nget m1\nkey Escape\nwait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);

  ASSERT_EQ(ProgramRun::Count(out, "open TFgame15"), 1u) << out;
  const std::vector<long> opened = ProgramRun::TimesOf(out, "open TFgame15");
  const std::vector<long> lost = ProgramRun::TimesOf(out, "message1 16");
  ASSERT_EQ(lost.size(), 1u) << out;
  EXPECT_EQ(lost[0] - opened[0], 301000) << "301 seconds after the set-up";
  // The clock starts from 301 and loses one each second: 291000 ms leave 10 seconds, 300000 leave
  // 1 and 301000 leave none.
  const std::vector<long> warning = ProgramRun::TimesOf(out, "effect 4");
  const std::vector<long> last_second = ProgramRun::TimesOf(out, "effect 5");
  ASSERT_EQ(warning.size(), 1u);
  ASSERT_EQ(last_second.size(), 1u);
  EXPECT_EQ(warning[0] - opened[0], 291000);
  EXPECT_EQ(last_second[0] - opened[0], 300000);
  const int failure = EffectBefore(out, "message1 16");
  EXPECT_GE(failure, 16);
  EXPECT_LE(failure, 25);
  EXPECT_EQ(ProgramRun::Count(out, "effect 66"), 2u) << "the click after the time-out does nothing";
  EXPECT_NE(ProgramRun::Lines(out, "Image Image4 ").at(0).find(" visible "), std::string::npos);
  EXPECT_NE(ProgramRun::Lines(out, "Label TL1 ").at(0).find("\"0:\""), std::string::npos);
  EXPECT_NE(ProgramRun::Lines(out, "Label TL2 ").at(0).find("\"0\""), std::string::npos);
  EXPECT_NE(ProgramRun::Lines(out, "Label Label3 ").at(0).find("\"2\""), std::string::npos);
  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u);
  EXPECT_NE(ProgramRun::Lines(out, "Image m1 ").at(0).find(" visible "), std::string::npos);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame15"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game15DriverErrorsTest, AMissingOrShortFlipTableIsNamedAndTheMenuGoesOn) {
  disc::TableWriter short_ranges;
  for (int n = 1; n <= 40; ++n) short_ranges.Record({0, 0});
  const struct {
    // The file is replaced under a path with a forward slash, but the program's error names it
    // with a backslash, so both spellings are kept.
    const char* file;
    std::string replacement;
    const char* named;
  } cases[] = {{"data2/data014", "", "data2\\data014"}, {"data2/data015", short_ranges.Text(), "data2\\data015"}};
  for (const auto& c : cases) {
    const testing::BrokenDisc broken(c.file, c.replacement);
    std::string script = kEntry15;
    script += "key Return\nwait 100\n";
    // The entry is picked a second time after Return has closed the error box, which shows that
    // the menu still answers after a refusal.
    script += kEntry15;
    script += "key Return\nwait 100\nget mg1\nquit\n";
    ProgramRun run;
    const std::string out = run.MenuDrive(script, broken.Args());
    testing::ExpectEntryRefused(out, c.named, "TFgame15");
  }
}

}  // namespace
}  // namespace varendal::games::tile_flip
