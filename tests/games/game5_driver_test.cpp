/*
 * Plays the TFgame5 jigsaw as a whole program run: helpers write a text script of clicks, drags,
 * waits and queries, MenuDrive runs it from the menu, and the tests search the output it returns.
 * A script cannot react to what the screen shows, so a win has to be planned beforehand: PlanWin
 * repeats the screen's random draws from a known seed and writes the matching drags. The other
 * tests let the clock run out, and open the entry with damaged data files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "games/jigsaw/game5_layout.h"
#include "games/jigsaw/rules.h"
#include "platform/sys/random_source.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/broken_disc.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"
#include "tools/disc/jigsaw_places.h"
#include "tools/disc/table_writer.h"

// The jigsaw played from the menu through the headless driver, by mouse drags.
namespace varendal::games::jigsaw {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::BrokenDisc;
using testing::Command;
using testing::ProgramRun;

constexpr const char* kEntry5 = "click 359 112\nwait 1200\n";  // the menu's entry 5, then its large picture's second

// Places and the tray are measured from the board panel's corner, while script commands take
// desktop points.
gfx::Point OnDesktop(gfx::Point in_panel) { return {layout::kBoardPanel.left + in_panel.x, layout::kBoardPanel.top + in_panel.y}; }
gfx::Point PlaceCentre(int j) {
  const gfx::Rect r = disc::JigsawPlace(j);
  // A piece is 78 pixels wide and high, so 39 is its half.
  return OnDesktop({r.left + 39, r.top + 39});
}
const gfx::Point kTrayMiddle = OnDesktop({layout::kTray.left + 39, layout::kTray.top + 39});
// Pressed at `from`, moved through `via`, released at `to`, then the clock moves on.
std::string Drag(gfx::Point from, gfx::Point via, gfx::Point to, const char* wait) {
  // The last argument is appended as it stands and may hold more than a wait: the time-out test
  // passes its closing commands through it.
  std::string script = Command("down", from);
  script += Command("move", via);
  script += Command("move", to);
  script += Command("up", to);
  script += wait;
  return script;
}


// The only message box of the run is message `number`, and just before it sounds one of
// the effects from `low` to `high`.
void ExpectOneMessageAfterAnEffect(const std::string& out, int number, int low, int high) {
  const auto messages = ProgramRun::Lines(out, "message1");
  // A failed ASSERT leaves only this helper; the calling test goes on with its other checks.
  ASSERT_EQ(messages.size(), 1u) << out;
  std::string message = "message1 ";
  message += std::to_string(number);
  // The text up to the first space is a prefix of the output line and is dropped. The whole
  // remainder is compared, so message 1 is not mistaken for message 16.
  EXPECT_EQ(messages[0].substr(messages[0].find(' ') + 1), message);
  const auto lines = ProgramRun::Lines(out);
  const auto at = std::find(lines.begin(), lines.end(), messages[0]);
  ASSERT_NE(at, lines.begin());
  const std::string effect = (at - 1)->substr((at - 1)->find(' ') + 1);
  // Checked before std::stoi, which throws on text without a number. For "effect 12" the part from
  // position 7 is 12.
  ASSERT_EQ(effect.rfind("effect ", 0), 0u) << effect;
  EXPECT_GE(std::stoi(effect.substr(7)), low);
  EXPECT_LE(std::stoi(effect.substr(7)), high);
}

Places SamplePlaces() {
  Places places{};
  // Place j is stored at index j - 1, and only its top left corner is kept.
  for (int j = 1; j <= kPieces; ++j) places[static_cast<std::size_t>(j - 1)] = {disc::JigsawPlace(j).left, disc::JigsawPlace(j).top};
  return places;
}

// A whole puzzle worked out beforehand: the source reseeded just before a new game, the
// offers follow from the seed as the screen draws them (the picture first, from the 49 the
// first game left), and every piece in the tray goes to its own place.
std::string PlanWin(std::uint64_t seed) {
  // This generator must be drawn from in the same order as the screen draws: the picture, the
  // puzzle, then the next offer after a drop. One draw more or less would shift the later offers,
  // and the planned pieces would go to wrong places.
  sys::RandomSource random(seed);
  // The number is not needed, but drawing it moves the generator on as the screen's own draw does.
  random.Between(1, kPictureCount - 1);
  Jigsaw game(SamplePlaces());
  game.NewGame(random);
  const gfx::Point area{layout::kNewGameArea.left + 20, layout::kNewGameArea.top + 28};
  // The seed command stands directly before the click on the new game, so no earlier draw can use
  // up part of the sequence.
  std::string script = "seed ";
  script += std::to_string(seed);
  script += '\n';
  script += Command("click", area);
  script += "wait 100\n";
  while (game.pieces_left() > 0) {
    const int place = game.offered();
    // The rules take panel coordinates, so OnDesktop is not applied. The point matches the
    // script's release: the centre at 39, 39 shifted by -9 and +6 is 30, 45. The drop also lowers
    // pieces_left, which ends the loop.
    game.DropAt(kTray, {disc::JigsawPlace(place).left + 30, disc::JigsawPlace(place).top + 45}, random);
    // Pressed off the middle of the tray, released through a point on the way.
    const gfx::Point to = PlaceCentre(place);
    script += Drag({kTrayMiddle.x - 9, kTrayMiddle.y + 6}, {(kTrayMiddle.x + to.x) / 2, (kTrayMiddle.y + to.y) / 2},
                   {to.x - 9, to.y + 6}, "wait 200\n");
  }
  return script;
}

TEST(Game5DriverTest, AJigsawWonFromTheMenuShowsTheWholePicture) {
  const gfx::Point exit{layout::kExitButtons.left + 25, layout::kExitButtons.top + 25};
  ProgramRun run;
  std::string script = kEntry5;
  script += PlanWin(5);
  // Escape only closes the message box here; the screen stays open for the queries and is left by
  // the later click on the exit. The two readings of tl2, three seconds apart, would differ if the
  // clock still ran.
  script += "key Escape\nwait 50\nget m1\nget place13\nget tl2\nwait 3000\nget tl2\n";
  script += Command("click", exit);
  script += "wait 100\nget mg1\nquit\n";
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame5").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 3"), 1u) << "only the new game after the first sounds";
  // Effect 76 is a lift and 77 an accepted drop, 25 of each. Effect 75 announces an offer and
  // comes 24 times: a new puzzle's first offer is silent, and nothing is offered after the last
  // piece.
  EXPECT_EQ(ProgramRun::Count(out, "effect 76"), 25u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 77"), 25u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 78"), 0u) << "every planned drop lands on its place";
  EXPECT_EQ(ProgramRun::Count(out, "effect 75"), 24u);
  ExpectOneMessageAfterAnEffect(out, 1, 6, 15);  // a success effect
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  // With at(0) a missing reply throws and fails the test, instead of reading past the end of the
  // list.
  EXPECT_NE(ProgramRun::Lines(out, "Image place13 ").at(0).find(" hidden "), std::string::npos);
  const auto seconds = ProgramRun::Lines(out, "Label tl2 ");
  ASSERT_EQ(seconds.size(), 2u);
  EXPECT_EQ(seconds[0], seconds[1]) << "the clock stops with the verdict";
  EXPECT_EQ(ProgramRun::Count(out, "effect 1"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame5"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

TEST(Game5DriverTest, FiveMinutesRunOutOnAPuzzleUnderWay) {
  std::string script = kEntry5;
  for (int j : {1, 2, 3}) {
    script += Drag(kTrayMiddle, PlaceCentre(j), PlaceCentre(j), "wait 500\n");
  }
  // The wait alone is the full five minutes, so the time is out however much of it the drags have
  // used. Escape then closes the message before the labels are read.
  script += "wait 300000\nkey Escape\nwait 50\nget tl1\nget tl2\n";
  // A fourth drag after the time-out. The count of effect 76 staying at 3 shows that it lifted
  // nothing.
  script += Drag(kTrayMiddle, PlaceCentre(9), PlaceCentre(9), "key Escape\nwait 100\nquit\n");
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Lines(out, "open TFgame5").size(), 1u) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 4"), 1u);
  EXPECT_EQ(ProgramRun::Count(out, "effect 5"), 1u);
  ExpectOneMessageAfterAnEffect(out, 16, 16, 25);  // a failure effect
  EXPECT_NE(ProgramRun::Lines(out, "Label tl1 ").at(0).find("\"0:\""), std::string::npos) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Label tl2 ").at(0).find("\"0\""), std::string::npos) << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 76"), 3u) << "no piece is picked up after the time is out";
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame5"), 1u) << "Escape leaves";
}

std::string ShortPlacesTable() {
  disc::TableWriter writer;
  // One record short of the 25 places that the puzzle needs.
  for (int j = 1; j <= 24; ++j) writer.Record({disc::JigsawPlace(j).left, disc::JigsawPlace(j).top});
  return writer.Text();
}

TEST(Game5DriverTest, AMissingOrShortFileIsReportedByNameAndTheMenuGoesOn) {
  struct Case {
    const char* what;
    fs::path file;
    std::string replacement;
    const char* named;
  };
  // The damaged file is given with a forward slash, but the report is expected to name it with a
  // backslash.
  const Case cases[] = {
      {"places table missing", "data2/data023", "", "data2\\data023"},
      {"places table of 24 places", "data2/data023", ShortPlacesTable(), "data2\\data023"},
      {"picture pack missing", "data1/data001.dat", "", "data1\\data001.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BrokenDisc disc(c.file, c.replacement);
    ProgramRun run;
    // The entry is chosen twice in one run: the second attempt shows that the first refusal left
    // the menu usable, and the closing query of mg1 that the menu is still there.
    std::string script = kEntry5;
    script += "key Return\nwait 100\n";
    script += kEntry5;
    script += "key Return\nwait 100\nget mg1\nquit\n";
    const std::string out = run.MenuDrive(script, disc.Args());
    testing::ExpectEntryRefused(out, c.named, "TFgame5");
  }
}

}  // namespace
}  // namespace varendal::games::jigsaw
