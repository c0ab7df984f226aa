#pragma once

#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace varendal::monkey {

// The driver's input: each time the driver wants a line, `source` makes it (nothing: the
// input ends). One line at a time, so that it is made only once the previous one has been
// played, and can look at the program as that line left it.
class GeneratedInput : public std::streambuf {
 public:
  using Source = std::function<std::optional<std::string>()>;
  explicit GeneratedInput(Source source) : source_(std::move(source)) {}

 protected:
  int_type underflow() override;

 private:
  Source source_;
  std::string line_;
};

// The driver's output, handed to `sink` a whole line at a time (without its line end).
class LineOutput : public std::streambuf {
 public:
  using Sink = std::function<void(const std::string&)>;
  explicit LineOutput(Sink sink) : sink_(std::move(sink)) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  void Put(char c);

  Sink sink_;
  std::string line_;
};

}  // namespace varendal::monkey
