#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// A display of a test's own, for the tests that start the window program.
namespace varendal::testing {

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

  // The environment of the window program on this display, with SDL's X11 driver, its
  // software renderer and the sound driver named. Under the sanitizers leak checking is off:
  // SDL's X11 path leaves allocations of the system's libraries behind (libdbus, driver
  // modules it unloads), which LeakSanitizer would report at the end.
  std::vector<std::string> WindowEnvironment(const std::string& audio_driver) const {
    std::string display = "DISPLAY=";
    display += name_;
    std::string audio = "SDL_AUDIODRIVER=";
    audio += audio_driver;
    std::string asan = "ASAN_OPTIONS=";
    if (const char* given = std::getenv("ASAN_OPTIONS")) asan += given;
    asan += ":detect_leaks=0";
    return {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", audio, asan};
  }

  // ":N", or "" when no server could be started.
  const std::string& name() const { return name_; }

  // xdotool's words that wait for the program's window and then name it as %1.
  static constexpr const char* kProgramWindow = "search --sync --name '^varendal$'";
  // The words that put the pointer at `where` ("X Y") of the program's window.
  static std::string PointerAt(const char* where) {
    std::string words = " mousemove --window %1 ";
    words += where;
    return words;
  }
  // Runs xdotool on the program's window (found first, as %1); whether it succeeded.
  bool InProgramWindow(const std::string& commands) const {
    std::string words = kProgramWindow;
    words += commands;
    return Xdotool(words);
  }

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

}  // namespace varendal::testing
