#include "app/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace varendal::app {
namespace {

volatile sig_atomic_t stop_write_fd = -1;

// Only async-signal-safe calls here. A full pipe already says "stop"; a failed write is no loss.
extern "C" void OnStopSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (::write(stop_write_fd, &byte, 1) < 0) {
  }
  errno = saved;
}

int InstallStopHandlers() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  stop_write_fd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // Other calls go on undisturbed; the wait for input watches the pipe.
  action.sa_flags = SA_RESTART;
  for (const int stop_signal : {SIGTERM, SIGINT}) {
    // One ignored from the start stays ignored, as SDL leaves it in the window.
    struct sigaction before {};
    if (::sigaction(stop_signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(stop_signal, &action, nullptr);
  }
  return fds[0];
}

}  // namespace

int CatchStopSignals() {
  static const int read_fd = InstallStopHandlers();
  return read_fd;
}

}  // namespace varendal::app
