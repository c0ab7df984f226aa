#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

namespace varendal::sys {

// Creates or overwrites `file` with `bytes`, mode 0600, never through a link. Raises
// ContentError naming the file and the cause.
void WriteScratchFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Removes `file` when it exists; a file that is not there is no error.
void RemoveScratchFile(const std::filesystem::path& file);

// Free bytes for this user on the file system that holds `path`, or nothing when unknown.
std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& path);

// Removes its file when it goes out of scope, also when decoding threw.
class ScratchFileGuard {
 public:
  explicit ScratchFileGuard(std::filesystem::path file) : file_(std::move(file)) {}
  ~ScratchFileGuard() { RemoveScratchFile(file_); }
  ScratchFileGuard(const ScratchFileGuard&) = delete;
  ScratchFileGuard& operator=(const ScratchFileGuard&) = delete;

 private:
  std::filesystem::path file_;
};

}  // namespace varendal::sys
