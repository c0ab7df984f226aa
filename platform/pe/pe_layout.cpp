/*
 * Turns the headers of a PE image into a PeLayout: where each section's bytes sit in the file and
 * where the resource directory starts. ReadPeLayout goes through the headers in file order, since
 * each gives the position or size of what follows, and HeaderReader turns a short file or a bad
 * value into a ContentError. The sections must be filled in before the resource directory is
 * located, because that step already uses SectionOf and MapRva.
 */
#include "platform/pe/pe_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "platform/pe/hex.h"
#include "platform/sys/content_error.h"
#include "platform/sys/little_endian.h"

namespace varendal::pe {

using sys::Le16;
using sys::Le32;

namespace {

// Offsets in the image headers.
constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kLfanewAt = 0x3C;
constexpr std::size_t kCoffHeaderSize = 20;  // after the 4-byte "PE\0\0"
constexpr std::size_t kSectionCountAt = 2;   // in the COFF header
constexpr std::size_t kOptionalSizeAt = 16;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kMaxSections = 96;  // what the system's loader accepts

// Keeps references only, so the source and the display name must outlive the reader.
class HeaderReader {
 public:
  HeaderReader(const ByteSource& source, const std::string& display_name)
      : source_(source), display_name_(display_name) {}

  template <std::size_t N>
  std::array<std::uint8_t, N> Read(std::uint64_t offset, const char* what) const {
    std::array<std::uint8_t, N> bytes{};
    if (!source_.Read(offset, bytes)) Fail(std::string(what) + " at " + Hex(offset) + " runs past the end of the file");
    return bytes;
  }

  std::vector<std::uint8_t> Read(std::uint64_t offset, std::uint64_t size, const char* what) const {
    // Checked before the vector is allocated, so a size taken from a damaged header fails here
    // instead of asking for that much memory.
    if (!source_.Contains(offset, size)) Fail(std::string(what) + " at " + Hex(offset) + " runs past the end of the file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    source_.Read(offset, bytes);
    return bytes;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw sys::ContentError(display_name_, "not a resource library: " + what);
  }

 private:
  const ByteSource& source_;
  const std::string& display_name_;
};

std::vector<PeSection> ReadSections(const HeaderReader& reader, std::uint64_t at, std::uint32_t count) {
  std::vector<std::uint8_t> table = reader.Read(at, std::uint64_t{count} * kSectionHeaderSize, "the section table");
  std::vector<PeSection> sections;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::span<const std::uint8_t> header = std::span(table).subspan(i * kSectionHeaderSize, kSectionHeaderSize);
    std::uint32_t virtual_size = Le32(header, 8);
    std::uint32_t raw_size = Le32(header, 16);
    PeSection section;
    section.virtual_address = Le32(header, 12);
    section.raw_offset = Le32(header, 20);
    // A virtual size of 0 falls back to the raw size; otherwise the smaller one counts. Virtual
    // 0x3000 with raw 0x2000 gives 0x2000, as the rest has no bytes in the file; virtual 0x1800
    // with raw 0x2000 gives 0x1800.
    section.extent = virtual_size != 0 ? std::min(virtual_size, raw_size) : raw_size;
    sections.push_back(section);
  }
  return sections;
}

}  // namespace

const PeSection* PeLayout::SectionOf(std::uint32_t rva) const {
  for (const PeSection& section : sections) {
    // The lower bound must be tested first: the subtraction is unsigned and would wrap for an rva
    // below the section. Comparing the distance also avoids virtual_address + extent, which can
    // overflow 32 bits.
    if (rva >= section.virtual_address && rva - section.virtual_address < section.extent) return &section;
  }
  return nullptr;
}

// With a section at 0x1000, extent 0x200 and raw offset 0x400, rva 0x1010 maps to 0x410 and at
// most 0x1F0 bytes are accepted there.
std::optional<std::uint64_t> PeLayout::MapRva(std::uint32_t rva, std::uint64_t size) const {
  const PeSection* section = SectionOf(rva);
  if (!section) return std::nullopt;
  std::uint64_t within = rva - section->virtual_address;
  // SectionOf returned this section, so `within` is below the extent and the subtraction cannot
  // wrap.
  if (size > section->extent - within) return std::nullopt;
  std::uint64_t offset = section->raw_offset + within;
  // The section table may claim data beyond the end of the file, so the mapped range is held
  // against the real size too.
  if (offset > file_size || size > file_size - offset) return std::nullopt;
  return offset;
}

PeLayout ReadPeLayout(const ByteSource& source, const std::string& display_name) {
  HeaderReader reader(source, display_name);
  PeLayout layout;
  layout.file_size = source.size();

  auto dos = reader.Read<kDosHeaderSize>(0, "the DOS header");
  if (dos[0] != 'M' || dos[1] != 'Z') reader.Fail("no MZ signature");
  std::uint32_t pe_at = Le32(dos, kLfanewAt);
  auto signature = reader.Read<4>(pe_at, "the PE header");
  if (signature != std::array<std::uint8_t, 4>{'P', 'E', 0, 0}) reader.Fail("no PE signature at " + Hex(pe_at));

  // Widened before adding, because pe_at comes from the file and a large value could wrap in 32
  // bits.
  std::uint64_t coff_at = std::uint64_t{pe_at} + 4;
  auto coff = reader.Read<kCoffHeaderSize>(coff_at, "the COFF header");
  std::uint32_t section_count = Le16(coff, kSectionCountAt);
  std::uint32_t optional_size = Le16(coff, kOptionalSizeAt);
  if (section_count == 0 || section_count > kMaxSections) {
    reader.Fail(std::to_string(section_count) + " sections (1 to " + std::to_string(kMaxSections) + " expected)");
  }

  std::uint64_t optional_at = coff_at + kCoffHeaderSize;
  std::vector<std::uint8_t> optional = reader.Read(optional_at, optional_size, "the optional header");
  if (optional.size() < 2) reader.Fail("no optional header");
  std::uint16_t magic = Le16(optional, 0);
  std::size_t directories_at = 0;
  if (magic == kPe32Magic) {
    // The data directories start here in PE32, and 16 bytes later in PE32+, whose address and size
    // fields are wider.
    directories_at = 96;
  } else if (magic == kPe32PlusMagic) {
    directories_at = 112;
  } else {
    reader.Fail("optional header magic " + Hex(magic) + " (PE32 or PE32+ expected)");
  }
  std::size_t resource_at = directories_at + kResourceDirectoryIndex * 8;
  // A directory is an RVA and a size, 4 bytes each, so the resource one starts at 112 in PE32 and
  // at 128 in PE32+. The directory count sits just before the first of them and must be at least
  // 3. The length test comes first so that the count is read only from a header long enough to
  // hold it.
  if (optional.size() < resource_at + 8 || Le32(optional, directories_at - 4) <= kResourceDirectoryIndex) {
    reader.Fail("no resource directory");
  }
  layout.resource_rva = Le32(optional, resource_at);
  std::uint32_t resource_size = Le32(optional, resource_at + 4);
  if (layout.resource_rva == 0 || resource_size == 0) reader.Fail("no resource directory");

  // The section table follows the optional header at the size the COFF header declares, not at a
  // fixed distance.
  layout.sections = ReadSections(reader, optional_at + optional_size, section_count);
  const PeSection* section = layout.SectionOf(layout.resource_rva);
  std::optional<std::uint64_t> root = layout.MapRva(layout.resource_rva, resource_size);
  if (section == nullptr || !root) {
    reader.Fail("the resource directory (RVA " + Hex(layout.resource_rva) + ", " + std::to_string(resource_size) +
                " bytes) does not lie within a section's data in the file");
  }
  layout.resource_offset = *root;
  // Tables and names may lie anywhere in the rest of the section.
  std::uint64_t section_end = std::min<std::uint64_t>(std::uint64_t{section->raw_offset} + section->extent, layout.file_size);
  // MapRva has already placed the root inside both the section and the file, so this cannot wrap.
  // A root at 0x400 in a section ending at 0x600 gives 0x200, or 0x100 if the file stops at 0x500.
  layout.resource_limit = section_end - layout.resource_offset;
  return layout;
}

}  // namespace varendal::pe
