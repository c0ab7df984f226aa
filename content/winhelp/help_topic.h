#pragma once

#include <string>
#include <string_view>

#include "content/help_file.h"

namespace varendal::content::winhelp {

// The topic of a WinHelp 3.1 or 4.0 file that `context` names: its title (the help file's
// title when the topic has none) and its text, broken into lines where the file breaks it
// (see ParagraphLines), in the bytes the file holds (on a disc, display-font glyph codes).
// A context string that points into the middle of a topic gives the whole topic, its
// first_line the first line of the paragraph the context string points into. Raises
// ContentError naming `name` when the file is broken or has no such topic.
HelpTopic ReadWinHelpTopic(std::string_view bytes, const std::string& name, const std::string& context);

}  // namespace varendal::content::winhelp
