#include "platform/sys/whole_file.h"

#include <fstream>
#include <system_error>

#include "platform/sys/content_error.h"

namespace varendal::sys {
namespace {

[[noreturn]] void TooLarge(const std::string& name, const FileLimit& limit, std::uintmax_t size) {
  std::string cause = "is ";
  cause += std::to_string(size);
  cause += " bytes, more than ";
  cause += limit.kind;
  cause += " can be (";
  cause += std::to_string(limit.most >> 20);
  cause += " MB)";
  throw ContentError(name, cause);
}

}  // namespace

void CheckFileSize(const std::filesystem::path& file, const std::string& name, const FileLimit& limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > limit.most) TooLarge(name, limit, size);
}

std::string ReadWholeFile(const std::filesystem::path& file, const std::string& name, const FileLimit& limit) {
  std::string cause = "cannot read ";
  cause += file.string();
  // A folder or a device where the file should be is not read (reading a folder throws
  // from inside the stream, with no file named).
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw ContentError(name, cause);
  CheckFileSize(file, name, limit);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(name, cause);
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit.most) TooLarge(name, limit, bytes.size());  // it grew while it was read
  }
  if (in.bad()) throw ContentError(name, cause);
  return bytes;
}

}  // namespace varendal::sys
