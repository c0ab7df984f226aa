/*
 * Reads |SYSTEM front to back into a SystemInfo. The fixed header is checked first, since its
 * flags settle the compression and block size that reading |TOPIC relies on; the records after it
 * are searched for the title.
 */
#include "content/winhelp/system_file.h"

#include "content/winhelp/byte_reader.h"

namespace varendal::content::winhelp {
namespace {

constexpr std::uint16_t kSystemMagic = 0x036C;
constexpr std::uint16_t kOldestMinor = 17;  // 16 and below are WinHelp 3.0
constexpr std::uint16_t kTitleRecord = 1;

}  // namespace

SystemInfo ReadSystemFile(std::string_view system, const std::string& file) {
  ByteReader in(system, file, "|SYSTEM");
  if (in.U16() != kSystemMagic) in.Fail("its magic is not 0x036C");
  SystemInfo info;
  info.minor = in.U16();
  const std::uint16_t major = in.U16();
  if (major != 1 || info.minor < kOldestMinor) {
    std::string cause = "version ";
    cause += std::to_string(major);
    cause += ".";
    cause += std::to_string(info.minor);
    cause += " is not a WinHelp 3.1 or 4.0 file";
    in.Fail(cause);
  }
  in.U32();  // when it was made
  const std::uint16_t flags = in.U16();
  if (flags != 0 && flags != 4 && flags != 8) in.Fail("unknown compression flags ", flags, "");
  info.lz77 = flags != 0;
  info.topic_block_size = flags == 8 ? 2048 : 4096;
  // Records of other types are stepped over by their own size, which brings the reader to the next
  // one.
  while (in.left() > 0) {
    const std::uint16_t type = in.U16();
    const std::uint16_t size = in.U16();
    const std::string_view data = in.Bytes(size);
    // Without a NUL, find returns npos and the whole record is the title; a later title record
    // replaces an earlier one.
    if (type == kTitleRecord) info.title = std::string(data.substr(0, data.find('\0')));
  }
  return info;
}

}  // namespace varendal::content::winhelp
