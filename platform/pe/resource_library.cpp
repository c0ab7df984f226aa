/*
 * Joins the byte source, the header layout and the resource tree behind one class. The constructor
 * parses the headers, so a file that is not a resource library is refused before any lookup. Each
 * lookup builds a short-lived ResourceDirectory over the members and yields an entry, whose bytes
 * LoadResource then copies out. Strings take the same route: FindString finds and loads the block
 * holding the string, then picks it out.
 */
#include "platform/pe/resource_library.h"

#include <utility>

#include "platform/pe/byte_source.h"
#include "platform/pe/pe_layout.h"
#include "platform/pe/resource_directory.h"
#include "platform/pe/string_table.h"
#include "platform/pe/utf16.h"
#include "platform/sys/content_error.h"

namespace varendal::pe {

// Wraps PeLayout so that the class header can do with a forward declaration.
struct ResourceLibrary::Layout {
  PeLayout pe;
};

ResourceLibrary ResourceLibrary::Open(const std::filesystem::path& file, std::string display_name) {
  std::unique_ptr<ByteSource> source = ByteSource::OpenFile(file, display_name);
  return ResourceLibrary(std::move(source), std::move(display_name));
}

ResourceLibrary ResourceLibrary::FromBytes(std::vector<std::uint8_t> bytes, std::string display_name) {
  return ResourceLibrary(ByteSource::FromBytes(std::move(bytes)), std::move(display_name));
}

ResourceLibrary::ResourceLibrary(std::unique_ptr<ByteSource> source, std::string display_name)
    : source_(std::move(source)), display_name_(std::move(display_name)) {
  // Done in the body because layout_ is declared before display_name_: in the initializer list it
  // would be built first and read a name that does not exist yet.
  layout_ = std::make_unique<Layout>(Layout{ReadPeLayout(*source_, display_name_)});
}

// Defaulted here, where Layout and ByteSource are complete types, as unique_ptr needs that to
// delete them.
ResourceLibrary::ResourceLibrary(ResourceLibrary&&) noexcept = default;
ResourceLibrary& ResourceLibrary::operator=(ResourceLibrary&&) noexcept = default;
ResourceLibrary::~ResourceLibrary() = default;

std::optional<ResourceEntry> ResourceLibrary::FindResource(const ResourceId& type, const ResourceId& name) const {
  return ResourceDirectory(*source_, layout_->pe, display_name_).Find(type, name);
}

ResourceEntry ResourceLibrary::RequireResource(const ResourceId& type, const ResourceId& name) const {
  std::optional<ResourceEntry> entry = FindResource(type, name);
  if (!entry) {
    throw sys::ContentError(display_name_, "resource " + type.ToString() + "/" + name.ToString() + ": not in the pack");
  }
  return *entry;
}

std::vector<std::uint8_t> ResourceLibrary::LoadResource(const ResourceEntry& entry) const {
  // The entry is a plain struct that a caller can fill in or bring from another library, so its
  // range is checked against this source before allocating.
  if (!source_->Contains(entry.file_offset, entry.size)) {
    throw sys::ContentError(display_name_, "resource " + entry.type.ToString() + "/" + entry.name.ToString() +
                                               ": data runs past the end of the file");
  }
  std::vector<std::uint8_t> bytes(entry.size);
  source_->Read(entry.file_offset, bytes);
  return bytes;
}

std::optional<std::string> ResourceLibrary::FindString(std::uint32_t id, std::size_t max_chars) const {
  // Blocks are numbered from 1 and hold 16 strings: id 35 is in block 35 / 16 + 1 = 3, at index 35
  // % 16 = 3.
  std::uint32_t block_number = id / kStringsPerBlock + 1;
  // Without this test the cast below would wrap: id 1048560 gives block 65536, which would become
  // 0.
  if (block_number > 0xFFFF) return std::nullopt;
  std::optional<ResourceEntry> block = FindResource(kStringType, static_cast<std::uint16_t>(block_number));
  if (!block) return std::nullopt;
  std::optional<std::u16string> text = StringOfBlock(LoadResource(*block), id % kStringsPerBlock, display_name_,
                                                     "string " + std::to_string(id));
  if (!text) return std::nullopt;
  // What a program sees of it through LoadString: cut to the buffer, and to a first NUL
  // (the resource compiler's /n option stores one at the end of every string).
  text->resize(std::min(text->size(), max_chars));
  // When there is no NUL, find returns npos, the largest size, and the minimum keeps the text
  // whole.
  text->resize(std::min(text->size(), text->find(u'\0')));
  // Tested after both cuts, so a string that starts with a NUL, or a max_chars of 0, also yields
  // nothing.
  if (text->empty()) return std::nullopt;
  return Utf16ToUtf8(*text);
}

std::string ResourceLibrary::LoadString(std::uint32_t id, std::size_t max_chars) const {
  std::optional<std::string> text = FindString(id, max_chars);
  if (!text) throw sys::ContentError(display_name_, "string " + std::to_string(id) + ": not in the string table");
  return *std::move(text);
}

std::vector<ResourceEntry> ResourceLibrary::ListResources() const {
  return ResourceDirectory(*source_, layout_->pe, display_name_).List();
}

}  // namespace varendal::pe
