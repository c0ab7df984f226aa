#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varendal::shell {

// What the help viewer is started with besides the file and the topic: the display fonts,
// and the program's own whole factor so that the viewer's window matches the program's
// picture (0: none was chosen; the viewer then takes the largest that fits, as the program did).
struct HelpViewerStart {
  std::optional<std::filesystem::path> font;
  std::optional<std::filesystem::path> bold_font;
  int scale = 0;
};

// The viewer's command line, the viewer first.
std::vector<std::string> HelpViewerCommand(const std::filesystem::path& viewer, const std::filesystem::path& help_file,
                                           const std::string& topic, const HelpViewerStart& start);

// Starts the help viewer "varendal-help" (beside the program, or on PATH) on a help file
// at a topic, without waiting for it. Returns the cause when it could not be started, else
// nothing.
std::optional<std::string> LaunchHelpViewer(const std::filesystem::path& help_file, const std::string& topic,
                                            const HelpViewerStart& start);

}  // namespace varendal::shell
