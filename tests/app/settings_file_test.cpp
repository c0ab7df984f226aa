/*
 * Checks the settings file from its text to its effect on the program. The first tests call
 * ParseSettings, ReadSettingsFile and SettingsPath directly and compare the values read and the
 * problems listed. The later ones write a file through ProgramRun, then look at the Options merged
 * with the command line or at what a run prints. Tests that change HOME or XDG_CONFIG_HOME change
 * them for the whole process, so they put the old values back.
 */
#include "app/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "tests/shell/shell_harness.h"
#include "tests/support/temp_dir.h"

namespace varendal::app {
namespace {

using testing::ProgramRun;
using testing::TempDir;

// Takes views so that literals and path strings mix in one list; they need to last only for the
// call, since the result holds its own copy.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

// Parses the text under the name "my.conf", which the expected messages start with. A given
// Settings is replaced whole, so nothing carries over from an earlier parse into the same
// variable.
std::vector<std::string> Problems(const std::string& text, Settings* settings = nullptr) {
  std::vector<std::string> problems;
  const Settings read = ParseSettings(text, "my.conf", problems);
  if (settings) *settings = read;
  return problems;
}

TEST(SettingsFile, EachKeyIsRead) {
  TempDir a;
  TempDir b;
  Settings s;
  const std::string text =
      Joined({"disc = ", a.path().native(), "\nfallback = no\ndisplay = window\nscale = 3\nsound = off\n"});
  EXPECT_TRUE(Problems(text, &s).empty());
  EXPECT_EQ(s.discs, std::vector<std::filesystem::path>{a.path()});
  EXPECT_EQ(s.fallback, false);
  EXPECT_EQ(s.window, true);
  EXPECT_EQ(s.scale, 3);
  EXPECT_EQ(s.sound, false);

  // Comments, blank lines, spaces and tabs around "=", CR LF line ends, a byte-order mark,
  // words in capitals; discs add up in order, the other keys' last line counts.
  const std::string messy = Joined({"\xEF\xBB\xBF# my settings\r\n\r\n   \t\r\n  disc=", b.path().native(),
                                    "\r\n\tDISC\t =\t", a.path().native(), "  \r\n  # display = window\r\n",
                                    "Display = Window\r\ndisplay = fullscreen\r\nsound=ON\r\nscale = 2\r\nscale=16"});
  // The message parses the text again to show its first problem; gtest evaluates it only when the
  // expectation fails, so the list then has an element 0.
  EXPECT_TRUE(Problems(messy, &s).empty()) << Problems(messy)[0];
  EXPECT_EQ(s.discs, (std::vector<std::filesystem::path>{b.path(), a.path()}));
  EXPECT_EQ(s.window, false);
  EXPECT_EQ(s.sound, true);
  // 16 stands on the last line, which has no line end and must still be read; it overrides the 2
  // before it.
  EXPECT_EQ(s.scale, 16);
  // The second text has no fallback line, and the settings were replaced whole, so this is not the
  // value of the first text.
  EXPECT_FALSE(s.fallback);
}

TEST(SettingsFile, HomeFolderDiscs) {
  TempDir home;
  std::filesystem::create_directories(home / "discs/one");
  const char* saved = std::getenv("HOME");
  // Copied before setenv, which may make the pointer from getenv invalid.
  const std::string restore = saved ? saved : "";
  ::setenv("HOME", home.path().c_str(), 1);
  Settings s;
  EXPECT_TRUE(Problems("disc = ~/discs/one\n", &s).empty());
  // Put back as soon as the parse is done: "~" has been expanded by then, so the comparison below
  // does not need HOME. A variable that was unset is unset again, not left empty.
  if (saved) ::setenv("HOME", restore.c_str(), 1); else ::unsetenv("HOME");
  EXPECT_EQ(s.discs, std::vector<std::filesystem::path>{home / "discs/one"});
}

TEST(SettingsFile, BadLinesAreNamedAndLeftOut) {
  TempDir a;
  // A "#" after a value is part of the value, so "off # quiet" is refused; it starts a comment
  // only at the front of a line. The last case has a real control character in its key, which the
  // message must show as the four visible characters \x01.
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"volume = 3", "unknown key \"volume\" (the keys are disc, fallback, display, scale, sound)"},
      {"fullscreen", "not a \"key = value\" line: \"fullscreen\""},
      {"= yes", "no key before \"=\""},
      {"scale = 0", "scale takes a whole number from 1 to 16, not \"0\""},
      {"scale = 2x", "not \"2x\""},
      {"scale = 17", "not \"17\""},
      {"scale =", "not \"\""},
      {"sound = loud", "sound takes on or off, not \"loud\""},
      {"fallback = 1", "fallback takes yes or no, not \"1\""},
      {"display = big", "display takes fullscreen or window, not \"big\""},
      {"disc =", "disc needs a folder"},
      {"disc = discs/one", "not an absolute path"},
      {"disc = /no/such/folder", "disc \"/no/such/folder\": not a folder"},
      {"sound = off # quiet", "not \"off # quiet\""},
      {"volume\x01 = 3", "unknown key \"volume\\x01\""},
  };
  for (const auto& c : cases) {
    // The bad line is the third; the lines around it still count.
    Settings s;
    const std::string text = Joined({"# mine\ndisc = ", a.path().native(), "\n", c.line, "\nscale = 4\n"});
    const std::vector<std::string> problems = Problems(text, &s);
    // Stops the test here on a wrong count, because the next lines read problems[0].
    ASSERT_EQ(problems.size(), 1u) << c.line;
    // Searching backwards from position 0 can match only at the front, so this tests for a prefix.
    EXPECT_EQ(problems[0].rfind("my.conf:3: ", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    // For the bad disc lines this also shows that the refused folder was not added beside the good
    // one.
    EXPECT_EQ(s.discs, std::vector<std::filesystem::path>{a.path()}) << c.line;
    EXPECT_EQ(s.scale, 4) << c.line;
  }
  // Each bad line is told with its own number.
  const auto problems = Problems("a = 1\r\nscale = 2\r\n\r\nb\r\n");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind("my.conf:1: unknown key \"a\"", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("my.conf:4: not a \"key = value\" line: \"b\"", 0), 0u) << problems[1];
}

TEST(SettingsFile, PathFromTheEnvironment) {
  // Returns a copy, since later setenv calls may invalidate the pointer, and keeps an unset
  // variable (nullopt) apart from an empty one so that each can be restored as it was.
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto config = saved("XDG_CONFIG_HOME");
  const auto home = saved("HOME");
  // A null pointer here means the variable is unset. XDG_CONFIG_HOME counts only as an absolute
  // path: empty or relative, it gives way to .config under HOME, and with neither variable the
  // path is empty.
  const struct {
    const char* config;
    const char* home;
    const char* path;
  } cases[] = {
      {"/x/conf", "/home/u", "/x/conf/varendal/varendal.conf"},
      {nullptr, "/home/u", "/home/u/.config/varendal/varendal.conf"},
      {"", "/home/u", "/home/u/.config/varendal/varendal.conf"},
      {"relative/conf", "/home/u", "/home/u/.config/varendal/varendal.conf"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    if (c.config) ::setenv("XDG_CONFIG_HOME", c.config, 1); else ::unsetenv("XDG_CONFIG_HOME");
    if (c.home) ::setenv("HOME", c.home, 1); else ::unsetenv("HOME");
    EXPECT_EQ(SettingsPath(), std::filesystem::path(c.path));
  }
  // Reached even after a mismatch above, because EXPECT_EQ does not leave the test.
  if (config) ::setenv("XDG_CONFIG_HOME", config->c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
  if (home) ::setenv("HOME", home->c_str(), 1); else ::unsetenv("HOME");
}

TEST(SettingsFile, AFileThatCannotBeReadIsNamedAMissingOneIsNot) {
  TempDir dir;
  std::vector<std::string> problems;
  ReadSettingsFile(dir / "missing.conf", problems);
  // A missing parent folder counts as a missing file too and is passed over in silence.
  ReadSettingsFile(dir / "missing/under/it.conf", problems);
  EXPECT_TRUE(problems.empty());

  std::filesystem::create_directories(dir / "folder.conf");
  ReadSettingsFile(dir / "folder.conf", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            Joined({(dir / "folder.conf").native(), ": a folder, not a file; the settings file is left out"}));

  if (::geteuid() != 0) {  // root reads the file whatever its mode
    problems.clear();
    const auto locked = dir.Write("locked.conf", "scale = 2\n");
    ::chmod(locked.c_str(), 0);
    // The 2 in the file must not come through: an unreadable file gives a problem and no value.
    EXPECT_FALSE(ReadSettingsFile(locked, problems).scale);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("locked.conf: Permission denied"), std::string::npos) << problems[0];
  }

  // Cleared outside the branch as well, because under root the list still holds the problem of
  // folder.conf.
  problems.clear();
  EXPECT_EQ(ReadSettingsFile(dir.Write("ok.conf", "scale = 2\nx\n"), problems).scale, 2);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind(Joined({(dir / "ok.conf").native(), ":2: "}), 0), 0u) << problems[0];
}

// What the program makes of the command line with the settings file written for `run`.
Options Derived(const std::vector<std::string>& args) {
  // Problems go to a stream that is dropped, as the callers look only at the resulting options.
  std::ostringstream err;
  return WithSettingsFile(ParseOptions(args), err);
}

TEST(Settings, WindowScaleAndSoundReachTheProgram) {
  const ProgramRun run;  // the settings file of its own
  // A scale of 0 means none was set. A scale in the file is enough to ask for a window, but the
  // command line wins: --scale 2 beats the file's 3, --window beats fullscreen, and --mute beats
  // "sound = on".
  const struct {
    const char* file;
    std::vector<std::string> args;
    bool window;
    int scale;
    bool mute;
  } cases[] = {
      {"", {}, false, 0, false},
      {"display = window\n", {}, true, 0, false},
      {"scale = 3\n", {}, true, 3, false},
      {"display = fullscreen\nsound = off\n", {}, false, 0, true},
      {"sound = on\n", {"--mute"}, false, 0, true},
      {"scale = 3\n", {"--scale", "2"}, true, 2, false},
      {"scale = 3\n", {"--window"}, true, 3, false},
      {"display = fullscreen\n", {"--window"}, true, 0, false},
      {"display = window\nscale = 3\nsound = off\n", {"--no-settings"}, false, 0, false},
  };
  for (const auto& c : cases) {
    run.WriteSettings(c.file);
    const Options options = Derived(c.args);
    const backend::SdlBackendOptions window = WindowOptions(options);
    EXPECT_EQ(window.window, c.window) << c.file;
    EXPECT_EQ(window.fullscreen, !c.window) << c.file;
    EXPECT_EQ(window.scale, c.scale) << c.file;
    EXPECT_EQ(options.mute, c.mute) << c.file;
  }
  // The driver keeps its own behaviour: no window to size, no sound either way.
  run.WriteSettings("display = window\nscale = 3\nsound = off\n");
  const Options driven = Derived({"--drive"});
  EXPECT_FALSE(driven.window);
  EXPECT_EQ(driven.scale, 0);
  EXPECT_FALSE(driven.mute);
}

TEST(Settings, DiscFoldersServeFilesAndCommandLineDiscsReplaceThem) {
  TempDir mine;
  // Four bytes will do, since --check counts the file as found without a real pack in it.
  mine.Write("DATA1/DATA016.DAT", "pack");
  TempDir other;
  other.Write("DATA1/DATA017.DAT", "pack");
  ProgramRun run;
  run.WriteSettings(Joined({"disc = ", mine.path().native(), "\nfallback = no\n"}));
  std::string out = run.Drive("", {"--check"});
  EXPECT_NE(out.find((mine / "DATA1/DATA016.DAT").string()), std::string::npos) << out;
  EXPECT_NE(out.find("1 of 80 content files found"), std::string::npos) << out;  // no sample disc

  // The count stays 1, not 2, because --disc replaces the file's folder instead of joining it. The
  // file's "fallback = no" still holds, or the sample disc would raise the count.
  out = run.Drive("", {"--check", "--disc", other.path().string()});
  EXPECT_NE(out.find((other / "DATA1/DATA017.DAT").string()), std::string::npos) << out;
  EXPECT_EQ(out.find(mine.path().string()), std::string::npos) << out;
  EXPECT_NE(out.find("1 of 80 content files found"), std::string::npos) << out;

  // With the sample disc behind it, the whole disc is found.
  run.WriteSettings(Joined({"disc = ", mine.path().native(), "\n"}));
  out = run.Drive("", {"--check"});
  EXPECT_NE(out.find((mine / "DATA1/DATA016.DAT").string()), std::string::npos) << out;
  // Checks only that more than the one file is found, not the full number.
  EXPECT_EQ(out.find("1 of 80 content files found"), std::string::npos) << out;

  // --no-fallback has to be given here, as the settings file last written has no fallback line and
  // is not read anyway.
  out = run.Drive("", {"--check", "--no-settings", "--no-fallback", "--disc", other.path().string()});
  EXPECT_EQ(out.find(mine.path().string()), std::string::npos) << out;
}

TEST(Settings, ABadLineIsReportedAndTheRestApplies) {
  TempDir mine;
  mine.Write("DATA1/DATA016.DAT", "pack");
  ProgramRun run;
  const auto file = run.WriteSettings(Joined({"scale = big\ndisc = ", mine.path().native(), "\nfallback = no\n"}));
  const std::string out = run.Drive("", {"--check"});
  // Compared whole, so any further message on standard error would fail the test too.
  EXPECT_EQ(run.errors, Joined({"varendal: ", file.native(),
                                ":1: scale takes a whole number from 1 to 16, not \"big\"; the line is left out\n"}));
  EXPECT_NE(out.find((mine / "DATA1/DATA016.DAT").string()), std::string::npos) << out;
  EXPECT_NE(out.find("1 of 80 content files found"), std::string::npos) << out;

  // The driver runs as ever, the problem told on standard error.
  run.WriteSettings("scale = big\n");
  EXPECT_EQ(run.Drive(""), "0 open TFFLIC\n0 end\n");
  EXPECT_NE(run.errors.find(":1: scale takes"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace varendal::app
