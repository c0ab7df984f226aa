/*
 * Records which files under a disc folder get opened. The constructor puts an inotify watch on the
 * top folder and on each folder below it, and Collect turns the queued events into relative paths
 * through folders_, which maps a watch descriptor back to its folder.
 */
#include "tests/matrix/checker/opened_files.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace varendal::matrix {

namespace fs = std::filesystem;

OpenedFiles::OpenedFiles(const fs::path& disc) : disc_(disc) {
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error(std::string("inotify: ") + std::strerror(errno));
  auto watch = [this](const fs::path& folder) {
    const int wd = ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    if (wd < 0) throw std::runtime_error("inotify cannot watch " + folder.string());
    const std::string relative = folder == disc_ ? "" : fs::relative(folder, disc_).generic_string();
    folders_[wd] = relative;
  };
  watch(disc_);
  for (const auto& entry : fs::recursive_directory_iterator(disc_)) {
    if (entry.is_directory()) watch(entry.path());
  }
}

OpenedFiles::~OpenedFiles() { ::close(fd_); }

std::set<std::string> OpenedFiles::Collect() {
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    // The descriptor is non-blocking, so an empty queue gives -1 here and ends the loop instead of
    // waiting.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) {
        const std::string& folder = folders_[event->wd];
        std::string file = folder;
        if (!file.empty()) file += '/';
        file += event->name;
        opened_.insert(file);
      }
      // Events vary in length: len counts the name with its null padding.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  // The set is never cleared, so later calls include earlier opens.
  return opened_;
}

}  // namespace varendal::matrix
