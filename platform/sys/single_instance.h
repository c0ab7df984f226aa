#pragma once

#include <filesystem>
#include <optional>

namespace varendal::sys {

// Holds the lock that says a copy of the program runs: a file "varendal.lock" in the user's
// private directory, locked for as long as this object lives (the system drops the lock
// when the process ends, however it ends).
class SingleInstanceLock {
 public:
  // The lock, or nothing when another copy holds it. When the file cannot be made at all,
  // a lock that holds nothing is returned: the program runs.
  static std::optional<SingleInstanceLock> Acquire(const std::filesystem::path& private_dir);

  SingleInstanceLock(SingleInstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SingleInstanceLock& operator=(SingleInstanceLock&&) = delete;
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  ~SingleInstanceLock();

 private:
  explicit SingleInstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace varendal::sys
