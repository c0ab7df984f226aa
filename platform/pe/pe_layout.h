#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pe/byte_source.h"

namespace varendal::pe {

struct PeSection {
  std::uint32_t virtual_address = 0;
  std::uint32_t extent = 0;  // bytes of the section backed by the file: raw size, cut to the virtual size
  std::uint32_t raw_offset = 0;
};

// What the reader needs of a PE image's headers: its sections and where its resource
// directory lies.
struct PeLayout {
  std::uint64_t file_size = 0;
  std::vector<PeSection> sections;
  std::uint32_t resource_rva = 0;
  std::uint64_t resource_offset = 0;  // file offset of the root directory
  std::uint64_t resource_limit = 0;   // bytes from there to the end of its section's data in the file

  // The file offset of the `size` bytes at `rva` when they lie within one section's data
  // and within the file.
  std::optional<std::uint64_t> MapRva(std::uint32_t rva, std::uint64_t size) const;
  // The first section whose data holds `rva`, or null.
  const PeSection* SectionOf(std::uint32_t rva) const;
};

// Reads the DOS, PE and optional headers and the section table. Raises
// ContentError(display_name, "not a resource library: ...") when they are not sound.
PeLayout ReadPeLayout(const ByteSource& source, const std::string& display_name);

}  // namespace varendal::pe
