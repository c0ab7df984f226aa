/*
 * Checks the lookups for the reward films and the test for an installed film driver. The lookups
 * are called with fixed arguments at the edges of the packs and series, so a shifted boundary
 * shows up. The driver check runs against a small directory written to disk for each case, and
 * FilmDriverAvailable is given nothing but its path.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/quiz/film_rules.h"
#include "tests/support/temp_dir.h"

// The reward films' numbers: which pack holds a film, which prompt text asks for it, and the
// original system's rule for an installed film driver.
namespace varendal::competition {
namespace {

// The films sit at the edges of pack ranges: in series 1, film 9 is the last of data002 and film
// 10 the first of data003.
TEST(FilmRulesTest, EachFilmComesFromThePackOfItsRange) {
  const struct {
    int series, number;
    const char* pack;
  } cases[] = {
      {1, 1, "data1\\data002.dat"},  {1, 9, "data1\\data002.dat"},  {1, 10, "data1\\data003.dat"},
      {1, 18, "data1\\data003.dat"}, {1, 19, "data1\\data004.dat"}, {1, 26, "data1\\data004.dat"},
      {2, 1, "data1\\data020.dat"},  {2, 5, "data1\\data020.dat"},  {2, 6, "data1\\data021.dat"},
      {2, 11, "data1\\data022.dat"}, {2, 15, "data1\\data022.dat"}, {2, 16, "data1\\data023.dat"},
      {2, 21, "data1\\data023.dat"}, {2, 22, "data1\\data024.dat"}, {2, 27, "data1\\data024.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilmPack(c.series, c.number), c.pack) << c.series << "/" << c.number;
  // Just outside the valid ranges: numbers 0 and 27 for series 1, 28 for series 2, and the series
  // 0 and 3. The call must throw instead of falling into a neighbouring pack.
  for (const auto& [series, number] : {std::pair{1, 0}, std::pair{1, 27}, std::pair{2, 28}, std::pair{0, 1}, std::pair{3, 1}}) {
    EXPECT_THROW(FilmPack(series, number), std::out_of_range) << series << "/" << number;
  }
}

TEST(FilmRulesTest, PromptTextsSeriesAndCounts) {
  // With 1 or 2 as second argument the numbers run on from 34 through both series, so (2, 1) gives
  // 36. With 0 they are 31 and 32, outside that run.
  EXPECT_EQ(FilmPromptText(1, 0), 31);
  EXPECT_EQ(FilmPromptText(1, 1), 34);
  EXPECT_EQ(FilmPromptText(1, 2), 35);
  EXPECT_EQ(FilmPromptText(2, 0), 32);
  EXPECT_EQ(FilmPromptText(2, 1), 36);
  EXPECT_EQ(FilmPromptText(2, 2), 37);
  EXPECT_THROW(FilmPromptText(2, 3), std::out_of_range);
  EXPECT_THROW(FilmPromptText(3, 0), std::out_of_range);

  // 0 stays 0, while 2 and 3 both lead to series 2. The counts below equal the last numbers
  // FilmPack accepts.
  EXPECT_EQ(FilmSeriesOf(0), 0);
  EXPECT_EQ(FilmSeriesOf(1), 1);
  EXPECT_EQ(FilmSeriesOf(2), 2);
  EXPECT_EQ(FilmSeriesOf(3), 2);
  EXPECT_EQ(FilmCount(1), 26);
  EXPECT_EQ(FilmCount(2), 27);
}

struct DriverCase {
  std::vector<std::pair<const char*, const char*>> files;  // path under the Windows directory, content
  bool available;
  const char* why;
};

TEST(FilmDriverTest, TheIniNamesTheDriverWithBothFilesOrTheSystem32LibraryExists) {
  // The driver line stands in the second section behind another key, so the lookup has to get past
  // unrelated lines that end in CR LF.
  constexpr const char* kNamed = "[boot]\r\nshell=x\r\n[mci]\r\nCDAudio=mcicda.drv\r\nMPEGVideo=mciqtz.drv\r\n";
  const DriverCase cases[] = {
      {{}, false, "nothing installed"},
      {{{"system.Ini", kNamed}, {"system/mciqtz32.dll", ""}, {"system/mciqtz.drv", ""}}, true, "named, both files"},
      {{{"system.Ini", kNamed}, {"system/mciqtz32.dll", ""}}, false, "named, the driver file missing"},
      {{{"system.Ini", kNamed}, {"system/mciqtz.drv", ""}}, false, "named, the library missing"},
      {{{"system.Ini", "[mci]\r\nMPEGVideo=MCIQTZ.DRV\r\n"}, {"system/mciqtz32.dll", ""}, {"system/mciqtz.drv", ""}},
       false, "the value is compared with case"},
      {{{"system.Ini", "[drivers]\r\nMPEGVideo=mciqtz.drv\r\n"}, {"system/mciqtz32.dll", ""}, {"system/mciqtz.drv", ""}},
       false, "the key in another section"},
      {{{"SYSTEM.INI", "[MCI]\r\nmpegvideo = mciqtz.drv\r\n"}, {"SYSTEM/MCIQTZ32.DLL", ""}, {"SYSTEM/Mciqtz.drv", ""}},
       true, "file, section and key names without regard to case"},
      {{{"system32/mciqtz32.dll", ""}}, true, "the system32 library alone"},
      {{{"system.Ini", "[mci]\r\nMPEGVideo=other.drv\r\n"}, {"system32/mciqtz32.dll", ""}}, true,
       "another driver named, the system32 library there"},
  };
  for (const DriverCase& c : cases) {
    // A new directory for each case, because a system32 library left over from an earlier one
    // would make later cases come out true.
    const testing::TempDir windows;
    for (const auto& [path, content] : c.files) windows.Write(path, content);
    EXPECT_EQ(FilmDriverAvailable(windows.path()), c.available) << c.why;
  }
  EXPECT_FALSE(FilmDriverAvailable("/nonexistent/windows")) << "a missing directory";
}

}  // namespace
}  // namespace varendal::competition
