#include "tools/disc/fonts/display_fonts.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "textentry/display_codes.h"

extern char** environ;

namespace varendal::disc {
namespace {

// The system's Python, which has fontTools from python3-fonttools; a Python of the user's
// PATH may lack it.
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kScript = VARENDAL_SOURCE_DIR "/tools/disc/fonts/make_display_font.py";
constexpr const char* kSourceFolder = "/usr/share/fonts/opentype/fonts-hosny-amiri";

// A private scratch folder, removed with what is in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varendal-fonts-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a scratch folder for the display fonts: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One line per display code that ASCII does not give: the code and the code point of its
// glyph in the source font.
std::string CodeTable() {
  std::string tsv;
  const auto add = [&tsv](textentry::GlyphCode code, char32_t code_point) {
    char line[32];
    std::snprintf(line, sizeof line, "%02X\t%04X\n", static_cast<unsigned>(code), static_cast<unsigned>(code_point));
    tsv += line;
  };
  for (const textentry::DisplayGlyph& glyph : textentry::kDisplayGlyphs) add(glyph.code, glyph.presentation);
  // The cipher symbols at control codes; those at ASCII codes are ASCII's own glyphs.
  for (const textentry::SymbolGlyph& symbol : textentry::kCipherSymbols) {
    if (textentry::IsAddedSymbolCode(symbol.code)) add(symbol.code, symbol.character);
  }
  return tsv;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run of the font script, its output and errors going to `log`; without a process when
// it could not be started, and then `start_error` says why.
struct ScriptRun {
  pid_t pid = -1;
  std::filesystem::path output;
  std::filesystem::path log;
  std::string start_error;
};

ScriptRun StartScript(const std::filesystem::path& source, const std::filesystem::path& codes,
                      const std::filesystem::path& output, const char* style, const std::filesystem::path& log) {
  ScriptRun run{-1, output, log, {}};
  std::vector<std::string> args{kPython, kScript, source.string(), codes.string(), output.string(), "Read01", style};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawn(&run.pid, kPython, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    run.pid = -1;
    run.start_error = std::string("cannot run ") + kPython + ": " + std::strerror(error);
  }
  return run;
}

// Waits for the run; the reason it failed, or empty.
std::string FinishScript(const ScriptRun& run) {
  if (run.pid < 0) return run.start_error;
  int status = 0;
  while (waitpid(run.pid, &status, 0) < 0) {
    if (errno != EINTR) return std::string("cannot wait for the font script: ") + std::strerror(errno);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  std::string message = ReadText(run.log);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  const std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                            : "signal " + std::to_string(WTERMSIG(status));
  return "building " + run.output.string() + " failed (" + how + "): " + message;
}

}  // namespace

void BuildDisplayFonts(const std::filesystem::path& disc) {
  const std::filesystem::path sources(kSourceFolder);
  for (const char* file : {"Amiri-Regular.ttf", "Amiri-Bold.ttf"}) {
    if (!std::filesystem::is_regular_file(sources / file)) {
      throw std::runtime_error((sources / file).string() + " is missing: the display fonts are made from the "
                               "Amiri fonts of the package fonts-hosny-amiri");
    }
  }
  ScratchFolder scratch;
  const std::filesystem::path codes = scratch.path() / "codes.tsv";
  WriteFile(codes, CodeTable());
  // Both fonts at once: each run is mostly the start of Python and the reading of the source.
  const std::array<ScriptRun, 2> runs{
      StartScript(sources / "Amiri-Regular.ttf", codes, disc / "read01.ttf", "Regular", scratch.path() / "regular.log"),
      StartScript(sources / "Amiri-Bold.ttf", codes, disc / "read01b.ttf", "Bold", scratch.path() / "bold.log"),
  };
  std::string failures;
  for (const ScriptRun& run : runs) {
    const std::string failure = FinishScript(run);
    if (!failure.empty()) failures += (failures.empty() ? "" : "\n") + failure;
  }
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace varendal::disc
