/*
 * Opens a WinHelp file held in memory: the constructor checks the magic, finds the directory and
 * indexes the internal files by name, and Find and Get then answer from that map. The contents are
 * views into the given bytes, so those bytes must outlive this object and the views it hands out.
 * Each entry's header is checked while the map is built, so one broken internal file makes the
 * whole construction fail.
 */
#include "content/winhelp/file_system.h"

#include <utility>

#include "content/winhelp/btree.h"
#include "content/winhelp/byte_reader.h"
#include "platform/sys/content_error.h"

namespace varendal::content::winhelp {
namespace {

constexpr std::size_t kFileHeaderSize = 9;

}  // namespace

bool IsWinHelpFile(std::string_view bytes) {
  // The length 4 is given because the magic ends in a NUL, which would otherwise cut the literal
  // to three bytes.
  return bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view("\x3F\x5F\x03\x00", 4);
}

FileSystem::FileSystem(std::string_view bytes, std::string name) : bytes_(bytes), name_(std::move(name)) {
  ByteReader header(bytes, name_, "the WinHelp header");
  if (header.U32() != kWinHelpMagic) header.Fail("not a WinHelp file: its magic is not 0x00035F3F");
  const std::uint32_t directory_offset = header.U32();
  const std::string_view directory = InternalFile(directory_offset, "the directory");
  ForEachLeafEntry(directory, name_, "the directory", [&](ByteReader& entry) {
    const std::string file_name(entry.StringZ());
    const std::uint32_t offset = entry.U32();
    // emplace keeps the first entry when a name occurs twice.
    files_.emplace(file_name, InternalFile(offset, file_name));
  });
}

std::string_view FileSystem::InternalFile(std::uint32_t offset, const std::string& internal_name) const {
  std::string what = "the header of ";
  what += internal_name;
  ByteReader header(Span(bytes_, offset, kFileHeaderSize, name_, what), name_, what);
  header.U32();  // reserved space
  const std::uint32_t used = header.U32();
  // The sum is taken in 64 bits, so an offset near the 32-bit limit cannot wrap and slip through
  // the range check.
  return Span(bytes_, static_cast<std::uint64_t>(offset) + kFileHeaderSize, used, name_, internal_name);
}

std::optional<std::string_view> FileSystem::Find(const std::string& internal_name) const {
  const auto found = files_.find(internal_name);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

std::string_view FileSystem::Get(const std::string& internal_name) const {
  if (const auto found = Find(internal_name)) return *found;
  std::string cause = "the WinHelp file has no internal file ";
  cause += internal_name;
  throw sys::ContentError(name_, cause);
}

}  // namespace varendal::content::winhelp
