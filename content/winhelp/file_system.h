#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varendal::content::winhelp {

inline constexpr std::uint32_t kWinHelpMagic = 0x00035F3F;

// Whether `bytes` begin with a WinHelp file's magic.
bool IsWinHelpFile(std::string_view bytes);

// The internal file system of a WinHelp file: a 16-byte header (magic, the directory's
// offset) and a directory, a B+ tree of internal file names ("|SYSTEM", "|TOPIC") and
// offsets; each internal file starts with a 9-byte header giving its used size.
class FileSystem {
 public:
  // Raises ContentError naming `name` when the header, the directory or an internal file's
  // header is broken or lies outside the file.
  FileSystem(std::string_view bytes, std::string name);

  std::optional<std::string_view> Find(const std::string& internal_name) const;
  // The internal file, or ContentError saying it is missing.
  std::string_view Get(const std::string& internal_name) const;
  const std::string& name() const { return name_; }

 private:
  std::string_view InternalFile(std::uint32_t offset, const std::string& internal_name) const;

  std::string_view bytes_;
  std::string name_;
  std::map<std::string, std::string_view, std::less<>> files_;
};

}  // namespace varendal::content::winhelp
