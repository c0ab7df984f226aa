#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace varendal::testing {

// The sample disc with one file taken away or replaced: every other entry a link to the
// sample disc's own, and the program kept from falling back on it.
class BrokenDisc {
 public:
  explicit BrokenDisc(const std::filesystem::path& missing, const std::string& replacement = "") {
    namespace fs = std::filesystem;
    const fs::path sample = VARENDAL_SAMPLE_DISC_DIR;
    // A file at the disc's top level (a font, the help file) is left out of the links
    // itself, so that a replacement is never written through a link into the sample disc.
    const bool at_top = missing.parent_path().empty();
    for (const auto& top : fs::directory_iterator(sample)) {
      const fs::path name = top.path().filename();
      if (at_top && name == missing) continue;
      if (at_top || name != missing.parent_path()) {
        fs::create_symlink(top.path(), dir_.path() / name);
        continue;
      }
      fs::create_directories(dir_.path() / name);
      for (const auto& file : fs::directory_iterator(top.path())) {
        if (file.path().filename() != missing.filename()) fs::create_symlink(file.path(), dir_.path() / name / file.path().filename());
      }
    }
    if (!replacement.empty()) dir_.Write(missing.string(), replacement);
  }
  std::vector<std::string> Args() const { return {"--disc", dir_.path().string(), "--no-fallback"}; }

 private:
  TempDir dir_;
};

}  // namespace varendal::testing
