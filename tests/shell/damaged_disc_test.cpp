#include <gtest/gtest.h>

#include "app/sample_disc_location.h"
#include "tests/shell/shell_harness.h"

namespace varendal::shell {
namespace {

using testing::ProgramRun;

// A copy of the sample disc with one wave file missing, one corrupt and one cursor missing:
// the menu works and the log says what was wrong.
TEST(DamagedDisc, TheMenuWorksAndTheLogSaysWhatIsWrong) {
  testing::TempDir copy;
  std::filesystem::copy(app::SampleDiscLocation(), copy.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(copy / "wave" / "wave97.wav");
  copy.Write("wave/wave26.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
  std::filesystem::remove(copy / "data1" / "data3.cur");

  ProgramRun run;
  const std::string out = run.MenuDrive("click 454 63\nwait 1000\nkey Escape\nclick 605 127\nclick 605 127\nwait 10\n",
                                    {"--no-fallback", "--disc", copy.path().string()});
  const auto lines = ProgramRun::Lines(out);
  ASSERT_GE(lines.size(), 8u) << out;
  EXPECT_NE(lines[0].find(" cursor data1\\data3.cur failed: "), std::string::npos) << lines[0];  // as the menu opens
  EXPECT_EQ(lines[1].rfind("0 effect 97 failed: \"wave\\wave97.wav\" not found", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("1000 effect 26 failed: ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "1000 open TFgame1");
  EXPECT_EQ(lines[4], "1000 effect 1");
  EXPECT_EQ(lines[5], "1000 close TFgame1");
  EXPECT_EQ(lines[6], "1000 effect 53");  // the menu goes on: sound off and on again
  EXPECT_EQ(lines[7], "1000 effect 53");
}

}  // namespace
}  // namespace varendal::shell
