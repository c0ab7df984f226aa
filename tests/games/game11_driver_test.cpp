#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/drop_line/game11_layout.h"
#include "shell/menu_entries.h"
#include "tests/rules/drop_line_plays.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/driver_commands.h"
#include "tests/support/refused_entry.h"

// Four-in-a-row played from the menu through the headless driver, by the column buttons
// and the digit keys.
namespace varendal::games::drop_line {
namespace {

namespace layout = layout::game11;
using testing::Command;
using testing::ProgramRun;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
const gfx::Point kEntry = Middle(shell::kMenuEntries[10].hot_spot);

TEST(Game11DriverTest, AWinOnTheDiagonalToTheRightEdgeFromTheMenuToThePictureAndBack) {
  std::string script = Command("click", kEntry);
  script += "wait 1200\nget Image2\n";
  // Every other drop by the column's button, the others by its digit.
  bool by_key = false;
  for (int column : plays::kRightEdgeDiagonalWin) {
    if (by_key) {
      script += "key ";
      script += std::to_string(column);
      script += '\n';
    } else {
      script += Command("click", Middle(layout::kColumnButtons.at(static_cast<std::size_t>(column - 1))));
    }
    by_key = !by_key;
    script += "wait 700\n";
  }
  script += "key Escape\nwait 50\n";
  for (const char* marker : {"shp1", "shp2", "shp3", "shp4"}) {
    script += "get ";
    script += marker;
    script += '\n';
  }
  script += "key 2\nwait 700\n";  // the board takes no further drop
  script += Command("click", Middle(layout::kPictureButton));
  script += "get m1\n";
  script += Command("click", Middle(layout::kExitButtons));
  script += "wait 100\nget mg1\nquit\n";
  ProgramRun run;
  const std::string out = run.MenuDrive(script);
  ASSERT_EQ(ProgramRun::Count(out, "open TFgame11"), 1u) << out;
  EXPECT_NE(ProgramRun::Lines(out, "Image Image2 ").at(0).find(" hidden "), std::string::npos);
  EXPECT_EQ(ProgramRun::Count(out, "effect 80"), plays::kRightEdgeDiagonalWin.size());
  EXPECT_EQ(ProgramRun::Count(out, "effect 81"), 0u);
  const auto messages = ProgramRun::Lines(out, "message1 ");
  ASSERT_EQ(messages.size(), 1u) << out;
  EXPECT_NE(messages[0].find("message1 5"), std::string::npos);
  // The win comes with the last piece landed: eight squares of column 8 less the three below
  // it, 80 ms each after the last click.
  const auto drops = ProgramRun::TimesOf(out, "effect 80");
  const auto shown = ProgramRun::TimesOf(out, "message1 5");
  EXPECT_EQ(shown.at(0) - drops.back(), 5 * 80);
  // The markers lie over squares 40, 47, 54 and 61: column 5's foot up to column 8.
  const std::vector<std::string> markers = {"Shape shp1 201 351 48 48 visible", "Shape shp2 251 301 48 48 visible",
                                            "Shape shp3 301 251 48 48 visible", "Shape shp4 351 201 48 48 visible"};
  for (const std::string& marker : markers) EXPECT_EQ(ProgramRun::Lines(out, marker).size(), 1u) << marker << out;
  EXPECT_EQ(ProgramRun::Count(out, "effect 31"), 1u);
  const auto m1 = ProgramRun::Lines(out, "Image m1 ");
  ASSERT_EQ(m1.size(), 1u) << out;
  EXPECT_NE(m1[0].find(" visible "), std::string::npos) << m1[0];
  EXPECT_EQ(ProgramRun::Count(out, "close TFgame11"), 1u);
  EXPECT_EQ(ProgramRun::Lines(out, "Image mg1 ").size(), 1u) << "the menu is on top again";
  EXPECT_TRUE(ProgramRun::Lines(out, "error").empty()) << out;
}

// The sample disc without its board table, as links to its files.
void SampleDiscWithoutBoardTable(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path sample = VARENDAL_SAMPLE_DISC_DIR;
  for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
    if (entry.path().filename() != "data2") {
      fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
      continue;
    }
    fs::create_directory(folder / "data2");
    for (const fs::directory_entry& table : fs::directory_iterator(entry.path())) {
      if (table.path().filename() != "data016") fs::create_symlink(table.path(), folder / "data2" / table.path().filename());
    }
  }
}

TEST(Game11DriverTest, AMissingBoardTableIsNamedInTheErrorBoxAndTheMenuGoesOn) {
  testing::TempDir empty;
  SampleDiscWithoutBoardTable(empty.path());
  ProgramRun run;
  const std::string out =
      run.MenuDrive(testing::EntryTwiceThroughErrorBoxes(kEntry), {"--disc", empty.path().string(), "--no-fallback"});
  testing::ExpectEntryRefused(out, "data2\\data016", "TFgame11");
}

}  // namespace
}  // namespace varendal::games::drop_line
