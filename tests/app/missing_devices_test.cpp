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

// The window program on a machine without a sound device, or without a display.
namespace varendal::app {
namespace {

using namespace std::chrono_literals;
using testing::StartedProgram;
using testing::TempDir;

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// An X server of the test's own (Xvfb), on the first free display number it finds.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The server writes its display number when it is ready.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && ::poll(&ready, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // The screen (800x600) in `png`, through FFmpeg's X11 grabber; whether that worked.
  bool Capture(const std::filesystem::path& png) const {
    std::string line = "ffmpeg -loglevel error -y -f x11grab -video_size 800x600 -i ";
    line += name_;
    line += " -frames:v 1 ";
    line += png.string();
    line += " >/dev/null 2>&1";
    return std::system(line.c_str()) == 0;
  }

  // ":N", or "" when no server could be started.
  const std::string& name() const { return name_; }

  // Runs xdotool on this display; whether it succeeded.
  bool Xdotool(const std::string& commands) const {
    std::string line = "DISPLAY=";
    line += name_;
    line += " timeout 30 xdotool ";
    line += commands;
    line += " >/dev/null 2>&1";
    return std::system(line.c_str()) == 0;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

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
  // Under the sanitizers: SDL's X11 path leaves allocations of the system's libraries behind
  // (libdbus, driver modules it unloads), which LeakSanitizer would report at the end.
  std::string asan = "ASAN_OPTIONS=";
  if (const char* given = std::getenv("ASAN_OPTIONS")) asan += given;
  asan += ":detect_leaks=0";
  StartedProgram program(dir, {"--window", "--scale", "1"},
                         {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
                          "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=no-such-driver", asan});
  const std::string window = "search --sync --name '^varendal$'";
  ASSERT_TRUE(display.Xdotool(window)) << program.Errors();
  std::this_thread::sleep_for(1500ms);  // the intro's film and its sound under way
  const auto at = [&](const char* where) {
    std::string command = window;
    command += " mousemove --window %1 ";
    command += where;
    return command;
  };
  ASSERT_TRUE(display.Xdotool(at("320 240") + " key Escape"));
  std::this_thread::sleep_for(1000ms);
  ASSERT_TRUE(display.Capture(dir / "menu.png"));
  for (const char* entry : {"454 63", "361 177"}) {
    ASSERT_TRUE(display.Xdotool(at(entry) + " click 1"));
    std::this_thread::sleep_for(2000ms);
    ASSERT_TRUE(display.Capture(dir / "entry.png"));
    ASSERT_TRUE(display.Xdotool(at("320 240") + " key Escape"));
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
