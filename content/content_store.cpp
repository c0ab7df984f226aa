/*
 * Reads texts, pictures and films out of resource packs, and number tables from plain files. A
 * picture or film takes its bytes from the resource and its length from the string with the same
 * number, and passes through a scratch file: the picture is decoded from there at once, the film
 * is left for the caller to play and remove. The scratch names are fixed, so a new film replaces
 * the last one.
 */
#include "content/content_store.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "content/resource_names.h"
#include "platform/gfx/jpeg.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "platform/sys/scratch_file.h"

namespace varendal::content {
namespace {

// The byte count strings are read into an 11-character buffer: at most 10 digits.
constexpr std::size_t kByteCountChars = 10;

pe::ResourceLibrary OpenPack(const sys::Disc& disc, std::string_view pack) {
  return pe::ResourceLibrary::Open(disc.Resolve(pack), std::string(pack));
}

std::uint64_t ByteCountOf(const pe::ResourceLibrary& library, int number) {
  const auto id = static_cast<std::uint32_t>(number);
  return ParseByteCount(library.LoadString(id, kByteCountChars), library.display_name(), id);
}

// The bytes a byte count asks for. A count larger than the resource would read past it:
// only what the resource holds is taken.
std::span<const std::uint8_t> Counted(const std::vector<std::uint8_t>& data, std::uint64_t count) {
  // The smaller value is taken in 64 bits before narrowing, so a huge count cannot wrap. With 300
  // bytes of data, a count of 200 gives the first 200 and a count of 500 gives all 300.
  return std::span<const std::uint8_t>(data).first(static_cast<std::size_t>(std::min<std::uint64_t>(count, data.size())));
}

}  // namespace

// The whole text must be used up: "  1234" gives 1234, while an empty text, blanks alone or "12 "
// with a trailing blank throw.
std::uint64_t ParseByteCount(std::string_view text, const std::string& pack, std::uint32_t id) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::uint64_t value = 0;
  const std::size_t digits = i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + static_cast<unsigned>(text[i] - '0');
  if (i == digits || i != text.size()) {
    throw sys::ContentError(pack, "string " + std::to_string(id) + " is not a byte count: \"" + std::string(text) + "\"");
  }
  return value;
}

NumberTable ContentStore::LoadNumberTable(std::string_view table) const {
  return NumberTable::ReadFile(disc_.Resolve(table), std::string(table));
}

std::string ContentStore::LoadPackText(std::string_view pack, std::string_view name) const {
  const pe::ResourceLibrary library = OpenPack(disc_, pack);
  const std::vector<std::uint8_t> data = library.LoadResource(library.RequireResource("date", name));
  // Without a zero byte the search ends at data.end() and the whole resource is the text.
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  return std::string(data.begin(), end);
}

void ContentStore::LoadPackPicture(std::string_view pack, std::string_view prefix, int number,
                                   gfx::Bitmap& target) const {
  if (number == 0) return;
  std::string name;
  try {
    name = PictureName(prefix, number);
  } catch (const sys::ContentError& error) {
    // Raised again under the pack's name, keeping the cause, so that the message tells which file
    // to look at.
    throw sys::ContentError(std::string(pack), error.cause());
  }
  LoadNamedPackPicture(pack, name, number, target);
}

void ContentStore::LoadNamedPackPicture(std::string_view pack, const std::string& name, int number,
                                        gfx::Bitmap& target) const {
  const pe::ResourceLibrary library = OpenPack(disc_, pack);
  const std::vector<std::uint8_t> data = library.LoadResource(library.RequireResource("jpg", name));
  const std::uint64_t count = ByteCountOf(library, number);

  const std::filesystem::path file = scratch_.File("~~~.jpg");
  // Made before the write, so the file is also removed when writing or decoding throws.
  sys::ScratchFileGuard remove_afterwards(file);
  sys::WriteScratchFile(file, Counted(data, count));
  try {
    target = gfx::DecodeJpegFile(file, std::string(pack));
  } catch (const sys::ContentError& error) {
    throw sys::ContentError(std::string(pack), "picture jpg/" + name + ": " + error.cause());
  }
}

std::filesystem::path ContentStore::ExtractPackFilm(std::string_view pack, int number) const {
  const std::filesystem::path file = scratch_.File("~~~.mpg");
  // Removed before the free space is measured, so that the space a leftover film takes up counts
  // as free for the new one.
  sys::RemoveScratchFile(file);
  const pe::ResourceLibrary library = OpenPack(disc_, pack);
  const std::vector<std::uint8_t> data = library.LoadResource(library.RequireResource("mpg", FilmName(number)));
  std::uint64_t count = ByteCountOf(library, number);
  if (const auto free = sys::FreeSpace(file.parent_path())) count = std::min(count, *free);
  sys::WriteScratchFile(file, Counted(data, count));
  return file;
}

}  // namespace varendal::content
