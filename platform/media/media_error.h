#pragma once

#include <stdexcept>
#include <string>

namespace varendal::media {

// An error of the media device: a film or animation that is missing, cannot be opened or
// decoded, or has no picture. It names the file as the program wrote it and the cause.
class MediaError : public std::runtime_error {
 public:
  MediaError(std::string file, std::string cause)
      : std::runtime_error("\"" + file + "\": " + cause), file_(std::move(file)), cause_(std::move(cause)) {}
  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }

 private:
  std::string file_;
  std::string cause_;
};

}  // namespace varendal::media
