#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace varendal::testing {

// Makes a test file with Debian's ffmpeg command; false when the command is missing or fails.
inline bool MakeWithFfmpeg(const std::string& arguments, const std::filesystem::path& out) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) return false;
  const std::string command = "ffmpeg -nostdin -v error -y " + arguments + " '" + out.string() + "'";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(out);
}

}  // namespace varendal::testing
