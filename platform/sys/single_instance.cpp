/*
 * Takes an exclusive flock on a file without waiting for it; an fd_ of -1 marks an object that
 * holds no lock.
 */
#include "platform/sys/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace varendal::sys {

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire(const std::filesystem::path& private_dir) {
  if (private_dir.empty()) return SingleInstanceLock(-1);
  const std::filesystem::path file = private_dir / "varendal.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return SingleInstanceLock(-1);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    // Only a lock held elsewhere yields nothing; after other failures the caller gets an empty
    // lock.
    if (cause == EWOULDBLOCK) return std::nullopt;
    return SingleInstanceLock(-1);
  }
  return SingleInstanceLock(fd);
}

SingleInstanceLock::~SingleInstanceLock() {
  // Closing the descriptor releases the lock and leaves the file in place; a moved-from object has
  // -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace varendal::sys
