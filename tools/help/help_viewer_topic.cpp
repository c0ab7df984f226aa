/*
 * Picks the reader by the bytes, not by the file's name; the WinHelp reader is handed the context,
 * while the other path parses the topics first and then looks it up.
 */
#include "tools/help/help_viewer_topic.h"

#include "content/winhelp/file_system.h"
#include "content/winhelp/help_topic.h"
#include "platform/sys/content_error.h"

namespace varendal::help {

content::HelpTopic LoadHelpTopic(std::string_view bytes, const std::string& name, const std::string& context) {
  if (content::winhelp::IsWinHelpFile(bytes)) return content::winhelp::ReadWinHelpTopic(bytes, name, context);
  const auto topics = content::ParseHelpFile(bytes, name);
  const auto topic = topics.find(context);
  if (topic == topics.end()) {
    std::string cause = "no topic ";
    cause += context;
    throw sys::ContentError(name, cause);
  }
  // Returned by value, since topics ends with this call.
  return topic->second;
}

}  // namespace varendal::help
