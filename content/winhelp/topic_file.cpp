/*
 * Turns |TOPIC into records in two passes. ReadBlocks strips the block headers, decompresses where
 * needed and joins the data into one string, remembering where each block starts; ReadTopicRecords
 * then follows the chain of links through that string, mapping each position to a byte in it.
 * Joining first lets a record cross a block boundary without special handling. For the record
 * types that are kept, RecordStrings undoes phrase compression, and a running character count
 * gives the topic offset.
 */
#include "content/winhelp/topic_file.h"

#include <algorithm>

#include "content/winhelp/byte_reader.h"
#include "content/winhelp/hall_phrases.h"
#include "content/winhelp/lz77.h"
#include "content/winhelp/phrases.h"

namespace varendal::content::winhelp {
namespace {

constexpr std::size_t kBlockHeaderSize = 12;
constexpr std::size_t kLinkHeaderSize = 21;
constexpr std::size_t kDecompressedBlock = 0x4000;
constexpr std::uint32_t kNoLink = 0xFFFFFFFF;
// No paragraph of help text comes near this; a record claiming more is broken.
constexpr std::size_t kMostRecordText = 0x10000;
constexpr std::size_t kMostTopicText = 16u << 20;

// The topic blocks' data, one after another, and where each block's data starts.
struct TopicData {
  std::string bytes;
  std::vector<std::size_t> starts;
  std::size_t span = 0;  // what one block counts for in a position

  // The last block has no successor in starts, so it ends where bytes ends.
  std::size_t BlockSize(std::size_t block) const {
    const std::size_t end = block + 1 < starts.size() ? starts[block + 1] : bytes.size();
    return end - starts[block];
  }
};

TopicData ReadBlocks(std::string_view topic, const SystemInfo& system, const std::string& file) {
  TopicData data;
  // Positions count a compressed block as 16 KB whatever its real size, and a plain one as its
  // size in the file, header included.
  data.span = system.lz77 ? kDecompressedBlock : system.topic_block_size;
  for (std::size_t at = 0; at < topic.size(); at += system.topic_block_size) {
    const std::size_t block = data.starts.size();
    std::string what = "|TOPIC, block ";
    what += std::to_string(block);
    const std::size_t size = std::min(system.topic_block_size, topic.size() - at);
    if (size < kBlockHeaderSize) ByteReader(topic.substr(at, size), file, what).Fail("is shorter than its header");
    const std::string_view body = topic.substr(at + kBlockHeaderSize, size - kBlockHeaderSize);
    data.starts.push_back(data.bytes.size());
    data.bytes += system.lz77 ? DecompressLz77(body, kDecompressedBlock, file, what) : std::string(body);
  }
  return data;
}

// Treats the text as phrase-compressed only when the claimed size exceeds the bytes stored;
// otherwise the stored bytes are the text, cut to size. For compressed text the claimed size
// becomes the limit on expansion.
std::string RecordStrings(std::string_view stored, std::uint32_t size, const PhraseTable& phrases,
                          const std::string& file, const std::string& what) {
  if (size <= stored.size()) return std::string(stored.substr(0, size));
  ByteReader reader(stored, file, what);
  if (size > kMostRecordText) reader.Fail("it claims ", size, " bytes of text");
  switch (phrases.kind) {
    case PhraseTable::Kind::kPhrases: return ExpandPhrases(stored, phrases.phrases, size, file, what);
    case PhraseTable::Kind::kHall: return ExpandHallText(stored, phrases.phrases, size, file, what);
    case PhraseTable::Kind::kNone: break;
  }
  reader.Fail("its text is phrase-compressed, but the file has no |Phrases nor |PhrIndex");
}

}  // namespace

std::vector<TopicRecord> ReadTopicRecords(std::string_view topic, const SystemInfo& system, const PhraseTable& phrases,
                                          const std::string& file) {
  const TopicData data = ReadBlocks(topic, system, file);
  if (data.starts.empty()) ByteReader(topic, file, "|TOPIC").Fail("holds no topic block");
  ByteReader first(topic, file, "|TOPIC, block 0");
  // Read from the raw topic, because ReadBlocks leaves the block headers out of its data.
  first.U32();  // the previous block's last record
  std::uint32_t position = first.U32();

  std::vector<TopicRecord> records;
  std::size_t total_text = 0;
  // No block has this index, so the first record counts as entering a new block.
  std::size_t last_block = data.starts.size();
  std::uint32_t characters = 0;
  std::size_t previous = 0;
  bool walked = false;
  while (position != kNoLink) {
    std::string what = "|TOPIC, the record at ";
    what += std::to_string(position);
    ByteReader check(topic, file, what);
    const std::size_t block = position / data.span;
    const std::size_t offset = position % data.span;
    if (block >= data.starts.size()) break;  // the chain's end
    if (offset < kBlockHeaderSize || offset - kBlockHeaderSize >= data.BlockSize(block)) {
      check.Fail("its position lies outside the data of its block");
    }
    // With a span of 0x4000, position 0x4010 is block 1, offset 16: byte 4 of that block's data.
    const std::size_t at = data.starts[block] + offset - kBlockHeaderSize;
    // Each record must lie past the one before, so a chain that circles back cannot loop forever;
    // walked lets the first record sit at byte 0.
    if (walked && at <= previous) check.Fail("the chain of records does not run forward");
    previous = at;
    walked = true;

    ByteReader link(std::string_view(data.bytes).substr(at), file, what);
    const std::uint32_t block_size = link.U32();
    const std::uint32_t strings_size = link.U32();
    link.U32();  // the previous record
    const std::uint32_t next = link.U32();
    const std::uint32_t header_and_data1 = link.U32();
    const std::uint8_t type = link.U8();
    // The substr calls below depend on these tests: once they pass, 21 <= header_and_data1 <=
    // block_size, and the record ends inside the joined data.
    if (header_and_data1 < kLinkHeaderSize || block_size < header_and_data1 || block_size > data.bytes.size() - at) {
      link.Fail("its sizes do not fit its header or the topic data");
    }
    const std::string_view record = std::string_view(data.bytes).substr(at, block_size);
    if (block != last_block) {
      last_block = block;
      characters = 0;
    }
    if (type == kTopicHeaderRecord || type == kDisplayRecord || type == kTableRecord) {
      TopicRecord out;
      out.type = type;
      // In block 2 after 300 characters this is 65536 + 300 = 65836. Headers add no characters, so
      // a header shares its offset with a paragraph right after it in the same block.
      out.topic_offset = static_cast<std::uint32_t>(block << 15) + characters;
      out.strings = RecordStrings(record.substr(header_and_data1), strings_size, phrases, file, what);
      total_text += out.strings.size();
      if (total_text > kMostTopicText) link.Fail("the topic file's text passes 16 MB");
      if (type != kTopicHeaderRecord) {
        const std::string_view data1 = record.substr(kLinkHeaderSize, header_and_data1 - kLinkHeaderSize);
        ByteReader sizes(data1, file, what);
        sizes.CompressedULong();  // the paragraph's size
        // Added after topic_offset is set, so that offset marks where the paragraph starts.
        characters += sizes.CompressedUShort();
        out.layout = std::string(data1.substr(sizes.position()));
      }
      records.push_back(std::move(out));
    }
    position = next;
  }
  return records;
}

}  // namespace varendal::content::winhelp
