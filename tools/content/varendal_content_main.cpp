// varendal-content: looks into the files of a disc (packs and number tables) the way the
// program reads them, and checks a whole disc. Errors go to standard error with exit status
// 1; bad usage exits 2.
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_store.h"
#include "content/number_table.h"
#include "content/text_slice.h"
#include "platform/gfx/png_file.h"
#include "platform/pe/bitmap_resource.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "platform/sys/escaped_bytes.h"
#include "tools/content/disc_checker.h"

namespace {

using namespace varendal;

// Printed to standard error after the message of a UsageError. The arguments listed for each
// command must agree with the count that Run passes to want, or with the test in CheckDiscCommand
// for check.
constexpr const char* kUsage =
    "usage: varendal-content COMMAND ARGS\n"
    "  list PACK                          every resource: type, name, language, size\n"
    "  extract PACK TYPE NAME FILE        write a resource's bytes to FILE\n"
    "  string PACK ID                     string ID of the pack's string table\n"
    "  picture PACK PREFIX NUMBER OUT.png a picture loaded as the screens load it\n"
    "  bitmap PACK NAME OUT.png           a bitmap resource\n"
    "  field TABLE POSITION               the number field at a 1-based position\n"
    "  slice TABLE PACK TEXTNAME K        text K of a pack text (escaped bytes)\n"
    "  check DISC [--no-fallback]         every file the program reads: one line per problem;\n"
    "                                     the sample disc serves what DISC lacks unless\n"
    "                                     --no-fallback; exit status 0 when complete\n"
    "TYPE and NAME are names (jpg, l007) or numbers written #N (#2 is the bitmap type).\n";

// A mistake in the command line, as opposed to a fault in a file. It does not derive from
// std::exception, so the general handler in main cannot take it and the exit status stays 2
// instead of 1.
struct UsageError {
  std::string message;
};

// Reads a decimal number that must fill the whole text. For "12x" the parse stops at the x, so
// `end` falls short and the text is refused; empty text and values too large for long set `error`.
// A minus sign is accepted, so callers test the range themselves.
long Number(std::string_view text, const char* what) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw UsageError{std::string(what) + " must be a number"};
  return value;
}

// Tells numbered resources from named ones by the leading #: "#2" becomes the number 2, while "2"
// stays a name. A lone "#" is also a name, because the size test wants at least one character
// after it.
pe::ResourceId Id(std::string_view text) {
  if (text.size() > 1 && text[0] == '#') {
    const long number = Number(text.substr(1), "a #number");
    // The range is tested before the cast to 16 bits, which would otherwise turn 65537 into 1 and
    // pick a different resource.
    if (number < 0 || number > 0xFFFF) throw UsageError{"a #number must be 0 to 65535"};
    return pe::ResourceId(static_cast<std::uint16_t>(number));
  }
  return pe::ResourceId(text);
}

pe::ResourceLibrary Pack(const std::string& file) { return pe::ResourceLibrary::Open(file, file); }

// A store whose disc is the folder of `file`, so that the full loading path runs.
struct SingleFileStore {
  // A bare file name has an empty parent path, so "." stands in for it; "packs/a.dll" gives the
  // folder "packs". Callers then ask the store for the file by its name alone.
  explicit SingleFileStore(const std::filesystem::path& file)
      : disc({file.has_parent_path() ? file.parent_path() : std::filesystem::path(".")}), store(disc, scratch) {
    content::LocateScratchDir(scratch);
  }
  // Members are initialised in the order they are declared, and the constructor of `store` takes
  // the other two, so `disc` and `scratch` must stay above it.
  sys::Disc disc;
  content::ScratchLocation scratch;
  content::ContentStore store;
};

// The sample disc the program falls back on, found as the program finds it.
std::filesystem::path SampleDisc() {
  // A variable that is set but empty counts as unset. A value given here wins over the other
  // places and is returned without a look at whether the folder exists.
  if (const char* env = std::getenv("VARENDAL_SAMPLE_DISC"); env && *env) return env;
  // Installed: PREFIX/bin/varendal-content beside PREFIX/share/varendal/sample-disc.
  std::error_code error;
  // With `error` passed in, a link that cannot be read is reported there and does not throw, so
  // the search goes on to the folder fixed at build time.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // The first parent_path drops the program's name and the second drops bin:
    // /usr/bin/varendal-content leads to /usr/share/varendal/sample-disc.
    const std::filesystem::path installed = self.parent_path().parent_path() / "share" / "varendal" / "sample-disc";
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return VARENDAL_SAMPLE_DISC_DIR;
}

int CheckDiscCommand(const std::vector<std::string>& args) {
  // args[0] is the command itself, so a size of 3 means DISC and one more word, which must be
  // exactly this flag.
  const bool no_fallback = args.size() == 3 && args[2] == "--no-fallback";
  if (args.size() != 2 && !no_fallback) throw UsageError{"check takes DISC and optionally --no-fallback"};
  if (!std::filesystem::is_directory(args[1])) throw UsageError{"check: " + args[1] + " is not a folder"};
  std::vector<std::filesystem::path> folders = {args[1]};
  // Under --no-fallback the list holds DISC alone, so the sample disc cannot hide a file that DISC
  // lacks.
  if (!no_fallback) folders.push_back(SampleDisc());
  const tools::DiscCheckResult result = tools::CheckDisc(sys::Disc(folders));
  for (const tools::DiscProblem& problem : result.problems) std::cout << problem.file << ": " << problem.cause << '\n';
  std::cout << result.files_checked << " files checked, " << result.problems.size()
            << (result.problems.size() == 1 ? " problem\n" : " problems\n");
  // Problems found are a result, not an error: they are listed on standard output and give status
  // 1 without an exception.
  return result.problems.empty() ? 0 : 1;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{"no command"};
  const std::string& command = args[0];
  // Handled before `want` comes into play, because check takes either one or two arguments.
  if (command == "check") return CheckDiscCommand(args);
  // Counts the arguments after the command, hence the + 1. Each branch calls it before indexing
  // `args`: extract wants 4, so the size is 5 and args[4] exists.
  const auto want = [&](std::size_t count) {
    if (args.size() != count + 1) throw UsageError{command + " takes " + std::to_string(count) + " arguments"};
  };

  if (command == "list") {
    want(1);
    for (const pe::ResourceEntry& entry : Pack(args[1]).ListResources()) {
      std::cout << entry.type.ToString() << '\t' << entry.name.ToString() << '\t' << entry.language << '\t'
                << entry.size << '\n';
    }
  } else if (command == "extract") {
    want(4);
    const pe::ResourceLibrary pack = Pack(args[1]);
    // The resource is found and loaded before the output file is opened, because opening
    // truncates; a wrong TYPE or NAME that throws here leaves an existing FILE as it was.
    const std::vector<std::uint8_t> data = pack.LoadResource(pack.RequireResource(Id(args[2]), Id(args[3])));
    std::ofstream out(args[4], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("cannot write " + args[4]);
  } else if (command == "string") {
    want(2);
    const long id = Number(args[2], "ID");
    // Tested while the value is still signed, since the cast below would turn -1 into a huge ID.
    if (id < 0 || id > 0xFFFFF) throw UsageError{"ID out of range"};
    std::cout << Pack(args[1]).LoadString(static_cast<std::uint32_t>(id)) << '\n';
  } else if (command == "picture") {
    want(4);
    const std::filesystem::path pack = args[1];
    SingleFileStore files(pack);
    gfx::Bitmap picture;
    files.store.LoadPackPicture(pack.filename().string(), args[2], static_cast<int>(Number(args[3], "NUMBER")), picture);
    // An empty picture ends as bad usage with status 2, before any PNG is written.
    if (picture.empty()) throw UsageError{"picture 0 loads nothing"};
    gfx::WritePng(args[4], picture);
    std::cout << picture.width() << 'x' << picture.height() << '\n';
  } else if (command == "bitmap") {
    want(3);
    const gfx::Bitmap bitmap = pe::LoadBitmap(Pack(args[1]), Id(args[2]));
    gfx::WritePng(args[3], bitmap);
    std::cout << bitmap.width() << 'x' << bitmap.height() << '\n';
  } else if (command == "field") {
    want(2);
    const long position = Number(args[2], "POSITION");
    // Zero and negative positions are stopped here, ahead of the cast to an unsigned type.
    if (position < 1) throw UsageError{"POSITION counts from 1"};
    std::cout << content::NumberTable::ReadFile(args[1], args[1]).NumberField(static_cast<std::size_t>(position)) << '\n';
  } else if (command == "slice") {
    want(4);
    // The table is read straight from its own path, while the text comes through a store on the
    // folder of PACK, so the two files may lie in different folders.
    const content::NumberTable table = content::NumberTable::ReadFile(args[1], args[1]);
    const std::filesystem::path pack = args[2];
    SingleFileStore files(pack);
    const std::string text = files.store.LoadPackText(pack.filename().string(), args[3]);
    std::cout << sys::EscapeBytes(content::TextSlice(text, table, static_cast<int>(Number(args[4], "K")))) << '\n';
  } else {
    throw UsageError{"unknown command " + command};
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The program's name is left out, which makes args[0] the command.
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "varendal-content: " << error.message << "\n" << kUsage;
    return 2;
  } catch (const std::exception& error) {
    // The usage text is not repeated here, as the command line itself was understood.
    std::cerr << "varendal-content: " << error.what() << '\n';
    return 1;
  }
}
