#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/winhelp/system_file.h"

namespace varendal::content::winhelp {

inline constexpr std::uint8_t kTopicHeaderRecord = 0x02;
inline constexpr std::uint8_t kDisplayRecord = 0x20;
inline constexpr std::uint8_t kTableRecord = 0x23;

// One TOPICLINK record of |TOPIC: a topic's header or a paragraph (or table) of its text.
struct TopicRecord {
  std::uint8_t type = 0;
  // The record's topic offset, as |CONTEXT gives it: block number * 0x8000 + the characters
  // of the block's text before it.
  std::uint32_t topic_offset = 0;
  // The record's strings (LinkData2), decompressed; for a header the title first.
  std::string strings;
  // A paragraph's or table's LinkData1 after its size and its character count: its layout
  // and formatting commands.
  std::string layout;
};

// How the strings of a record are stored: as they stand, with the phrases of |Phrases
// (WinHelp 3.1), or with the Hall phrases of |PhrIndex and |PhrImage (WinHelp 4.0).
struct PhraseTable {
  enum class Kind { kNone, kPhrases, kHall };
  Kind kind = Kind::kNone;
  std::vector<std::string> phrases;
};

// Reads |TOPIC: topic blocks (a 12-byte header, then the data, LZ77-compressed to at most
// 16 KB when `system` says so) holding a chain of TOPICLINK records. A record's position is
// block number * block span + 12 + its offset in the block's data; a record may run on into
// the next block. A paragraph's or table's topic offset counts the characters (TopicLength,
// from LinkData1) of the paragraphs and tables that start in its block before it; a record
// that runs on into the next block counts in the block where it starts. Raises ContentError naming `file` for a block that does not decompress, a
// position out of range, a chain that does not run forward, a record past the data, a
// phrase number past the table.
std::vector<TopicRecord> ReadTopicRecords(std::string_view topic, const SystemInfo& system, const PhraseTable& phrases,
                                          const std::string& file);

}  // namespace varendal::content::winhelp
