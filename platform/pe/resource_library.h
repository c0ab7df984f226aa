#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pe/resource_id.h"

namespace varendal::pe {

class ByteSource;

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  std::uint32_t size = 0;         // as the data entry gives it
  std::uint64_t file_offset = 0;  // where the data starts in the file, checked to lie inside it
};

// A resource-only library (PE32 or PE32+) opened to look up resources; no code of it runs.
// Every offset and size read from the file is checked; anything out of bounds or malformed
// raises sys::ContentError naming the pack (its display name), the resource and the cause.
class ResourceLibrary {
 public:
  // display_name is how errors name the pack, e.g. "data1\data007.dat".
  static ResourceLibrary Open(const std::filesystem::path& file, std::string display_name);
  static ResourceLibrary FromBytes(std::vector<std::uint8_t> bytes, std::string display_name);

  ResourceLibrary(ResourceLibrary&&) noexcept;
  ResourceLibrary& operator=(ResourceLibrary&&) noexcept;
  ~ResourceLibrary();

  const std::string& display_name() const { return display_name_; }

  // The first language entry of the type and name, or nothing when there is none.
  std::optional<ResourceEntry> FindResource(const ResourceId& type, const ResourceId& name) const;
  // The same, raising ContentError when it is missing.
  ResourceEntry RequireResource(const ResourceId& type, const ResourceId& name) const;
  // The resource's bytes, copied out of the file.
  std::vector<std::uint8_t> LoadResource(const ResourceEntry& entry) const;

  // String `id` of the string table, converted to UTF-8 and cut to at most max_chars UTF-16
  // units (the system's LoadString into a buffer of max_chars + 1). Missing or empty: nothing.
  std::optional<std::string> FindString(std::uint32_t id, std::size_t max_chars = 4096) const;
  // The same, raising ContentError when it is missing or empty.
  std::string LoadString(std::uint32_t id, std::size_t max_chars = 4096) const;

  // Every resource: type, name, language, size; in directory order.
  std::vector<ResourceEntry> ListResources() const;

 private:
  struct Layout;
  ResourceLibrary(std::unique_ptr<ByteSource> source, std::string display_name);

  std::unique_ptr<ByteSource> source_;
  std::unique_ptr<Layout> layout_;
  std::string display_name_;
};

}  // namespace varendal::pe
