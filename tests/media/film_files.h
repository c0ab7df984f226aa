#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/temp_dir.h"

namespace varendal::testing {

// Makes a test file with Debian's ffmpeg command; false when the command is missing or fails.
inline bool MakeWithFfmpeg(const std::string& arguments, const std::filesystem::path& out) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) return false;
  const std::string command = "ffmpeg -nostdin -v error -y " + arguments + " '" + out.string() + "'";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(out);
}

// Test files made with ffmpeg, in one folder that lasts as long as the object (a suite
// keeps one for the whole program).
struct MadeFiles {
  // Each recipe is a file name and the ffmpeg arguments that make it; after one fails the
  // rest are not tried.
  explicit MadeFiles(std::initializer_list<std::pair<std::string_view, std::string>> recipes) {
    for (const auto& [name, arguments] : recipes) ok = ok && MakeWithFfmpeg(arguments, dir / name);
  }
  std::filesystem::path operator/(std::string_view name) const { return dir / name; }

  bool ok = true;  // false when the command is missing or a file could not be made
  TempDir dir;
};

// The bytes of a one-stream AVI whose headers claim pictures of `width` x `height`: the
// main header's size and the picture stream's format (a bitmap header) are rewritten, the
// pictures themselves are left as they are.
inline std::string ClaimPictureSize(std::string avi, std::uint32_t width, std::uint32_t height) {
  const auto put = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) avi.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value >> (8 * i));
  };
  // "avih" data: seven 32-bit fields, then the suggested buffer size, then width, height.
  const std::size_t main_header = avi.find("avih");
  // "strf" data of a picture stream: biSize, then biWidth, biHeight.
  const std::size_t format = avi.find("strf");
  if (main_header == std::string::npos || format == std::string::npos) return {};
  put(main_header + 8 + 32, width);
  put(main_header + 8 + 36, height);
  put(format + 8 + 4, width);
  put(format + 8 + 8, height);
  return avi;
}

}  // namespace varendal::testing
