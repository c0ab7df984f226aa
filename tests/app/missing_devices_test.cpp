#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/png_file.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

// The window program on a machine without a sound device, or without a display.
namespace varendal::app {
namespace {

using namespace std::chrono_literals;
using testing::StartedProgram;
using testing::TempDir;
using testing::VirtualDisplay;

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The window on an X server with SDL told to use a sound driver that does not exist: the
// intro film plays with its sound track, Escape skips it (effect 98), two menu entries are
// chosen and left (effects 97, 26, 1), the duel loads its picture; all silent, and the run
// says so once, on standard error, then ends cleanly at SIGTERM.
TEST(MissingDevices, WithoutASoundDeviceTheWindowRunsSilentAndSaysSoOnce) {
  if (std::system("{ command -v Xvfb && command -v xdotool && command -v ffmpeg; } >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, xdotool and ffmpeg are needed (scripts/install-deps.sh test installs them)";
  }
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TempDir dir;
  StartedProgram program(dir, {"--window", "--scale", "1"}, display.WindowEnvironment("no-such-driver"));
  ASSERT_TRUE(display.InProgramWindow("")) << program.Errors();
  std::this_thread::sleep_for(1500ms);  // the intro's film and its sound under way
  const auto at = VirtualDisplay::PointerAt;
  ASSERT_TRUE(display.InProgramWindow(at("320 240") + " key Escape"));
  std::this_thread::sleep_for(1000ms);
  ASSERT_TRUE(display.Capture(dir / "menu.png"));
  for (const char* entry : {"454 63", "361 177"}) {
    ASSERT_TRUE(display.InProgramWindow(at(entry) + " click 1"));
    std::this_thread::sleep_for(2000ms);
    ASSERT_TRUE(display.Capture(dir / "entry.png"));
    ASSERT_TRUE(display.InProgramWindow(at("320 240") + " key Escape"));
    std::this_thread::sleep_for(700ms);
    // The entry's screen stood where the menu was: the clicks and keys reached the program.
    const gfx::Bitmap menu = gfx::ReadPng(dir / "menu.png", "menu.png");
    const gfx::Bitmap screen = gfx::ReadPng(dir / "entry.png", "entry.png");
    std::size_t differing = 0;
    for (std::size_t i = 0; i < menu.pixels().size() && i < screen.pixels().size(); ++i) {
      differing += menu.pixels()[i] != screen.pixels()[i];
    }
    EXPECT_GT(differing, menu.pixels().size() / 4) << entry << ": the menu entry's screen did not open";
  }
  ASSERT_FALSE(program.Ended()) << program.Errors();
  program.Signal(SIGTERM);
  EXPECT_TRUE(program.EndedCleanly()) << program.Errors();
  const std::string errors = program.Errors();
  EXPECT_EQ(CountOf(errors, "\n"), 1u) << errors;
  EXPECT_EQ(errors.rfind("varendal: no sound device (", 0), 0u) << errors;
  EXPECT_NE(errors.find("); running without sound\n"), std::string::npos) << errors;
  EXPECT_EQ(program.LeftFiles(), std::vector<std::string>{});
}

// No display: with DISPLAY and WAYLAND_DISPLAY unset, whether X11 is asked for or SDL left to
// choose (it would fall back on its offscreen driver, a window nobody sees), the program ends
// at once with status 1 and one line that says what is wrong and what to do.
TEST(MissingDevices, WithoutADisplayTheProgramSaysWhatToDoAndEndsWithStatus1) {
  for (const char* driver : {"SDL_VIDEODRIVER=x11", "SDL_VIDEODRIVER"}) {
    TempDir dir;
    StartedProgram program(dir, {}, {"DISPLAY", "WAYLAND_DISPLAY", driver, "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(testing::WaitFor([&] { return program.Ended(); }, testing::kEndLimit)) << driver << ": still running";
    const int status = *program.wait_status();
    ASSERT_TRUE(WIFEXITED(status)) << driver;
    EXPECT_EQ(WEXITSTATUS(status), 1) << driver;
    const std::string errors = program.Errors();
    EXPECT_EQ(CountOf(errors, "\n"), 1u) << driver << ": " << errors;
    EXPECT_EQ(errors.rfind("varendal: no display could be opened (", 0), 0u) << driver << ": " << errors;
    for (const char* advice : {"set DISPLAY", "--drive"}) {
      EXPECT_NE(errors.find(advice), std::string::npos) << driver << ": " << errors;
    }
    EXPECT_EQ(program.Output(), "") << driver;
  }
}

}  // namespace
}  // namespace varendal::app
