/*
 * Reads the user's settings from a small text file and fills in what the command line left open.
 * WithSettingsFile drives the steps: SettingsPath names the file, ReadSettingsFile loads it,
 * ParseSettings splits it and hands each pair to ApplyLine, and WithSettings merges the result.
 * Faults found on the way are collected as messages, so a bad line costs only itself and an
 * unreadable file yields default settings.
 */
#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "platform/sys/escaped_bytes.h"

namespace varendal::app {
namespace {

// A settings file is a few lines; anything far larger is not one.
constexpr std::size_t kLargestFile = 64 * 1024;

// Shown to the user for an unknown key; it has to be kept in step with the branches in ApplyLine.
constexpr std::string_view kKeys = "disc, fallback, display, scale, sound";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Without this test, text made only of blanks would go on to substr with npos as its start,
  // which throws.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Changes ASCII letters only, independent of the locale; other bytes stay as they are.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// `value` as one of two words, or nothing when it is neither.
std::optional<bool> Choice(std::string_view value, std::string_view yes, std::string_view no) {
  // Only the value is lowered, so `yes` and `no` must be passed in lower case.
  const std::string word = Lowered(value);
  if (word == yes) return true;
  if (word == no) return false;
  return std::nullopt;
}

// A message that quotes what the line says: `before` "text" `after`.
std::string Quoting(std::string_view before, std::string_view text, std::string_view after = "") {
  std::string message(before);
  message += '"';
  message += sys::EscapeBytes(text);
  message += '"';
  message += after;
  return message;
}

// A disc folder as written: an absolute path, or one under the home folder ("~/...").
// Returns what is wrong with it, or nothing.
std::optional<std::string> DiscFolder(std::string_view value, std::filesystem::path& folder) {
  if (value.empty()) return "disc needs a folder";
  if (value == "~" || value.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return Quoting("disc ", value, ": HOME is not set");
    // Drops "~/" or a lone "~": with HOME=/home/me, "~/discs" becomes /home/me/discs. The slash
    // has to go too, since joining a path that starts with one would replace the home folder.
    folder = std::filesystem::path(home) / std::string(value.substr(value.size() > 1 ? 2 : 1));
  } else if (value.front() == '/') {
    folder = std::string(value);
  } else {
    return Quoting("disc ", value, ": not an absolute path (write /... or ~/...)");
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return Quoting("disc ", value, ": not a folder");
  return std::nullopt;
}

// Applies one line's key and value; returns what is wrong with them, or nothing.
std::optional<std::string> ApplyLine(std::string_view key_text, std::string_view value, Settings& settings) {
  // Keys match in either case. A repeated disc adds a folder, while a repeated key of another kind
  // overwrites the earlier value. A refused value leaves the settings untouched.
  const std::string key = Lowered(key_text);
  if (key == "disc") {
    std::filesystem::path folder;
    if (auto wrong = DiscFolder(value, folder)) return wrong;
    settings.discs.push_back(folder);
  } else if (key == "fallback") {
    const auto choice = Choice(value, "yes", "no");
    if (!choice) return Quoting("fallback takes yes or no, not ", value);
    settings.fallback = choice;
  } else if (key == "display") {
    const auto choice = Choice(value, "window", "fullscreen");
    if (!choice) return Quoting("display takes fullscreen or window, not ", value);
    settings.window = choice;
  } else if (key == "scale") {
    int scale = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    // The end is compared so that "2x" is refused rather than read as 2.
    if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > 16) {
      return Quoting("scale takes a whole number from 1 to 16, not ", value);
    }
    settings.scale = scale;
  } else if (key == "sound") {
    const auto choice = Choice(value, "on", "off");
    if (!choice) return Quoting("sound takes on or off, not ", value);
    settings.sound = choice;
  } else {
    std::string wrong = Quoting("unknown key ", key_text, " (the keys are ");
    wrong += kKeys;
    wrong += ')';
    return wrong;
  }
  return std::nullopt;
}

}  // namespace

// A relative XDG_CONFIG_HOME is ignored and HOME is tried next. The result is empty when neither
// variable holds an absolute path, which WithSettingsFile takes as having no file.
std::filesystem::path SettingsPath() {
  std::filesystem::path folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
    folder = config;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    folder = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return folder / "varendal" / "varendal.conf";
}

Settings ParseSettings(std::string_view text, const std::string& file_name, std::vector<std::string>& problems) {
  // Left in place, these three bytes would become part of the first key and make it unknown.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
  Settings settings;
  std::size_t number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so the number in a message matches the one an
    // editor shows.
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline; then all the remaining text is taken and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;

    std::optional<std::string> wrong;
    // Splits at the first equals sign, so a value may contain more of them: "disc = /a=b" gives
    // the folder /a=b.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      wrong = Quoting("not a \"key = value\" line: ", line);
    } else if (Trimmed(line.substr(0, equals)).empty()) {
      wrong = "no key before \"=\"";
    } else {
      wrong = ApplyLine(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), settings);
    }
    if (wrong) {
      std::string message = file_name;
      message += ':';
      message += std::to_string(number);
      message += ": ";
      message += *wrong;
      message += "; the line is left out";
      problems.push_back(message);
    }
  }
  return settings;
}

Settings ReadSettingsFile(const std::filesystem::path& path, std::vector<std::string>& problems) {
  // Records one message for the whole file and returns default settings, so the caller can go on
  // as if there were none.
  const auto unreadable = [&](const std::string& cause) {
    std::string message = path.string();
    message += ": ";
    message += cause;
    message += "; the settings file is left out";
    problems.push_back(message);
    return Settings{};
  };
  // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before its type
  // can be tested below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Having no settings file is the normal case and is not reported.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unreadable(std::strerror(errno));
  }
  struct stat info {};
  std::string text;
  std::optional<std::string> failed;
  // Asks about the open descriptor rather than the path, so the type and size belong to the very
  // file that is read.
  if (::fstat(fd, &info) != 0) {
    failed = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    failed = "a folder, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    failed = "not a plain file";
  } else if (static_cast<std::size_t>(info.st_size) > kLargestFile) {
    failed = "larger than a settings file can be (64 KB)";
  } else {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // read may deliver less than asked for, so it is repeated until the buffer is full. An
    // interrupted call is tried again, and a result of 0 means the file ended early; the text is
    // then cut to what arrived.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  if (failed) return unreadable(*failed);
  return ParseSettings(text, path.string(), problems);
}

// The command line takes precedence. Folders given there replace the file's list instead of being
// joined with it.
Options WithSettings(const Options& command_line, const Settings& settings) {
  Options options = command_line;
  if (options.discs.empty()) options.discs = settings.discs;
  // An unset value does not equal false, so only an explicit "no" in the file has an effect.
  if (settings.fallback == false) options.no_fallback = true;
  // In the driver there is no window and no sound, whatever the file says.
  if (options.drive) return options;
  // As on the command line, a scale asks for a window; there is no way back from a window to
  // the full screen on the command line but --no-settings (or Alt+Enter in the window).
  options.window = options.window || settings.window.value_or(false);
  // 0 stands for no scale on the command line, and only then does the file's scale count.
  if (options.scale == 0) options.scale = settings.scale.value_or(0);
  if (settings.sound == false) options.mute = true;
  return options;
}

Options WithSettingsFile(const Options& command_line, std::ostream& err) {
  if (command_line.no_settings) return command_line;
  const std::filesystem::path path = SettingsPath();
  if (path.empty()) return command_line;
  std::vector<std::string> problems;
  const Settings settings = ReadSettingsFile(path, problems);
  // Problems are printed as warnings; the run goes on with the settings that could be used.
  for (const std::string& problem : problems) err << "varendal: " << problem << '\n';
  return WithSettings(command_line, settings);
}

}  // namespace varendal::app
