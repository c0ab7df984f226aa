#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varendal::shell {

// Starts the help viewer "varendal-help" (beside the program, or on PATH) on a help file
// at a topic, without waiting for it; the display fonts go with it. Returns the cause when
// it could not be started, else nothing.
std::optional<std::string> LaunchHelpViewer(const std::filesystem::path& help_file, const std::string& topic,
                                            const std::optional<std::filesystem::path>& font,
                                            const std::optional<std::filesystem::path>& bold_font);

}  // namespace varendal::shell
