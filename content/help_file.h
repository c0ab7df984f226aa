#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varendal::content {

// The help file "VARENDAL.HLP" of this program: text lines ended by CR LF (LF alone is
// taken too). The first line is "VARENDAL HELP 1". A line "@" + context string ("@cs01")
// starts a topic; the topic's next line is its title and the lines after it, up to the next
// topic, its text. Titles and texts are byte strings of display-font glyph codes.
struct HelpTopic {
  std::string title;
  std::vector<std::string> lines;
  // The line a context string points to inside the topic (a WinHelp file's may point into
  // its middle): the viewer shows the topic from there.
  std::size_t first_line = 0;
};

inline constexpr std::string_view kHelpFileMagic = "VARENDAL HELP 1";

// Topics by context string. Raises ContentError naming `name` when the bytes are not a help file.
std::map<std::string, HelpTopic> ParseHelpFile(std::string_view bytes, const std::string& name);
std::string WriteHelpFile(const std::map<std::string, HelpTopic>& topics);

}  // namespace varendal::content
