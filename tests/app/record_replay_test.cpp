#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/options.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

// A session in the window recorded with --record and played again by the driver.
namespace varendal::app {
namespace {

using namespace std::chrono_literals;
using testing::StartedProgram;
using testing::TempDir;
using testing::VirtualDisplay;

// What a person saw and heard, in order, without the times: the screens opened and closed,
// the effects, the messages, the error boxes.
std::vector<std::string> Happenings(const std::string& log) {
  std::vector<std::string> kept;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const std::string text = line.substr(line.find(' ') + 1);
    for (const char* kind : {"open ", "close ", "effect ", "message", "error "}) {
      if (text.rfind(kind, 0) == 0) kept.push_back(text);
    }
  }
  return kept;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) {
    all += line;
    all += '\n';
  }
  return all;
}

// The intro skipped, the duel opened from the menu, three pieces dragged, a right click and
// a few keys, the duel left, the next menu entry opened and left, and the program stopped by
// SIGTERM; the recording replayed by the driver gives what the window's own log gave.
TEST(RecordReplay, TheDriverReplaysAWindowSessionToTheSameScreensEffectsAndMessages) {
  if (std::system("{ command -v Xvfb && command -v xdotool; } >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh test installs them)";
  }
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TempDir dir;
  const std::filesystem::path recording = dir / "session.txt";
  const std::filesystem::path window_log = dir / "window-log.txt";
  {
    StartedProgram program(dir, {"--window", "--scale", "1", "--record", recording.string(), "--log", window_log.string()},
                           display.WindowEnvironment("dummy"));
    ASSERT_TRUE(display.InProgramWindow("")) << program.Errors();
    std::this_thread::sleep_for(1500ms);
    const auto at = VirtualDisplay::PointerAt;
    const auto run = [&](const std::string& commands, std::chrono::milliseconds after) {
      ASSERT_TRUE(display.InProgramWindow(commands)) << commands;
      std::this_thread::sleep_for(after);
    };
    run(at("320 240") + " key Escape", 1000ms);
    run(at("454 63") + " click 1", 2000ms);
    // The duel's board: squares of 50 pixels from (107, 37); the first player holds squares
    // 1 and 64, the second 8 and 57. A clone, the other's clone, and a jump.
    run(at("131 61") + " mousedown 1" + at("160 63") + at("181 61") + " mouseup 1", 700ms);
    run(at("481 61") + " mousedown 1" + at("456 62") + at("431 61") + " mouseup 1", 700ms);
    run(at("481 411") + " mousedown 1" + at("431 411") + at("381 411") + " mouseup 1", 700ms);
    run(at("300 300") + " click 3 key a key B key space", 500ms);
    run(" key Escape", 1000ms);
    run(at("361 177") + " click 1", 2000ms);
    run(" key Escape", 1000ms);
    ASSERT_FALSE(program.Ended()) << program.Errors();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.EndedCleanly()) << program.Errors();
  }
  const std::string script = testing::ReadFile(recording);
  ASSERT_EQ(script.rfind("# varendal input recording", 0), 0u) << script;
  EXPECT_NE(script.find("\nseed "), std::string::npos) << script;
  for (const char* line : {"\nkey Escape\n", "\ndown 131 61\n", "\nup 181 61\n", "\ndown 300 300 right\n",
                           "\nkey a\n", "\nkey B\n", "\nkey Space\n", "\nquit\n"}) {
    EXPECT_NE(script.find(line), std::string::npos) << line << " is not in:\n" << script;
  }
  const std::vector<std::string> in_the_window = Happenings(testing::ReadFile(window_log));
  ASSERT_FALSE(in_the_window.empty());
  EXPECT_NE(Joined(in_the_window).find("open TFgame1\n"), std::string::npos) << Joined(in_the_window);

  TempDir replay_dir;
  StartedProgram replay(replay_dir, {"--drive"}, {"SDL_AUDIODRIVER=dummy"});
  replay.Input(script);
  replay.EndInput();
  ASSERT_TRUE(replay.EndedCleanly()) << replay.Errors();
  EXPECT_EQ(Joined(Happenings(replay.Output())), Joined(in_the_window)) << "the recording:\n" << script;
}

TEST(RecordReplay, TheRecordingIsTheWindowsAndNeedsAFile) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--drive", "--record", "x.txt"},
                                               std::vector<std::string>{"--record"},
                                               std::vector<std::string>{"--log"}}) {
    EXPECT_THROW(ParseOptions(args), OptionsError) << args.front();
  }
  EXPECT_EQ(ParseOptions({"--record", "a.txt", "--log", "b.txt"}).record, "a.txt");
}

TEST(RecordReplay, AFileThatCannotBeWrittenIsNamedWithItsCause) {
  TempDir dir;
  const std::filesystem::path missing = dir / "no-such-folder" / "log.txt";
  StartedProgram program(dir, {"--drive", "--log", missing.string()});
  program.EndInput();
  ASSERT_TRUE(testing::WaitFor([&] { return program.Ended(); }, testing::kEndLimit));
  EXPECT_TRUE(WIFEXITED(*program.wait_status()) && WEXITSTATUS(*program.wait_status()) == 1);
  std::string expected = "varendal: cannot write the log ";
  expected += missing.string();
  expected += ": No such file or directory\n";
  EXPECT_EQ(program.Errors(), expected);
}

}  // namespace
}  // namespace varendal::app
