#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace varendal::pe {

// Random access to the bytes of a pack: a file read on demand, or bytes already in memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t size() const = 0;
  // Copies out.size() bytes starting at `offset` into `out`. False, and nothing read,
  // when the range does not lie within the source; a failing read raises ContentError.
  virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;

  bool Contains(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size() && length <= size() - offset;
  }

  // Raises ContentError(display_name, ...) when the file cannot be opened.
  static std::unique_ptr<ByteSource> OpenFile(const std::filesystem::path& file, const std::string& display_name);
  static std::unique_ptr<ByteSource> FromBytes(std::vector<std::uint8_t> bytes);
};

}  // namespace varendal::pe
