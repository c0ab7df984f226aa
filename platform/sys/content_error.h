#pragma once

#include <stdexcept>
#include <string>

namespace varendal::sys {

// The one error of bad or missing disc content: a missing file, resource or string, a
// field that is not a number, a picture the decoder rejects. It names the file (as the
// program writes it, e.g. "data1\data016.dat") and the cause; the application shows it in
// its error box and runs on.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string cause);

  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }

 private:
  std::string file_;
  std::string cause_;
};

}  // namespace varendal::sys
