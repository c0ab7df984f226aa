/*
 * Tries the possible places for the sample disc in turn and returns the first that applies.
 */
#include "app/sample_disc_location.h"

#include <cstdlib>
#include <system_error>

namespace varendal::app {

std::filesystem::path SampleDiscLocation() {
  // An empty variable counts as unset; any other value is returned without a check that the folder
  // exists.
  if (const char* env = std::getenv("VARENDAL_SAMPLE_DISC"); env && *env) return env;
  std::error_code error;
  // On Linux this link names the running executable, whatever the working directory is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = self.parent_path() / "sample-disc";
    if (std::filesystem::is_directory(beside, error)) return beside;
    // Installed: PREFIX/bin/varendal and PREFIX/share/varendal/sample-disc, wherever PREFIX
    // was moved to (DESTDIR, a package).
    const std::filesystem::path installed = self.parent_path().parent_path() / "share" / "varendal" / "sample-disc";
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return VARENDAL_SAMPLE_DISC_DIR;
}

}  // namespace varendal::app
