#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace varendal::sys {

// The size above which a disc file of a kind is not read: a damaged directory entry can
// claim gigabytes, which would take the program's memory and stop it for half a minute.
struct FileLimit {
  std::string_view kind;  // what the file is, for the message: "a number table"
  std::uintmax_t most;    // bytes
};

inline constexpr FileLimit kTextFileLimit{"a text file of the disc", 16u << 20};
inline constexpr FileLimit kHelpFileLimit{"a help file", 64u << 20};
inline constexpr FileLimit kWaveFileLimit{"a sound effect", 64u << 20};

// Refuses `file` when it is larger than `limit` allows: ContentError naming `name`, "is N
// bytes, more than KIND can be (M MB)". A file whose size cannot be told passes.
void CheckFileSize(const std::filesystem::path& file, const std::string& name, const FileLimit& limit);

// Reads `file` whole after CheckFileSize; ContentError naming `name`, "cannot read PATH",
// when it cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& file, const std::string& name, const FileLimit& limit);

}  // namespace varendal::sys
