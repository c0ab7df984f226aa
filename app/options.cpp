#include "app/options.h"

namespace varendal::app {

const char* const kUsage =
    "usage: varendal [--disc DIR]... [--no-fallback] [--help] [--version]\n"
    "  --disc DIR      read the disc from DIR (a copy of a disc, or a folder with some of its\n"
    "                  files); may be given several times, searched in order, then the sample disc\n"
    "  --no-fallback   do not fall back on the sample disc\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--disc") {
      if (i + 1 >= args.size()) throw OptionsError{"--disc needs a folder"};
      const std::filesystem::path folder = args[++i];
      if (!std::filesystem::is_directory(folder)) throw OptionsError{"--disc " + folder.string() + ": not a folder"};
      options.discs.push_back(folder);
    } else if (arg == "--no-fallback") {
      options.no_fallback = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else {
      throw OptionsError{"unknown option " + arg};
    }
  }
  return options;
}

std::vector<std::filesystem::path> DiscFolders(const Options& options, const std::filesystem::path& sample_disc) {
  std::vector<std::filesystem::path> folders = options.discs;
  if (!options.no_fallback) folders.push_back(sample_disc);
  return folders;
}

}  // namespace varendal::app
