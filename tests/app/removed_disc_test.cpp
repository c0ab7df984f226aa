#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/sample_disc_location.h"
#include "tests/app/reward_film_script.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"

// The disc folder taken away while the program runs, as a medium taken out of its drive,
// and put back again.
namespace varendal::app {
namespace {

using testing::StartedProgram;
using testing::TempDir;

// A disc folder of the test's own: links to the sample disc's folders and files.
const std::filesystem::path& PutTheDiscIn(const std::filesystem::path& disc) {
  std::filesystem::create_directory(disc);
  for (const auto& entry : std::filesystem::directory_iterator(SampleDiscLocation())) {
    std::filesystem::create_symlink(entry.path(), disc / entry.path().filename());
  }
  return disc;
}

std::vector<std::string> LinesWith(const std::string& out, const std::string& part) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.find(part) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// Every line that tells of a failure names a file of the disc ("data1\...", "wave\...").
void ExpectEveryFailureNamesAFile(const std::string& out) {
  for (const char* part : {" error ", " failed", " missing"}) {
    for (const std::string& line : LinesWith(out, part)) EXPECT_NE(line.find('\\'), std::string::npos) << line;
  }
}

class RemovedDisc : public ::testing::Test {
 protected:
  // The output from `from` on, and where it ends now.
  std::string OutputSince(std::size_t& from) {
    const std::string out = program_.Output();
    std::string since = out.substr(std::min(from, out.size()));
    from = out.size();
    return since;
  }

  TempDir dir_;
  const std::filesystem::path disc_ = PutTheDiscIn(dir_ / "disc");  // before the program starts
  StartedProgram program_{dir_, {"--drive", "--disc", disc_.string(), "--no-fallback"}};
};

// Out: a new picture, the effects, two menu entries and the competition's first screen all
// fail with the file named, and the menu still answers. Back in: the same work again without
// a failure, the art of a screen first opened while the disc was out included.
TEST_F(RemovedDisc, FailuresNameTheFilesAndAllWorksAgainWhenTheDiscIsBack) {
  std::string script = testing::kSkipIntro;
  script += testing::kOpenEntry1;
  program_.Input(script);
  ASSERT_TRUE(program_.WaitForOutput("open TFgame1\n")) << program_.Output() << program_.Errors();
  std::size_t seen = 0;
  OutputSince(seen);

  std::filesystem::remove_all(disc_);
  program_.Input(std::string(testing::kNewGame) +
                 "key Return\nwait 100\nkey Escape\nwait 500\n"       // the duel left: effect 1
                 "click 359 112\nwait 1500\nkey Return\nwait 100\n"   // entry 5, the jigsaw
                 "click 74 89\nwait 1500\nclick 390 148\nwait 200\n"  // entry 16, one player
                 "key Return\nwait 100\nkey Escape\nwait 500\nget mg1\n");
  ASSERT_TRUE(program_.WaitForOutput("Image mg1 ")) << program_.Output() << program_.Errors();
  const std::string out = OutputSince(seen);
  for (const char* named : {"data1\\data007.dat", "wave\\wave1.wav", "wave\\wave97.wav", "data2\\data023",
                            "art\\TFgame5\\", "data2\\3.txt"}) {
    EXPECT_NE(out.find(named), std::string::npos) << named << " is not named\n" << out;
  }
  ExpectEveryFailureNamesAFile(out);
  ASSERT_FALSE(program_.Ended()) << program_.Errors();

  PutTheDiscIn(disc_);
  program_.Input(std::string(testing::kOpenEntry1) + testing::kNewGame +
                 "get m1\nkey Escape\nwait 500\nclick 359 112\nwait 1500\nget Image1\nkey Escape\nwait 500\n");
  ASSERT_TRUE(program_.WaitForOutput("Image Image1 ")) << program_.Output();
  const std::string back = OutputSince(seen);
  EXPECT_TRUE(LinesWith(back, "failed").empty() && LinesWith(back, "error").empty() && LinesWith(back, "missing").empty())
      << back;
  EXPECT_EQ(LinesWith(back, " effect 3").size(), 1u) << "no new game\n" << back;
  EXPECT_EQ(LinesWith(back, "open TFgame5").size(), 1u) << back;
  EXPECT_EQ(LinesWith(back, " none").size(), 0u) << "a picture is missing\n" << back;

  program_.EndInput();
  EXPECT_TRUE(program_.EndedCleanly()) << program_.Errors();
  EXPECT_EQ(program_.LeftFiles(), std::vector<std::string>{});
}

// Out while the film prompt is open: the film cannot be copied out of its pack, which is
// named; its screen still closes, the questions go on, and no scratch copy is left.
TEST_F(RemovedDisc, AFilmStartedMeanwhileFailsNamingItsPack) {
  std::string script = testing::kSkipIntro;
  script += testing::ToTheFilmPrompt();
  program_.Input(script);
  ASSERT_TRUE(program_.WaitForOutput("open Tfvidiob\n")) << program_.Output() << program_.Errors();

  std::filesystem::remove_all(disc_);
  program_.Input(std::string(testing::kWatchTheFilm) + "wait 1000\n" + testing::kLeaveTheFilm + "wait 5000\n");
  ASSERT_TRUE(program_.WaitForOutput("close Tfvidiob\n")) << program_.Output() << program_.Errors();
  const std::string out = program_.Output();
  const std::vector<std::string> film = LinesWith(out, " film data1\\data020.dat mpg01 failed: ");
  ASSERT_EQ(film.size(), 1u) << out;
  EXPECT_NE(film[0].find("\"data1\\data020.dat\""), std::string::npos) << film[0];
  EXPECT_EQ(program_.LeftFiles(), std::vector<std::string>{});

  PutTheDiscIn(disc_);
  program_.Input("wait 5000\n");
  program_.EndInput();
  EXPECT_TRUE(program_.EndedCleanly()) << program_.Errors();
  const std::string all = program_.Output();
  EXPECT_NE(all.find("animation data1\\", all.find("close Tfvidiob\n")), std::string::npos)
      << "the questions did not go on\n" << all;
  ExpectEveryFailureNamesAFile(all);
}

// The display fonts cut to nothing under the running program (a medium whose pages are gone):
// the faces were read whole when they were registered, so the name screen still draws the
// typed name and the program ends cleanly, where a face mapped from its file would end it
// with SIGBUS at the next glyph.
TEST(CutFont, TheDisplayFontsCutShortWhileTheProgramRunsDrawOn) {
  TempDir dir;
  const std::filesystem::path disc = PutTheDiscIn(dir / "disc");
  for (const char* font : {"read01.ttf", "read01b.ttf"}) {
    std::filesystem::remove(disc / font);
    std::filesystem::copy_file(SampleDiscLocation() / font, disc / font);
  }
  StartedProgram program(dir, {"--drive", "--disc", disc.string(), "--no-fallback"});
  program.Input(testing::kSkipIntro);
  ASSERT_TRUE(program.WaitForOutput("open TFfirst\n")) << program.Output() << program.Errors();
  for (const char* font : {"read01.ttf", "read01b.ttf"}) std::filesystem::resize_file(disc / font, 0);
  std::string script = "click 74 89\nwait 1200\nclick 390 148\nwait 300\ntype lpl]\nshot ";
  script += (dir / "name.png").string();
  script += "\nwait 100\n";
  program.Input(script);
  program.EndInput();
  EXPECT_TRUE(program.EndedCleanly()) << program.Output() << program.Errors();
  EXPECT_TRUE(std::filesystem::exists(dir / "name.png"));
}

}  // namespace
}  // namespace varendal::app
