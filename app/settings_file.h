#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace varendal::app {

// What the user's settings file sets; a key it leaves out leaves the program's default.
//
//   # a comment: a line whose first non-blank character is #
//   disc = /media/cdrom       folders searched in order before the sample disc (repeatable)
//   fallback = yes | no       whether the sample disc is searched after them
//   display = fullscreen | window
//   scale = N                 1 to 16: a window N times 640x480
//   sound = on | off
struct Settings {
  std::vector<std::filesystem::path> discs;
  std::optional<bool> fallback;
  std::optional<bool> window;
  std::optional<int> scale;
  std::optional<bool> sound;
};

// varendal/varendal.conf under $XDG_CONFIG_HOME, or under $HOME/.config when that is unset or
// not an absolute path; empty when neither gives a folder.
std::filesystem::path SettingsPath();

// The settings of a file's text. Each bad line is left out and adds a message, "FILE:LINE: what
// is wrong", to `problems`; the other lines still count.
Settings ParseSettings(std::string_view text, const std::string& file_name, std::vector<std::string>& problems);

// The settings of the file at `path`. A missing file sets nothing and says nothing; one that
// cannot be read (a folder, no permission) sets nothing and adds a message naming it.
Settings ReadSettingsFile(const std::filesystem::path& path, std::vector<std::string>& problems);

// The options of the command line with the file's settings where the command line leaves
// them: a --disc replaces the file's disc folders, --no-fallback, --window, --scale and --mute
// win over it. The driver (--drive) takes only the disc folders and the fallback, so that a
// user's settings never change what a script does.
Options WithSettings(const Options& command_line, const Settings& settings);

// The options of a run: the command line's with the settings file's at SettingsPath(), unless
// --no-settings; each of the file's problems goes to `err` as a line.
Options WithSettingsFile(const Options& command_line, std::ostream& err);

}  // namespace varendal::app
