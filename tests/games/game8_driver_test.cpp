/*
 * Runs the whole program from a command script and checks its printed log against a solution
 * worked out in advance. PlanSolvableRound replays the random draws of one seed after another in a
 * SlideGame of its own until Solvable accepts the arrangement, and Solve then searches packed
 * boards for the slots to click. The script has to open the entry, set that seed and only then
 * start a new round, because the plan fits the round dealt straight after the seed. A second test
 * replaces one disc file at a time and expects the entry to be refused with that file's name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/sliding_puzzle/game8_layout.h"
#include "games/sliding_puzzle/rules.h"
#include "platform/sys/random_source.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/sliding_tables.h"
#include "tools/disc/table_writer.h"

// The sliding puzzle played from the menu through the headless driver.
namespace varendal::games::sliding_puzzle {
namespace {

using testing::Command;
using testing::ProgramRun;

constexpr const char* kEntry8 = "click 457 132\nwait 1200\n";  // the menu's entry 8, then its large picture's second

gfx::Point SlotCentre(int s) {
  const gfx::Rect r = disc::SlidingSlot(s);
  return {layout::kBoardPanel.left + r.left + 49, layout::kBoardPanel.top + r.top + 49};
}

PuzzleTables SampleTables() {
  PuzzleTables tables;
  for (int s = 1; s <= kTiles; ++s) {
    tables.positions[static_cast<std::size_t>(s - 1)] = {disc::SlidingSlot(s).left, disc::SlidingSlot(s).top};
    tables.neighbours[static_cast<std::size_t>(s - 1)] = disc::SlidingNeighbours(s);
  }
  return tables;
}

// The tiles by slot (slot s at index s - 1), packed four bits a slot, the blank as 0.
using Board = std::uint64_t;
// Slot 1 sits in the lowest four bits and slot 16 in the highest, so slot 6 is read after a shift
// of 20 bits.
int TileAt(Board b, int slot) { return static_cast<int>((b >> (4 * (slot - 1))) & 0xF); }
// Clears the slot's four bits before writing, since or-ing over an old tile would blend the two
// numbers. The mask turns 16 into 0, the value that marks the blank.
Board WithTile(Board b, int slot, int tile) {
  const int shift = 4 * (slot - 1);
  return (b & ~(Board{0xF} << shift)) | (static_cast<Board>(tile & 0xF) << shift);
}
Board BoardOf(const SlideGame& game) {
  Board b = 0;
  for (int t = 1; t < kBlank; ++t) b = WithTile(b, game.slot_of(t), t);
  return b;
}
int Distance(int a, int b) { return std::abs((a - 1) % 4 - (b - 1) % 4) + std::abs((a - 1) / 4 - (b - 1) / 4); }
int Manhattan(Board b) {
  int sum = 0;
  for (int s = 1; s <= kTiles; ++s) {
    // The blank is left out, so one slide changes the sum by exactly one: the tile that moves gets
    // a step nearer home or a step farther.
    if (TileAt(b, s) != 0) sum += Distance(s, TileAt(b, s));
  }
  return sum;
}

// Whether the arrangement can be put right by slides on the grid: the parity of the
// arrangement, the blank counted, matches the parity of the blank's way home.
bool Solvable(const SlideGame& game) {
  std::array<int, kTiles> slots{};
  for (int t = 1; t <= kTiles; ++t) slots[static_cast<std::size_t>(t - 1)] = game.slot_of(t);
  int swaps = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Each swap puts the slot number found at i into its own index for good, so the loop ends as
    // long as the slots are a permutation of 1 to 16.
    while (slots[i] != static_cast<int>(i) + 1) {
      std::swap(slots[i], slots[static_cast<std::size_t>(slots[i] - 1)]);
      ++swaps;
    }
  }
  // With tile 15 and the blank exchanged, one swap and one step agree, so the round can be solved.
  // With tiles 14 and 15 exchanged and the blank at home, one swap stands against zero steps, and
  // it cannot.
  return swaps % 2 == Distance(game.slot_of(kBlank), kBlank) % 2;
}

// The tiles to click, in order, to bring every tile home: a weighted best-first search on
// the tiles' distances from home (not the shortest way, but found at once).
std::vector<int> Solve(Board start) {
  // The start must pass Solvable. From any other arrangement home cannot be reached, and
  // came_from.at(home) would throw once the search had run out of boards.
  Board home = 0;
  for (int t = 1; t < kBlank; ++t) home = WithTile(home, t, t);
  struct Node {
    int cost;
    int steps;
    Board board;
    bool operator>(const Node& other) const { return cost > other.cost; }
  };
  std::priority_queue<Node, std::vector<Node>, std::greater<Node>> open;
  // Keeps the board from which each one was first reached and doubles as the set of boards seen.
  // The start maps to itself, so the search cannot give it a predecessor and the walk back ends
  // there.
  std::unordered_map<Board, Board> came_from{{start, start}};
  // Distance weighs three times as much as steps taken: a board 10 steps from home after 4 slides
  // costs 4 + 3 * 10 = 34.
  open.push({3 * Manhattan(start), 0, start});
  while (!open.empty()) {
    const Node node = open.top();
    open.pop();
    if (node.board == home) break;
    int blank = 1;
    while (TileAt(node.board, blank) != 0) ++blank;
    for (int from : disc::SlidingNeighbours(blank)) {
      const Board next = WithTile(WithTile(node.board, blank, TileAt(node.board, from)), from, 0);
      if (!came_from.emplace(next, node.board).second) continue;
      open.push({node.steps + 1 + 3 * Manhattan(next), node.steps + 1, next});
    }
  }
  std::vector<int> clicks;  // slots clicked, last first
  for (Board b = home; b != start; b = came_from.at(b)) {
    int blank_after = 1;
    while (TileAt(b, blank_after) != 0) ++blank_after;
    clicks.push_back(blank_after);  // the tile that moved stood where the blank went
  }
  std::reverse(clicks.begin(), clicks.end());
  return clicks;
}

// The first seed from `from` whose new round (the picture drawn from the 49 the first round
// left, then the shuffle) can be solved, and the slots to click to solve it.
struct Plan {
  std::uint64_t seed = 0;
  std::vector<int> clicks;
};
Plan PlanSolvableRound(std::uint64_t from) {
  for (std::uint64_t seed = from;; ++seed) {
    sys::RandomSource random(seed);
    // Spends the draw that the program uses for the picture, so the shuffle below starts at the
    // same point in the random sequence.
    random.Between(1, kPictureCount - 1);
    SlideGame game(SampleTables());
    game.NewRound(random);
    if (Solvable(game)) return {seed, Solve(BoardOf(game))};
  }
}

TEST(Game8DriverTest, ARoundFromAKnownShuffleSolvedFromTheMenuShowsTheWholePicture) {
  const Plan plan = PlanSolvableRound(40);
  ASSERT_FALSE(plan.clicks.empty());
  const gfx::Point area{layout::kNewGameArea.left + 18, layout::kNewGameArea.top + 26};
  const gfx::Point exit{layout::kExitButtons.left + 25, layout::kExitButtons.top + 25};
  std::string script = kEntry8;
  script += "seed ";
  script += std::to_string(plan.seed);
  script += '\n';
  script += Command("click", area);
  script += "wait 100\n";
  for (int slot : plan.clicks) {
    script += Command("click", SlotCentre(slot));
    script += "wait 20\n";
  }
  // Escape closes the message box before anything is read. The seconds are then read twice, three
  // seconds apart, to compare them.
  script += "key Escape\nwait 50\nget m1\nget tile7\nget tl2\nwait 3000\nget tl2\n";
  script += Command("click", exit);
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame8").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 1u) << "only the new round after the first sounds";
  EXPECT_EQ(ProgramRun::Count(out, "effect 51"), 0u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 52"), plan.clicks.size()) << "every planned click slides";
  const auto lines = ProgramRun::Lines(out);
  // A log line has one word before its event, so the match is on the end of the line, and the
  // effect before it is cut at the first space.
  const auto message = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(" message1 17"); });
  ASSERT_NE(message, lines.end()) << out;
  const std::string success = (message - 1)->substr((message - 1)->find(' ') + 1);
  ASSERT_EQ(success.rfind("effect ", 0), 0u) << success;
  EXPECT_GE(std::stoi(success.substr(7)), 6);
  EXPECT_LE(std::stoi(success.substr(7)), 15);
  EXPECT_EQ(ProgramRun::Lines(out, "message1").size(), 1u);
  EXPECT_NE(ProgramRun::Lines(out, "Image m1 ").at(0).find(" visible "), std::string::npos) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Image tile7 ").at(0).find(" hidden "), std::string::npos) << out;
  const auto seconds = ProgramRun::Lines(out, "Label tl2 ");
  ASSERT_EQ(seconds.size(), 2u);
  EXPECT_EQ(seconds[0], seconds[1]) << "the clock stops with the solved puzzle";
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame8"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

// Sixteen slots with a left and a top make 32 numbers, so 30 fields are too few. A 4 by 4 grid has
// 24 touching pairs, thus 48 neighbour entries, and 40 are too few.
std::string Fields(int count) {
  disc::TableWriter writer;
  for (int k = 0; k < count; ++k) writer.Field(1);
  return writer.Text();
}

TEST(Game8DriverTest, AMissingOrShortTableIsReportedByNameAndTheMenuGoesOn) {
  struct Case {
    const char* what;
    const char* file;
    std::string replacement;
    const char* named;
  };
  const Case cases[] = {
      {"slot positions missing", "data2/data004", "", "data2\\data004"},
      {"neighbour ranges missing", "data2/data006", "", "data2\\data006"},
      {"neighbour lists missing", "data2/data005", "", "data2\\data005"},
      {"slot positions short", "data2/data004", Fields(30), "data2\\data004"},
      {"neighbour lists short", "data2/data005", Fields(40), "data2\\data005"},
      {"picture pack missing", "data1/data001.dat", "", "data1\\data001.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::BrokenDisc disc(c.file, c.replacement);
    ProgramRun run;
    // The entry is tried twice, with Return after each try to close the error box, so the second
    // try shows that the menu still answers after a refusal.
    std::string script = kEntry8;
    script += "key Return\nwait 100\n";
    script += kEntry8;
    script += "key Return\nwait 100\nget mg1\nquit\n";
    const std::string out = run.MenuDrive(script, disc.Args());
    testing::ExpectEntryRefused(out, c.named, "TFgame8");
  }
}

}  // namespace
}  // namespace varendal::games::sliding_puzzle
