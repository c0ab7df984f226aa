/*
 * Copies the credits source, without its comment lines, into the disc's credits list in
 * display-font codes. The data2 folder must exist before BuildCredits runs, since opening the
 * stream creates no folder.
 */
#include "tools/disc/texts/credits.h"

#include <fstream>
#include <stdexcept>

#include "textentry/display_text.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {

std::vector<std::string> CreditLines() {
  const std::filesystem::path source =
      std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts" / "credits.txt";
  std::vector<std::string> lines;
  for (const std::string& line : ReadSourceLines(source)) {
    // Only a "#" in the first column marks a comment; empty lines are kept and become empty lines
    // of the list.
    if (line.rfind('#', 0) != 0) lines.push_back(line);
  }
  return lines;
}

void BuildCredits(const std::filesystem::path& disc) {
  std::string text;
  for (const std::string& line : CreditLines()) {
    text += textentry::ToDisplayCodes(line);
    text += "\r\n";
  }
  const std::filesystem::path file = disc / "data2" / "data001a";
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) {
    std::string what = "cannot write ";
    what += file.string();
    throw std::runtime_error(what);
  }
}

}  // namespace varendal::disc
