#include <gtest/gtest.h>

#include "app/sample_disc_location.h"
#include "tests/media/film_files.h"
#include "tests/shell/shell_harness.h"

namespace varendal::shell {
namespace {

using testing::ProgramRun;
using Lines = std::vector<std::string>;

// The intro opens its film on the first tick (100 ms); a skip sets the film to its end, and
// the next tick hands over to the menu with effect 98.
const Lines kSkippedAt150 = {"0 open TFFLIC", "100 film data1\\GAME0.dat", "200 effect 98", "200 close TFFLIC",
                             "200 open TFfirst"};

// A disc folder whose intro film is a 7-second MPEG-1 film made by Debian's ffmpeg, not by
// our builder; the sample disc serves the rest.
class IntroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(disc_ / "DATA1");
    if (!testing::MakeWithFfmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=330 -t 7 "
                                 "-c:v mpeg1video -c:a mp2 -f mpeg",
                                 disc_ / "DATA1" / "GAME0.DAT")) {
      GTEST_SKIP() << "Debian's ffmpeg command is needed to make the test film";
    }
  }
  std::vector<std::string> WithFilm() const { return {"--disc", disc_.path().string()}; }
  testing::TempDir disc_;
};

Lines UpToTheMenu(const std::string& out) {
  Lines lines;
  for (const std::string& line : ProgramRun::Lines(out)) {
    lines.push_back(line);
    if (line.find("open TFfirst") != std::string::npos) break;
  }
  return lines;
}

TEST_F(IntroTest, EnterEscapeAClickAndACloseRequestEachSkipTheFilm) {
  for (const char* skip : {"key Return", "key Escape", "click 300 200", "click 20 20", "close"}) {
    ProgramRun run;
    EXPECT_EQ(UpToTheMenu(run.Drive(std::string("wait 150\n") + skip + "\nwait 200\n", WithFilm())), kSkippedAt150)
        << skip;
  }
}

TEST_F(IntroTest, AFilmThatRunsOutHandsOverByItself) {
  ProgramRun run;
  const Lines lines = UpToTheMenu(run.Drive("wait 20000\n", WithFilm()));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "100 film data1\\GAME0.dat");
  // Opened at 100 ms and about 7 seconds long: the first tick at or after its end hands over.
  const long at = std::stol(lines[2]);
  EXPECT_GE(at, 6900);
  EXPECT_LE(at, 7200);
  const std::string t = std::to_string(at);
  EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), (Lines{t + " effect 98", t + " close TFFLIC", t + " open TFfirst"}));
}

TEST_F(IntroTest, ClickingBeforeTheFilmHasStartedChangesNothing) {
  ProgramRun run;
  const Lines lines = UpToTheMenu(run.Drive("wait 50\nkey Escape\nwait 20000\n", WithFilm()));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_GE(std::stol(lines[4]), 6900) << "the early key skipped nothing";
}

// Designed at 640x433, the form grows to 640x480 when shown; its picture, which takes the
// clicks that skip the film, grows with it and covers the form to the bottom.
TEST(Intro, ThePictureFillsTheFormOnceShown) {
  ProgramRun run;
  const std::string out = run.Drive("wait 50\ndump\n");
  const Lines form = ProgramRun::Lines(out, "Form TFFLIC ");
  const Lines picture = ProgramRun::Lines(out, " Image1 ");
  ASSERT_EQ(form.size(), 1u) << out;
  ASSERT_EQ(picture.size(), 1u) << out;
  EXPECT_EQ(form[0].substr(0, form[0].find(" visible")), "Form TFFLIC 0 0 640 480");
  EXPECT_EQ(picture[0].substr(0, picture[0].find(" visible")), "  Image Image1 0 0 640 480");
}

TEST(Intro, AMissingOrCorruptFilmShowsTheMenuAtTheFirstTickWithTheEffect) {
  testing::TempDir copy;
  std::filesystem::copy(app::SampleDiscLocation(), copy.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(copy / "data1" / "GAME0.dat");
  testing::TempDir corrupt;
  corrupt.Write("data1/GAME0.dat", std::string(4000, 'x'));
  for (const auto& disc : {std::vector<std::string>{"--no-fallback", "--disc", copy.path().string()},
                           std::vector<std::string>{"--disc", corrupt.path().string()}}) {
    ProgramRun run;
    const Lines lines = UpToTheMenu(run.Drive("wait 500\n", disc));
    ASSERT_EQ(lines.size(), 5u) << disc.back();
    EXPECT_EQ(lines[1].rfind("100 film data1\\GAME0.dat failed: ", 0), 0u) << lines[1];
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), (Lines{"100 effect 98", "100 close TFFLIC", "100 open TFfirst"}));
  }
}

}  // namespace
}  // namespace varendal::shell
