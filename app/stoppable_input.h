#pragma once

#include <array>
#include <streambuf>

namespace varendal::app {

// The driver's input on a file descriptor (standard input) that ends, as at the end of the
// file, once `stop_fd` has become readable: also in the middle of a wait for the next line,
// so that a blocking read cannot keep the program alive. Lines are handed out one at a time
// and `stop_fd` is looked at before each, so a script already read ahead stops between two
// commands. A `stop_fd` of -1 is never readable.
class StoppableInput : public std::streambuf {
 public:
  StoppableInput(int fd, int stop_fd) : fd_(fd), stop_fd_(stop_fd) {}

 protected:
  int_type underflow() override;

 private:
  bool StopCame(int timeout_ms);
  bool Fill();

  int fd_;
  int stop_fd_;
  bool stopped_ = false;
  std::array<char, 4096> buffer_{};
  char* next_ = buffer_.data();  // the first byte read but not yet handed out
  char* end_ = buffer_.data();
};

}  // namespace varendal::app
