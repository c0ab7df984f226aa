#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varendal::content::winhelp {

// What |SYSTEM says: the compiler's version, how |TOPIC is stored, the help file's title.
struct SystemInfo {
  std::uint16_t minor = 0;  // 21 for WinHelp 3.1, 27 and 33 for 4.0
  bool lz77 = false;        // topic blocks are LZ77-compressed
  std::size_t topic_block_size = 4096;
  std::string title;
};

// Reads |SYSTEM of a WinHelp 3.1 or 4.0 file: magic 0x036C, minor and major version, date,
// flags (0 plain, 4 LZ77 in 4 KB blocks, 8 LZ77 in 2 KB blocks), then typed records, record 1
// the title. Raises ContentError naming `file` for a bad magic, an older (3.0) file, flags
// it does not know, or a record past the end.
SystemInfo ReadSystemFile(std::string_view system, const std::string& file);

}  // namespace varendal::content::winhelp
