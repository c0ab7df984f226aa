#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/pe/resource_id.h"

namespace varendal::disc {

// Writes a resource-only library (a PE32 DLL with one .rsrc section and no code), the
// container of the disc's content packs. Output is deterministic: same resources, same bytes.
class PackWriter {
 public:
  // Adds (or replaces) a resource of the given type and name, language `language`.
  void AddResource(const pe::ResourceId& type, const pe::ResourceId& name, std::vector<std::uint8_t> data,
                   std::uint16_t language = 0);
  // Adds string `id` (UTF-8) to the string table.
  void AddString(std::uint32_t id, const std::string& utf8);
  // Adds a bitmap resource holding `bitmap` as a 24-bit bottom-up BI_RGB DIB.
  void AddBitmap(const pe::ResourceId& name, const gfx::Bitmap& bitmap);

  std::vector<std::uint8_t> Build() const;
  void WriteTo(const std::filesystem::path& file) const;

 private:
  struct Resource {
    pe::ResourceId type;
    pe::ResourceId name;
    std::uint16_t language;
    std::vector<std::uint8_t> data;
  };
  std::vector<Resource> resources_;
  std::map<std::uint32_t, std::u16string> strings_;
};

// A 24-bit bottom-up BI_RGB DIB (BITMAPINFOHEADER + rows padded to 4 bytes) of `bitmap`.
std::vector<std::uint8_t> EncodeDib24(const gfx::Bitmap& bitmap);

}  // namespace varendal::disc
