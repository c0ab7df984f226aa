/*
 * Turns the argument strings into an Options value in one pass from left to right. An option that
 * takes a value moves the index onto it, so the loop's own step then lands on the next option.
 * Wrong input is thrown as OptionsError, so the caller gets complete options or none.
 */
#include "app/options.h"

#include <charconv>

namespace varendal::app {

const char* const kUsage =
    "usage: varendal [--disc DIR]... [--no-fallback] [--window] [--scale N] [--mute] [--drive]\n"
    "                [--seed N] [--check] [--no-settings] [--help] [--version]\n"
    "  --disc DIR      read the disc from DIR (a copy of a disc, or a folder with some of its\n"
    "                  files); may be given several times, searched in order, then the sample disc\n"
    "  --no-fallback   do not fall back on the sample disc\n"
    "  --window        a plain window instead of the full screen (Alt+Enter switches)\n"
    "  --scale N       show the 640x480 screen N times enlarged, in a window\n"
    "  --mute          no sound output (effects are still read)\n"
    "  --drive         no window: read driver commands from standard input (see README)\n"
    "  --seed N        seed the random source\n"
    "  --record FILE   write every input of the window to FILE, replayed by --drive < FILE\n"
    "  --log FILE      write what happens (screens, effects, messages) to FILE as well\n"
    "  --check         print which disc folder serves each content file, then end\n"
    "  --no-settings   leave the settings file (~/.config/varendal/varendal.conf) out\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

namespace {

// Reads the argument after args[i] as a number and leaves i on it; i is a reference for that
// reason. Both limits are included in the allowed range.
long WholeNumber(const std::vector<std::string>& args, std::size_t& i, const std::string& option, long low, long high) {
  if (i + 1 >= args.size()) throw OptionsError{option + " needs a number"};
  const std::string& text = args[++i];
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end must be compared too: "3x"
  // parses as 3 but stops before the x and is refused. A leading blank or plus sign is refused as
  // well, and a number too large for long sets the error.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw OptionsError{option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                       ", not \"" + text + "\""};
  }
  return value;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  // Repeating --disc adds folders, while for other options with a value the last one given wins.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--disc") {
      if (i + 1 >= args.size()) throw OptionsError{"--disc needs a folder"};
      const std::filesystem::path folder = args[++i];
      if (!std::filesystem::is_directory(folder)) throw OptionsError{"--disc " + folder.string() + ": not a folder"};
      options.discs.push_back(folder);
    } else if (arg == "--no-fallback") {
      options.no_fallback = true;
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--scale") {
      // The lower limit of 1 keeps 0 free to mean that no scale was given.
      options.scale = static_cast<int>(WholeNumber(args, i, arg, 1, 16));
    } else if (arg == "--drive") {
      options.drive = true;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(WholeNumber(args, i, arg, 0, 2147483647));
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--record" || arg == "--log") {
      if (i + 1 >= args.size()) throw OptionsError{arg + " needs a file"};
      (arg == "--record" ? options.record : options.log) = args[++i];
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--no-settings") {
      options.no_settings = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a wrong option later on the line still raises an error
      // instead of showing the help.
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else {
      throw OptionsError{"unknown option " + arg};
    }
  }
  // Tested after the loop, so that the two options clash in whichever order they are given.
  if (options.drive && !options.record.empty()) {
    throw OptionsError{"--record is for the window; the driver's input is already a script"};
  }
  return options;
}

// The sample disc goes last, so the user's own folders are searched before it. With --no-fallback
// and no --disc the list is empty.
std::vector<std::filesystem::path> DiscFolders(const Options& options, const std::filesystem::path& sample_disc) {
  std::vector<std::filesystem::path> folders = options.discs;
  if (!options.no_fallback) folders.push_back(sample_disc);
  return folders;
}

}  // namespace varendal::app
