#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <istream>
#include <string>
#include <thread>
#include <vector>

#include "app/stoppable_input.h"

namespace varendal::app {
namespace {

// A pipe whose ends close with the object.
struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
  ~Pipe() {
    CloseWriter();
    ::close(fds[0]);
  }
  void Write(const std::string& bytes) const { ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void CloseWriter() {
    if (fds[1] >= 0) ::close(fds[1]);
    fds[1] = -1;
  }
  int reader() const { return fds[0]; }
  int fds[2] = {-1, -1};
};

std::vector<std::string> AllLines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(StoppableInput, GivesEveryLineUntilTheInputEnds) {
  const std::string long_line(10000, 'w');  // longer than one read
  for (const bool watched : {false, true}) {
    Pipe input;
    Pipe stop;  // never written: no stop comes
    input.Write("wait 10\r\n\nclick 1 2\n" + long_line + "\nlast without an end");
    input.CloseWriter();
    StoppableInput buffer(input.reader(), watched ? stop.reader() : -1);
    std::istream in(&buffer);
    EXPECT_EQ(AllLines(in), (std::vector<std::string>{"wait 10\r", "", "click 1 2", long_line, "last without an end"}))
        << (watched ? "with" : "without") << " a stop pipe";
  }
}

TEST(StoppableInput, AStopEndsTheWaitForTheNextLine) {
  Pipe input;  // open, and nothing comes
  Pipe stop;
  StoppableInput buffer(input.reader(), stop.reader());
  std::istream in(&buffer);
  auto reading = std::async(std::launch::async, [&] { return AllLines(in); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the reader is waiting by now
  stop.Write("x");
  // Should the stop go unnoticed, a line unblocks the reader and the check below fails.
  if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) input.Write("not stopped\n");
  input.CloseWriter();
  EXPECT_EQ(reading.get(), std::vector<std::string>{});
}

TEST(StoppableInput, AStopBetweenTwoLinesLeavesTheRestUnread) {
  Pipe input;
  Pipe stop;
  input.Write("first\nsecond\nthird\n");  // all in one read
  StoppableInput buffer(input.reader(), stop.reader());
  std::istream in(&buffer);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "first");
  stop.Write("x");
  EXPECT_FALSE(std::getline(in, line)) << line;
  EXPECT_FALSE(std::getline(in, line)) << "the end stays";
}

}  // namespace
}  // namespace varendal::app
