/*
 * Builds a Windows DLL that holds nothing but resources, as one block of bytes, and writes it to
 * disk. Resources and strings are gathered first; Build then packs the strings into blocks, sorts
 * everything into a tree of type, name and language, has SectionBuilder turn the tree into the
 * .rsrc section and puts the headers before it. The tree only points at the data, so the gathered
 * resources and the string blocks must stay in place until the section is built.
 */
#include "tools/disc/pack_writer.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/pe/utf16.h"

namespace varendal::disc {
namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kPeHeaderAt = 0x40;  // right after the DOS header; no DOS stub
constexpr std::uint32_t kOptionalHeaderSize = 224;
// The signature takes 4 bytes and the COFF header 20, so this is 0x138; the one 40-byte section
// header ends at 0x160, well within the 0x200 bytes of headers.
constexpr std::uint32_t kSectionHeaderAt = kPeHeaderAt + 4 + 20 + kOptionalHeaderSize;
constexpr std::uint32_t kHeadersSize = kFileAlignment;  // the headers, padded to the file alignment
constexpr std::uint32_t kStringsPerBlock = 16;

// Rounds up to a multiple of the alignment: 0x201 at 0x200 gives 0x400, and 0x200 stays. The
// 64-bit sum cannot wrap before the limit is checked, and the limit keeps bit 31 of every offset
// free for the directory's flags.
std::uint32_t AlignUp(std::uint64_t value, std::uint32_t alignment) {
  std::uint64_t aligned = (value + alignment - 1) / alignment * alignment;
  if (aligned > 0x7FFFFFFF) throw std::length_error("PackWriter: the pack would be larger than 2 GB");
  return static_cast<std::uint32_t>(aligned);
}

// A block of fixed size, zero from the start, so that padding and header fields nobody writes are
// zero. Numbers go in low byte first, as PE files want them: 0x14C becomes 4C 01. The Put calls
// for numbers throw when they pass the end; PutBytes does not check, so its caller must have made
// the block large enough.
class Buffer {
 public:
  explicit Buffer(std::size_t size) : bytes_(size, 0) {}
  void Put8(std::size_t at, std::uint8_t v) { bytes_.at(at) = v; }
  void Put16(std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 2; ++i) Put8(at + i, static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Put32(std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) Put8(at + i, static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void PutBytes(std::size_t at, const std::vector<std::uint8_t>& data) {
    std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A type or name as the directory stores it: names in upper case, as the resource compiler
// writes them; named entries sort before ids, names by their units, ids by value.
struct Key {
  bool named = false;
  std::u16string name;
  std::uint16_t id = 0;

  explicit Key(const pe::ResourceId& from) : named(!from.is_number()), id(from.number()) {
    if (named) {
      name = pe::Utf8ToUtf16(from.name());
      for (char16_t& unit : name) unit = pe::FoldAscii(unit);
    }
  }
  // The PE format asks for this order in every type and name table, and the header's count of
  // named entries relies on names coming first.
  friend bool operator<(const Key& a, const Key& b) {
    if (a.named != b.named) return a.named;
    return a.named ? a.name < b.name : a.id < b.id;
  }
};

using NameTree = std::map<Key, std::map<std::uint16_t, const std::vector<std::uint8_t>*>>;
using TypeTree = std::map<Key, NameTree>;

// Lays out and writes the .rsrc section: the root table, the name tables of every type, the
// language tables of every name, the data entries, the name strings, then the data.
class SectionBuilder {
 public:
  explicit SectionBuilder(const TypeTree& tree) : tree_(tree) {}

  // Measures the section in a first walk over the tree and fills it in a second; both must visit
  // entries in the same order and round alike, or the offsets no longer fit. One type, name and
  // language, all by id, with 100 bytes of data: three tables of 24 bytes, the data entry at 72,
  // the data at 88 and a total of 192.
  std::vector<std::uint8_t> Build() {
    // A table is a 16-byte header and 8 bytes per entry.
    std::uint64_t tables = 16 + 8 * tree_.size();
    std::uint64_t leaves = 0;
    std::uint64_t strings = 0;
    for (const auto& [type, names] : tree_) {
      tables += 16 + 8 * names.size();
      strings += StringSize(type);
      for (const auto& [name, languages] : names) {
        tables += 16 + 8 * languages.size();
        leaves += languages.size();
        strings += StringSize(name);
      }
    }
    std::uint64_t data_entries_at = tables;
    std::uint64_t strings_at = data_entries_at + 16 * leaves;
    std::uint32_t end = AlignUp(strings_at + strings, 8);
    for (const auto& [type, names] : tree_) {
      for (const auto& [name, languages] : names) {
        for (const auto& [language, data] : languages) end = AlignUp(end + data->size(), 8);
      }
    }
    Buffer out(end);

    std::uint32_t next_table = static_cast<std::uint32_t>(16 + 8 * tree_.size());
    std::uint32_t next_leaf = static_cast<std::uint32_t>(data_entries_at);
    std::uint32_t next_string = static_cast<std::uint32_t>(strings_at);
    std::uint32_t next_data = AlignUp(strings_at + strings, 8);
    // Name tables come right after the root; language tables after all name tables.
    std::uint32_t language_tables = next_table;
    // This now points past the last name table, where the first language table goes.
    for (const auto& [type, names] : tree_) language_tables += static_cast<std::uint32_t>(16 + 8 * names.size());

    WriteTableHeader(out, 0, tree_);
    std::size_t type_slot = 16;
    for (const auto& [type, names] : tree_) {
      std::uint32_t name_table = next_table;
      next_table += static_cast<std::uint32_t>(16 + 8 * names.size());
      // The high bit says that the offset leads to another table. Offsets inside the directory
      // count from the start of the section.
      WriteEntry(out, type_slot, type, name_table | 0x80000000u, next_string);
      type_slot += 8;
      WriteTableHeader(out, name_table, names);
      std::size_t name_slot = name_table + 16;
      for (const auto& [name, languages] : names) {
        std::uint32_t language_table = language_tables;
        language_tables += static_cast<std::uint32_t>(16 + 8 * languages.size());
        WriteEntry(out, name_slot, name, language_table | 0x80000000u, next_string);
        name_slot += 8;
        // Languages are always ids, so only the count of ids is set and the count of names stays
        // zero.
        out.Put16(language_table + 14, static_cast<std::uint32_t>(languages.size()));
        std::size_t language_slot = language_table + 16;
        for (const auto& [language, data] : languages) {
          out.Put32(language_slot, language);
          // With the high bit clear, the offset leads to a data entry and the descent ends.
          out.Put32(language_slot + 4, next_leaf);
          language_slot += 8;
          // Unlike the offsets in the tables, a data entry holds an address relative to the loaded
          // image, hence the section's own address is added.
          out.Put32(next_leaf, kSectionRva + next_data);
          out.Put32(next_leaf + 4, static_cast<std::uint32_t>(data->size()));
          next_leaf += 16;
          out.PutBytes(next_data, *data);
          next_data = AlignUp(next_data + data->size(), 8);
        }
      }
    }
    return out.Take();
  }

 private:
  // Must agree with what WriteEntry uses up: a 16-bit length and the units, with no terminator.
  // "ABC" takes 8 bytes, an id none.
  static std::uint64_t StringSize(const Key& key) { return key.named ? 2 + 2 * key.name.size() : 0; }

  template <typename Map>
  static void WriteTableHeader(Buffer& out, std::size_t at, const Map& entries) {
    std::uint32_t named = 0;
    for (const auto& entry : entries) named += entry.first.named ? 1u : 0u;
    out.Put16(at + 12, named);
    out.Put16(at + 14, static_cast<std::uint32_t>(entries.size()) - named);
  }

  // One entry of a type or name table; a name goes to the strings area.
  void WriteEntry(Buffer& out, std::size_t at, const Key& key, std::uint32_t target, std::uint32_t& next_string) {
    // The high bit tells a name's offset from an id. The caller's string position moves on past
    // the name, ready for the next one.
    if (key.named) {
      out.Put32(at, next_string | 0x80000000u);
      out.Put16(next_string, static_cast<std::uint32_t>(key.name.size()));
      for (std::size_t i = 0; i < key.name.size(); ++i) out.Put16(next_string + 2 + 2 * i, key.name[i]);
      next_string += static_cast<std::uint32_t>(2 + 2 * key.name.size());
    } else {
      out.Put32(at, key.id);
    }
    out.Put32(at + 4, target);
  }

  const TypeTree& tree_;
};

// Fills the headers for a file with a single section. The section size is the exact one, the raw
// size the same rounded up to the file alignment. The entry point stays zero, since there is no
// code to run.
std::vector<std::uint8_t> Headers(std::uint32_t section_size, std::uint32_t raw_size) {
  Buffer out(kHeadersSize);
  out.Put8(0, 'M');
  out.Put8(1, 'Z');
  out.Put16(0x02, 0x90);  // bytes in the last page
  out.Put16(0x04, 3);     // pages
  out.Put16(0x08, 4);     // header paragraphs
  out.Put16(0x0C, 0xFFFF);
  out.Put16(0x10, 0xB8);
  out.Put16(0x18, 0x40);
  out.Put32(0x3C, kPeHeaderAt);

  std::size_t pe = kPeHeaderAt;
  out.Put8(pe, 'P');
  out.Put8(pe + 1, 'E');
  std::size_t coff = pe + 4;
  out.Put16(coff, 0x14C);  // i386
  out.Put16(coff + 2, 1);  // one section
  out.Put16(coff + 16, kOptionalHeaderSize);
  out.Put16(coff + 18, 0x2000 | 0x0100 | 0x0002);  // DLL, 32-bit machine, executable image

  std::size_t opt = coff + 20;
  // The loaded size counts whole pages: a section of 192 bytes gives 0x1000 + 0x1000 = 0x2000.
  std::uint32_t image_size = kSectionRva + AlignUp(section_size, kSectionAlignment);
  out.Put16(opt, 0x10B);  // PE32
  out.Put8(opt + 2, 1);   // linker version 1.0
  out.Put32(opt + 8, raw_size);  // initialized data
  out.Put32(opt + 20, kSectionRva);  // base of code
  out.Put32(opt + 24, kSectionRva);  // base of data
  out.Put32(opt + 28, 0x10000000);   // image base
  out.Put32(opt + 32, kSectionAlignment);
  out.Put32(opt + 36, kFileAlignment);
  out.Put16(opt + 40, 4);  // operating system version 4.0
  out.Put16(opt + 48, 4);  // subsystem version 4.0
  out.Put32(opt + 56, image_size);
  out.Put32(opt + 60, kHeadersSize);
  out.Put16(opt + 68, 2);  // Windows GUI
  out.Put32(opt + 72, 0x100000);  // stack reserve
  out.Put32(opt + 76, 0x1000);    // stack commit
  out.Put32(opt + 80, 0x100000);  // heap reserve
  out.Put32(opt + 84, 0x1000);    // heap commit
  out.Put32(opt + 92, 16);        // data directories
  // Directory entries are 8 bytes each and resources have index 2.
  out.Put32(opt + 96 + 2 * 8, kSectionRva);  // the resource directory
  out.Put32(opt + 96 + 2 * 8 + 4, section_size);

  std::size_t section = kSectionHeaderAt;
  const char name[] = ".rsrc";
  // The name field has 8 bytes; the three left over stay zero.
  for (std::size_t i = 0; i < 5; ++i) out.Put8(section + i, static_cast<std::uint8_t>(name[i]));
  out.Put32(section + 8, section_size);
  out.Put32(section + 12, kSectionRva);
  out.Put32(section + 16, raw_size);
  out.Put32(section + 20, kHeadersSize);
  out.Put32(section + 36, 0x00000040 | 0x40000000);  // initialized data, readable
  return out.Take();
}

}  // namespace

void PackWriter::AddResource(const pe::ResourceId& type, const pe::ResourceId& name, std::vector<std::uint8_t> data,
                             std::uint16_t language) {
  // Adding the same type, name and language again replaces the data, so a pack never holds two
  // entries for them.
  for (Resource& resource : resources_) {
    if (resource.type.Matches(type) && resource.name.Matches(name) && resource.language == language) {
      resource.data = std::move(data);
      return;
    }
  }
  resources_.push_back(Resource{type, name, language, std::move(data)});
}

void PackWriter::AddString(std::uint32_t id, const std::string& utf8) {
  // The block number must fit the 16-bit resource id, which makes 1048559 the highest string id.
  if (id / kStringsPerBlock + 1 > 0xFFFF) throw std::invalid_argument("PackWriter: string id " + std::to_string(id) + " too large");
  std::u16string text = pe::Utf8ToUtf16(utf8);
  if (text.size() > 0xFFFF) throw std::invalid_argument("PackWriter: string " + std::to_string(id) + " too long");
  strings_[id] = std::move(text);
}

void PackWriter::AddBitmap(const pe::ResourceId& name, const gfx::Bitmap& bitmap) {
  AddResource(pe::kBitmapType, name, EncodeDib24(bitmap));
}

std::vector<std::uint8_t> PackWriter::Build() const {
  // The string table: 16 counted strings to a block, block id / 16 + 1 holding string id.
  std::map<std::uint16_t, std::vector<std::uint8_t>> blocks;
  // Needs the ids in ascending order. The loop has no step of its own: the inner one moves the
  // iterator past each string it stores, at least the one that opened the block. Ids 5 and 20 give
  // block 1 with 5 in slot 5 and block 2 with 20 in slot 4; an unused slot is written as a zero
  // length, because readers find a string by counting from the block's start.
  for (auto it = strings_.begin(); it != strings_.end();) {
    std::uint32_t block = it->first / kStringsPerBlock;
    std::vector<std::uint8_t>& bytes = blocks[static_cast<std::uint16_t>(block + 1)];
    for (std::uint32_t id = block * kStringsPerBlock; id < (block + 1) * kStringsPerBlock; ++id) {
      std::u16string text;
      if (it != strings_.end() && it->first == id) text = (it++)->second;
      bytes.push_back(static_cast<std::uint8_t>(text.size()));
      bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
      for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
      }
    }
  }

  TypeTree tree;
  for (const Resource& resource : resources_) {
    if (resource.type.Matches(pe::kStringType) && !strings_.empty()) continue;  // the table above replaces them
    tree[Key(resource.type)][Key(resource.name)][resource.language] = &resource.data;
  }
  for (const auto& [number, bytes] : blocks) tree[Key(pe::kStringType)][Key(number)][0] = &bytes;

  std::vector<std::uint8_t> section = SectionBuilder(tree).Build();
  std::uint32_t section_size = static_cast<std::uint32_t>(section.size());
  std::uint32_t raw_size = AlignUp(section_size, kFileAlignment);
  // The bytes between the section's end and its rounded size stay zero.
  Buffer file(kHeadersSize + std::size_t{raw_size});
  file.PutBytes(0, Headers(section_size, raw_size));
  file.PutBytes(kHeadersSize, section);
  return file.Take();
}

void PackWriter::WriteTo(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> bytes = Build();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes what is still buffered, so a failure at that point is also seen by the
  // check.
  out.close();
  if (!out) throw std::runtime_error("PackWriter: cannot write " + file.string());
}

// Makes the bitmap as a resource stores it: a 40-byte info header and the pixels, without the file
// header a .bmp file begins with. Alpha is dropped.
std::vector<std::uint8_t> EncodeDib24(const gfx::Bitmap& bitmap) {
  const std::size_t width = static_cast<std::size_t>(bitmap.width());
  const std::size_t height = static_cast<std::size_t>(bitmap.height());
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16, 4
  // pixels take 12 and need no padding.
  const std::size_t stride = (width * 3 + 3) / 4 * 4;
  const std::size_t image_size = stride * height;
  Buffer out(40 + image_size);
  out.Put32(0, 40);
  out.Put32(4, static_cast<std::uint32_t>(width));
  out.Put32(8, static_cast<std::uint32_t>(height));  // positive: rows bottom to top
  out.Put16(12, 1);
  out.Put16(14, 24);
  out.Put32(16, 0);  // BI_RGB
  out.Put32(20, static_cast<std::uint32_t>(image_size));
  for (std::size_t y = 0; y < height; ++y) {
    // The top row goes last: with two rows of 16 bytes, row 0 starts at 56 and row 1 at 40.
    std::size_t row = 40 + (height - 1 - y) * stride;
    for (std::size_t x = 0; x < width; ++x) {
      gfx::Pixel p = bitmap.at(static_cast<int>(x), static_cast<int>(y));
      out.Put8(row + 3 * x, gfx::BlueOf(p));
      out.Put8(row + 3 * x + 1, gfx::GreenOf(p));
      out.Put8(row + 3 * x + 2, gfx::RedOf(p));
    }
  }
  return out.Take();
}

}  // namespace varendal::disc
