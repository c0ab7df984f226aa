/*
 * Serves reads from a byte vector that the source owns: FromBytes moves the vector in, and Read
 * copies the requested range out.
 */
#include <algorithm>
#include <utility>

#include "platform/pe/byte_source.h"

namespace varendal::pe {
namespace {

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t size() const override { return bytes_.size(); }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    // Tested before any iterator is formed, since arithmetic past the vector's end is undefined.
    // On failure `out` is left as it was.
    if (!Contains(offset, out.size())) return false;
    auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    std::copy(first, first + static_cast<std::ptrdiff_t>(out.size()), out.begin());
    return true;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<ByteSource> ByteSource::FromBytes(std::vector<std::uint8_t> bytes) {
  return std::make_unique<MemorySource>(std::move(bytes));
}

}  // namespace varendal::pe
