// WinHelp files from arbitrary bytes, read for one fixed context string: the reader gives a
// topic or a ContentError, never a crash, an endless loop or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/winhelp/help_topic.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  try {
    content::winhelp::ReadWinHelpTopic(std::string_view(reinterpret_cast<const char*>(data), size), "VARENDAL.HLP",
                                       "cs01");
  } catch (const sys::ContentError&) {
  }
  return 0;
}
