#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/reward_film_script.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"

namespace varendal::app {
namespace {

using testing::kEndLimit;
using testing::kStartLimit;
using testing::StartedProgram;
using testing::WaitFor;

struct StopCase {
  int signal;
  const char* name;
};
const StopCase kStops[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};

// The signal ends the program by itself, with status 0, and no scratch file stays behind.
void ExpectACleanEnd(StartedProgram& program, int signal, const std::string& label) {
  ASSERT_FALSE(program.Ended()) << label << ": " << program.Errors();
  program.Signal(signal);
  ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, kEndLimit)) << label << ": still running";
  const int status = *program.wait_status();
  ASSERT_TRUE(WIFEXITED(status)) << label << ": killed instead of ended";
  EXPECT_EQ(WEXITSTATUS(status), 0) << label << ": " << program.Errors();
  EXPECT_EQ(program.LeftFiles(), std::vector<std::string>{}) << label;
}

// Waiting for its next command, or busy with a script it has read ahead (three hundred
// screenshots, some seconds of work) while its input stays open.
TEST(StopSignal, EndsTheDriverIdleOrBusy) {
  for (const StopCase& stop : kStops) {
    for (const bool busy : {false, true}) {
      testing::TempDir dir;
      StartedProgram program(dir, {"--drive"});
      std::string script;
      for (int i = 0; busy && i < 300; ++i) script += "shot " + (dir / "shot.png").string() + "\n";
      program.Input(script);
      const std::string label = std::string(stop.name) + (busy ? ", busy" : ", idle");
      ASSERT_TRUE(WaitFor([&] { return program.Output().find("open TFFLIC") != std::string::npos || program.Ended(); },
                          kStartLimit))
          << label;
      ExpectACleanEnd(program, stop.signal, label);
      const std::string out = program.Output();
      EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), "0 end\n") << label << ": not ended as after its last command";
    }
  }
}

// How many lines of `out` end in `event`.
std::size_t Count(const std::string& out, const std::string& event) {
  std::string line = " ";
  line += event;
  line += '\n';
  std::size_t count = 0;
  for (std::size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++count;
  return count;
}

// A reward film's screen open, the film's scratch copy in the private directory: the signal
// ends the program and the copy goes with it.
TEST(StopSignal, EndsTheDriverWithAFilmScreenOpen) {
  for (const StopCase& stop : kStops) {
    testing::TempDir dir;
    StartedProgram program(dir, {"--drive"});
    std::string script = testing::kSkipIntro;
    script += testing::ToTheFilmPrompt();
    script += testing::kWatchTheFilm;
    script += "wait 1000\n";
    program.Input(script);
    ASSERT_TRUE(program.WaitForOutput("film data1\\data020.dat mpg01\n")) << stop.name << "\n" << program.Output();
    ASSERT_EQ(program.LeftFiles(), std::vector<std::string>{"~~~.mpg"}) << stop.name;
    ExpectACleanEnd(program, stop.signal, stop.name);
  }
}

// Busy with new games of the duel read ahead, each loading its picture through the scratch
// file "~~~.jpg": the signal comes while they are under way, and no picture's file is left.
TEST(StopSignal, EndsTheDriverBusyLoadingPictures) {
  constexpr std::size_t kNewGames = 1000;  // some seconds of work; the script fits in a pipe
  for (const StopCase& stop : kStops) {
    testing::TempDir dir;
    StartedProgram program(dir, {"--drive"});
    std::string script = testing::kSkipIntro;
    script += testing::kOpenEntry1;
    for (std::size_t i = 0; i < kNewGames; ++i) script += testing::kNewGame;
    program.Input(script);
    ASSERT_TRUE(program.WaitForOutput("effect 3\n")) << stop.name << "\n" << program.Output();
    ExpectACleanEnd(program, stop.signal, stop.name);
    EXPECT_LT(Count(program.Output(), "effect 3"), kNewGames) << stop.name << ": the signal came after the pictures";
  }
}

// The window on SDL's offscreen driver: SDL makes its quit event of either signal.
TEST(StopSignal, EndsTheWindow) {
  for (const StopCase& stop : kStops) {
    testing::TempDir dir;
    StartedProgram program(dir, {"--window", "--scale", "1", "--mute"},
                           {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                            "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(WaitFor([&] { return program.Catches(stop.signal) || program.Ended(); }, kStartLimit)) << stop.name;
    if (program.Ended() && program.Errors().find("cannot open the window") != std::string::npos) {
      GTEST_SKIP() << program.Errors();
    }
    ExpectACleanEnd(program, stop.signal, stop.name);
  }
}

}  // namespace
}  // namespace varendal::app
