#pragma once

#include <string>
#include <string_view>

#include "content/help_file.h"

namespace varendal::help {

// The topic `context` of a help file's bytes: a WinHelp file (by its magic) is read as one,
// anything else as this program's own help text. Raises ContentError naming `name` when the
// file is broken or has no such topic.
content::HelpTopic LoadHelpTopic(std::string_view bytes, const std::string& name, const std::string& context);

}  // namespace varendal::help
