#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace varendal::matrix {

// Watches every folder of a disc (inotify) and tells which of its files were opened since:
// the files a run of the tour needs. Links into the disc count, since the kernel reports an
// open to the folder that really holds the file.
class OpenedFiles {
 public:
  explicit OpenedFiles(const std::filesystem::path& disc);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  // The files opened so far, relative to the disc, with '/'.
  std::set<std::string> Collect();

 private:
  int fd_ = -1;
  std::filesystem::path disc_;
  std::set<std::string> opened_;
  std::map<int, std::string> folders_;  // watch descriptor: folder relative to the disc ("" for the top)
};

}  // namespace varendal::matrix
