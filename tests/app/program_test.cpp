/*
 * Runs the program through ProgramRun with given input and arguments, and checks what it prints
 * and its exit status.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_harness.h"

namespace varendal::app {
namespace {

using testing::ProgramRun;

TEST(Program, InputEndingEndsTheProgram) {
  ProgramRun run;
  EXPECT_EQ(run.Drive(""), "0 open TFFLIC\n0 end\n");
  EXPECT_EQ(run.status, 0);
}

TEST(Program, CheckTellsWhichFolderServesEachFile) {
  testing::TempDir disc;
  // The one file on this disc; with --no-fallback the sample disc adds none, hence the count of 1
  // below.
  disc.Write("DATA1/DATA016.DAT", "pack");
  ProgramRun run;
  const std::string out = run.Drive("", {"--check", "--no-fallback", "--disc", disc.path().string()});
  EXPECT_NE(out.find((disc.path() / "DATA1/DATA016.DAT").string()), std::string::npos) << out;
  EXPECT_NE(out.find("1 of 80 content files found"), std::string::npos) << out;
  EXPECT_NE(out.find("varendal-content check FOLDER"), std::string::npos) << out;
}

}  // namespace
}  // namespace varendal::app
