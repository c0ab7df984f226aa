#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_EQ(lines[2].rfind("1000 effect 26 failed: \"wave\\wave26.wav\": ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "1000 open TFgame1");
  EXPECT_EQ(lines[4], "1000 effect 1");
  EXPECT_EQ(lines[5], "1000 close TFgame1");
  EXPECT_EQ(lines[6], "1000 effect 53");  // the menu goes on: sound off and on again
  EXPECT_EQ(lines[7], "1000 effect 53");
}

// A display font that cannot be used is named, with its cause and what draws in its place,
// before the first screen opens.
TEST(DamagedDisc, AFontThatCannotBeUsedIsNamedBeforeTheIntro) {
  const struct {
    const char* what;
    std::vector<std::string> fonts;  // written as garbage into the disc given first
    std::vector<std::string> args;
    std::vector<std::string> expected;
  } cases[] = {
      {"the regular one broken", {"read01.ttf"}, {},
       {"0 font read01.ttf failed: not a font file (FreeType error 2); the bold face takes its place"}},
      {"both missing", {}, {"--no-fallback"},
       {"0 font read01.ttf failed: not found; the substitute face takes its place",
        "0 font read01b.ttf failed: not found; the substitute face takes its place"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir disc;
    for (const std::string& font : c.fonts) disc.Write(font, "not a font at all");
    std::vector<std::string> args{"--disc", disc.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun run;
    const std::string out = run.Drive("quit\n", args);
    const auto lines = ProgramRun::Lines(out);
    ASSERT_GT(lines.size(), c.expected.size()) << out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.expected.size())), c.expected)
        << "named first, before the intro is made\n" << out;
    EXPECT_EQ(ProgramRun::Lines(out, " font ").size(), c.expected.size()) << out;
  }
}

// A damaged directory entry can make a file claim gigabytes: the name screen's letter table
// and the effect of the one-player choice, each 3 GB (sparse), are refused unread, named with
// their size, and the menu goes on; read, they took half a minute and 6 GB of memory.
TEST(DamagedDisc, AFileThatClaimsGigabytesIsRefusedUnread) {
  testing::TempDir disc;
  constexpr std::uintmax_t kClaimed = 3ull << 30;
  std::filesystem::resize_file(disc.Write("data2/3.txt", "x"), kClaimed);
  std::filesystem::resize_file(disc.Write("wave/wave34.wav", "RIFF"), kClaimed);
  ProgramRun run;
  // The competition, one player; the error box closed, the player-count screen left, the
  // menu's sound button.
  const std::string out = run.MenuDrive(
      "click 74 89\nwait 1200\nclick 390 148\nwait 500\nkey Return\nwait 500\nkey Escape\nwait 1500\n"
      "click 605 127\nwait 10\n",
      {"--disc", disc.path().string()});
  const auto refused = ProgramRun::Lines(out, " bytes, more than ");
  ASSERT_EQ(refused.size(), 2u) << out;
  EXPECT_NE(refused[0].find(" effect 34 failed: \"wave\\wave34.wav\": is 3221225472 bytes, more than a sound effect "
                            "can be (64 MB)"),
            std::string::npos)
      << refused[0];
  EXPECT_NE(refused[1].find(" error \"data2\\3.txt\": is 3221225472 bytes, more than a text file of the disc can be "
                            "(16 MB)"),
            std::string::npos)
      << refused[1];
  EXPECT_FALSE(ProgramRun::Lines(out, " effect 53").empty()) << "the menu answers after:\n" << out;
}

}  // namespace
}  // namespace varendal::shell
