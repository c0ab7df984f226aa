/*
 * Converts help topics between the file's text and a map keyed by context string. Parsing checks
 * the magic line, then walks the rest with two pieces of state: the topic being filled and whether
 * it has its title yet.
 */
#include "content/help_file.h"

#include "platform/sys/content_error.h"

namespace varendal::content {
namespace {

// The views point into bytes, which must outlive them. A final line needs no line end, and a line
// end at the very end adds no empty line: "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::map<std::string, HelpTopic> ParseHelpFile(std::string_view bytes, const std::string& name) {
  const std::vector<std::string_view> lines = Lines(bytes);
  if (lines.empty() || lines[0] != kHelpFileMagic) {
    throw sys::ContentError(name, "not a help file of this program: it does not begin with \"" +
                                      std::string(kHelpFileMagic) + "\"");
  }
  std::map<std::string, HelpTopic> topics;
  HelpTopic* current = nullptr;
  bool titled = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!line.empty() && line[0] == '@') {
      // A context that occurs twice keeps only its last topic, as the entry is reset here. Lines
      // before the first "@" line belong to no topic and are dropped.
      current = &topics[std::string(line.substr(1))];
      *current = {};
      titled = false;
    } else if (current && !titled) {
      current->title = line;
      titled = true;
    } else if (current) {
      current->lines.emplace_back(line);
    }
  }
  return topics;
}

std::string WriteHelpFile(const std::map<std::string, HelpTopic>& topics) {
  std::string out = std::string(kHelpFileMagic) + "\r\n";
  for (const auto& [context, topic] : topics) {
    out += "@" + context + "\r\n" + topic.title + "\r\n";
    for (const std::string& line : topic.lines) out += line + "\r\n";
  }
  return out;
}

}  // namespace varendal::content
