/*
 * Sorts the command line in one pass into options with their values and two positional words,
 * throwing HelpViewerArgumentsError at the first argument that does not fit.
 */
#include "tools/help/help_viewer_arguments.h"

#include <charconv>

namespace varendal::help {

const char* const kHelpViewerUsage =
    "usage: varendal-help [--font FILE] [--bold-font FILE] [--scale N] HELPFILE TOPIC\n";

namespace {

constexpr int kLargestScale = 16;  // as the program's own --scale

// Moves the caller's index onto the value, so the loop does not read it again as an argument; even
// "--scale" right after "--font" is taken as the font.
const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw HelpViewerArgumentsError{args[i] + " needs a value"};
  return args[++i];
}

int ScaleOf(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "2x", which parses as 2 but stops at the x; 0 is refused too, as it
  // stands for no --scale.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestScale) {
    throw HelpViewerArgumentsError{"--scale takes a whole number from 1 to " + std::to_string(kLargestScale) +
                                   ", not \"" + text + "\""};
  }
  return value;
}

}  // namespace

HelpViewerArguments ParseHelpViewerArguments(const std::vector<std::string>& args) {
  HelpViewerArguments parsed;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--font") {
      parsed.font = ValueOf(args, i);
    } else if (arg == "--bold-font") {
      parsed.bold_font = ValueOf(args, i);
    } else if (arg == "--scale") {
      parsed.scale = ScaleOf(ValueOf(args, i));
    } else if (arg.starts_with("--")) {
      throw HelpViewerArgumentsError{"unknown option " + arg};
    } else {
      rest.push_back(arg);
    }
  }
  // Counted after the loop, so options may also follow the two words.
  if (rest.size() != 2) throw HelpViewerArgumentsError{"a help file and a topic are needed"};
  parsed.help_file = rest[0];
  parsed.topic = rest[1];
  return parsed;
}

}  // namespace varendal::help
