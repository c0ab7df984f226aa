/*
 * Opens a regular file and serves reads at any offset, bounded by the size taken once at opening.
 * A read of a block or more goes straight to pread; a smaller one is copied out of a few cached
 * blocks, filled on demand and replaced least recently used first. The mutex covers the cache
 * alone, since pread takes its own offset and moves no shared file position.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

#include "platform/pe/byte_source.h"
#include "platform/sys/content_error.h"

namespace varendal::pe {
namespace {

// A file read with pread. Small reads (headers, directory entries, names) go through a
// little cache of blocks, since a lookup reads many of them close together; resource data
// is read straight into the caller's buffer.
class FileSource final : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size, std::string display_name)
      : fd_(fd), size_(size), display_name_(std::move(display_name)) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t size() const override { return size_; }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    // The loop below relies on this check: inside the file `within` stays under `block.valid`, so
    // the subtraction cannot wrap and each pass copies something.
    if (!Contains(offset, out.size())) return false;
    if (out.size() >= kBlockSize) {
      ReadExactly(offset, out);
      return true;
    }
    std::lock_guard lock(mutex_);
    while (!out.empty()) {
      // A small read can straddle two blocks: 100 bytes at offset 4090 take 6 from block 0, then
      // 94 from block 1.
      const Block& block = CachedBlock(offset / kBlockSize);
      std::size_t within = static_cast<std::size_t>(offset % kBlockSize);
      std::size_t n = std::min(out.size(), block.valid - within);
      std::memcpy(out.data(), block.bytes.data() + within, n);
      out = out.subspan(n);
      offset += n;
    }
    return true;
  }

 private:
  static constexpr std::size_t kBlockSize = 4096;
  static constexpr std::size_t kBlocks = 16;

  struct Block {
    std::uint64_t index = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t last_use = 0;
    std::size_t valid = 0;
    std::array<std::uint8_t, kBlockSize> bytes{};
  };

  // The block `index` (which lies within the file), read in if it is not cached.
  const Block& CachedBlock(std::uint64_t index) const {
    Block* victim = &blocks_[0];
    for (Block& block : blocks_) {
      if (block.index == index) {
        block.last_use = ++clock_;
        return block;
      }
      // Blocks not yet filled still have last_use 0, so they go before any used one.
      if (block.last_use < victim->last_use) victim = &block;
    }
    std::uint64_t start = index * kBlockSize;
    // Unlabelled while being overwritten: if the read throws, no later lookup can match the
    // half-filled block.
    victim->index = std::numeric_limits<std::uint64_t>::max();
    // The file's last block may be short: with 10000 bytes, block 2 starts at 8192 and holds 1808.
    victim->valid = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size_ - start));
    ReadExactly(start, std::span(victim->bytes).first(victim->valid));
    victim->index = index;
    victim->last_use = ++clock_;
    return *victim;
  }

  void ReadExactly(std::uint64_t offset, std::span<std::uint8_t> out) const {
    // pread may return fewer bytes than asked, so it is repeated for the rest.
    while (!out.empty()) {
      ssize_t got = ::pread(fd_, out.data(), out.size(), static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw sys::ContentError(display_name_, std::string("read error: ") + std::strerror(errno));
      if (got == 0) throw sys::ContentError(display_name_, "read error: the file got shorter while open");
      out = out.subspan(static_cast<std::size_t>(got));
      offset += static_cast<std::uint64_t>(got);
    }
  }

  int fd_;
  std::uint64_t size_;
  std::string display_name_;
  mutable std::mutex mutex_;
  mutable std::array<Block, kBlocks> blocks_{};
  mutable std::uint64_t clock_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> ByteSource::OpenFile(const std::filesystem::path& file, const std::string& display_name) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw sys::ContentError(display_name, std::string("cannot open: ") + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved first, because close may change errno.
    int error = errno;
    ::close(fd);
    throw sys::ContentError(display_name, std::string("cannot open: ") + std::strerror(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw sys::ContentError(display_name, "cannot open: not a regular file");
  }
  return std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(info.st_size), display_name);
}

}  // namespace varendal::pe
