#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varendal::help {

// The viewer's command line: [--font FILE] [--bold-font FILE] [--scale N] HELPFILE TOPIC.
// Without --scale the window takes the largest whole factor of 640x480 that fits the screen.
struct HelpViewerArguments {
  std::optional<std::string> font;
  std::optional<std::string> bold_font;
  int scale = 0;
  std::string help_file;
  std::string topic;
};

extern const char* const kHelpViewerUsage;

// The arguments, or the reason they make no command line (an unknown option, a missing or
// bad value, not exactly one help file and one topic).
struct HelpViewerArgumentsError {
  std::string message;
};
HelpViewerArguments ParseHelpViewerArguments(const std::vector<std::string>& args);

}  // namespace varendal::help
