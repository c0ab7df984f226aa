#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/pe/byte_source.h"
#include "platform/pe/pe_layout.h"
#include "platform/pe/resource_library.h"

namespace varendal::pe {

// The resource tree of a pack, read on demand: a table of types, under each type a table of
// names, under each name a table of languages whose entries lead to the data. Offsets in it
// count from its root. Every table, name string and data entry must lie within the resource
// section, and each level must lead where its depth says (types and names to tables,
// languages to data), which also rules out loops. Problems raise ContentError.
class ResourceDirectory {
 public:
  ResourceDirectory(const ByteSource& source, const PeLayout& layout, const std::string& display_name)
      : source_(source), layout_(layout), display_name_(display_name) {}

  // The first language entry of the first type and name that match.
  std::optional<ResourceEntry> Find(const ResourceId& type, const ResourceId& name) const;
  // Every language entry of every name of every type, in directory order.
  std::vector<ResourceEntry> List() const;

 private:
  struct Entry {
    std::uint32_t name = 0;    // an id, or (high bit set) the offset of a name string
    std::uint32_t target = 0;  // (high bit set) the offset of a table, else of a data entry
  };
  enum class Level { kType, kName, kLanguage };

  std::vector<Entry> ReadTable(std::uint32_t offset, const std::string& context) const;
  std::uint32_t Subtable(const Entry& entry, Level level, std::span<const std::uint32_t> ancestors,
                         const std::string& context) const;
  bool Matches(const Entry& entry, const ResourceId& id, const std::u16string& name, const std::string& context) const;
  ResourceId IdOf(const Entry& entry, const std::string& context) const;
  std::uint16_t NameLength(std::uint32_t offset, const std::string& context) const;
  std::u16string ReadName(std::uint32_t offset, const std::string& context) const;
  ResourceEntry ReadData(const Entry& entry, const ResourceId& type, const ResourceId& name,
                         const std::string& context) const;
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
  [[noreturn]] void Fail(const std::string& context, const std::string& what) const;

  const ByteSource& source_;
  const PeLayout& layout_;
  const std::string& display_name_;
};

}  // namespace varendal::pe
