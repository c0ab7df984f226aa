/*
 * Writes and removes temporary files and measures free space through POSIX calls. Once the file is
 * open, WriteScratchFile either writes all the bytes or unlinks the file and throws; a finished
 * file is left for the caller to remove, directly or through ScratchFileGuard.
 */
#include "platform/sys/scratch_file.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/sys/content_error.h"

namespace varendal::sys {

void WriteScratchFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw ContentError(file.string(), std::string("cannot create the scratch file: ") + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered, so each round goes on from done.
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Saved first, because close and unlink can overwrite errno.
      const int cause = errno;
      ::close(fd);
      ::unlink(file.c_str());
      throw ContentError(file.string(), std::string("cannot write the scratch file: ") + std::strerror(cause));
    }
    done += static_cast<std::size_t>(written);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) {
    const int cause = errno;
    ::unlink(file.c_str());
    throw ContentError(file.string(), std::string("cannot write the scratch file: ") + std::strerror(cause));
  }
}

void RemoveScratchFile(const std::filesystem::path& file) { ::unlink(file.c_str()); }

std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1000 blocks of
  // 4096 give 4096000 bytes.
  return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

}  // namespace varendal::sys
