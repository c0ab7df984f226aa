#include <sstream>

#include <gtest/gtest.h>

#include "app/program.h"
#include "tests/support/temp_dir.h"

namespace varendal::app {
namespace {

std::string Drive(const std::string& script, const std::vector<std::string>& extra = {}) {
  testing::TempDir disc;
  std::vector<std::string> args = {"--drive", "--no-fallback", "--disc", disc.path().string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunProgram(ParseOptions(args), in, out, err), 0) << err.str();
  return out.str();
}

TEST(Program, TheDemonstrationRunsThroughTheDriver) {
  const std::string out = Drive(
      "wait 3000\n"
      "get tl2\n"
      "move 300 240\n"
      "click 300 240\n"   // opens the box over the screen
      "wait 2000\n"
      "get Label2\n"      // the box's exit spot
      "click 570 430\n"   // the exit beneath takes no click while the box is up
      "key Escape\n"
      "wait 10\n"
      "get tl2\n"         // the clock beneath ran on
      "click 570 430\n");
  EXPECT_EQ(out,
            "0 open TDemoMain\n"
            "Label tl2 20 420 100 30 visible \"3\" 0 none\n"
            "3000 open TDemoBox\n"
            "Label Label2 16 55 33 34 visible \"\" 2 none\n"
            "5000 close TDemoBox\n"
            "Label tl2 20 420 100 30 visible \"5\" 0 none\n"
            "5010 end\n");
}

TEST(Program, InputEndingEndsTheProgram) { EXPECT_EQ(Drive(""), "0 open TDemoMain\n0 end\n"); }

TEST(Program, CheckTellsWhichFolderServesEachFile) {
  testing::TempDir disc;
  disc.Write("DATA1/DATA016.DAT", "pack");
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  RunProgram(ParseOptions({"--check", "--no-fallback", "--disc", disc.path().string()}), in, out, err);
  EXPECT_NE(out.str().find((disc.path() / "DATA1/DATA016.DAT").string()), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("1 of 80 content files found"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace varendal::app
