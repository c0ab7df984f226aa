#include "app/stoppable_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace varendal::app {

bool StoppableInput::StopCame(int timeout_ms) {
  if (!stopped_ && stop_fd_ >= 0) {
    pollfd stop{stop_fd_, POLLIN, 0};
    stopped_ = ::poll(&stop, 1, timeout_ms) > 0;
  }
  return stopped_;
}

// Waits for input or the stop, whichever comes first; false at the stop, the end or an error.
bool StoppableInput::Fill() {
  for (;;) {
    pollfd watched[2] = {{stop_fd_, POLLIN, 0}, {fd_, POLLIN, 0}};  // a negative fd is left out
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (watched[0].revents != 0) {
      stopped_ = true;
      return false;
    }
    if (watched[1].revents == 0) continue;
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return false;
    next_ = buffer_.data();
    end_ = buffer_.data() + count;
    return true;
  }
}

StoppableInput::int_type StoppableInput::underflow() {
  if (StopCame(0)) return traits_type::eof();
  if (next_ == end_ && !Fill()) return traits_type::eof();
  char* line_end = std::find(next_, end_, '\n');
  if (line_end != end_) ++line_end;
  setg(next_, next_, line_end);
  next_ = line_end;
  return traits_type::to_int_type(*gptr());
}

}  // namespace varendal::app
