/*
 * Walks the three-level resource tree (types, names, languages) straight from the source, one
 * table at a time, to find one resource or list them all. Find and List take the same path:
 * ReadTable loads the entries, Subtable checks the step down, and ReadData turns a language entry
 * into a ResourceEntry with a file offset. Tree offsets pass through ReadAt, which keeps reads
 * inside the resource section, while resource data is addressed by RVA and mapped by the layout. A
 * context string travels along so that errors can say which resource was being read.
 */
#include "platform/pe/resource_directory.h"

#include <array>
#include <cstddef>

#include "platform/pe/hex.h"
#include "platform/pe/utf16.h"
#include "platform/sys/content_error.h"
#include "platform/sys/little_endian.h"

namespace varendal::pe {

using sys::Le16;
using sys::Le32;

namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::size_t kTableHeaderSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;

bool IsNamed(std::uint32_t name) { return (name & kHighBit) != 0; }
bool IsTable(std::uint32_t target) { return (target & kHighBit) != 0; }
std::uint32_t OffsetOf(std::uint32_t field) { return field & ~kHighBit; }

std::string Context(const ResourceId& type) { return "resource " + type.ToString(); }
std::string Context(const ResourceId& type, const ResourceId& name) {
  return "resource " + type.ToString() + "/" + name.ToString();
}

// The name to compare named entries with, folded; empty for a number.
std::u16string FoldedName(const ResourceId& id) {
  if (id.is_number()) return {};
  std::u16string name = Utf8ToUtf16(id.name());
  for (char16_t& unit : name) unit = FoldAscii(unit);
  return name;
}

}  // namespace

std::optional<ResourceEntry> ResourceDirectory::Find(const ResourceId& type, const ResourceId& name) const {
  const std::string context = Context(type, name);
  // Both names are folded once here, so Matches has only the stored side left to fold.
  const std::u16string type_name = FoldedName(type);
  const std::u16string name_name = FoldedName(name);
  // Slot 0 stays 0, the offset of the root; slot 1 receives the name table of the type being
  // followed. The type step is checked against the root alone, as slot 1 is not set yet, and the
  // name step against both.
  std::array<std::uint32_t, 2> ancestors{0, 0};

  for (const Entry& type_entry : ReadTable(0, context)) {
    if (!Matches(type_entry, type, type_name, context)) continue;
    ancestors[1] = Subtable(type_entry, Level::kType, std::span(ancestors).first(1), context);
    for (const Entry& name_entry : ReadTable(ancestors[1], context)) {
      if (!Matches(name_entry, name, name_name, context)) continue;
      std::uint32_t languages = Subtable(name_entry, Level::kName, ancestors, context);
      std::vector<Entry> language_entries = ReadTable(languages, context);
      // A name without language entries counts as not found, not as damage.
      if (language_entries.empty()) return std::nullopt;
      return ReadData(language_entries.front(), type, name, context);
    }
    // The first matching type decides: a later entry for the same type is not searched.
    return std::nullopt;
  }
  return std::nullopt;
}

// Reads every table, name string and data entry, so a single damaged one makes the whole listing
// throw. Find reads only what it meets on the way to its match and can still succeed on such a
// pack.
std::vector<ResourceEntry> ResourceDirectory::List() const {
  std::vector<ResourceEntry> entries;
  std::array<std::uint32_t, 2> ancestors{0, 0};
  for (const Entry& type_entry : ReadTable(0, "resource directory")) {
    ResourceId type = IdOf(type_entry, "resource directory");
    const std::string type_context = Context(type);
    ancestors[1] = Subtable(type_entry, Level::kType, std::span(ancestors).first(1), type_context);
    for (const Entry& name_entry : ReadTable(ancestors[1], type_context)) {
      ResourceId name = IdOf(name_entry, type_context);
      const std::string context = Context(type, name);
      std::uint32_t languages = Subtable(name_entry, Level::kName, ancestors, context);
      for (const Entry& language_entry : ReadTable(languages, context)) {
        entries.push_back(ReadData(language_entry, type, name, context));
      }
    }
  }
  return entries;
}

std::vector<ResourceDirectory::Entry> ResourceDirectory::ReadTable(std::uint32_t offset, const std::string& context) const {
  std::array<std::uint8_t, kTableHeaderSize> header{};
  if (!ReadAt(offset, header)) Fail(context, "directory table at " + Hex(offset) + " runs past the resource section");
  // Named and numbered entries are counted separately but stored in one run. Added as size_t, the
  // two 16-bit counts reach at most 131070, so multiplying by the entry size cannot overflow.
  std::size_t count = std::size_t{Le16(header, 12)} + Le16(header, 14);
  std::uint64_t entries_at = std::uint64_t{offset} + kTableHeaderSize;
  // Done before the vectors are allocated. The first comparison keeps the subtraction in the
  // second from wrapping.
  if (entries_at > layout_.resource_limit || count * kEntrySize > layout_.resource_limit - entries_at) {
    Fail(context, "directory table at " + Hex(offset) + " has " + std::to_string(count) +
                      " entries, more than the resource section holds");
  }
  std::vector<std::uint8_t> bytes(count * kEntrySize);
  ReadAt(entries_at, bytes);
  std::vector<Entry> entries(count);
  for (std::size_t i = 0; i < count; ++i) {
    entries[i].name = Le32(bytes, i * kEntrySize);
    entries[i].target = Le32(bytes, i * kEntrySize + 4);
  }
  return entries;
}

// Returns the offset of the next table, refusing one already on the path. A name entry with target
// 0x80000000, for example, has the high bit set and offset 0, which is the root, so it fails.
std::uint32_t ResourceDirectory::Subtable(const Entry& entry, Level level, std::span<const std::uint32_t> ancestors,
                                          const std::string& context) const {
  const char* what = level == Level::kType ? "type" : "name";
  if (!IsTable(entry.target)) Fail(context, std::string(what) + " entry leads to data, not to a table of the next level");
  std::uint32_t offset = OffsetOf(entry.target);
  for (std::uint32_t ancestor : ancestors) {
    if (offset == ancestor) Fail(context, std::string(what) + " entry leads back to the table at " + Hex(offset));
  }
  return offset;
}

bool ResourceDirectory::Matches(const Entry& entry, const ResourceId& id, const std::u16string& name,
                                const std::string& context) const {
  // Only the low 16 bits are compared, but the high bit must be clear: 0x00000006 matches number
  // 6, while 0x80000006 is the offset of a name string and does not.
  if (id.is_number()) return !IsNamed(entry.name) && (entry.name & 0xFFFF) == id.number();
  if (!IsNamed(entry.name)) return false;
  std::uint32_t offset = OffsetOf(entry.name);
  // Lengths are in UTF-16 units on both sides. Testing them first avoids reading strings that
  // cannot match, and the loop below relies on them being equal.
  if (NameLength(offset, context) != name.size()) return false;
  std::u16string stored = ReadName(offset, context);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (FoldAscii(stored[i]) != name[i]) return false;
  }
  return true;
}

ResourceId ResourceDirectory::IdOf(const Entry& entry, const std::string& context) const {
  if (!IsNamed(entry.name)) return static_cast<std::uint16_t>(entry.name & 0xFFFF);
  // The text goes through ResourceId's string constructor, so a stored "#12" comes out as the
  // number 12.
  return ResourceId(Utf16ToUtf8(ReadName(OffsetOf(entry.name), context)));
}

std::uint16_t ResourceDirectory::NameLength(std::uint32_t offset, const std::string& context) const {
  std::array<std::uint8_t, 2> length{};
  if (!ReadAt(offset, length)) Fail(context, "name string at " + Hex(offset) + " lies past the resource section");
  return Le16(length, 0);
}

std::u16string ResourceDirectory::ReadName(std::uint32_t offset, const std::string& context) const {
  std::size_t length = NameLength(offset, context);
  // The length counts UTF-16 units, not bytes, and follows from a 16-bit field, so the buffer
  // never exceeds 131070 bytes even before the range check.
  std::vector<std::uint8_t> bytes(length * 2);
  if (!ReadAt(std::uint64_t{offset} + 2, bytes)) {
    Fail(context, "name string at " + Hex(offset) + " of " + std::to_string(length) +
                      " characters runs past the resource section");
  }
  std::u16string name(length, u'\0');
  for (std::size_t i = 0; i < length; ++i) name[i] = static_cast<char16_t>(Le16(bytes, i * 2));
  return name;
}

ResourceEntry ResourceDirectory::ReadData(const Entry& entry, const ResourceId& type, const ResourceId& name,
                                          const std::string& context) const {
  if (IsTable(entry.target)) Fail(context, "language entry leads to a table, not to data");
  if (IsNamed(entry.name)) Fail(context, "language entry has a name instead of a language id");
  // The high bit is known to be clear after the check above, so the field is the offset as it
  // stands.
  std::uint32_t offset = entry.target;
  std::array<std::uint8_t, kDataEntrySize> data{};
  if (!ReadAt(offset, data)) Fail(context, "data entry at " + Hex(offset) + " lies past the resource section");
  std::uint32_t rva = Le32(data, 0);
  std::uint32_t size = Le32(data, 4);
  // Unlike the data entry itself, the data is given by RVA and may lie in another section, hence
  // MapRva and not ReadAt.
  std::optional<std::uint64_t> file_offset = layout_.MapRva(rva, size);
  if (!file_offset) {
    Fail(context, "data (RVA " + Hex(rva) + ", " + std::to_string(size) +
                      " bytes) does not lie within a section's data in the file");
  }
  return ResourceEntry{type, name, static_cast<std::uint16_t>(entry.name & 0xFFFF), size, *file_offset};
}

bool ResourceDirectory::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  // Compares with the room left instead of adding offset and size, so no sum can overflow.
  // `offset` counts from the root directory, and the file offset is formed only after the test.
  if (offset > layout_.resource_limit || out.size() > layout_.resource_limit - offset) return false;
  return source_.Read(layout_.resource_offset + offset, out);
}

void ResourceDirectory::Fail(const std::string& context, const std::string& what) const {
  throw sys::ContentError(display_name_, context + ": " + what);
}

}  // namespace varendal::pe
