/*
 * Looks for the DejaVu Sans file of the wanted weight in a fixed order of folders and returns the
 * first one found, or an empty path.
 */
#include <array>
#include <system_error>

#include "platform/text/font_library.h"

namespace varendal::text {

std::filesystem::path SubstituteFontFile(bool bold) {
  // DejaVu Sans where the usual distributions put it (Debian's fonts-dejavu-core first).
  static constexpr std::array<const char*, 5> kFolders = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
      "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"};
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* folder : kFolders) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    std::error_code error;
    // The error_code form reports failure without throwing, so an unreadable folder just counts as
    // a miss.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace varendal::text
