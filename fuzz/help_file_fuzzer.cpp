// Help files from arbitrary bytes: whatever parses is written back and parsed again to the
// same topics, titles and lines.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "content/help_file.h"
#include "fuzz/fuzz_check.h"
#include "platform/sys/content_error.h"

namespace {

bool SameTopics(const std::map<std::string, varendal::content::HelpTopic>& a,
                const std::map<std::string, varendal::content::HelpTopic>& b) {
  if (a.size() != b.size()) return false;
  // Maps iterate in key order, so equal maps meet the same keys in step; the equal sizes keep y in
  // range.
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
    if (x->first != y->first || x->second.title != y->second.title || x->second.lines != y->second.lines) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  std::map<std::string, content::HelpTopic> topics;
  try {
    topics = content::ParseHelpFile(std::string_view(reinterpret_cast<const char*>(data), size), "VARENDAL.HLP");
  } catch (const sys::ContentError&) {
    // Input the parser refuses is an expected outcome, with nothing to write back.
    return 0;
  }
  // The second parse stands outside the try: a ContentError from it escapes and ends the run as a
  // failure, since written text must parse.
  const std::string written = content::WriteHelpFile(topics);
  fuzz::Check(SameTopics(content::ParseHelpFile(written, "written"), topics),
              "a help file written from parsed topics parses to the same topics");
  return 0;
}
